#include "bill_layout.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>

#include <kit/entry/patient_block.h>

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
    HeaderField made;
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.onClear = onClear;
    made.rules.selectsOnFocus = false;
    return made;
}

// A box the window fills and the user reads.
HeaderField shownField(const QString &name, const QString &caption)
{
    HeaderField made = billField(Kind::Text, name, caption);
    made.rules.readOnly = true;
    return made;
}

// The patient of the occupant of the bed: his names, shown only.
kit::HeaderFrame occupantFrame()
{
    return {u"fraPatient"_s,
            {shownField(u"txtName"_s, u"Name:"_s), shownField(u"txtFHName"_s, u"F/H Name:"_s)}};
}

// A patient field typed as it stands: no capitals (the name takes them when the stay is made),
// nothing chosen in a list after the window is emptied.
HeaderField typedField(const QString &name, int maxLength = 0)
{
    HeaderField field = kit::patientField(name, maxLength);
    field.rules.upperCase = false;
    if (field.kind == Kind::List)
        field.onClear = OnClear::Empty;
    return field;
}

HeaderField besides(HeaderField field, const QString &caption = {})
{
    field.sameRow = true;
    field.caption = caption;
    return field;
}

// The typed patient: his particulars, the address with the numbers he is known by, and the times
// of the stay, which stay out of sight.
QList<kit::HeaderFrame> typedPatientFrames()
{
    HeaderField address = kit::textField(u"txtAdd1"_s, u"Address:"_s, 40);
    HeaderField admitted = billField(Kind::Time, u"mskAdmTime"_s, u"Time:"_s, OnClear::Now);
    HeaderField discharged = billField(Kind::Time, u"mskDiscTime"_s, u"Time:"_s);
    return {
        {u"fraPatient"_s,
         {typedField(u"cboSalutation"_s),
          besides(typedField(u"txtName"_s)),
          typedField(u"txtFHName"_s),
          typedField(u"txtAge"_s),
          besides(typedField(u"cboPeriod"_s)),
          besides(typedField(u"cboSex"_s), u"Sex:"_s),
          typedField(u"txtPhoneNo"_s),
          kit::hiddenField(u"txtCode"_s),
          kit::hiddenField(u"txtIPDNo"_s),
          kit::hiddenField(u"txtPin"_s),
          kit::hiddenField(u"txtRegNo"_s)}},
        {u"fraPatientAddress"_s,
         {address,
          typedField(u"txtAdd2"_s),
          typedField(u"txtAdd3"_s),
          typedField(u"txtUHID"_s),
          typedField(u"txtIPDTolgarth"_s)}},
        {u"fraAdmissionTime"_s, {admitted, discharged}},
    };
}

QList<kit::HeaderFrame> billFrames(const BillVariant &variant)
{
    HeaderField number = kit::textField(u"txtBillNo"_s, u"Bill No.:"_s, 10);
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
    frames += variant.typedPatient ? typedPatientFrames() : QList{occupantFrame()};
    frames.append({u"fraTotals"_s,
                   {shownField(u"txtTotalAmount"_s, u"Total:"_s),
                    discount,
                    shownField(u"txtGrandTotal"_s, u"Total Amount:"_s)}});
    return frames;
}

// The patient a bill registers cannot be saved without a name, the first address line and the
// sex; spaces count as a name.
QList<kit::RequiredField> typedPatientChecks()
{
    QList<kit::RequiredField> required{{u"txtName"_s, u"Name cannot be blank"_s, {}, {}},
                                       {u"txtAdd1"_s, u"Address cannot be blank"_s, {}, {}},
                                       {u"cboSex"_s, u"Sex cannot be blank"_s, {}, {}}};
    for (kit::RequiredField &field : required)
        field.blanksAreText = true;
    return required;
}

// The bed and the number stay closed in every mode of the statement view; the bed frame is open
// for a new bill, and in Modify where the patient is typed. Print shows in view, or always.
// clang-format off
QList<ModeRow> billModes(const BillVariant &variant)
{
    using Print = BillVariant::Print;
    const bool statement = variant.statementView;
    QStringList viewing{u"fraBillDate"_s, u"fraPreviousNext"_s};
    QStringList closed{u"fraRoomNo"_s};
    (statement ? closed : viewing).prepend(u"fraBillNo"_s);
    const QStringList print =
        variant.print == Print::AfterSave ? QStringList{} : QStringList{u"cmdPrint"_s};
    const QList<ModeStep> editing = kit::modeSteps(State::Disabled, viewing)
        + kit::modeSteps(State::Enabled, {u"fraBillDetail"_s})
        + kit::modeSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + kit::modeSteps(State::Hidden, {u"cmdClose"_s, u"cmdModify"_s})
        + kit::modeSteps(variant.print == Print::Always ? State::Shown : State::Hidden, print);
    const bool bedInModify = variant.typedPatient;
    const bool dateInModify =
        variant.editionDateInModify && core::currentEdition().directBillDateInModify;
    QList<ModeRow> rows;
    rows << ModeRow{kit::DocumentWindow::View, Right::Always,
        kit::modeSteps(State::Enabled, viewing)
        + kit::modeSteps(State::Disabled, closed + QStringList{u"fraBillDetail"_s})
        + kit::modeSteps(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s})
        + kit::modeSteps(State::Shown, QStringList{u"cmdClose"_s} + print), u"cmdClose"_s, {}};
    rows << ModeRow{kit::DocumentWindow::NewEntry, Right::Always,
        editing + kit::modeSteps(statement ? State::Disabled : State::Enabled, closed),
        u"cmdCancel"_s, {}};
    rows << ModeRow{kit::DocumentWindow::Modify, Right::Always,
        editing + kit::modeSteps(bedInModify ? State::Enabled : State::Disabled, closed)
        + kit::modeSteps(dateInModify ? State::Enabled : State::Disabled, {u"fraBillDate"_s}),
        u"cmdCancel"_s, {}};
    return rows;
}
// clang-format on

QList<kit::Command> billCommands(const BillVariant &variant)
{
    kit::Command modify = kit::modifyCommand();
    modify.right = core::Right::Edit;
    QList<kit::Command> commands = kit::browsingCommands();
    commands << modify << kit::sharedCommand(u"cmdSave"_s);
    if (variant.print != BillVariant::Print::AfterSave)
        commands << kit::sharedCommand(u"cmdPrint"_s);
    commands << kit::sharedCommand(u"cmdCancel"_s) << kit::sharedCommand(u"cmdClose"_s);
    return commands;
}

// The older window's kinds end at the room charges (type 9): a dental line shows no type there.
QString olderKindText(int typeCode)
{
    return typeCode == 12 ? QString() : getTypeOfBill(typeCode);
}

} // namespace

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

const QList<BillVariant> &billVariants()
{
    static const QList<BillVariant> variants = [] {
        using Print = BillVariant::Print;
        BillVariant entry;
        entry.form = u"frmIndoorBill"_s;
        BillVariant direct;
        direct.form = u"frmIndoorBillWithoutAdmission"_s;
        direct.typedPatient = true;
        direct.everyBed = true;
        direct.masterInvestigationRate = true;
        direct.editionVisits = false;
        direct.operatingTeam = false;
        direct.dentalLines = true;
        direct.editionOtLines = true;
        direct.editionDateInModify = true;
        direct.printsByEngine = true;
        direct.checksJoined = true;
        BillVariant statement;
        statement.form = u"frmIndoorBillDirect"_s;
        statement.print = Print::Always;
        statement.statementView = true;
        BillVariant older;
        older.form = u"frmMIndoorBill"_s;
        older.masterInvestigationRate = true;
        older.operatingTeam = false;
        older.print = Print::AfterSave;
        older.numbering = BillScope::AllYears;
        older.loadedKindText = &olderKindText;
        return QList<BillVariant>{entry, direct, statement, older};
    }();
    return variants;
}

const BillVariant &billVariant(const QString &form)
{
    for (const BillVariant &variant : billVariants()) {
        if (variant.form == form)
            return variant;
    }
    return billVariants().constFirst();
}

kit::DocumentDescription billDescription(const BillVariant &variant)
{
    kit::DocumentDescription description;
    description.facility = u"T05"_s;
    description.frames = billFrames(variant);
    description.modes = billModes(variant);
    if (variant.typedPatient)
        description.required = typedPatientChecks();
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = billCommands(variant);
    description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                              {u"new entry"_s, kit::DocumentWindow::NewEntry},
                              {u"modify"_s, kit::DocumentWindow::Modify}};
    description.numberBox = u"txtBillNo"_s;
    description.checkFocus = kit::CheckFocus::Last;
    description.checksJoined = variant.checksJoined;
    return description;
}

} // namespace indoor
