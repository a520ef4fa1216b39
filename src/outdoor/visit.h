#pragma once

#include <core/data/patient.h>
#include <core/text/money.h>

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

// An outdoor visit as the desk hands it to the save and gets it back from a load: the patient,
// the visit and its charge lines, as plain values.
namespace outdoor {

// Which stored rows the serial numbers of a visit are counted over.
enum class YearScope {
    // The rows of the financial year the visit is saved in: the numbers start again each year.
    FinancialYear,
    // Every row, whatever its year: the yearly serial never starts again, and the monthly serial
    // of a month goes on from the highest of that month number in any year. The financial year
    // label plays no part in the numbers.
    AllYears,
};

// The tables a visit is kept in: the plain desk's, or the lab desk's twins. Registration is
// shared by both.
struct VisitTables
{
    QString visit;  // one row per visit
    QString header; // the bill header
    QString lines;  // the charge lines
    // Older consultation receipts whose monthly serials still count for plain visits; empty
    // when nothing but the header table counts.
    QString olderMonthly;
    // Tables whose yearly serials of the year count besides the visit table's; empty when only
    // the visit table counts.
    QStringList olderYearly;
    // The consultation desk's tables: a visit keeps its emergency tick, and has no disease,
    // client, nationality, receipt mode or centre.
    bool consultation = false;
    // The rows the yearly and monthly serials count, in the visit table and the tables above.
    YearScope scope = YearScope::FinancialYear;
    // Older consultation receipts that count as bill headers when a returning patient's visit or
    // a visit to show is looked up; empty when only the header table counts.
    QString olderHeaders{};
};

VisitTables plainTables();
VisitTables labTables();
// The consultation desk's visits, numbered yearly also over the older consultation receipts.
VisitTables consultationTables();
// The plain tables as the lab's cash receipt desk numbers them: its yearly serial also counts
// the bill headers and the older consultation receipts of the year.
VisitTables cashReceiptTables();
// The plain tables numbered over every year: the yearly serial over the visits, the bill headers
// and the older consultation receipts, the monthly serial over the headers and those receipts.
VisitTables allYearsTables();
// The dental desk's twins: numbered among themselves, the yearly serial over their visits and
// headers of the year, the monthly serial over their headers.
VisitTables dentalTables();

// Where a desk's save differs from the outdoor desk's.
struct SaveRules
{
    // A visit without a registration registers its patient; without, its RegNo stays empty.
    bool registersPatient = true;
    // The bill header is written only when the visit has a line.
    bool headerNeedsLines = false;
    // SnoOldYear holds the patient's first visit's yearly serial (Visit::oldSnoYear), not the
    // visit's own; a visit without one starts a series of its own.
    bool firstVisitSerial = false;
    // A new visit's header keeps the visit's own yearly serial as its SnoOldYear, a returning
    // patient's too (the first visit's code links the patient); a stored visit saved again keeps
    // the serial it shows.
    bool newVisitOwnSerial = false;
    // An empty disease code, consultant and bill number are stored as a single blank.
    bool blankAsSpace = false;
    // The lines keep the visit's calendar year (Year).
    bool linesCarryYear = false;
    // The visit row keeps its yearly serial as its bill number (BillNo).
    bool billNoOnVisit = false;
    // A line named only by blanks is stored too (only a line without a name is passed over).
    bool blankNames = false;
    // RegNo is the patient's number of the financial year (Visit::registrationCode): kept as
    // typed, or the next of the year drawn for a new visit typed without one. Implies no
    // registration.
    bool yearlyRegNo = false;
    // The visit row keeps the OPD unit, the card number and the religion (Visit's).
    bool cardAndReligion = false;
    // A new visit is stored under the financial year; without, under none (an empty fYear), as
    // the desk whose bill numbers run over every year stores its visits.
    bool financialYear = true;
    // The name and the F/H name are stored in capitals; without, as typed.
    bool namesInCapitals = true;
};

// The patient block as typed at the desk; its sex is the chosen entry, e.g. "Female".
using Patient = core::Patient;

// One row of the charge grid.
struct ChargeLine
{
    QString description; // a line without one is not stored
    core::Money amount;
    QString code;     // the charged item's code in the master of its kind; "0" for the fee
    int typeCode = 0; // the kind of line: 1 procedure, 3 consultation, 4 investigation, ...
    QString diagCode; // diagnostic centre of an investigation line
};

// What a stored visit is found again by: its patient code, unique over all years, or (when a
// row has none) its serial as stored together with its financial year.
struct VisitIdentity
{
    QString patientCode;
    QString snoYear;
    QString fYear;
};

// The numbers a visit is stored under.
struct VisitNumbers
{
    QString patientCode;
    QString oldPatientCode;
    QString snoYear;
    QString snoMonth;
    QString fYear;
    QString registrationCode; // Registration.Code, the visit's RegNo

    VisitIdentity identity() const { return {patientCode, snoYear, fYear}; }
};

struct Visit
{
    // Set when a stored visit was loaded: the save rewrites that visit. Empty: a new visit.
    std::optional<VisitIdentity> loaded;
    // Registration.Code of the patient; empty registers the patient with the visit. Where the
    // desk numbers patients by year (SaveRules::yearlyRegNo), the patient's number of the year;
    // empty draws the next.
    QString registrationCode;
    // The first visit's patient code when the desk continues a returning patient; empty on a
    // first visit, which then carries its own code.
    QString oldPatientCode;
    // The yearly serial of the patient's first visit, when the desk keeps it (SaveRules); empty:
    // the visit's own.
    QString oldSnoYear;
    QDate date;
    QTime time; // invalid: stored as 0:00
    Patient patient;
    QString refDr;
    QString orgCode; // the organisation that sends the patient
    QString diseaseCode;
    // A disease typed at the desk that the list does not hold (diseaseCode empty): the save
    // finds it by name or adds it to the disease master.
    QString newDiseaseName;
    QString clientCode;
    QString receiptByCode;
    QString remarks;
    core::Money discount;
    QList<ChargeLine> lines;
    bool emergency = false; // kept by the consultation desk only
    // Kept where the desk's rules say (SaveRules::cardAndReligion); always read back.
    QString unitCode; // the OPD unit of the workstation that saved the visit
    QString cardNo;
    QString casteCode; // the religion, a Caste code
};

// A visit as stored, ready for the desk.
struct StoredVisit
{
    Visit visit; // visit.loaded is set to the visit's identity
    VisitNumbers numbers;
    QString registrationNo; // the number users see; empty without a registration
};

// Who saves, and the financial year label the visit is saved in.
struct SaveStamp
{
    QString userCode;
    QString userName;
    QString currentYear;
};

// The logged-in user and the current financial year.
SaveStamp stampFromGlobals();

using core::storedPatient;

// The grid rows that are stored: those with a description other than blanks (with blankNames,
// any description), in grid order.
QList<ChargeLine> storedLines(const QList<ChargeLine> &lines, bool blankNames = false);

// The bill total: the stored lines' amounts less the discount.
core::Money billFees(const QList<ChargeLine> &storedLines, core::Money discount);

// The name shown for a stored line whose item has no name in its master, so that the line
// is kept when the visit is saved again.
QString lineKindName(int typeCode);

} // namespace outdoor
