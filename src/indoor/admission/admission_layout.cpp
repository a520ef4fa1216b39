/*
 * Describes the admission window as data: the boxes in their frames, what each mode opens or
 * hides, and the commands, lists, checks and stepping that go with it. admissionDescription puts
 * one description together from an AdmissionVariant through the helpers before it, which add, drop
 * or swap parts by the variant's values. The parts refer to one another by control name, so a name
 * changed in frames() has to change in the modes, grid, lists, checks and bindings too. The three
 * binding functions do not depend on the variant; they copy values between those controls and an
 * Admission record.
 */
#include "admission_layout.h"

#include "admission_date.h"
#include "admission_saves.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/session/user_store.h>
#include <indoor/rooms/bed_store.h>
#include <kit/document/header_fields.h>
#include <kit/entry/choice_lists.h>
#include <kit/lines/offers_store.h>
#include <platform/db/connection.h>

#include <QCoreApplication>
#include <QTime>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

using kit::beside;
using kit::HeaderField;
using kit::ModeRow;
using kit::ModeStep;
using Kind = HeaderField::Kind;
using OnClear = HeaderField::OnClear;
using State = ModeStep::State;
using Right = ModeRow::Right;

// A text box; `selects`: its whole text is selected when it gains the focus.
HeaderField box(const QString &name, const QString &caption, int maxLength, bool selects = true)
{
    HeaderField made = kit::textField(name, caption, maxLength);
    made.rules.selectsOnFocus = selects;
    return made;
}

HeaderField of(Kind kind, const QString &name, const QString &caption, OnClear onClear = {})
{
    return kit::controlField(kind, name, caption, onClear);
}

HeaderField kept(HeaderField field)
{
    field.onClear = OnClear::Keep;
    return field;
}

HeaderField shownAs(HeaderField field, OnClear onClear, const QString &clearText = {})
{
    field.onClear = onClear;
    field.clearText = clearText;
    return field;
}

QList<HeaderField> diseaseFields()
{
    // The user sees the name in cboDisease, while the record is bound to the hidden txtDisease,
    // which holds the code. The two have to be made together, as codeNames in admissionDescription
    // pairs them.
    return {of(Kind::EditableList, u"cboDisease"_s, u"Disease :"_s),
            kit::hiddenField(u"txtDisease"_s)};
}

// The patient's details: the first address line a list or a plain box, the disease among them
// when the window has it there, and the edition-12 religion.
QList<HeaderField> detailFields(const AdmissionVariant &variant)
{
    using Variant = AdmissionVariant;
    QList<HeaderField> fields{of(Kind::List, u"cboSalutation"_s, u"Name:"_s),
                              beside(box(u"txtName"_s, {}, 50)),
                              box(u"txtFHName"_s, u"F/H Name:"_s, 50),
                              box(u"txtAge"_s, u"Age:"_s, 5),
                              beside(of(Kind::List, u"cboPeriod"_s, {})),
                              of(Kind::List, u"cboSex"_s, u"Sex:"_s)};
    if (variant.patientMarks)
        fields << of(Kind::DataList, u"dbcboCaste"_s, u"Religion:"_s);
    if (variant.address == Variant::Address::Box)
        fields << box(u"txtAdd1"_s, u"Address:"_s, 40);
    else
        fields << of(Kind::EditableList, u"cboAddress"_s, u"Address:"_s);
    fields << box(u"txtAdd2"_s, {}, 40) << box(u"txtAdd3"_s, {}, 40)
           << box(u"txtPin"_s, u"Pin:"_s, 6) << box(u"txtPhone"_s, u"Phone:"_s, 15);
    if (variant.disease == Variant::Disease::Detail)
        fields << diseaseFields();
    fields << kept(kit::hiddenField(u"txtCode"_s));
    // Whatever the variant, there is exactly one txtAdd1: visible for Address::Box, hidden behind
    // the list otherwise. The binding and the required check can therefore name it without asking
    // which window this is.
    if (variant.address != Variant::Address::Box)
        fields << kit::hiddenField(u"txtAdd1"_s);
    return fields;
}

// The frame no mode closes: the disease alone, or with the edition-12 patient's marks.
kit::HeaderFrame openFrame(const AdmissionVariant &variant)
{
    // grid() places this frame by its name, which depends on the marks. frames() adds it only for
    // Disease::Open, while grid() places fraBed for every variant with the marks, so such a
    // variant has to choose Open as well.
    if (!variant.patientMarks)
        return {u"Frame1"_s, diseaseFields()};
    HeaderField registered = of(Kind::Option, u"optRegistered"_s, u"Registered"_s);
    registered.onClear = OnClear::FirstEntry;
    return {u"fraBed"_s,
            diseaseFields()
                + QList<HeaderField>{of(Kind::DataList, u"dbcboCategory"_s, u"Category:"_s),
                                     registered,
                                     beside(of(Kind::Option, u"optReferred"_s, u"Referred"_s)),
                                     box(u"txtCardNo"_s, u"Card No.:"_s, 40, false)}};
}

// The discharge's date and time; the edition-12 window adds the four kinds of discharge beside
// the time, which nothing reads.
kit::HeaderFrame dischargeFrame(const AdmissionVariant &variant)
{
    // Of the two date controls, only the picker dtpDiscDate is bound to the record, in
    // dischargeFields; txtDiscDate is in none of the three bindings.
    kit::HeaderFrame made{u"fraDischarge"_s,
                          {box(u"txtDiscDate"_s, u"Disc. Date:"_s, 0, false),
                           beside(of(Kind::Date, u"dtpDiscDate"_s, {})),
                           of(Kind::Time, u"mskDiscTime"_s, u"Time:"_s)}};
    if (variant.patientMarks)
        made.fields << beside(of(Kind::Option, u"optAbscond"_s, u"Abscond"_s))
                    << beside(of(Kind::Option, u"optLama"_s, u"Lama"_s))
                    << beside(of(Kind::Option, u"optDeath"_s, u"Death"_s))
                    << beside(of(Kind::Option, u"optDischarge"_s, u"Discharge"_s));
    return made;
}

QList<kit::HeaderFrame> frames(const AdmissionVariant &variant)
{
    // The edition-12 window clears the condition and the diagnosis to a point.
    const OnClear noted = variant.patientMarks ? OnClear::Text : OnClear::Empty;
    // Emptying the window keeps the year, the IPD number, the ward and the bed, and sets the
    // admission date and time to the present. The ward and bed are emptied by a step of their own,
    // emptyWardAndBed of AdmissionHost.
    QList<kit::HeaderFrame> made{
        {u"fraYearlySlNo"_s,
         {kept(box(u"txtYear"_s, u"Year:"_s, 4, false)),
          box(u"txtRegNo"_s, u"Reg. No.:"_s, 10, false)}},
        {u"fraNewSerialNo"_s, {kept(box(u"txtIPDNo"_s, u"I.P.D. no.:"_s, 10))}},
        {u"fraMonthlySlNo"_s, {}},
        {u"fraDate"_s, {of(Kind::Date, u"dtpAdmDate"_s, u"Adm. Date:"_s, OnClear::Now)}},
        {u"fraAdmissionTime"_s, {of(Kind::Time, u"mskAdmTime"_s, u"Time:"_s, OnClear::Now)}},
        dischargeFrame(variant),
        {u"fraDetail"_s, detailFields(variant)},
        {u"fraDr"_s,
         {box(u"txtConsultant"_s, u"Consultant: Dr."_s, 0, false),
          box(u"txtRef"_s, u"Ref.: Dr."_s, 0, false),
          kit::hiddenField(u"txtConCode"_s),
          kit::hiddenField(u"txtRefCode"_s)}},
        {u"fraWard"_s,
         {of(Kind::DataList, u"dbcboWard"_s, u"Ward:"_s, OnClear::Keep),
          of(Kind::DataList, u"dbcboBed"_s, u"Bed:"_s, OnClear::Keep)}},
        {u"fraDiagnosis"_s,
         {shownAs(box(u"txtCondition"_s, u"Condition:"_s, 0), noted, u"."_s),
          shownAs(box(u"txtProvisionalDiagnosis"_s, u"Prov. Diagnosis:"_s, 50), noted, u"."_s),
          box(u"txtFinalDiagnosis"_s, u"Final Diagnosis:"_s, 50),
          box(u"txtOperativeProcedure"_s, u"Op. Procedure:"_s, 50)}},
        {u"fraResult"_s,
         {box(u"txtResult"_s, u"Result:"_s, 50),
          box(u"txtOutcomeDelivery"_s, u"Outcome of Delivery:"_s, 50)}},
        {u"fraAdmitted"_s,
         {box(u"txtAdmittedBy"_s, u"Admitted by:"_s, 0, false), kit::hiddenField(u"txtAdmCode"_s)}},
        {u"fraDischarged"_s,
         {box(u"txtDischargedBy"_s, u"Discharged by:"_s, 0, false),
          kit::hiddenField(u"txtDiscCode"_s)}},
        {u"fraRemark"_s, {box(u"txtRemarks"_s, u"Remarks:"_s, 100)}},
    };
    // Tab goes as the frames are laid out: the edition-12 frame after the ward, the disease alone
    // after the result.
    if (variant.disease == AdmissionVariant::Disease::Open) {
        const QString before = variant.patientMarks ? u"fraWard"_s : u"fraResult"_s;
        // The insertion shifts the entries after i, so the loop ends at the match. With the marks
        // the order becomes fraWard, fraBed, fraDiagnosis; without them it is fraResult, Frame1,
        // fraAdmitted.
        for (qsizetype i = 0; i < made.size(); ++i) {
            if (made[i].name == before) {
                made.insert(i + 1, openFrame(variant));
                break;
            }
        }
    }
    return made;
}

QList<ModeStep> all(State state, const QStringList &controls)
{
    QList<ModeStep> steps;
    for (const QString &control : controls)
        steps.append({control, state});
    return steps;
}

// clang-format off
QList<ModeRow> modes(const AdmissionVariant &variant)
{
    // variant.date must be set, as it is dereferenced here. Its answer serves the new-entry and
    // change rows alike, and conditionalModes can still open the date over it.
    const State admissionDate = variant.date->whileAdmitting();
    // The frames that hold the stay itself, all closed while browsing. fraBed and Frame1 are
    // absent here and from each row below, which is why no mode closes them. A new frame with stay
    // data belongs in this list, or the browsing row will not close it.
    const QStringList stayFrames{u"fraDetail"_s, u"fraDischarge"_s, u"fraAdmissionTime"_s,
        u"fraDate"_s, u"fraDr"_s, u"fraWard"_s, u"fraDiagnosis"_s, u"fraResult"_s,
        u"fraAdmitted"_s, u"fraDischarged"_s, u"fraRemark"_s};
    const QStringList stayCommands{u"cmdModify"_s, u"cmdDischarge"_s, u"cmdTicket"_s,
        u"cmdPrint"_s, u"cmdFinalBill"_s, u"cmdViewFinalBill"_s};
    // What the new-entry, change and discharge modes share: Save and Cancel take the place of
    // Close and the stay's commands, and the remark is open.
    const QList<ModeStep> editing = all(State::Enabled, {u"fraRemark"_s})
        + all(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + all(State::Hidden, stayCommands + QStringList{u"cmdClose"_s});
    // With editing, this gives a state to every frame in stayFrames and to both number frames, so
    // nothing is left over from the mode before. The discharge, result and discharged-by frames
    // are closed here; conditionalModes opens them when a stay already discharged is changed.
    const QList<ModeStep> admitting = editing
        + all(State::Enabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s, u"fraDetail"_s,
            u"fraAdmissionTime"_s, u"fraDr"_s, u"fraWard"_s, u"fraDiagnosis"_s, u"fraAdmitted"_s})
        + all(admissionDate, {u"fraDate"_s})
        + all(State::Disabled, {u"fraDischarge"_s, u"fraResult"_s, u"fraDischarged"_s});
    QList<ModeRow> rows;
    // Browsing: the numbers to look a stay up by; a stay found offers its commands.
    rows << ModeRow{kit::DocumentWindow::View, Right::Always,
        all(State::Disabled, stayFrames)
        + all(State::Enabled, {u"fraYearlySlNo"_s, u"fraNewSerialNo"_s})
        + all(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s})
        + all(State::Shown, {u"cmdClose"_s}), u"cmdClose"_s, {}};
    // When the right is held, both this row and the one before it apply, and they disagree on
    // cmdClose, so this one has to come later. The final bill buttons are not named here because
    // conditionalModes decides on them by whether the stay is discharged.
    rows << ModeRow{kit::DocumentWindow::View, Right::Held,
        all(State::Shown, {u"cmdModify"_s, u"cmdDischarge"_s, u"cmdTicket"_s, u"cmdPrint"_s,
            u"cmdCancel"_s})
        + all(State::Hidden, {u"cmdClose"_s}), u"cmdCancel"_s, {}};
    // The first browsing row does not mention these commands, so without this one they could stay
    // on show from a stay found earlier.
    rows << ModeRow{kit::DocumentWindow::View, Right::NotHeld,
        all(State::Hidden, stayCommands), {}, {}};
    rows << ModeRow{kit::DocumentWindow::NewEntry, Right::Always, admitting, u"cmdCancel"_s, {}};
    rows << ModeRow{kit::DocumentWindow::Modify, Right::Always, admitting, u"cmdCancel"_s, {}};
    // Nearly the reverse of admitting: the discharge side opens and the admission side closes,
    // with the diagnosis and the remark open in both. Here too each frame in stayFrames gets a
    // state.
    rows << ModeRow{dischargeMode, Right::Always, editing
        + all(State::Enabled, {u"fraYearlySlNo"_s, u"fraDischarge"_s, u"fraDiagnosis"_s,
            u"fraResult"_s, u"fraDischarged"_s})
        + all(State::Disabled, {u"fraNewSerialNo"_s, u"fraDetail"_s, u"fraAdmissionTime"_s,
            u"fraDate"_s, u"fraDr"_s, u"fraWard"_s, u"fraAdmitted"_s}), u"cmdCancel"_s, {}};
    return rows;
}

QList<kit::ConditionalModeRow> conditionalModes()
{
    const auto row = [](int mode, const QList<ModeStep> &steps, Right right = Right::Always) {
        return ModeRow{mode, right, steps, {}, {}};
    };
    // No plain row shows these two buttons. The last entry below has to hide them again, or
    // stepping from a discharged stay to one still admitted would leave them on show.
    const QStringList finalBill{u"cmdFinalBill"_s, u"cmdViewFinalBill"_s};
    const QList<ModeStep> fixedBed = all(State::Disabled, {u"fraNewSerialNo"_s, u"fraWard"_s});
    // All conditions of an entry must hold, and "!" turns one round. The steps contradict the
    // plain rows of modes(), so they have to be applied on top of those. For example, a change
    // opens fraWard; with directAdmit and no discharge, fixedBed closes it again, while a
    // discharged stay meets the first entry instead and keeps its ward open.
    return {
        // Every part of a discharged stay can be put right, but for its number.
        {{stay::discharged}, row(kit::DocumentWindow::Modify,
            all(State::Enabled, {u"fraDischarge"_s, u"fraDate"_s, u"fraResult"_s,
                u"fraDischarged"_s}) + all(State::Disabled, {u"fraNewSerialNo"_s}))},
        {{u"!"_s + stay::discharged, stay::directAdmit}, row(kit::DocumentWindow::Modify, fixedBed)},
        {{stay::directAdmit}, row(kit::DocumentWindow::NewEntry, fixedBed)},
        {{stay::directIndoor}, row(dischargeMode, all(State::Disabled, {u"fraYearlySlNo"_s}))},
        {{stay::newEntry, u"!"_s + stay::directIndoor}, row(kit::everyMode,
            all(State::Enabled, {u"fraYearlySlNo"_s, u"fraDate"_s}))},
        {{stay::newEntry, stay::directIndoor}, row(kit::everyMode,
            all(State::Disabled, {u"fraYearlySlNo"_s}) + all(State::Enabled, {u"fraDate"_s}))},
        // A stay found: a discharged one offers its final bill, one not discharged its discharge.
        {{stay::discharged}, row(kit::DocumentWindow::View,
            all(State::Hidden, {u"cmdDischarge"_s}) + all(State::Shown, finalBill), Right::Held)},
        {{u"!"_s + stay::discharged}, row(kit::DocumentWindow::View,
            all(State::Hidden, finalBill), Right::Held)},
    };
}
// clang-format on

QList<kit::Command> commands(const AdmissionVariant &variant)
{
    const auto needs = [](kit::Command command, core::OtherRight right) {
        command.otherRight = right;
        return command;
    };
    kit::Command modify = kit::modifyCommand();
    // Modify goes by the ordinary Edit right, while the discharge, the ticket and the two final
    // bill commands each carry an OtherRight of their own.
    modify.right = core::Right::Edit;
    QList<kit::Command> made = kit::browsingCommands();
    if (variant.patientMarks)
        made << kit::command(u"cmdGoto"_s, u"Go to (R)"_s);
    return made
           + QList<kit::Command>{
               modify,
               needs(kit::command(u"cmdDischarge"_s, u"&Discharge"_s, QStyle::SP_ArrowRight),
                     core::OtherRight::Discharge),
               needs(kit::command(u"cmdTicket"_s, u"&Ticket"_s, QStyle::SP_FileIcon),
                     core::OtherRight::DischargeTicket),
               kit::sharedCommand(u"cmdPrint"_s),
               needs(kit::command(u"cmdFinalBill"_s,
                                  u"Print Final Bill"_s,
                                  QStyle::SP_FileDialogContentsView),
                     core::OtherRight::PrintFinalBill),
               needs(kit::command(u"cmdViewFinalBill"_s,
                                  u"View Final Bill"_s,
                                  QStyle::SP_FileDialogInfoView),
                     core::OtherRight::ViewFinalBill),
               kit::sharedCommand(u"cmdSave"_s),
               kit::sharedCommand(u"cmdCancel"_s),
               kit::sharedCommand(u"cmdClose"_s),
           };
}

// The name boxes near the window's bottom open their lists above them.
kit::PickedField picked(const QString &name,
                        const QString &code,
                        const QString &list,
                        kit::PickSource source,
                        bool above,
                        int maxLength)
{
    kit::PickerOptions options;
    options.source = std::move(source);
    options.shownRows = 7;
    // One flag sets both options: a list that opens upwards does not keep its highlight in view.
    // It is true for the two user boxes, which stand in the bottom row of the grid.
    options.opensAbove = above;
    options.keepsHighlightInView = !above;
    return {name, code, list, options, maxLength};
}

QList<kit::PickedField> picks()
{
    // Each entry joins a visible name box to its hidden code box and to the list that opens for
    // it. frames() makes these four boxes with length 0, and their limits stand here instead: 50
    // for the doctors, 40 for the users. Only the consultant's list is narrowed to consultants;
    // txtRef takes the Doctor source without a condition.
    return {
        picked(u"txtConsultant"_s,
               u"txtConCode"_s,
               u"msgHelpCon"_s,
               {u"Doctor"_s, kit::consultantsOnly()},
               false,
               50),
        picked(u"txtRef"_s, u"txtRefCode"_s, u"msgHelpRef"_s, {u"Doctor"_s}, false, 50),
        picked(u"txtAdmittedBy"_s,
               u"txtAdmCode"_s,
               u"msgHelpAdm"_s,
               {u"User"_s, core::everyUserButTheBuiltIn()},
               true,
               40),
        picked(u"txtDischargedBy"_s,
               u"txtDiscCode"_s,
               u"msgHelpDisc"_s,
               {u"User"_s, core::everyUserButTheBuiltIn()},
               true,
               40),
    };
}

// Three columns and a row under them, so that the window fits under the main window's bars on a
// 1366x768 screen; Tab goes down each column in turn, then along the row. The frame no mode
// closes stands in the third column: the disease alone last, the edition-12 patient's marks
// after the ward, beside the dates (the result then under the discharge).
QList<kit::FramePlace> grid(const AdmissionVariant &variant)
{
    // The numbers are row, column and, where given, the rows and columns spanned. fraDetail starts
    // at row 0 of column 1 and covers rows 0 to 5, which leaves row 6 as the row under the
    // columns.
    QList<kit::FramePlace> places{
        {u"fraYearlySlNo"_s, 0, 0},
        {u"fraNewSerialNo"_s, 1, 0},
        {u"fraDate"_s, 2, 0},
        {u"fraAdmissionTime"_s, 3, 0},
        {u"fraDischarge"_s, 4, 0},
        {u"fraDetail"_s, 0, 1, 6, 1},
        {u"fraDr"_s, 0, 2},
        {u"fraWard"_s, 1, 2},
        {u"fraAdmitted"_s, 6, 0},
        {u"fraDischarged"_s, 6, 1},
        {u"fraRemark"_s, 6, 2},
    };
    if (variant.patientMarks) {
        // Column 2 then holds fraDr in row 0, fraWard in row 1, fraBed in rows 2 and 3 and
        // fraDiagnosis in rows 4 and 5. That fills it down to the bottom row, so the result goes
        // to row 5 of column 0.
        places << kit::FramePlace{u"fraBed"_s, 2, 2, 2, 1}
               << kit::FramePlace{u"fraDiagnosis"_s, 4, 2, 2, 1}
               << kit::FramePlace{u"fraResult"_s, 5, 0};
        return places;
    }
    places << kit::FramePlace{u"fraDiagnosis"_s, 2, 2} << kit::FramePlace{u"fraResult"_s, 3, 2};
    if (variant.disease == AdmissionVariant::Disease::Open)
        places << kit::FramePlace{u"Frame1"_s, 4, 2};
    return places;
}

QList<kit::ListSource> lists(const AdmissionVariant &variant)
{
    kit::ListSource wards{u"dbcboWard"_s, nullptr, {}, {}};
    // Pairs each ward's code with its short name, read from the database handed in when the list
    // is filled. The bed list dbcboBed has no source among these.
    wards.rows = [](const QSqlDatabase &db) {
        QList<kit::DataCombo::Row> rows;
        for (const auto &row : wardChoices(db))
            rows.append({row.code, row.shortName});
        return rows;
    };
    const bool visitAddresses = variant.address == AdmissionVariant::Address::VisitList;
    QList<kit::ListSource> made{
        {u"cboSex"_s, &kit::fillSex, {}, {}},
        {u"cboSalutation"_s, &kit::fillSalutation, {}, {}},
        {u"cboPeriod"_s, &kit::fillPeriod, {}, {}},
        {u"cboDisease"_s, nullptr, &diseaseNames, {}},
        {u"cboAddress"_s, nullptr, visitAddresses ? &outdoorAddresses : &admissionAddresses, {}},
        wards};
    if (variant.patientMarks)
        made << kit::masterNameList(u"dbcboCaste"_s, u"Caste"_s)
             << kit::masterNameList(u"dbcboCategory"_s, u"OutDoorCategory"_s);
    return made;
}

// What an admission needs, less what the row's window does not ask for.
QList<kit::RequiredField> required(const AdmissionVariant &variant)
{
    // Kept as a function so that the edition and the global flag are read when the check runs, not
    // when the description is built; the flag may have changed in between.
    const auto regNoNeeded = [] {
        return core::currentEdition().admissionNeedsRegNo
               && !core::globals().gblnAdmitPatientDirect;
    };
    const bool addressBox = variant.address == AdmissionVariant::Address::Box;
    // The address is checked in txtAdd1 in every window. Where that box is hidden, cboAddress is
    // named with it, as the control the user can see.
    QList<kit::RequiredField> made{
        {u"txtIPDNo"_s, admissionText("IPD No. cannot be blank"), {}, {}},
        {u"txtRegNo"_s, admissionText("Registration No. cannot be blank"), {}, regNoNeeded, true},
        {u"txtName"_s, admissionText("Name cannot be blank"), {}, {}, true},
        {u"txtAdd1"_s,
         admissionText("Address cannot be blank"),
         addressBox ? QString() : u"cboAddress"_s,
         {},
         true},
        {u"cboSex"_s, admissionText("Sex cannot be blank"), {}, {}},
        {u"dbcboBed"_s, admissionText("Bed not selected"), {}, {}},
        {u"txtCondition"_s, admissionText("Condition cannot be blank"), {}, {}},
        {u"txtProvisionalDiagnosis"_s,
         admissionText("Provisional Diagnosis cannot be blank"),
         {},
         {}}};
    // Only the standard checks are struck out, since alsoRequired is added afterwards. A field
    // named in both lists loses its standard check and keeps the variant's own, which is how a
    // variant can replace one.
    made.removeIf([&variant](const kit::RequiredField &check) {
        return variant.unchecked.contains(check.field);
    });
    return made + variant.alsoRequired;
}

// The stays by IPD number: of a financial year, or of every year.
kit::DocumentBrowse browse(IpdScope scope)
{
    // The stored functions run after this call has returned, so they hold scope by copy, and they
    // ask for the connection anew at each step.
    kit::DocumentBrowse browse;
    browse.first = [scope](const QString &year) {
        return firstIpdNo(db::connection(), year, scope);
    };
    browse.last = [scope](const QString &year) { return lastIpdNo(db::connection(), year, scope); };
    browse.next = [scope](const QString &year, double from) {
        return nextIpdNo(db::connection(), year, from, scope);
    };
    browse.previous = [scope](const QString &year, double from) {
        return previousIpdNo(db::connection(), year, from, scope);
    };
    browse.previousFromNothingIsLast = false;
    browse.previousBeforeFirstShowsFirst = true;
    return browse;
}

// The sum only tells whether hour and minute are both 0: 0:05 gives 5 and 13:00 gives 13, so both
// show, while 0:00 gives 0 and becomes an invalid QTime. Seconds are not looked at.
QVariant timeOrNothing(const QTime &time)
{
    // A stay not yet discharged keeps 0:00 as its time: it shows as nothing.
    return time.isValid() && (time.hour() + time.minute()) > 0 ? time : QTime();
}

} // namespace

// What is needed of the variant is read or copied during this call. The functions made here keep
// no reference to it, so the caller's variant need not live as long as the description.
kit::DocumentDescription admissionDescription(const AdmissionVariant &variant)
{
    kit::DocumentDescription description;
    description.facility = QString::fromLatin1(core::inDoorCode);
    description.documentName = QCoreApplication::translate("indoor", "admission");
    description.frames = frames(variant);
    description.modes = modes(variant);
    description.conditionalModes = conditionalModes();
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = commands(variant);
    description.picks = picks();
    description.namedModes = {{u"view"_s, kit::DocumentWindow::View},
                              {u"admission"_s, kit::DocumentWindow::NewEntry},
                              {u"modification"_s, kit::DocumentWindow::Modify},
                              {u"discharge"_s, dischargeMode}};
    description.numberBox = u"txtIPDNo"_s;
    description.blankLineBetweenChecks = true;
    description.grid = grid(variant);
    // Row 5 is the last one above the bottom row, and fraDetail reaches into it in every window,
    // so the spare height goes there.
    description.stretchRow = 5;
    description.lists = lists(variant);
    // The bindings carry codes for these fields, not names, so each pair ties the name shown to
    // its hidden code box and to the table it comes from. The disease alone brings a function of
    // its own, diseaseCode.
    description.codeNames = {{u"txtDischargedBy"_s, u"txtDiscCode"_s, u"User"_s, {}},
                             {u"txtRef"_s, u"txtRefCode"_s, u"Doctor"_s, {}},
                             {u"txtConsultant"_s, u"txtConCode"_s, u"Doctor"_s, {}},
                             {u"cboDisease"_s, u"txtDisease"_s, u"Disease"_s, &diseaseCode}};
    description.required = required(variant);
    description.browse = browse(variant.stepping);
    return description;
}

const kit::FieldBinding<Admission> &patientFields()
{
    // Built on the first call and shared by all callers until the program ends. It therefore
    // cannot follow a variant, and it names controls that some windows lack, such as dbcboCaste
    // where there are no patient's marks.
    static const kit::FieldBinding<Admission> binding = [] {
        using A = Admission;
        kit::FieldBinding<A> made;
        // cboAddress and optReferred are given a way to the control but none back. The address is
        // read from txtAdd1 alone and registered from optRegistered alone, since optReferred only
        // shows the opposite of the same bool; a second way back could overwrite the first.
        made.bind(u"txtRegNo"_s, &A::regNo)
            .bind(u"txtName"_s, &A::patient, &core::Patient::name)
            .bind(
                u"cboSalutation"_s,
                [](const A &a) { return kit::storedText(a.patient.salutation); },
                [](A &a, const QVariant &value) { a.patient.salutation = value.toString(); })
            .bind(u"txtFHName"_s, &A::patient, &core::Patient::fhName)
            .bind(u"txtAge"_s, &A::patient, &core::Patient::age)
            .bind(
                u"cboPeriod"_s,
                [](const A &a) { return kit::storedText(a.patient.agePeriod); },
                [](A &a, const QVariant &value) { a.patient.agePeriod = value.toString(); })
            .bind(
                u"cboSex"_s,
                [](const A &a) { return QVariant(kit::getSex(a.patient.sex)); },
                [](A &a, const QVariant &value) {
                    // Only the first letter is stored, in upper case: "Female" becomes "F", and an
                    // empty choice stays empty.
                    a.patient.sex = value.toString().left(1).toUpper();
                })
            .bind(u"txtAdd1"_s, &A::patient, &core::Patient::add1)
            .bind(u"cboAddress"_s, [](const A &a) { return QVariant(a.patient.add1); })
            .bind(u"txtAdd2"_s, &A::patient, &core::Patient::add2)
            .bind(u"txtAdd3"_s, &A::patient, &core::Patient::add3)
            .bind(u"txtDisease"_s, &A::diseaseCode)
            .bind(u"txtRefCode"_s, &A::refCode)
            .bind(u"dbcboCaste"_s, &A::casteCode)
            .bind(u"dbcboCategory"_s, &A::categoryCode)
            .bind(u"txtCardNo"_s, &A::cardNo)
            .bind(
                u"optRegistered"_s,
                [](const A &a) { return QVariant(a.registered); },
                [](A &a, const QVariant &value) { a.registered = value.toBool(); })
            .bind(u"optReferred"_s, [](const A &a) { return QVariant(!a.registered); });
        return made;
    }();
    return binding;
}

const kit::FieldBinding<Admission> &dischargeFields()
{
    static const kit::FieldBinding<Admission> binding = [] {
        using A = Admission;
        kit::FieldBinding<A> made;
        // The time is shown through timeOrNothing, so a stored 0:00 leaves the box without a time.
        // On the way back, a value that does not convert becomes an invalid QTime.
        made.bind(u"dtpDiscDate"_s, &A::discDate)
            .bind(
                u"mskDiscTime"_s,
                [](const A &a) { return timeOrNothing(a.discTime); },
                [](A &a, const QVariant &value) { a.discTime = value.toTime(); });
        return made;
    }();
    return binding;
}

const kit::FieldBinding<Admission> &stayFields()
{
    static const kit::FieldBinding<Admission> binding = [] {
        using A = Admission;
        kit::FieldBinding<A> made;
        // The pin and phone are members of core::Patient but are bound here, so copying with
        // patientFields alone does not touch them. The bed goes one way, from the window into the
        // record, so showing it is not done by this binding; the ward is bound in none of the
        // three sets.
        made.bind(u"txtCode"_s, &A::code)
            .bind(u"txtIPDNo"_s, &A::ipdNo)
            .bind(u"txtPin"_s, &A::patient, &core::Patient::pin)
            .bind(u"txtPhone"_s, &A::patient, &core::Patient::phone)
            .bind(u"dtpAdmDate"_s, &A::admDate)
            .bind(u"mskAdmTime"_s, &A::admTime)
            .bind(u"txtCondition"_s, &A::admCondition)
            .bind(u"txtProvisionalDiagnosis"_s, &A::provDiag)
            .bind(u"txtFinalDiagnosis"_s, &A::finalDiag)
            .bind(u"txtOperativeProcedure"_s, &A::operativeProcedure)
            .bind(u"txtResult"_s, &A::resultCondition)
            .bind(u"txtOutcomeDelivery"_s, &A::outcomeDelivery)
            .bind(u"txtConCode"_s, &A::consultant)
            .bind(u"dbcboBed"_s, {}, [](A &a, const QVariant &v) { a.bed = v.toString(); })
            .bind(u"txtAdmCode"_s, &A::admBy)
            .bind(u"txtDiscCode"_s, &A::discBy)
            .bind(u"txtRemarks"_s, &A::remark);
        return made;
    }();
    return binding;
}

} // namespace indoor
