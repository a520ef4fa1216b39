#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// What an edition changes at the outdoor desks (a column of the edition table).
namespace core {

// Whole hours of the visit time, both ends included.
struct HourRange
{
    int from = 0;
    int to = 23;

    friend bool operator==(const HourRange &, const HourRange &) = default;
};

// The hours in which a consultation costs the doctor's day fee (Fees); outside them it costs
// the night fee (NightFees).
struct ConsultationHours
{
    QList<HourRange> hours{{9, 23}};
    // From 1 April to 30 September, when not empty; `hours` hold the rest of the year.
    QList<HourRange> summerHours;
};

// How the registration fee of an outdoor visit follows the time of day.
enum class RegistrationFeeRule {
    None,      // no registration fee (a first visit may still pay the file charge)
    TimeBands, // normal, morning/evening and night fees by the time of the visit
    Normal,    // always the normal fee
    // The older receipt forms' four bands: the night fee to 05:59, the morning and evening fee
    // from 06:00 to 07:59 and from 20:31, the normal fee from 08:00 to 20:30.
    FourBands,
};

// When the desk looks up the visit whose yearly serial the clerk typed (FindPatientToModify).
enum class VisitLookUp {
    EnteringOldYear, // as the focus enters the old-year box
    LeavingOldYear,  // as the focus leaves the old-year box
    LeavingSerial,   // as the focus leaves the serial box
};

// The tables a desk keeps its visits in (a desk opened for the lab keeps the lab tables).
enum class VisitTableSet {
    Plain,       // OutDoor, its bill headers and lines
    EveryOfYear, // the same, the yearly serial counted also over the headers and older receipts
    // The consultation desk's own tables, numbered yearly also over the older consultation
    // receipts.
    Consultation,
    Dental, // the dental twins, numbered among themselves
    // The plain tables numbered over every year: the yearly serial never starts again, the
    // monthly serial goes on from the same month of any year, and a serial names one visit
    // whatever the year box holds (a calendar year there).
    AllYears,
};

// What "Print Bill" prints for a visit.
enum class ReceiptRoute {
    DeskReceipt,    // the desk's lines by the report engine; the text bill (2) on the raw printer
    OutdoorReceipt, // the stored visit's engine receipt; the text bill (2) on the raw printer
    DentalBill,     // the text dental receipt (211), whatever the printer
    LabBill,        // the lab bill's engine receipt; the text lab bill (33) on the raw printer
    ConsultationReceipt, // the consultation desk's engine receipt, whatever the printer
    // The engine's outdoor ticket of the stored visit, whatever the printer; after a save the
    // free drug form follows when the visit's patient category asks for it.
    TicketAndDrugForm,
    TextBill, // the text bill (2), whatever the printer
};

// How a serial typed at the desk finds its stored visit (outdoor's VisitFinder).
enum class VisitFinding {
    // By the yearly serial's number in the year of the year box; a serial that names no visit
    // starts a new entry when it is the next free one; the browsing buttons walk the bill
    // headers of the financial year.
    OfYear,
    // The same on a desk that shows the numbers a new visit expects: a serial that names no visit
    // starts a new entry only while the old serial's box holds the next one, a visit found shows
    // the next monthly serial, and "<" needs a serial above 1.
    ExpectedSerial,
    // By the serial's text among the visits of the current year that have a bill header; a new
    // entry as for ExpectedSerial.
    ExactSerial,
    // By the bill number of the visit or of the patient's first visit (the headers' SnoYear or
    // SnoOldYear) in any year, the lowest bill number first; the browsing buttons walk the
    // headers of every year, Next those of the working date's calendar year; "<" needs a number
    // above 1.
    BillChain,
    // Among the consultation desk's bill headers of the current year, by their own serial or
    // their series' first.
    Consultation,
};

// How a desk takes the patient and the registration (outdoor's PatientIntake).
enum class PatientTaking {
    // A returning patient is copied from the first visit of the earlier serial typed, or brought
    // by the registration number typed for a new visit; a first visit registers its patient.
    Registered,
    // The registration number fills the patient only into an empty name and links the visit; a
    // returning patient keeps the age period the box shows; nobody is registered.
    RegistrationLookUp,
    // A returning patient is copied from the visit whose serial is typed (linked to the first
    // visit by its code); one not found gets the next patient code as the code of a first visit.
    // Nobody is registered.
    TypedVisit,
    // As Registered, but nobody is registered.
    Unregistered,
    // Patients are numbered afresh in every financial year (txtRegNo, the visit's RegNo): a
    // returning patient's number brings the patient back, a blank one is drawn at the save.
    YearlyNumber,
    // The registration number typed by the clerk (txtRegNo, in the old serial's frame), kept as
    // the visit's RegNo with no Registration row; the bill number kept as the visit's BillNo.
    TypedNumber,
    // The consultation desk's series: a returning patient found by a serial of the series.
    Consultation,
};

// How a desk numbers and saves a visit (outdoor's DeskNumbering).
enum class VisitNumbering {
    // Within the financial year, the visit's own yearly serial as its header's SnoOldYear.
    OfYear,
    // The lab's cash receipt desk: the cleared desk shows the numbers a new visit expects; the
    // first visit's yearly serial kept, a header only with a line, a line named only by blanks
    // stored, no centre with the lines.
    CashReceipt,
    // The series' first yearly serial kept with a revisit's bill and shown in the old serial's
    // box; an empty disease, consultant and bill number stored as one blank.
    FirstVisitSerial,
    // Over every year: the cleared desk shows the numbers a new visit expects, the series' first
    // yearly serial kept (a first visit carries its own), a header only with a line, the lines
    // with the visit's calendar year.
    EveryYear,
    // The same, stored without a financial year (the desk's bill numbers).
    BillNumbers,
    // Within the financial year; a line named only by blanks is stored too.
    BlankNames,
    // The consultation desk: the numbers a new visit expects shown, the patient's series kept,
    // a header only with a line, the emergency tick.
    Consultation,
};

// How the desk's window is arranged beyond its layout data (outdoor's desk arrangement).
enum class DeskArrangement {
    Outdoor,      // the serials above the patient, beside the charges
    CashReceipt,  // the lab's cash receipt desk: the serials under the registration number
    Consultation, // the doctor's consultation desk: its own header, commands and Tab order
};

// What Print does and what a save prints (outdoor's DeskPrinting); what a receipt is, is the
// receipt route.
enum class BillPrinting {
    // Print asks "Print Bill" and prints once the print interval has passed; a save asks
    // "Print Bill" for its bill, then clears the desk.
    Asked,
    // As Asked, but after a save the desk clears first, then asks "Print Bill" and prints the
    // registration card of the saved visit instead of the bill.
    CardAfterSave,
    // Print shows only on a stored visit the user may modify, and prints without asking.
    AtOnce,
    // The consultation desk: Print prints at once; a save's "Print Bill" prints the receipt or
    // the edition's letter.
    Consultation,
};

// How a desk prices its charge lines (outdoor's LinePricing).
enum class ChargePricing {
    // Only a procedure typed by name whose fee is not fixed may have its fee typed over; an
    // investigation costs its centre's rate; a consultant the day or night fee by the hours, free
    // within the validity of an earlier consultation (as the fees count the earlier visits).
    CentreRates,
    // As CentreRates, but an investigation costs its own Amount at every centre.
    OwnAmounts,
    // The lab's cash receipt desk: the fee box opens on every line; new investigation lines come
    // without a fee and kept ones keep theirs; the doctor's visit costs Fees from 0 to 8 and
    // NightFees from 9 (labDoctorVisitFee).
    TypedFees,
    // The consultation desk: its one consultant taken without the list, at the day or night fee
    // by the hour alone.
    Consultation,
};

// How a desk's fees follow the patient's earlier visits (outdoor's VisitFees).
enum class FeeCounting {
    // The visits whose bills carry the old serial typed, in every financial year; a consultation
    // within the validity days of the newest of them is free when the patient had the same
    // doctor; the registration fee by the edition's rule.
    EarlierSerial,
    // A consultation costs the fee of the hour every time, and the serial a new patient's visit
    // expects names no earlier visit.
    EveryVisitCharged,
    // The same, the registration fee worked out as at the consultation desk: by the edition's
    // time bands (consultation.registrationFee), neither the company's switch nor the file
    // charge.
    ConsultationBands,
    // The consultation desk: the patient's series keeps a paid registration fee valid, by the
    // consultation time bands.
    Series,
    // Patients numbered by year: a line is free after the patient's visits of the year under the
    // number, and the registration fee follows the same visits.
    YearlyPatient,
};

// What the pick lists do with the lines typed by name into the grid.
enum class TypedLines {
    Swept, // a pick list takes them out
    Kept,  // a pick list takes out only the empty ones
};

// What a cancelled pick list does with the grid.
enum class CancelledPick {
    LeavesLines, // nothing changes
    PlacesAgain, // the family's lines are tidied, numbered and priced again
};

// How the discount and the grand total show.
enum class DiscountShown {
    Hidden,
    ToModify,   // shown; the discount open to a modification only
    AlwaysOpen, // shown, the discount open in every mode
};

// A desk of the outdoor window (frmOutDoorAll): the behaviours it is made of, one choice an axis
// (outdoor maps each to its implementation), and its layout data.
struct OutdoorRules
{
    // Behaviours.
    VisitFinding finding = VisitFinding::OfYear;         // how a typed serial finds a visit
    VisitLookUp lookUpOn = VisitLookUp::EnteringOldYear; // when a typed serial is looked up
    PatientTaking patients = PatientTaking::Registered;  // how the patient is taken
    VisitNumbering numbering = VisitNumbering::OfYear;   // how a visit is numbered and saved
    VisitTableSet visitTables = VisitTableSet::Plain;    // where the desk's visits are kept
    // Opened for the lab, the desk keeps lab visits in the lab tables (else in its own).
    bool labTables = true;
    BillPrinting printing = BillPrinting::Asked;        // what Print does, what a save prints
    ReceiptRoute receipt = ReceiptRoute::DeskReceipt;   // what "Print Bill" prints
    ChargePricing pricing = ChargePricing::CentreRates; // the charge lines' prices
    FeeCounting fees = FeeCounting::EarlierSerial;      // the fees that follow earlier visits
    ConsultationHours consultationHours;
    RegistrationFeeRule registrationFee = RegistrationFeeRule::None;
    TypedLines typedLines = TypedLines::Swept;
    CancelledPick cancelledPick = CancelledPick::LeavesLines;
    DeskArrangement arrangement = DeskArrangement::Outdoor; // the window beyond its layout data
    // A double click re-prices a line with this type letter; empty: no re-pricing.
    QString repricedLetter;
    QString repricePrompt;
    QString prescriptionForm; // the pad Prescription opens for the visit shown; empty: none

    // Layout data.
    QString caption = QStringLiteral("Out Door");
    QString formName; // the form the desk is known by; empty: the desk's own
    // Fields and commands whose captions differ, by name.
    QHash<QString, QString> captions;
    QStringList leftOut; // fields, frames and commands the desk never shows (its fields empty)
    // Controls the general desk hides that the desk shows in every mode (lblRegNoCC,
    // cmdPrescription, cmdQuestionairry, chkPrescription: ticked, a new visit's save opens the
    // pad).
    QStringList shownAlways;
    QStringList closedFields; // fields shown but never open
    // Commands of the bar beyond the general desk's (cmdGotoSN, cmdGoto, cmdPrintBill,
    // cmdPrintFreeForm), always shown.
    QStringList extraCommands;
    // The charge buttons the desk shows (cmdConsult, cmdProcedure, cmdInvestigation,
    // cmdVaccine, cmdCategory); the others stay hidden with their passes. Opened for the lab
    // the desk shows its Investigation button alone.
    QStringList chargeCommands{QStringLiteral("cmdConsult"),
                               QStringLiteral("cmdProcedure"),
                               QStringLiteral("cmdInvestigation"),
                               QStringLiteral("cmdVaccine")};
    // What a save of a visit without a charge line says is missing, naming what the desk
    // charges with.
    QString noLinesMessage = QStringLiteral("No Procedure exists");
    // The commands shown beside Modify on a stored visit the user may modify.
    QStringList visitCommands{QStringLiteral("cmdAdmit")};
    bool closeWhileAdding = false; // Close stays in a new entry, beside Save and Cancel
    bool modifyWithoutAdd = false; // a new entry the user may not add offers Modify
    DiscountShown discount = DiscountShown::Hidden;
    // Controls Tab reaches elsewhere than the layout places them: each right after the second
    // (after every other control when that is empty), in turn.
    QList<std::pair<QString, QString>> tabMoves;

    // The patient's fields.
    bool largeFonts = false; // the patient block, totals and grid in a larger type
    bool hindiFont = false;  // the name, F/H name and address in the Hindi font, when one is set
    bool addressRequired = true;
    bool addressInCapitals = true; // the first address line turns typed letters into capitals
    // The name and the F/H name turn typed letters into capitals and are stored so; without,
    // they are typed and stored as they come (a name typed in the Hindi font keeps its letters).
    bool namesInCapitals = true;
    bool addressBoxes = false; // the address typed into three boxes, without the list of lines
    // The organisation that sends the patient (txtOrg, picked from Organisation, its code kept
    // with the visit), above the patient and open in every mode.
    bool organisation = false;
    // The visit keeps the patient's religion (dbcboCaste) and card number (txtCardNo), open in
    // every mode, and the OPD unit of the workstation.
    bool cardAndReligion = false;

    // The date and the time.
    bool dateInModifyOnly = false; // the visit date is open in modify only (else always)
    // The time is typed with the patient (open in a new entry and a modification only); the
    // date is never typed: closed in every mode, or (dateSkipped) passed over by Tab.
    bool timeWithDetail = false;
    bool dateClosed = false;
    bool dateSkipped = false;

    // The charge lines' grid.
    // Letters of line kinds other than the general table's (core::getTypeOfBill), by kind; an
    // empty letter shows none.
    QHash<int, QString> lineLetters;
    int descriptionWidth = 3100; // the grid's description column, in twips
    // A procedure may be typed by name into the grid; without it the grid's keys still move and
    // add the empty line, but no box opens.
    bool typesProcedures = true;
    // Shift+Enter on a line's item in the grid goes to the item of the line above (else to the
    // amount of the line above).
    bool backsUpItems = false;
    // The lines of a stored visit are shown with their serial column empty.
    bool loadedLinesUnnumbered = false;
    bool doctorBoxes = false; // the doctor's name and fee under the grid, "..." and "Add Item"
};

// What an edition changes at the doctor's consultation desk.
struct ConsultationDeskRules
{
    // The registration fee of a consultation visit by the time of day; None: no fee.
    RegistrationFeeRule registrationFee = RegistrationFeeRule::None;
    bool dateOpen = false;     // the visit date can be changed
    bool printsLetter = false; // Save's "Print Bill" prints the patient-record letter
};
// The lab edition's cash receipt desk ("Cash Receipt", frmLabBill): the outdoor desk's row for it.
const OutdoorRules &labCashDesk();
// The doctor's consultation desk ("Consult", frmDrConsult): the outdoor desk's row for it.
const OutdoorRules &consultationDesk();
// The dental desk ("Dental Care", the Ostrevy desk opened by the Dental command).
const OutdoorRules &dentalDesk();
// The outdoor desk on which the clerk types the patient's registration number
// (frmOutDoorAllWithRegNo), numbered by bill numbers over every year; no menu opens it.
const OutdoorRules &typedRegistrationDesk();

} // namespace core
