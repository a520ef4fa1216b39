#pragma once

#include <core/calc/bed_popup.h>

#include <QObject>

class QMenu;

namespace app {

class frmMdiMain;

// The bed popup (mnuDirectIndoor): enables its twelve items from the pressed bed and the
// user's rights each time it opens, and runs an item with the bed's patient preset.
class BedPopupMenu final : public QObject
{
    Q_OBJECT

public:
    BedPopupMenu(frmMdiMain &main, QMenu *menu);

    // The item of an action (its control name).
    static QString itemName(core::BedAction action);
    // Enables the items (mnuDirectIndoor_Click).
    void refresh();
    void run(core::BedAction action);

private:
    frmMdiMain &m_main;
    QMenu *m_menu;
};

// The patient code, IPD number and financial year of the admission open in a bed; empty when
// the bed is free or its code blank. A failure is reported and gives empty.
QString getPatientCode(const QString &bedCode);
QString getPatientIPDNo(const QString &bedCode);
QString getFYearOfPatient(const QString &bedCode);

} // namespace app
