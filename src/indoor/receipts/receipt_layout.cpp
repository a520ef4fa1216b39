/*
 * Builds the description from which the document kit makes the receipt and discount windows:
 * frames of fields, command bar, bank picker and a table of control states for each mode.
 * receiptDescription is the way in and puts together what the helpers above it return. The kind
 * settles the facility, the document's name and which amount frame is the window's own; the
 * window's use settles the date, the other amount and printing. Frames, modes, commands and picks
 * refer to each other by control name alone, so a control renamed in one place must be renamed in
 * the others.
 */
#include "receipt_layout.h"

#include <core/session/rights.h>
#include <kit/document/header_fields.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace indoor {

namespace {

using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using FieldKind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;
using State = ModeStep::State;

// The typed boxes of the window start here, amounts included, so the upper-case rule reaches
// amountField as well.
HeaderField receiptBox(const QString &name, const QString &caption, int maxLength)
{
    HeaderField made = kit::textField(name, caption, maxLength);
    made.rules.upperCase = true;
    return made;
}

// The numeric rule is left to the caller: the receipt amount asks for it, the discount does not.
HeaderField amountField(const QString &name, const QString &caption, bool numeric)
{
    HeaderField made = receiptBox(name, caption, 12);
    made.rules.numeric = numeric;
    made.after = u"Rs."_s;
    return made;
}

HeaderField shownOnlyField(const QString &name, const QString &caption)
{
    HeaderField made = kit::textField(name, caption, 0);
    made.rules.readOnly = true;
    made.rules.selectsOnFocus = false;
    return made;
}

// Kept on a clear, so the date and the bed chosen stay when the window is emptied for another
// entry.
HeaderField receiptControl(FieldKind kind, const QString &name, const QString &caption)
{
    return kit::controlField(kind, name, caption, OnClear::Keep);
}

// Gives one state to a list of controls; receiptModes joins several such lists with + into the
// steps of a mode.
QList<ModeStep> receiptSteps(State state, const QStringList &controls)
{
    QList<ModeStep> steps;
    for (const QString &control : controls)
        steps.append({control, state});
    return steps;
}

// The view steps name each control that the entry steps name, and the other way round. Keep them
// paired: a control set in one list alone would carry its state over into the next mode.
QList<ModeRow> receiptModes(ReceiptKind kind, ReceiptWindow window)
{
    // For a discount at the desk, own is fraDiscountAmount and opens for entry, while
    // fraReceiptAmount stays disabled. In a window for one patient both open.
    const QString own =
        kind == ReceiptKind::Receipt ? u"fraReceiptAmount"_s : u"fraDiscountAmount"_s;
    const QString other =
        kind == ReceiptKind::Receipt ? u"fraDiscountAmount"_s : u"fraReceiptAmount"_s;
    const QStringList browsing{u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
    // FinalBill is treated like ForPatient here: whatever is not the desk gets both amounts.
    const bool desk = window == ReceiptWindow::Desk;
    // The window for one patient opens both amounts; its opener narrows them (afterMode).
    QList<ModeStep> entry =
        receiptSteps(State::Hidden, {u"cmdClose"_s, u"cmdModify"_s, u"cmdPrint"_s})
        + receiptSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + receiptSteps(State::Disabled, QStringList{u"fraBillNo"_s} + browsing)
        + receiptSteps(State::Enabled, {own, u"cmdRemoveRoomCharges"_s})
        + receiptSteps(desk ? State::Disabled : State::Enabled, {other});
    QList<ModeStep> view =
        receiptSteps(State::Shown, {u"cmdClose"_s, u"cmdPrint"_s})
        + receiptSteps(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s})
        + receiptSteps(State::Enabled, QStringList{u"fraBillNo"_s} + browsing)
        + receiptSteps(State::Disabled, {own, other, u"cmdRemoveRoomCharges"_s, u"fraRoomNo"_s});
    // At the desk the date can be changed while viewing and is locked during an entry. For the
    // other uses the table has no step for fraDate, so its state is not set here.
    if (desk) {
        entry << ModeStep{u"fraDate"_s, State::Disabled};
        view << ModeStep{u"fraDate"_s, State::Enabled};
    }
    // The two entry rows differ in the bed alone: a new receipt may choose it, a modified one
    // keeps it. The button named in each row is the one of cmdClose and cmdCancel that its steps
    // show.
    return {
        {kit::DocumentWindow::View, ModeRow::Right::Always, view, u"cmdClose"_s, {}},
        {kit::DocumentWindow::NewEntry,
         ModeRow::Right::Always,
         entry + receiptSteps(State::Enabled, {u"fraRoomNo"_s}),
         u"cmdCancel"_s,
         {}},
        {kit::DocumentWindow::Modify,
         ModeRow::Right::Always,
         entry + receiptSteps(State::Disabled, {u"fraRoomNo"_s}),
         u"cmdCancel"_s,
         {}},
    };
}

// The order of the list is built up piece by piece, so cmdPrint falls between modify and save. It
// is added for the desk alone, although the mode table names it for each use.
QList<kit::Command> receiptCommands(ReceiptWindow window)
{
    // Removing room charges depends on a right of its own, because the command deletes rows that
    // are not part of the receipt.
    kit::Command remove = kit::command(u"cmdRemoveRoomCharges"_s, u"Remove-Room chgs"_s);
    remove.otherRight = core::OtherRight::ModifyRoomCharge;
    QList<kit::Command> made = kit::browsingCommands();
    made << remove << kit::modifyCommand();
    if (window == ReceiptWindow::Desk)
        made << kit::sharedCommand(u"cmdPrint"_s);
    made << kit::sharedCommand(u"cmdSave"_s) << kit::sharedCommand(u"cmdCancel"_s)
         << kit::sharedCommand(u"cmdClose"_s);
    return made;
}

// Both boxes named here are made in fraTransaction: the visible one for the type and the hidden
// one for its code.
kit::PickedField bankPick()
{
    kit::PickerOptions options;
    options.source = {u"Bank"_s};
    options.shownRows = 6;
    return {u"txtTransactionType"_s, u"txtTransactionCode"_s, u"msgBank"_s, options, 50};
}

} // namespace

QString receiptFacility(ReceiptKind kind)
{
    return kind == ReceiptKind::Receipt ? u"T07"_s : u"T08"_s;
}

kit::DocumentDescription receiptDescription(ReceiptKind kind, ReceiptWindow window)
{
    kit::DocumentDescription description;
    description.facility = receiptFacility(kind);
    description.documentName = kind == ReceiptKind::Receipt
                                   ? QCoreApplication::translate("indoor", "receipt")
                                   : QCoreApplication::translate("indoor", "discount");
    // The number survives a clear, unlike a box left with the rules of receiptBox; numberBox below
    // names this same control.
    HeaderField number = receiptBox(u"txtFields(2)"_s, u"Receipt No.:"_s, 10);
    number.onClear = OnClear::Keep;
    // Both amount frames are made whatever the kind, since the mode table names both and decides
    // which one opens.
    description.frames = {
        {u"fraBillNo"_s, {number}},
        {u"fraDate"_s, {receiptControl(FieldKind::Date, u"dtpDate"_s, u"Date:"_s)}},
        {u"fraRoomNo"_s, {receiptControl(FieldKind::DataList, u"dbcboBed"_s, u"Bed:"_s)}},
        {u"fraPatient"_s,
         {shownOnlyField(u"txtName"_s, u"Name:"_s),
          shownOnlyField(u"txtFHName"_s, u"F/H Name:"_s),
          kit::hiddenField(u"txtFields(1)"_s),
          kit::hiddenField(u"txtBed"_s)}},
        {u"fraBalance"_s, {shownOnlyField(u"txtOutStandingAmount"_s, u"Bal. Amt.:"_s)}},
        {u"fraDiscountAmount"_s, {amountField(u"txtFields(7)"_s, u"Discount:"_s, false)}},
        {u"fraReceiptAmount"_s, {amountField(u"txtFields(6)"_s, u"Amount:"_s, true)}},
        {u"fraTransaction"_s,
         {receiptBox(u"txtTransactionType"_s, u"Trans. Type:"_s, 50),
          kit::hiddenField(u"txtTransactionCode"_s)}},
    };
    description.modes = receiptModes(kind, window);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = receiptCommands(window);
    description.picks = {bankPick()};
    description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                              {u"new entry"_s, kit::DocumentWindow::NewEntry}};
    description.numberBox = u"txtFields(2)"_s;
    return description;
}

} // namespace indoor
