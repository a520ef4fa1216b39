/*
 * Lets the user move a patient from an occupied bed to a free one. Choosing the old bed looks up
 * who lies in it, and the hidden patient code found there is what saving relies on. Save checks
 * the rights and the entries, hands a BedMove to the store and turns its result into a message;
 * only a completed move announces the change of beds and closes the window. Opened directly for a
 * bed, the form keeps that bed fixed and lets the date be chosen; otherwise the bed is free to
 * choose and the date is held to the working date.
 */
#include "frmChangeRoom.h"

#include "bed_store.h"
#include "change_room_store.h"

#include <core/calc/bed_events.h>
#include <core/calc/bed_map_store.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <kit/data_combo.h>
#include <kit/date_box.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/entry/window_placement.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

const auto changeRoomCode = u"T10"_s;

// Reads the lists as they are at this moment. A bed listed as free can be taken before Save, so
// the claim made while saving has the last word.
QList<kit::DataCombo::Row> bedRows(bool full)
{
    QList<kit::DataCombo::Row> rows;
    for (const auto &bed : bedsByOccupancy(db::connection(), full))
        rows.append({bed.code, bed.shortName});
    return rows;
}

// Either right is enough, to add or to edit.
bool maySave()
{
    const auto rights = core::rights().facility(changeRoomCode);
    return rights.AddR || rights.EditR;
}

} // namespace

frmChangeRoom::frmChangeRoom(QWidget *parent)
    : frmChangeRoom(core::OpenFor{}, parent)
{}

frmChangeRoom::frmChangeRoom(const core::OpenFor &openFor, QWidget *parent)
    : QWidget(parent)
    , m_direct(openFor.direct)
    , fraRoomNo(ui::named(new QGroupBox, u"fraRoomNo"_s))
    , dbcboBed(ui::named(new kit::DataCombo, u"dbcboBed"_s))
    , dbcboToBed(ui::named(new kit::DataCombo, u"dbcboToBed"_s))
    , dtpDate(ui::named(new kit::DateBox, u"dtpDate"_s))
    , mskTime(ui::named(new QLineEdit, u"mskTime"_s))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
    , fraPatient(ui::named(new QGroupBox(tr("Patient")), u"fraPatient"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtFHName(ui::named(new QLineEdit, u"txtFHName"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmChangeRoom"_s);
    setWindowTitle(tr("Change Room"));
    dtpDate->setCalendarPopup(true);
    dtpDate->setDisplayFormat(clock::dateFormat());
    kit::makeTimeBox(mskTime);
    txtPatientCode->hide();
    for (auto *box : {txtName, txtFHName})
        box->setReadOnly(true);

    auto *from = new QFormLayout(fraRoomNo);
    from->addRow(tr("Bed:"), dbcboBed);
    auto *patient = new QFormLayout(fraPatient);
    patient->addRow(tr("Name:"), txtName);
    patient->addRow(tr("F/H Name:"), txtFHName);
    auto *move = new QFormLayout;
    move->addRow(tr("Change to Bed:"), dbcboToBed);
    move->addRow(tr("Date:"), dtpDate);
    move->addRow(tr("Time:"), mskTime);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraRoomNo);
    layout->addWidget(fraPatient);
    layout->addLayout(move);
    layout->addWidget(txtPatientCode);
    layout->addLayout(ui::buttonRow({cmdSave, cmdCancel}));

    // Connected before any bed is set, so that a bed given by the opener also brings up its
    // patient. In the direct form the user cannot choose the bed himself to make that happen.
    connect(dbcboBed, &kit::DataCombo::boundChanged, this, &frmChangeRoom::getPatientDetail);
    connect(cmdSave, &QPushButton::clicked, this, &frmChangeRoom::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    ui::closeOnEscape(this, [this] { cmdCancel->click(); });
    // Only the form with a free choice of bed puts the date back; in the direct form a date typed
    // by the user stands.
    if (!m_direct)
        ui::onEditingFinished(dtpDate, [this] { dtpDate_Validate(); });

    Form_Load();
    // Follows Form_Load, which fills the list of occupied beds that the given bed is picked from.
    if (m_direct) {
        dbcboBed->setBoundText(openFor.bedCode);
        dtpDate->setDate(core::globals().gdtmToday);
        setForm(true);
    }
}

void frmChangeRoom::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        fillBedLists();
        dtpDate->setDate(core::globals().gdtmToday);
        mskTime->setText(clock::now().time().toString(u"HH:mm"_s));
        setForm(true);
    });
}

void frmChangeRoom::fillBedLists()
{
    dbcboBed->setRows(bedRows(true));
    dbcboToBed->setRows(bedRows(false));
}

// Locks the old bed in the direct form and hides Save from a user without the right to use it.
void frmChangeRoom::setForm(bool)
{
    ui::guard(u"setForm"_s, [this] {
        fraRoomNo->setEnabled(!m_direct);
        cmdSave->setVisible(maySave());
    });
}

// The fields are emptied before the lookup, so an empty bed or a failed read leaves no earlier
// patient behind. The empty code then makes blnSave refuse.
void frmChangeRoom::getPatientDetail()
{
    txtPatientCode->clear();
    txtName->clear();
    txtFHName->clear();
    ui::guard(u"getPatientDetail"_s, [this] {
        if (const auto stay = core::stayInBed(db::connection(), dbcboBed->boundText())) {
            txtPatientCode->setText(stay->code);
            txtName->setText(stay->patient.name);
            txtFHName->setText(stay->patient.fhName);
        }
    });
}

// The change of bed from the menu is always made on the working date.
void frmChangeRoom::dtpDate_Validate()
{
    dtpDate->setDate(core::globals().gdtmToday);
}

// Missing entries are gathered and reported together; the time is looked at only once they are all
// there. An empty patient code covers both no bed chosen and a bed with nobody in it. A time such
// as 25:10 is refused.
bool frmChangeRoom::blnSave()
{
    kit::SaveChecks checks;
    if (txtPatientCode->text().isEmpty())
        checks.fail(tr("Room No. cannot be blank"), dbcboBed);
    if (dbcboToBed->boundText().trimmed().isEmpty())
        checks.fail(tr("Changed room cannot be blank"), dbcboToBed);
    if (!checks.passed())
        return checks.report();
    if (!QTime::fromString(mskTime->text(), u"HH:mm"_s).isValid()) {
        ui::messages().notify(tr("Enter the time of the move as HH:MM."));
        mskTime->setFocus();
        return false;
    }
    return true;
}

// Returns true only for a completed move; after anything else the form stays open. The qualified
// call inside goes to the store's function of the same name, not back to this method.
bool frmChangeRoom::saveChangeRoom()
{
    const auto &globals = core::globals();
    BedMove move;
    move.patientCode = txtPatientCode->text();
    move.fromBed = dbcboBed->boundText();
    move.toBed = dbcboToBed->boundText();
    move.date = dtpDate->date();
    move.time = QTime::fromString(mskTime->text(), u"HH:mm"_s);
    move.year = globals.gstrCurrentYear;
    move.userCode = globals.gstrUserCode;
    move.userName = globals.gstrUserName;
    // A starting value only: when saveWith reports failure the method returns before the result is
    // looked at.
    auto result = MoveResult::InvalidStay;
    if (!kit::saveWith(u"saveChangeRoom"_s, [&] {
            result = indoor::saveChangeRoom(db::connection(), move, globals.gintCoCode);
        }))
        return false;
    switch (result) {
    case MoveResult::Moved:
        return true;
    case MoveResult::BedTaken:
        ui::messages().notify(tr("Bed %1 was taken at another workstation meanwhile; nothing was "
                                 "saved. Choose another bed.")
                                  .arg(dbcboToBed->currentText()));
        // Both lists are read again, so the bed just lost drops out of the free ones. The old bed
        // is remembered first and set back afterwards, leaving the user only the new bed to
        // choose.
        ui::guard(u"saveChangeRoom"_s, [this] {
            const QString from = dbcboBed->boundText();
            fillBedLists();
            dbcboBed->setBoundText(from);
        });
        dbcboToBed->setFocus();
        return false;
    case MoveResult::PatientNotInBed:
        ui::messages().notify(tr("The patient no longer lies in bed %1: he was moved or "
                                 "discharged at another workstation. Nothing was saved.")
                                  .arg(dbcboBed->currentText()));
        // Shows who lies in the bed now. If nobody does, the patient code stays empty and another
        // Save is refused until an occupied bed is chosen.
        getPatientDetail();
        return false;
    case MoveResult::InvalidStay:
        ui::messages().notify(tr("The patient's stay in bed %1 has no valid date or time of "
                                 "coming in. Nothing was saved.")
                                  .arg(dbcboBed->currentText()));
        return false;
    }
    return false;
}

void frmChangeRoom::cmdSave_Click()
{
    // Save can be reached while a changed date has not yet been put back, so the working date is
    // set once more before anything is read from the form.
    if (!m_direct)
        dtpDate_Validate();
    // Asked again at the moment of saving, since the button's visibility was settled when the form
    // loaded.
    if (!maySave()) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    if (!blnSave() || !saveChangeRoom())
        return;
    // Sent only after the store has finished, so that bed maps repaint from the new occupancy.
    core::notifyBedsChanged();
    kit::closeWindow(this);
}

// The direct form of the same window. The flag is set on a copy before the base constructor runs,
// because that constructor already uses it to wire the date, lock the bed and fill in the patient.
frmMChangeRoom::frmMChangeRoom(const core::OpenFor &openFor, QWidget *parent)
    : frmChangeRoom(
        [&openFor] {
            core::OpenFor direct = openFor;
            direct.direct = true;
            return direct;
        }(),
        parent)
{
    setObjectName(u"frmMChangeRoom"_s);
}

} // namespace indoor
