/*
 * Describes the windows of the outdoor desk and the consultation desk as data: header frames with
 * their fields, the commands of the bar, and what is open, closed, shown or hidden in each mode.
 * Small helpers make single fields, larger ones gather them into frames, and a desk's row of rules
 * decides which parts are added, left out, captioned or put in capitals. The consultation desk
 * starts from the outdoor description and replaces its frames, modes and commands. A separate
 * binding ties the visit's boxes to a StoredVisit. Object names hold it together: frames, mode
 * steps, commands, bindings and the window's own look-ups use the same strings, so a name must
 * change in all of them at once.
 */
#include "desk_layout.h"

#include "patients/patient_intake.h"

#include <core/registry/outdoor_rules.h>
#include <core/session/globals.h>
#include <kit/document/header_fields.h>
#include <kit/entry/patient_block.h>
#include <outdoor/desk_store.h>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

using kit::beside;
using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using State = ModeStep::State;
using Right = ModeRow::Right;
using Kind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;

// Base of the typed boxes here: numericField and combo start from it and change only what differs.
HeaderField field(const QString &name, const QString &caption, int maxLength, bool capitals = false)
{
    HeaderField made = kit::textField(name, caption, maxLength);
    made.rules.upperCase = capitals;
    return made;
}

HeaderField combo(const QString &name, const QString &caption, int maxLength)
{
    // Capitals are fixed for these lists, whatever the desk's rules say about names and addresses.
    HeaderField made = field(name, caption, maxLength, true);
    made.kind = Kind::EditableList;
    return made;
}

// Works on its own copy, so a field the caller still holds keeps its caption.
HeaderField uncaptioned(HeaderField field)
{
    field.caption.clear();
    return field;
}

// Gives the caption's label an object name, so that code can find the label itself and not just
// the box.
HeaderField labelled(HeaderField field, const QString &labelName)
{
    field.labelName = labelName;
    return field;
}

// A box the program fills and the user cannot type into, such as the totals, with a word like
// "Rs." after it.
HeaderField shown(const QString &name, const QString &caption, const QString &after)
{
    HeaderField made = kit::textField(name, caption, 12);
    made.rules.readOnly = true;
    made.after = after;
    return made;
}

// A box that takes numbers only, with a word after it where one is given.
HeaderField
numericField(const QString &name, const QString &caption, int maxLength, const QString &after = {})
{
    HeaderField made = field(name, caption, maxLength);
    made.rules.numeric = true;
    made.after = after;
    return made;
}

// The visit's date or time box, showing the present moment when the window is cleared.
HeaderField momentField(const QString &name, Kind kind, const QString &caption)
{
    // The kind is left to the caller because the same clearing rule serves both the date box and
    // the time box.
    HeaderField made;
    made.name = name;
    made.kind = kind;
    made.caption = caption;
    made.onClear = OnClear::Now;
    return made;
}

// A name of the patient (txtName, txtFHName), in capitals or as typed.
HeaderField nameField(const QString &name, const core::OutdoorRules &rules)
{
    // Sets the capitals either way, so the desk's rule replaces whatever the general patient field
    // came with.
    HeaderField made = kit::patientField(name);
    made.rules.upperCase = rules.namesInCapitals;
    return made;
}

// The first row of the patient: salutation and name, and the lab's client.
QList<HeaderField> nameRow(const core::OutdoorRules &rules)
{
    // The client list gets no caption of its own and shares the row with the name. It is made for
    // every desk, since buildWindow hides cboClient without asking whether it exists.
    return {labelled(kit::patientField(u"cboSalutation"_s), u"lblClient"_s),
            beside(nameField(u"txtName"_s, rules)),
            beside(combo(u"cboClient"_s, {}, 40)),
            kit::hiddenField(u"txtClient"_s)};
}

// Below the patient: the disease's code, the referring doctor and the visit's codes.
QList<HeaderField> visitCodes()
{
    // The hidden boxes carry codes beside the names on view: the doctor picker, for one, writes
    // the chosen doctor's code to txtRefCode. They must exist under these names even though nobody
    // sees them.
    return {kit::hiddenField(u"txtDisease"_s),
            field(u"txtRef"_s, u"Ref.: Dr."_s, 40),
            kit::hiddenField(u"txtRefCode"_s),
            kit::hiddenField(u"txtPatientCode"_s),
            kit::hiddenField(u"txtOldPatientCode"_s)};
}

// The frames with the fields the desk leaves out made hidden boxes: they stay empty.
QList<kit::HeaderFrame> withoutLeftOut(QList<kit::HeaderFrame> frames, const QStringList &leftOut)
{
    // The list came by value, so changing its fields in place leaves the caller's frames alone.
    for (kit::HeaderFrame &frame : frames) {
        for (HeaderField &field : frame.fields) {
            // A left-out field is replaced whole but keeps its name, so code that looks the box up
            // still finds one. Only field names match here: a frame's name in the same list, such
            // as fraDate, changes nothing in this loop and is handled in frames and ownFrames.
            if (leftOut.contains(field.name))
                field = kit::hiddenField(field.name);
        }
    }
    return frames;
}

// The address: the list of first lines and the two lines below, or three boxes typed into.
QList<HeaderField> addressFields(const core::OutdoorRules &rules)
{
    // With the list, the first line is a combo; with addressBoxes it is the plain box txtAdd1. The
    // window has to allow for a desk without the address list, as connectEvents does by testing
    // cboAddress.
    if (!rules.addressBoxes)
        return kit::patientAddressFields(rules.addressInCapitals);
    return {field(u"txtAdd1"_s, u"Address:"_s, 40),
            kit::patientField(u"txtAdd2"_s),
            kit::patientField(u"txtAdd3"_s)};
}

// The top frame's own fields: the registration number and the organisation that sends the
// patient.
QList<HeaderField> topFields(const core::OutdoorRules &rules)
{
    QList<HeaderField> fields{labelled(kit::patientField(u"txtRegistrationNo"_s), u"lblRegNo"_s),
                              kit::hiddenField(u"txtRegistrationCode"_s)};
    // Both boxes come together: buildWindow takes the presence of txtOrg as the sign to set up the
    // organisation picker, which writes its code to txtOrgCode.
    if (rules.organisation)
        fields << field(u"txtOrg"_s, u"Organisation:"_s, 40) << kit::hiddenField(u"txtOrgCode"_s);
    return fields;
}

// The frame of the old serial: its year and number.
QList<HeaderField> oldSerialFields()
{
    // The year comes first because a serial is looked up within a year.
    return {field(u"txtOldYear"_s, u"Year(Old S.No.):"_s, 4),
            field(u"txtYear"_s, u"S.No.: (Yearly)(Old)"_s, 10)};
}

// The captions the desk gives its fields instead of the general ones.
QList<kit::HeaderFrame> withCaptions(QList<kit::HeaderFrame> frames,
                                     const QHash<QString, QString> &captions)
{
    for (kit::HeaderFrame &frame : frames) {
        for (HeaderField &field : frame.fields) {
            // The test keeps the general caption of a field the desk does not mention; value()
            // alone would return an empty string and wipe it.
            if (captions.contains(field.name))
                field.caption = captions.value(field.name);
        }
    }
    return frames;
}

// The religion, a list of the Caste rows by name standing for the chosen row's code.
QList<HeaderField> religion(const core::OutdoorRules &rules)
{
    // An empty list adds nothing when joined into the patient frame, so the caller needs no test
    // of its own.
    if (!rules.cardAndReligion)
        return {};
    HeaderField made;
    made.name = u"dbcboCaste"_s;
    made.kind = Kind::DataList;
    made.caption = u"Religion:"_s;
    return {made};
}

// The frames some desks add: the card number (under the patient, open in every mode) and the
// time on its own where the date is not shown.
QList<kit::HeaderFrame> ownFrames(const core::OutdoorRules &rules, const HeaderField &time)
{
    // Stays empty for a desk that has neither addition.
    QList<kit::HeaderFrame> made;
    if (rules.cardAndReligion)
        made.append({u"fraCardNo"_s, {field(u"txtCardNo"_s, u"Card No.:"_s, 40)}});
    // Must be the same test as the one in frames that drops the time from fraDate. If the two
    // differed, mskTime would be made twice or not at all, and connectEvents uses it without a
    // null check.
    if (rules.leftOut.contains(u"fraDate"_s))
        made.append({u"fraTime"_s, {time}});
    return made;
}

// Gathers the outdoor desk's frames from its rules. layOutWindow fetches frames by name, so a
// frame's place in this list does not decide where it stands in the window.
QList<kit::HeaderFrame> frames(const core::OutdoorRules &rules)
{
    const HeaderField age = kit::patientField(u"txtAge"_s);
    const HeaderField discount = numericField(u"txtDiscount"_s, u"Discount:"_s, 0, u"Rs."_s);
    const HeaderField time = momentField(u"mskTime"_s, Kind::Time, u"Time:"_s);
    // The date box is made even where fraDate is left out, because the window connects to dtpDate
    // without asking whether it exists.
    const HeaderField date = momentField(u"dtpDate"_s, Kind::Date, u"Date:"_s);
    // Where the date is not shown, the time stands in a frame of its own.
    const QList<HeaderField> dateAndTime = rules.leftOut.contains(u"fraDate"_s)
                                               ? QList<HeaderField>{date}
                                               : QList<HeaderField>{date, beside(time)};
    // Held as a variable because one of its rules is changed before it goes into its frame.
    HeaderField receipt = field(u"txtReceiptByName"_s, u"Rec. Mode :"_s, 10);
    receipt.rules.selectsOnFocus = false;
    const QList<kit::HeaderFrame> shared{
        {u"Frame1"_s, topFields(rules)},
        {u"fraDetail"_s,
         nameRow(rules)
             + QList<HeaderField>{nameField(u"txtFHName"_s, rules),
                                  age,
                                  beside(kit::patientField(u"cboPeriod"_s)),
                                  beside(kit::patientField(u"cboSex"_s))}
             + religion(rules) + addressFields(rules)
             + QList<HeaderField>{kit::patientField(u"txtPhone"_s),
                                  beside(kit::patientField(u"txtNationality"_s)),
                                  combo(u"cboDisease"_s, u"Disease:"_s, 40)}
             + visitCodes()},
        {u"fraYearlySlNo"_s, oldSerialFields()},
        {u"fraNewSerialNo"_s,
         {labelled(field(u"txtNewSnoYear"_s, u"S.No.: (Yearly)"_s, 10), u"lblNewSnoYear"_s)}},
        {u"fraMonthlySlNo"_s, {field(u"txtMonth"_s, u"S.No.: (Monthly)"_s, 5)}},
        {u"fraDate"_s, dateAndTime},
        {u"fraReceipt"_s, {receipt, kit::hiddenField(u"txtReceiptByCode"_s)}},
        {u"fraTotals"_s, {shown(u"txtTotal"_s, u"Total:"_s, u"Rs."_s)}},
        {u"fraDiscount"_s, {discount}},
        {u"fraTotal"_s, {shown(u"txtTotalAmount"_s, u"Grand Total:"_s, u"Rs."_s)}},
        {u"fraRemark"_s, {field(u"txtRemarks"_s, u"Remark"_s, 100)}},
    };
    // The time is passed on so that ownFrames can put the very same field in fraTime when the date
    // frame goes without it.
    return ownFrames(rules, time) + shared;
}

// The consultation desk's header: the outdoor desk's patient block without the disease,
// nationality, client and receipt mode (kept out of sight), the time among the particulars and
// the date alone in its frame.
QList<kit::HeaderFrame> consultationFrames()
{
    // Takes no rules argument: the capitals come straight from core::consultationDesk(), so a
    // change to that row reaches these frames too.
    const HeaderField age = kit::patientField(u"txtAge"_s, 3);
    const HeaderField discount = numericField(u"txtDiscount"_s, u"Discount:"_s, 6, u"Rs."_s);
    const HeaderField time = momentField(u"mskTime"_s, Kind::Time, u"Time:"_s);
    const HeaderField date = momentField(u"dtpDate"_s, Kind::Date, u"Date:"_s);
    HeaderField total = shown(u"txtTotalAmount"_s, u"Grand Total:"_s, u"Rs."_s);
    return {
        {u"Frame1"_s,
         {labelled(kit::patientField(u"txtRegistrationNo"_s), u"lblRegNo"_s),
          kit::hiddenField(u"txtRegistrationCode"_s)}},
        {u"fraDetail"_s,
         QList<HeaderField>{time} + nameRow(core::consultationDesk())
             + QList<HeaderField>{age,
                                  beside(kit::patientField(u"cboPeriod"_s)),
                                  kit::patientField(u"cboSex"_s),
                                  kit::patientField(u"txtFHName"_s)}
             + kit::patientAddressFields(core::consultationDesk().addressInCapitals)
             + QList<HeaderField>{kit::patientField(u"txtPhone"_s, 40),
                                  beside(uncaptioned(kit::patientField(u"txtNationality"_s))),
                                  beside(combo(u"cboDisease"_s, {}, 40))}
             + visitCodes()},
        {u"fraYearlySlNo"_s,
         {field(u"txtOldYear"_s, u"Year(Old S.No.):"_s, 4),
          field(u"txtYear"_s, u"S.No.: (Yearly)(Old)"_s, 10)}},
        {u"fraNewSerialNo"_s,
         {labelled(field(u"txtNewSnoYear"_s, u"S.No.: (Yearly)"_s, 10), u"lblNewSnoYear"_s)}},
        {u"fraMonthlySlNo"_s, {field(u"txtMonth"_s, u"S.No.: (Monthly)"_s, 5)}},
        {u"fraDate"_s, {date}},
        {u"fraReceipt"_s,
         {field(u"txtReceiptByName"_s, {}, 10), kit::hiddenField(u"txtReceiptByCode"_s)}},
        {u"fraTotals"_s, {shown(u"txtTotal"_s, u"Total:"_s, u"Rs."_s)}},
        {u"fraDiscount"_s, {discount}},
        {u"fraTotal"_s, {total}},
        {u"fraRemark"_s, {field(u"txtRemarks"_s, u"Remark"_s, 100)}},
    };
}

// Leaves the last member empty; the one row that needs an Enter button sets it afterwards.
ModeRow row(int mode, Right right, QList<ModeStep> steps, const QString &escape = {})
{
    return {mode, right, std::move(steps), escape, {}};
}

// clang-format off
QList<ModeRow> modes(const core::OutdoorRules &rules, bool consultation)
{
    // Spreads one state over several controls: Hidden with cmdSave and cmdCancel gives two steps,
    // one for each.
    const auto all = [](State state, const QStringList &controls) {
        QList<ModeStep> steps;
        for (const QString &control : controls)
            steps.append({control, state});
        return steps;
    };
    // The time is typed with the patient where the desk says so.
    const QStringList entry = QStringList{u"fraDetail"_s, u"fraProcedure"_s, u"fraRemark"_s}
                              + (rules.timeWithDetail ? QStringList{u"mskTime"_s} : QStringList());
    // The consultation desk shows its receipt commands with Modify, and never Admit.
    const QStringList printButtons{u"cmdPrint"_s, u"cmdPrintLetter"_s};
    // The buttons that the rows below hide together whenever Modify has no place. On the
    // consultation desk the two print buttons belong to them.
    const QStringList editButtons = consultation
        ? QStringList{u"cmdModiy"_s, u"cmdCancelReceipt"_s} + printButtons
        : QStringList{u"cmdModiy"_s, u"cmdAdmit"_s, u"cmdPrescription"_s};
    // Shown in mode 1 while the right is held. The rows that hide buttons again go by editButtons,
    // so on the outdoor desk a name from visitCommands is hidden by them only if it is cmdModiy,
    // cmdAdmit or cmdPrescription.
    const QStringList shownWithModify = consultation
        ? editButtons : QStringList{u"cmdModiy"_s} + rules.visitCommands;
    // Order matters from here on: several later rows give a control a state that contradicts an
    // earlier row for the same mode and right, and they have their effect only as the last word.
    QList<ModeRow> rows;
    // The monthly serial is closed in all three modes, whatever the right, so it is never typed.
    for (const int mode : {1, 2, 3})
        rows << row(mode, Right::Always, {{u"fraMonthlySlNo"_s, State::Disabled}});
    // Mode 1 is viewing. With the right held, both serial frames close and the commands for the
    // shown visit appear.
    ModeRow viewHeld = row(1, Right::Held,
        all(State::Shown, shownWithModify)
        + all(State::Disabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s}));
    // Enter goes to Modify in this row only; no other row here names an Enter button.
    viewHeld.enterButton = u"cmdModiy"_s;
    rows << viewHeld;
    // Without the right, viewing keeps the serial boxes open for finding another visit, and Close
    // is the button for Escape.
    rows << row(1, Right::NotHeld,
        all(State::Hidden, editButtons + QStringList{u"cmdCancel"_s})
        + all(State::Enabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s})
        + all(State::Shown, {u"cmdClose"_s}), u"cmdClose"_s);
    // Holds for both rights, so the two rows above need not repeat that viewing closes the entry
    // frames and hides Save.
    rows << row(1, Right::Always,
        all(State::Disabled, entry + QStringList{u"fraDiscount"_s})
        + all(State::Hidden, {u"cmdSave"_s}));
    // Mode 2 is modifying. Both serial frames are closed, so the visit being rewritten cannot be
    // exchanged for another by typing a serial, and the discount opens along with the entry
    // frames.
    rows << row(2, Right::Held,
        all(State::Disabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s})
        + all(State::Enabled, entry + QStringList{u"fraDiscount"_s})
        + all(State::Hidden, editButtons + QStringList{u"cmdClose"_s})
        + all(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s}), u"cmdCancel"_s);
    // Without the right nothing can be entered or saved in mode 2; the old serial stays open and
    // Close is the way out.
    rows << row(2, Right::NotHeld,
        all(State::Enabled, {u"fraYearlySlNo"_s})
        + all(State::Disabled, entry + QStringList{u"fraDiscount"_s})
        + all(State::Shown, {u"cmdClose"_s})
        + all(State::Hidden, editButtons + QStringList{u"cmdSave"_s, u"cmdCancel"_s}), u"cmdClose"_s);
    // Mode 3 is a new entry. The old serial stays open, so a returning patient can be found by an
    // earlier visit, while the new serial is closed because the save draws it. Unlike in mode 2,
    // the discount is closed.
    rows << row(3, Right::Held,
        all(State::Disabled, {u"fraNewSerialNo"_s, u"fraDiscount"_s})
        + all(State::Enabled, entry + QStringList{u"fraYearlySlNo"_s})
        + all(State::Hidden, editButtons + QStringList{u"cmdClose"_s})
        + all(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s}), u"cmdCancel"_s);
    // Without the right to add, mode 3 serves for looking up: both serial frames are open, and the
    // entry frames, Save and Cancel are out of use.
    rows << row(3, Right::NotHeld,
        all(State::Enabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s})
        + all(State::Disabled, entry + QStringList{u"fraDiscount"_s})
        + all(State::Shown, {u"cmdClose"_s})
        + all(State::Hidden, editButtons + QStringList{u"cmdSave"_s, u"cmdCancel"_s}), u"cmdClose"_s);
    // Brings back the two print buttons that the row above hid as part of editButtons, so it has
    // to follow that row.
    if (consultation)
        rows << row(3, Right::NotHeld, all(State::Shown, printButtons));
    // Likewise undoes the hiding of Modify, for a user who may not add but may still modify.
    if (rules.modifyWithoutAdd)
        rows << row(3, Right::NotHeld, {{u"cmdModiy"_s, State::Shown}});
    // With dateInModifyOnly alone, the date is Disabled in mode 1, Enabled in 2 and Disabled in 3.
    // With dateClosed it is Disabled in all three, also when both rules are set.
    if (rules.dateInModifyOnly || rules.dateClosed) { // the date alone, not the time
        for (const int mode : {1, 2, 3})
            rows << row(mode, Right::Always,
                        {{u"dtpDate"_s, mode == 2 && !rules.dateClosed ? State::Enabled
                                                                        : State::Disabled}});
    }
    return rows;
}
// clang-format on

// The commands some desks add after the browsing ones.
QList<kit::Command> extraCommands(const QStringList &names)
{
    // A command added here also needs its handler in the list connectEvents wires by name, or its
    // button does nothing.
    static const QHash<QString, QString> captions{
        {u"cmdGotoSN"_s, u"Go To (Sn)"_s},
        {u"cmdGoto"_s, u"Go to (R)"_s},
        {u"cmdPrintBill"_s, u"Print &Bill"_s},
        {u"cmdPrintFreeForm"_s, u"Print &Free Form"_s},
    };
    QList<kit::Command> made;
    for (const QString &name : names) {
        // Every name the rules give must have a caption above. Where asserts are compiled out, an
        // unknown name would get a button with an empty caption.
        Q_ASSERT(captions.contains(name));
        made << kit::command(name, captions.value(name));
    }
    return made;
}

QList<kit::Command> commands(const core::OutdoorRules &rules)
{
    // With closeWhileAdding, Cancel and Close stand on the bar together in mode 3, so Close takes
    // the form made for that.
    const kit::Command close =
        rules.closeWhileAdding ? kit::closeBesideCancel() : kit::sharedCommand(u"cmdClose"_s);
    // Marks a copy of the command, which lets it be used inline in the list below.
    const auto atRight = [](kit::Command command) {
        command.atRight = true;
        return command;
    };
    QList<kit::Command> made =
        kit::browsingCommands() + extraCommands(rules.extraCommands)
        + QList<kit::Command>{
            atRight(kit::command(u"cmdPrescription"_s, u"&Prescription"_s)),
            kit::command(u"cmdQuestionairry"_s, u"&Questionnaire"_s),
            kit::command(u"cmdRegistrationCard"_s, u"Reg. Card"_s),
            kit::command(u"cmdPrint"_s, u"&Print"_s),
            kit::command(u"cmdAdmit"_s, u"&Admit"_s, QStyle::SP_ArrowRight),
            kit::command(u"cmdModiy"_s, u"&Modify"_s, QStyle::SP_FileDialogDetailedView),
            kit::sharedCommand(u"cmdSave"_s),
            kit::sharedCommand(u"cmdCancel"_s),
            close,
        };
    // Runs last, so a desk can rename any command, the shared and extra ones included. The same
    // captions table serves the header's fields, so its keys mix box names and button names.
    for (kit::Command &command : made) {
        if (rules.captions.contains(command.name))
            command.caption = rules.captions.value(command.name);
    }
    return made;
}

// Gives a visit without a valid date the session's working day, which is gdtmToday and not the
// computer's clock.
QDate dateOrToday(const QDate &date)
{
    return date.isValid() ? date : core::globals().gdtmToday;
}

} // namespace

// Puts together the outdoor desk's description from one row of rules. The steps depend on each
// other: the frames and modes must exist before the patient intake is given them.
kit::DocumentDescription outdoorDeskDescription(const core::OutdoorRules &rules)
{
    kit::DocumentDescription description;
    description.facility = u"T01"_s;
    // Translated by explicit context, as a free function has no tr(). The text is fixed at the
    // call, so the translator has to be installed before a desk is described.
    description.documentName = QCoreApplication::translate("outdoor", "visit");
    QList<kit::HeaderFrame> made = frames(rules);
    // False chooses the outdoor desk's own buttons; the consultation desk makes its rows itself.
    description.modes = modes(rules, false);
    // The boxes the patient is taken by.
    makePatientIntake(rules.patients)->describe(made, description.modes);
    // Comes after the patient intake has had the frames, so boxes it describes can be left out or
    // renamed by the desk's rules too.
    description.frames = withCaptions(withoutLeftOut(made, rules.leftOut), rules.captions);
    // Added at the end because the mode 3 row for a held right hides Close. Escape still goes to
    // Cancel, although Close is now in view.
    if (rules.closeWhileAdding)
        description.modes << row(3, Right::Held, {{u"cmdClose"_s, State::Shown}}, u"cmdCancel"_s);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = commands(rules);
    description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                              {u"new entry"_s, kit::DocumentWindow::NewEntry},
                              {u"modify"_s, kit::DocumentWindow::Modify}};
    // The box that shows the visit's yearly serial, which visitFields fills from snoYear.
    description.numberBox = u"txtNewSnoYear"_s;
    // The same flag makes the box in religion(), so the list is never described for a box that is
    // not there.
    if (rules.cardAndReligion)
        description.lists = {kit::masterNameList(u"dbcboCaste"_s, u"Caste"_s)};
    return description;
}

// Describes the consultation desk on top of the outdoor one, so both share facility, document
// name, named modes and number box.
kit::DocumentDescription consultationDeskDescription()
{
    // Made from default rules. What those rules and the patient intake put into the frames, modes
    // and commands is lost below, where all three are replaced; a change meant for this desk has
    // to be made in its own lists.
    kit::DocumentDescription description = outdoorDeskDescription(core::OutdoorRules{});
    description.frames = consultationFrames();
    // True brings in the receipt and letter buttons, and the rules passed are the consultation
    // desk's, not the defaults used above.
    description.modes = modes(core::consultationDesk(), true);
    const auto atRight = [](kit::Command command) {
        command.atRight = true;
        return command;
    };
    description.commands =
        kit::browsingCommands()
        + QList<kit::Command>{
            // A letter of its own: Alt+C is Cancel's and Close's, Alt+R Remove's.
            atRight(kit::command(u"cmdCancelReceipt"_s, u"Ca&ncel Receipt"_s)),
            kit::command(u"cmdPrintLetter"_s, u"Print &Letter"_s),
            kit::command(u"cmdPrint"_s, u"Print &Bill"_s, QStyle::SP_FileDialogContentsView),
            kit::command(u"cmdPrescription"_s, u"&Prescription"_s),
            kit::command(u"cmdQuestionairry"_s, u"&Questionnaire"_s),
            kit::command(u"cmdRegistrationCard"_s, u"Reg. Card"_s),
            kit::command(u"cmdAdmit"_s, u"&Admit"_s, QStyle::SP_ArrowRight),
            kit::command(u"cmdModiy"_s, u"&Modify"_s, QStyle::SP_FileDialogDetailedView),
            kit::sharedCommand(u"cmdSave"_s),
            kit::sharedCommand(u"cmdCancel"_s),
            kit::sharedCommand(u"cmdClose"_s),
        };
    return description;
}

// Ties the visit's boxes to a StoredVisit. Boxes bound with a reader alone, the serials and the
// patient's code, are shown but never written back. The old patient's code is read from the stored
// numbers and written to the visit. The totals are not bound.
const kit::FieldBinding<StoredVisit> &visitFields()
{
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // the rest of the program.
    static const kit::FieldBinding<StoredVisit> binding = [] {
        using S = StoredVisit;
        kit::FieldBinding<S> made;
        // Both yearly boxes show snoYear: a visit with serial 120 shows 120 as the old serial and
        // as the new one. A visit without a date shows today, and writing the boxes back then
        // stores that day as its date.
        made.bind(u"txtMonth"_s, [](const S &s) { return QVariant(s.numbers.snoMonth); })
            .bind(u"txtYear"_s, [](const S &s) { return QVariant(s.numbers.snoYear); })
            .bind(u"txtNewSnoYear"_s, [](const S &s) { return QVariant(s.numbers.snoYear); })
            .bind(u"txtPatientCode"_s, [](const S &s) { return QVariant(s.numbers.patientCode); })
            .bind(
                u"txtOldPatientCode"_s,
                [](const S &s) { return QVariant(s.numbers.oldPatientCode); },
                [](S &s, const QVariant &value) { s.visit.oldPatientCode = value.toString(); })
            .bind(
                u"dtpDate"_s,
                [](const S &s) { return QVariant(dateOrToday(s.visit.date)); },
                [](S &s, const QVariant &value) { s.visit.date = value.toDate(); })
            .bind(u"mskTime"_s, &S::visit, &Visit::time)
            .bind(u"txtDiscount"_s, &S::visit, &Visit::discount)
            .bind(u"txtRemarks"_s, &S::visit, &Visit::remarks);
        return made;
    }();
    return binding;
}

} // namespace outdoor
