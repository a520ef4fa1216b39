/*
 * Fills a combo box with the units in the database, preselects the one on duty and, on Ok, puts
 * the choice into the session globals. An entry shows the unit's name and carries its code as item
 * data; the preset and the check on Ok both go by that code. The constructor loads the list
 * itself, so gdtmToday must be set before the dialog is made.
 */
#include "frmUnit.h"

#include "duty.h"
#include "unit_store.h"

#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

frmUnit::frmUnit(QWidget *parent)
    : QDialog(parent)
    , Label1(ui::named(new QLabel(tr("Unit:")), u"Label1"_s))
    , dbcboUnit(ui::named(new QComboBox, u"dbcboUnit"_s))
    , cmdOK(ui::named(new QPushButton(tr("&Ok")), u"cmdOK"_s))
{
    setObjectName(u"frmUnit"_s);
    setWindowTitle(tr("Unit"));
    setModal(true);
    auto row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(dbcboUnit, 1);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(cmdOK, 0, Qt::AlignRight);
    dbcboUnit->setMinimumWidth(200);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmUnit::cmdOK_Click);
    Form_Load();
}

void frmUnit::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        // Read in full before the first entry is added: a read that throws leaves the box empty.
        const auto units = readUnits(db::connection());
        for (const OpdUnit &unit : units)
            dbcboUnit->addItem(unit.Name, unit.Code);
    });
    // No unit of the preset code: nothing is chosen until the user chooses.
    dbcboUnit->setCurrentIndex(dbcboUnit->findData(unitOnDuty(core::globals().gdtmToday)));
}

void frmUnit::cmdOK_Click()
{
    const QString code = dbcboUnit->currentData().toString();
    // A listed unit with a blank code is refused like no choice, and the dialog stays open.
    if (dbcboUnit->currentIndex() < 0 || code.trimmed().isEmpty()) {
        ui::messages().information(tr("Select Unit"));
        dbcboUnit->setFocus();
        return;
    }
    // The code is kept untrimmed, as the list holds it.
    core::globals().gstrUnitCode = code;
    core::globals().gstrUnitName = dbcboUnit->currentText();
    accept();
}

} // namespace app
