/*
 * Builds a fixed-size dialog from a row of framed patient fields, a row of three grids and a row
 * of buttons, then fills the equipment and doctor grids from their masters. The constructor makes
 * the named widgets without parents, and the two make methods put them in layouts that hand them
 * over to their frames. The fills come last and share one helper, which rebuilds a grid from
 * nothing on each call. Each fill runs in a guard of its own, so the two reads are handled apart.
 */
#include "frmPatientBillingFormat.h"

#include "list_store.h"

#include <kit/date_box.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

// The layout is installed on the frame before the content is added, so addWidget gives the content
// to the frame at once and the frame deletes it.
QGroupBox *framed(const QString &title, const QString &name, QWidget *content)
{
    auto *frame = ui::named(new QGroupBox(title), name);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(content);
    return frame;
}

// Every row of the master as an empty tick cell, the name and the code (out of sight).
void fillTicks(ui::FlexGrid *grid, NamedMaster master)
{
    // Without fixed rows or columns the first name lands in row 0, and going back to zero rows
    // keeps a second call from listing the master twice.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(0);
    grid->setCols(3);
    grid->setColWidth(0, 300);
    grid->setColWidth(1, 2500);
    grid->setColWidth(2, 0);
    for (const NamedCode &named : namesByCode(platform::db::connection(), master)) {
        // The old row count is the index of the new row: with 2 rows present, row is 2 and the
        // grid grows to 3 before the cells are written.
        const int row = grid->Rows();
        grid->setRows(row + 1);
        grid->setTextMatrix(row, 0, QString());
        grid->setTextMatrix(row, 1, named.name);
        grid->setTextMatrix(row, 2, named.code);
    }
}

} // namespace

// The customized window hints leave a title and a close button, with no minimize or maximize
// button.
frmPatientBillingFormat::frmPatientBillingFormat(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , txtIPDNo(ui::named(new QLineEdit, u"txtIPDNo"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(ui::named(new QLineEdit, u"txtFHName"_s))
    , dbcboBed(ui::named(new QComboBox, u"dbcboBed"_s))
    , dtpAdmDate(ui::named(new kit::DateBox, u"dtpAdmDate"_s))
    , msgOpProcedure(ui::named(new ui::FlexGrid, u"msgOpProcedure"_s))
    , msgDrVisit(ui::named(new ui::FlexGrid, u"msgDrVisit"_s))
    , msgEquipment(ui::named(new ui::FlexGrid, u"msgEquipment"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s))
    , cmdClose(ui::commandButton(tr("C&lose"), u"cmdClose"_s))
{
    setObjectName(u"frmPatientBillingFormat"_s);
    setWindowTitle(tr("Patient Billing Format"));
    dtpAdmDate->setDisplayFormat(platform::clock::dateFormat());
    auto *layout = new QVBoxLayout(this);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makePatientBlock());
    layout->addWidget(makeGrids());
    layout->addLayout(ui::buttonRow({cmdSave, cmdModify, cmdCancel, cmdClose}));
    FillEquipment();
    FillDrVisit();
}

QWidget *frmPatientBillingFormat::makePatientBlock()
{
    auto *ipd = new QFormLayout;
    ipd->addRow(ui::named(new QLabel(tr("IPD  No.:")), u"Label3"_s), txtIPDNo);
    auto *patient = new QFormLayout;
    patient->addRow(ui::named(new QLabel(tr("Name:")), u"Label6"_s), txtName);
    patient->addRow(ui::named(new QLabel(tr("F/H Name:")), u"Label7"_s), txtFHName);
    auto *bed = new QFormLayout;
    bed->addRow(ui::named(new QLabel(tr("Bed:")), u"Label2"_s), dbcboBed);
    auto *date = new QFormLayout;
    date->addRow(ui::named(new QLabel(tr("Date:")), u"Label1"_s), dtpAdmDate);

    auto *block = new QWidget;
    auto *layout = new QHBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    const std::tuple<QString, QString, QLayout *> frames[] = {
        {QString(), u"fraIPD"_s, ipd},
        {tr("Patient"), u"fraPatient"_s, patient},
        {QString(), u"fraRoomNo"_s, bed},
        {QString(), u"fraDate"_s, date},
    };
    for (const auto &[title, name, content] : frames) {
        auto *frame = ui::named(new QGroupBox(title), name);
        // The form and the fields in it have no parent until this call, which hands them all to
        // the frame.
        frame->setLayout(content);
        layout->addWidget(frame);
    }
    return block;
}

QWidget *frmPatientBillingFormat::makeGrids()
{
    auto *main = ui::named(new QGroupBox, u"fraMain"_s);
    auto *layout = new QHBoxLayout(main);
    layout->addWidget(framed(tr("Oper. Proced."), u"fraOpProcedure"_s, msgOpProcedure));
    layout->addWidget(framed(tr("Doctor's Visit"), u"fraDrVisit"_s, msgDrVisit));
    layout->addWidget(framed(tr("Equipment"), u"fraEquipment"_s, msgEquipment));
    return main;
}

void frmPatientBillingFormat::FillEquipment()
{
    ui::guard(u"FillEquipment"_s, [this] { fillTicks(msgEquipment, NamedMaster::Equipment); });
}

void frmPatientBillingFormat::FillDrVisit()
{
    ui::guard(u"FillDrVisit"_s, [this] { fillTicks(msgDrVisit, NamedMaster::Doctors); });
}

} // namespace reports
