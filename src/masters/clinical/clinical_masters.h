#pragma once

#include <kit/MasterForm.h>

class QWidget;

// What the clinical masters share beyond the master design.
namespace masters {

// A master with the navigation strip, open to every user, without Delete.
kit::MasterDescription clinicalMaster(const QString &table, const QString &caption);

// Names unique in their table whatever the case of their letters, checked on every save, an
// empty name too: "This Name already exists".
kit::UniqueNameRule uniqueNameRule();

// Gives the box the installation's Hindi font when one is set.
void useHindiFont(QWidget *box);

} // namespace masters
