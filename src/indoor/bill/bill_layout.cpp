/*
 * Turns one BillVariant row into the kit::DocumentDescription that defines a bill window.
 * billDescription is the way in: it gathers the header frames, the enabled, disabled, shown and
 * hidden steps of each mode, the commands and the patient's checks. Frames, boxes and commands are
 * tied together by name alone, so a name changed in one helper has to change in the others. The
 * tables of line kinds stand apart from the variant: they are built once, on first use, and looked
 * up by type code.
 */
#include "bill_layout.h"

#include "variants/bill_patient.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>
#include <kit/document/header_fields.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace indoor {

namespace {

using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using Kind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;
using State = ModeStep::State;
using Right = ModeRow::Right;

HeaderField billField(Kind kind, const QString &name, const QString &caption, OnClear onClear = {})
{
    return kit::controlField(kind, name, caption, onClear);
}

// A box the window fills and the user reads.
HeaderField shownField(const QString &name, const QString &caption)
{
    HeaderField made = billField(Kind::Text, name, caption);
    made.rules.readOnly = true;
    return made;
}

// The patient's own frames go between the room and the totals. The variant's patient is
// dereferenced without a test here and in billDescription, so a row must name one before it is
// described.
QList<kit::HeaderFrame> billFrames(const BillVariant &variant)
{
    HeaderField number = kit::textField(u"txtBillNo"_s, u"Bill No.:"_s, 10);
    // Clearing the header leaves the bill number as it stands; the hidden bed box below follows
    // the same rule, while the date goes back to now.
    number.onClear = OnClear::Keep;
    HeaderField discount = kit::textField(u"txtDiscount"_s, u"Discount:"_s, 0);
    discount.rules.numeric = true;
    HeaderField bed = kit::hiddenField(u"txtBed"_s);
    bed.onClear = OnClear::Keep;
    QList<kit::HeaderFrame> frames{
        {u"fraBillNo"_s, {number}},
        {u"fraBillDate"_s, {billField(Kind::Date, u"dtpAdmDate"_s, u"Date:"_s, OnClear::Now)}},
        {u"fraRoomNo"_s,
         {billField(Kind::DataList, u"dbcboBed"_s, {}),
          bed,
          kit::hiddenField(u"txtPatientCode"_s)}},
    };
    frames += variant.patient->frames();
    frames.append({u"fraTotals"_s,
                   {shownField(u"txtTotalAmount"_s, u"Total:"_s),
                    discount,
                    shownField(u"txtGrandTotal"_s, u"Total Amount:"_s)}});
    return frames;
}

// The number and the bed closed in view, the bed open for a new bill and where the row says in
// Modify, less the frames the row closes in every mode. Print shows in view, or always.
// clang-format off
QList<ModeRow> billModes(const BillVariant &variant)
{
    using Print = BillVariant::Print;
    QStringList viewing{u"fraBillNo"_s, u"fraBillDate"_s, u"fraPreviousNext"_s};
    QStringList closed{u"fraRoomNo"_s};
    // A fixed frame moves from the list that view opens to the list of closed frames. With
    // fixedFrames {fraBillNo}, viewing becomes fraBillDate and fraPreviousNext, and closed becomes
    // fraBillNo and fraRoomNo. The test before the prepend keeps fraRoomNo from being listed twice
    // when a variant fixes it too.
    for (const QString &fixed : variant.fixedFrames) {
        viewing.removeAll(fixed);
        if (!closed.contains(fixed))
            closed.prepend(fixed);
    }
    // Gives every closed frame a step, enabled if the mode opens it and disabled otherwise. It
    // reads closed by reference, so it must be called after the loop above has completed the list.
    const auto steps = [&closed](const QStringList &open) {
        QList<ModeStep> made;
        for (const QString &name : closed)
            made.append({name, open.contains(name) ? State::Enabled : State::Disabled});
        return made;
    };
    // What a new bill may open is the closed list without the fixed frames: fraRoomNo, or nothing
    // when the variant fixes that as well.
    QStringList newEntry = closed;
    for (const QString &fixed : variant.fixedFrames)
        newEntry.removeAll(fixed);
    // An AfterSave variant gets no cmdPrint command from billCommands, so the list is left empty
    // and no mode has a step for a command that is not there.
    const QStringList print =
        variant.print == Print::AfterSave ? QStringList{} : QStringList{u"cmdPrint"_s};
    // Shared by NewEntry and Modify: the number, date and browsing frames close, the lines open,
    // and Save and Cancel take the place of Close and Modify.
    const QList<ModeStep> editing = kit::modeSteps(State::Disabled, viewing)
        + kit::modeSteps(State::Enabled, {u"fraBillDetail"_s})
        + kit::modeSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + kit::modeSteps(State::Hidden, {u"cmdClose"_s, u"cmdModify"_s})
        + kit::modeSteps(variant.print == Print::Always ? State::Shown : State::Hidden, print);
    // Both must agree: the variant has to allow it and the current edition has to have it switched
    // on.
    const bool dateInModify =
        variant.editionDateInModify && core::currentEdition().directBillDateInModify;
    QList<ModeRow> rows;
    rows << ModeRow{kit::DocumentWindow::View, Right::Always,
        kit::modeSteps(State::Enabled, viewing)
        + kit::modeSteps(State::Disabled, closed + QStringList{u"fraBillDetail"_s})
        + kit::modeSteps(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s})
        + kit::modeSteps(State::Shown, QStringList{u"cmdClose"_s} + print), u"cmdClose"_s, {}};
    rows << ModeRow{kit::DocumentWindow::NewEntry, Right::Always,
        editing + steps(newEntry), u"cmdCancel"_s, {}};
    // When the date may change, fraBillDate has two steps in this row, Disabled from the shared
    // list and then Enabled. The later one has to stay behind the shared steps for the date to
    // open.
    rows << ModeRow{kit::DocumentWindow::Modify, Right::Always,
        editing + steps(variant.openInModify)
        + kit::modeSteps(dateInModify ? State::Enabled : State::Disabled, {u"fraBillDate"_s}),
        u"cmdCancel"_s, {}};
    return rows;
}
// clang-format on

QList<kit::Command> billCommands(const BillVariant &variant)
{
    kit::Command modify = kit::modifyCommand();
    // The Edit right is asked for on the command itself; the Modify row in billModes is
    // Right::Always.
    modify.right = core::Right::Edit;
    QList<kit::Command> commands = kit::browsingCommands();
    commands << modify << kit::sharedCommand(u"cmdSave"_s);
    if (variant.print != BillVariant::Print::AfterSave)
        commands << kit::sharedCommand(u"cmdPrint"_s);
    commands << kit::sharedCommand(u"cmdCancel"_s) << kit::sharedCommand(u"cmdClose"_s);
    return commands;
}

} // namespace

// Gives code outside this unit, such as a patient behaviour building its own frames, the same
// field that billFrames uses.
kit::HeaderField billHeaderField(kit::HeaderField::Kind kind,
                                 const QString &name,
                                 const QString &caption,
                                 kit::HeaderField::OnClear onClear)
{
    return billField(kind, name, caption, onClear);
}

kit::HeaderField shownBillField(const QString &name, const QString &caption)
{
    return shownField(name, caption);
}

// The order is that of the buttons and not of the type codes. The last flag, dental, is left out
// and so false except for code 12. billLineKind hands out pointers into this list, which stay
// valid because it is static and constant.
const QList<BillLineKind> &billLineKinds()
{
    // clang-format off
    static const QList<BillLineKind> kinds{
        {2, u"cmdOperativeProcedure"_s, u"Op. Proc."_s, u"OperativeProcedures"_s, false, false},
        {7, u"cmdRegistrationCharges"_s, u"&Registration"_s, u"Reg Fees"_s, true, false},
        {1, u"cmdProcedure"_s, u"Procedure"_s, u"Procedure"_s, false, false},
        {9, u"cmdRoom"_s, u"Room"_s, u"Room Charges"_s, true, true},
        {3, u"cmdDrVisit"_s, u"Dr.'s Visit"_s, u"Dr. Visit"_s, false, false},
        {8, u"cmdOTCharges"_s, u"&OT Charges"_s, u"OT"_s, true, true},
        {4, u"cmdInvestigation"_s, u"Investigation"_s, u"Investigation"_s, false, false},
        {5, u"cmdEquipment"_s, u"Equipment"_s, u"Equipment"_s, false, false},
        {6, u"cmdOthers"_s, u"Others"_s, u"Others"_s, true, true},
        {12, u"cmdDental"_s, u"Dental"_s, u"Dental"_s, true, false, true},
    };
    // clang-format on
    return kinds;
}

// A code without a row gives nullptr, so callers must test the result. Code 0 is such a case: it
// has no button here, although getTypeOfBill has a text for it.
const BillLineKind *billLineKind(int typeCode)
{
    for (const BillLineKind &kind : billLineKinds()) {
        if (kind.typeCode == typeCode)
            return &kind;
    }
    return nullptr;
}

QString placedKindText(int typeCode)
{
    const BillLineKind *kind = billLineKind(typeCode);
    return kind ? kind->placedText : QString();
}

// Code 9, for example, opens the editor under "Room Charges" and proposes one line, "Bed Charges",
// while codes 2, 6 and 12 propose nothing.
const QList<TypedLineKind> &typedLineKinds()
{
    static const QList<TypedLineKind> kinds{
        {6, u"setOtherBill"_s, {}, {}},
        {2, u"setOperativeProcedureBill"_s, {}, {}},
        {7, u"setRegBill"_s, u"Reg"_s, {u"Registration Fees"_s}},
        {8, u"setOTBill"_s, u"OT Charges"_s, {u"OT Charge"_s}},
        {9, u"setRoomBill"_s, u"Room Charges"_s, {u"Bed Charges"_s}},
        {12, u"setDentalBill"_s, {}, {}, true},
    };
    return kinds;
}

kit::DocumentDescription billDescription(const BillVariant &variant)
{
    kit::DocumentDescription description;
    description.documentName = QCoreApplication::translate("indoor", "bill");
    description.facility = u"T05"_s;
    description.frames = billFrames(variant);
    description.modes = billModes(variant);
    description.required = variant.patient->checks();
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = billCommands(variant);
    description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                              {u"new entry"_s, kit::DocumentWindow::NewEntry},
                              {u"modify"_s, kit::DocumentWindow::Modify}};
    // Must be the name billFrames gives the number field.
    description.numberBox = u"txtBillNo"_s;
    description.checkFocus = kit::CheckFocus::Last;
    description.checksJoined = variant.checksJoined;
    return description;
}

} // namespace indoor
