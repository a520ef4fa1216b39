/*
 * Turns a form's name into the rules its window runs by: header frames, commands, and the table of
 * what each mode enables, disables, shows and hides. olderForm finds the form's row in a fixed
 * table; olderFormDescription takes such a row and assembles the rest, branching on two facts:
 * consultation or procedure, desk or modify form. The result is a description only; no database is
 * read and no widget is built here. Frames, boxes and commands are tied together by name alone, so
 * a name must be spelled in the mode rows exactly as it is where the frame or command is made.
 */
#include "older_forms.h"

#include <core/session/rights.h>
#include <kit/document/header_fields.h>
#include <kit/entry/patient_block.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using State = ModeStep::State;
using Right = ModeRow::Right;
using Kind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;

HeaderField olderBox(const QString &name, const QString &caption, int maxLength)
{
    return kit::textField(name, caption, maxLength);
}

// A number box; the window fills it itself.
HeaderField olderSerialBox(const QString &name, const QString &caption, int maxLength = 10)
{
    // Ten characters unless the caller says otherwise; the monthly number asks for 5.
    HeaderField made = olderBox(name, caption, maxLength);
    made.rules.numeric = true;
    // The number has to outlast a clearing: FindPatientToModify and dtpDate_GotFocus compare
    // txtYear with the next serial after loadReceipt has already called clearReceipt.
    made.onClear = OnClear::Keep;
    return made;
}

// A numeric box takes 6 characters. A non-numeric one starts with a length of 0, and its callers
// here then set their own: 12 for a total, 6 for a discount.
HeaderField olderFeeBox(const QString &name, const QString &caption, bool numeric)
{
    HeaderField made = olderBox(name, caption, numeric ? 6 : 0);
    made.rules.numeric = numeric;
    made.after = u"Rs."_s;
    return made;
}

// Works on its own copy of the field, so the caller has to assign the result back.
HeaderField olderKept(HeaderField field)
{
    field.onClear = OnClear::Keep;
    return field;
}

// Clearing a date or time box sets it to the present moment instead of emptying it.
HeaderField olderMoment(const QString &name, Kind kind, const QString &caption)
{
    HeaderField made;
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.onClear = OnClear::Now;
    return made;
}

// The patient: salutation and name, F/H name, age and its unit, sex, the three address lines,
// then the doctors and, on the consultation desk, the time.
QList<HeaderField> olderDetailFields(const OlderForm &form)
{
    // Clearing the desks keeps the age unit; the consultation modify form keeps the salutation
    // as well.
    const bool keepsSalutation = form.consultation() && form.modify;
    // True for both consultation forms, desk and modify alike, and false for both procedure forms,
    // whose age unit is cleared with the rest of the patient.
    const bool keepsPeriod = form.consultation();
    HeaderField salutation = kit::patientField(u"cboSalutation"_s);
    if (keepsSalutation)
        salutation = olderKept(salutation);
    // Stands beside the age box, so it has to follow txtAge directly in the list below.
    HeaderField period = kit::beside(kit::patientField(u"cboPeriod"_s));
    if (keepsPeriod)
        period = olderKept(period);
    QList<HeaderField> fields{salutation,
                              kit::beside(kit::patientField(u"txtName"_s)),
                              kit::patientField(u"txtFHName"_s),
                              kit::patientField(u"txtAge"_s),
                              period,
                              kit::patientField(u"cboSex"_s),
                              olderBox(u"txtAdd1"_s, u"Address:"_s, 40),
                              kit::patientField(u"txtAdd2"_s),
                              kit::patientField(u"txtAdd3"_s)};
    // txtRef and txtRefCode exist on every form, hidden or not, because showPatient fills both
    // without asking which form it is on. The consultant's two boxes exist on the consultation
    // forms alone, and showConsultant is called only there.
    if (form.consultation()) {
        fields << olderBox(u"txtConsultant"_s, u"Consultant: Dr."_s, 50)
               << kit::hiddenField(u"txtConCode"_s) << kit::hiddenField(u"txtRef"_s);
    } else {
        fields << olderBox(u"txtRef"_s, u"Ref.: Dr."_s, 40);
    }
    fields << kit::hiddenField(u"txtRefCode"_s);
    // The loaders put the patient's number here on a modify form, since txtYear then holds the
    // receipt's own number.
    if (form.modify)
        fields << kit::hiddenField(u"txtFirstSno"_s);
    // On the other three forms there is no mskTime, which is why the look-ups test the pointer
    // before writing the time.
    if (form.consultation() && !form.modify)
        fields << olderMoment(u"mskTime"_s, Kind::Time, u"Time:"_s);
    return fields;
}

QList<kit::HeaderFrame> olderFrames(const OlderForm &form)
{
    const bool desk = !form.modify;
    // The receipt's own number and the patient's: on the desks the first is the new receipt's,
    // the second the patient's; the modify forms choose the receipt by the second and keep the
    // first out of sight for the printout.
    const QString newCaption =
        form.consultation() || form.modify ? u"New S.No.: (Yearly)"_s : u"S.No.: (Yearly)"_s;
    // Both conditions fail only for the procedure desk, which reads "S.No.: (Yearly)" and "S.No.:
    // (Yearly)(Old)"; the other three forms read "New S.No.: (Yearly)" and "S.No.: (Yearly)".
    const QString yearlyCaption =
        form.consultation() || form.modify ? u"S.No.: (Yearly)"_s : u"S.No.: (Yearly)(Old)"_s;
    QList<kit::HeaderFrame> made{
        {u"fraNewSerialNo"_s, {olderSerialBox(u"txtNewSnoYear"_s, newCaption)}},
        {u"fraYearlySlNo"_s, {olderSerialBox(u"txtYear"_s, yearlyCaption)}},
        {u"fraMonthlySlNo"_s, {olderSerialBox(u"txtMonth"_s, u"S.No.: (Monthly)"_s, 5)}},
        {u"fraDate"_s, {olderMoment(u"dtpDate"_s, Kind::Date, u"Date:"_s)}},
        {u"fraDetail"_s, olderDetailFields(form)},
    };
    if (!form.consultation()) {
        // The sum of the procedure lines, on the procedure desk and its modify form. It is
        // read-only, so the user cannot type a figure that disagrees with the lines.
        HeaderField total = olderFeeBox(u"txtTotal"_s, u"Total:"_s, false);
        total.rules.maxLength = 12;
        total.rules.readOnly = true;
        total.rules.selectsOnFocus = false;
        made << kit::HeaderFrame{u"fraTotals"_s, {total}};
        // The modify forms get neither a discount nor a grand total box; the loaders therefore
        // check txtDiscount before filling it.
        if (desk) {
            HeaderField grand = olderFeeBox(u"txtTotalAmount"_s, u"Grand Total:"_s, false);
            grand.rules.maxLength = 12;
            grand.rules.readOnly = true;
            grand.rules.selectsOnFocus = false;
            HeaderField discount = olderFeeBox(u"txtDiscount"_s, u"Discount:"_s, false);
            discount.rules.maxLength = 6;
            made << kit::HeaderFrame{u"fraDiscount"_s, {discount}}
                 << kit::HeaderFrame{u"fraTotal"_s, {grand}};
        }
    }
    if (form.consultation()) {
        made << kit::HeaderFrame{u"fraFees"_s,
                                 {olderFeeBox(u"txtRegFees"_s, u"Reg. Fees:"_s, true)}};
        made << kit::HeaderFrame{u"fraConsultantFees"_s,
                                 {olderFeeBox(u"txtConsultantFees"_s, u"Con. Fees:"_s, true)}};
        // The same two box names as on the procedure desk. The branches exclude each other, so a
        // form has each name once at most.
        if (desk) {
            HeaderField total = olderFeeBox(u"txtTotalAmount"_s, u"Total:"_s, false);
            total.rules.maxLength = 12;
            total.rules.readOnly = true;
            total.rules.selectsOnFocus = false;
            HeaderField discount = olderFeeBox(u"txtDiscount"_s, u"Discount:"_s, false);
            discount.rules.maxLength = 6; // as long as the fees
            made << kit::HeaderFrame{u"fraDiscount"_s, {discount}}
                 << kit::HeaderFrame{u"fraTotal"_s, {total}};
        }
    }
    made << kit::HeaderFrame{u"fraRemark"_s, {olderBox(u"txtRemarks"_s, u"Remark"_s, 100)}};
    return made;
}

// Without an escape argument the row names no Escape button, as in the rows that apply whatever
// the user's rights.
ModeRow olderModeRow(int mode, Right right, QList<ModeStep> steps, const QString &escape = {})
{
    return {mode, right, std::move(steps), escape, {}};
}

// The commands shown, the others of the list hidden.
QList<ModeStep> olderShowing(const QStringList &commands, const QStringList &shown)
{
    // Every command of the list gets a step, either Shown or Hidden, so that no button is left
    // over from the previous mode. With the desk's four commands and only cmdClose shown, the
    // other three are hidden.
    QStringList hidden = commands;
    for (const QString &name : shown)
        hidden.removeAll(name);
    return kit::modeSteps(State::Shown, shown) + kit::modeSteps(State::Hidden, hidden);
}

const QStringList olderBrowsing{u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
// The monthly number is left out because it is disabled in every mode.
const QStringList olderSerials{u"fraNewSerialNo"_s, u"fraYearlySlNo"_s};

// clang-format off
// The desks: view (a loaded receipt offers Modify to a user with the modify right), modify and
// new entry, each without its right a view with Close.
QList<ModeRow> olderDeskModes(const OlderForm &form)
{
    const QStringList entry = form.consultation()
        ? QStringList{u"fraDetail"_s, u"fraRemark"_s}
        : QStringList{u"fraDetail"_s, u"fraRemark"_s, u"fraProcedure"_s};
    // The procedure desk shows Cancel rather than Close in a new entry.
    const QStringList adding = form.consultation()
        ? QStringList{u"cmdSave"_s, u"cmdCancel"_s, u"cmdClose"_s}
        : QStringList{u"cmdSave"_s, u"cmdCancel"_s};
    // fraFees is not listed, since the desk never opens the registration fee: the rows for all
    // users disable it in each mode.
    const QStringList amounts = form.consultation()
        ? QStringList{u"fraConsultantFees"_s, u"fraDiscount"_s}
        : QStringList{u"fraDiscount"_s};
    // The browsing buttons are not in this list, so the desk enables or disables them but does not
    // hide them.
    const QStringList commands{u"cmdModiy"_s, u"cmdSave"_s, u"cmdCancel"_s, u"cmdClose"_s};
    const auto showing = [&commands](const QStringList &shown) {
        return olderShowing(commands, shown);
    };
    // The shared part of the three rows for a user without the right. It says nothing of the
    // number frames, so each of those rows adds its own step for them.
    const auto closed = [&] {
        return kit::modeSteps(State::Enabled, olderBrowsing)
            + kit::modeSteps(State::Disabled, entry + amounts) + showing({u"cmdClose"_s});
    };
    QList<ModeRow> rows;
    // Modes 1, 2 and 3 are view, modify and new entry, here and in the modify forms' table.
    for (const int mode : {1, 2, 3})
        rows << olderModeRow(mode, Right::Always,
                        kit::modeSteps(State::Disabled, {u"fraMonthlySlNo"_s, u"fraFees"_s}));
    // Both number boxes are locked while a loaded receipt is offered for modifying; the user moves
    // on with the browsing buttons or leaves with Cancel.
    ModeRow loaded = olderModeRow(1, Right::Held,
        kit::modeSteps(State::Enabled, olderBrowsing) + kit::modeSteps(State::Disabled, olderSerials + entry
            + amounts) + showing({u"cmdModiy"_s, u"cmdCancel"_s}), u"cmdCancel"_s);
    // The only row that names a button for Enter.
    loaded.enterButton = u"cmdModiy"_s;
    rows << loaded;
    rows << olderModeRow(1, Right::NotHeld, kit::modeSteps(State::Enabled, olderSerials) + closed(),
                    u"cmdClose"_s);
    // The numbers and the browsing buttons are locked, so an edit cannot slip to another receipt
    // before it is saved or cancelled.
    rows << olderModeRow(2, Right::Held,
        kit::modeSteps(State::Disabled, olderBrowsing + olderSerials) + kit::modeSteps(State::Enabled,
            entry + amounts) + showing({u"cmdSave"_s, u"cmdCancel"_s}), u"cmdCancel"_s);
    rows << olderModeRow(2, Right::NotHeld, kit::modeSteps(State::Enabled, {u"fraYearlySlNo"_s})
        + closed(), u"cmdClose"_s);
    // The patient's number stays open because txtYear_Validate looks the patient up in this mode.
    // FindPatient locks the frame once the patient is taken, and must do so after setFormMode, as
    // this row opens it again.
    rows << olderModeRow(3, Right::Held,
        kit::modeSteps(State::Disabled, olderBrowsing + amounts + QStringList{u"fraNewSerialNo"_s})
            + kit::modeSteps(State::Enabled, entry + QStringList{u"fraYearlySlNo"_s})
            + showing(adding), u"cmdCancel"_s);
    rows << olderModeRow(3, Right::NotHeld, kit::modeSteps(State::Enabled, olderSerials) + closed(),
                    u"cmdClose"_s);
    return rows;
}

// The modify forms: choosing a receipt by its number, then editing it (Delete with the delete
// right); the procedure form also opens a number without a receipt, where nothing is stored.
QList<ModeRow> olderModifyModes(const OlderForm &form)
{
    // Unlike at the desk, a consultation's fees are part of what can be edited here, the
    // registration fee included.
    const QStringList entry = form.consultation()
        ? QStringList{u"fraDetail"_s, u"fraRemark"_s, u"fraFees"_s, u"fraConsultantFees"_s}
        : QStringList{u"fraDetail"_s, u"fraRemark"_s, u"fraProcedure"_s};
    const QStringList commands{u"cmdSave"_s, u"cmdDelete"_s, u"cmdCancel"_s, u"cmdClose"_s};
    const auto showing = [&commands](const QStringList &shown) {
        return olderShowing(commands, shown);
    };
    // The date has to be reachable while choosing, since it is the date box getting the focus that
    // loads the receipt.
    const QList<ModeStep> choosing = kit::modeSteps(State::Enabled,
                                                    {u"fraYearlySlNo"_s, u"fraDate"_s})
        + kit::modeSteps(State::Disabled, entry) + showing({u"cmdClose"_s});
    // Locking fraYearlySlNo also tells dtpDate_GotFocus that a receipt is open: it returns at once
    // when that frame is disabled. If the frame stayed enabled, going back to the date would load
    // the stored receipt over the edit.
    const QList<ModeStep> editing = kit::modeSteps(State::Disabled, {u"fraYearlySlNo"_s})
        + kit::modeSteps(State::Enabled, entry + QStringList{u"fraDate"_s});
    QList<ModeRow> rows;
    // On the consultation modify form fraFees is in entry too, so the editing rows name it again
    // with the opposite state; these rows stand ahead of them.
    for (const int mode : {1, 2, 3})
        rows << olderModeRow(mode, Right::Always,
                        kit::modeSteps(State::Disabled, {u"fraMonthlySlNo"_s, u"fraFees"_s}));
    rows << olderModeRow(1, Right::Always, choosing, u"cmdClose"_s);
    rows << olderModeRow(2, Right::Held, editing + showing({u"cmdSave"_s, u"cmdDelete"_s,
                                                       u"cmdCancel"_s}), u"cmdCancel"_s);
    // Without the right, modes 2 and 3 fall back to the same steps as choosing, so nothing can be
    // edited, saved or deleted.
    rows << olderModeRow(2, Right::NotHeld, choosing, u"cmdClose"_s);
    // Differs from mode 2 only in showing Close next to Cancel.
    rows << olderModeRow(3, Right::Held, editing + showing({u"cmdSave"_s, u"cmdDelete"_s,
                                                       u"cmdCancel"_s, u"cmdClose"_s}),
                    u"cmdCancel"_s);
    rows << olderModeRow(3, Right::NotHeld, choosing, u"cmdClose"_s);
    return rows;
}
// clang-format on

QList<kit::Command> olderCommands(const OlderForm &form)
{
    if (form.modify) {
        kit::Command remove = kit::command(u"cmdDelete"_s, u"&Delete"_s, QStyle::SP_TrashIcon);
        // Delete carries a right of its own, apart from the one that decides between the Held and
        // NotHeld mode rows.
        remove.right = core::Right::Delete;
        remove.atRight = true;
        return {remove,
                kit::sharedCommand(u"cmdSave"_s),
                kit::sharedCommand(u"cmdCancel"_s),
                kit::closeBesideCancel()};
    }
    // Close is placed beside Cancel where a mode shows both, as the consultation desk's new entry
    // does. The procedure desk shows one or the other, so it takes the ordinary Close.
    return kit::browsingCommands()
           + QList<kit::Command>{kit::modifyCommand(u"cmdModiy"_s),
                                 kit::sharedCommand(u"cmdSave"_s),
                                 kit::sharedCommand(u"cmdCancel"_s),
                                 form.consultation() ? kit::closeBesideCancel()
                                                     : kit::sharedCommand(u"cmdClose"_s)};
}

} // namespace

// Values follow the member order of OlderForm. Only the procedure desk gives the sixth, topLeft,
// as false; the other rows leave it at true. The first row is also what olderForm falls back on.
QList<OlderForm> olderForms()
{
    return {
        {u"frmOutDoorConsult"_s,
         u"Out Door (Consult)"_s,
         u"T01"_s,
         OlderReceiptKind::Consultation,
         false},
        {u"frmOutDoorConsultMod"_s,
         u"Out Door (Consult - Modify)"_s,
         u"T3"_s,
         OlderReceiptKind::Consultation,
         true},
        {u"frmOutDoor"_s, u"Procedure"_s, u"T02"_s, OlderReceiptKind::Procedure, false, false},
        {u"frmOutDoorProcedureModify"_s,
         u"Out Door (Procedure - Modify)"_s,
         u"T4"_s,
         OlderReceiptKind::Procedure,
         true},
    };
}

const OlderForm &olderForm(const QString &form)
{
    // Built once, on the first call, and kept until the program ends, so callers may hold on to
    // the returned reference.
    static const QList<OlderForm> forms = olderForms();
    for (const OlderForm &row : forms) {
        if (row.form == form)
            return row;
    }
    // An unknown name stops a debug build here. With assertions compiled out, the call goes on and
    // returns the first row, the consultation desk.
    Q_ASSERT_X(false, "olderForm", qPrintable(form));
    return forms.constFirst();
}

kit::DocumentDescription olderFormDescription(const OlderForm &form)
{
    kit::DocumentDescription description;
    description.facility = form.facility;
    description.documentName = QCoreApplication::translate("outdoor", "receipt");
    description.frames = olderFrames(form);
    description.modes = form.modify ? olderModifyModes(form) : olderDeskModes(form);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = olderCommands(form);
    // The box that holds the receipt's own number: on a modify form the loaders write it to
    // txtYear, at a desk to txtNewSnoYear.
    description.numberBox = form.modify ? u"txtYear"_s : u"txtNewSnoYear"_s;
    // One name for all four forms; neither the kind of receipt nor the modify flag changes it.
    description.saveProcedure = u"SaveOutDoor"_s;
    if (form.modify)
        description.namedModes = {{u"choosing"_s, kit::DocumentWindow::View},
                                  {u"modify"_s, kit::DocumentWindow::Modify}};
    else
        description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                                  {u"new entry"_s, kit::DocumentWindow::NewEntry},
                                  {u"modify"_s, kit::DocumentWindow::Modify}};
    return description;
}

} // namespace outdoor
