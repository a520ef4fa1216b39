/*
 * Gives the report tests their common ground: rows in the database, session globals, answers to
 * the report dialogs, and access to the previews and files that come out. The column helpers and
 * insertRows work as a pair, where a helper fixes the first columns and the test adds its own
 * after them. ScriptedReportDialogs swaps the registered dialogs for scripted ones while it lives,
 * reading the ticked rows from the database at the moment a dialog is asked for. Rows therefore
 * have to be in place before a report is printed.
 */
#include "report_fixture.h"

#include <core/session/globals.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/settings/home.h>
#include <reports/catalogue.h>
#include <reports/dialogs/report_dialogs.h>
#include <reports/engine/parameters.h>
#include <reports/frmShowReport.h>
#include <reports/print_report.h>
#include <support/fixture.h>
#include <support/output/golden.h>

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
namespace db = platform::db;

namespace support {

// Builds one statement with a placeholder per column and runs it once per row; columns Code and
// Name give (Code, Name) VALUES (?, ?). Each row needs one value per column, in the same order.
// Only the table name is quoted, so column names must be valid SQL as they stand. With no rows
// nothing is run.
void insertRows(const QSqlDatabase &conn,
                const QString &table,
                const QStringList &columns,
                const QList<QVariantList> &rows)
{
    const QString sql = u"INSERT INTO "_s + db::quoted(table) + u" ("_s + columns.join(u", "_s)
                        + u") VALUES ("_s + QStringList(columns.size(), u"?"_s).join(u", "_s)
                        + u')';
    for (const QVariantList &row : rows)
        db::run(conn, sql, row);
}

// The columns asked for by the test come after the fixed ones, here and in the helpers below. Rows
// are bound by position, so reordering a helper's list would put values into the wrong columns in
// every test that uses it.
QStringList visitColumns(const QStringList &more)
{
    return QStringList{u"PatientCode"_s, u"SnoYear"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s}
           + more;
}

// Unlike visitColumns, the serial comes first, twice, and the patient third.
QStringList billHeaderColumns(const QStringList &more)
{
    return QStringList{u"SnoYear"_s,
                       u"SnoOldYear"_s,
                       u"PatientCode"_s,
                       u"FYear"_s,
                       u"Year"_s,
                       u"Month"_s,
                       u"Day"_s}
           + more;
}

// A row starts with code, IPD number, year, then the admission date as year, month, day, as in
// P200, 43, 2026, 2026, 06, 01.
QStringList admissionColumns(const QStringList &more)
{
    return QStringList{u"Code"_s,
                       u"IPDNo"_s,
                       u"Year"_s,
                       u"DateAdmYear"_s,
                       u"DateAdmMonth"_s,
                       u"DateAdmDate"_s}
           + more;
}

// The same order as billHeaderColumns but without the patient code.
QStringList serialColumns(const QStringList &more)
{
    return QStringList{u"SnoYear"_s, u"SnoOldYear"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s}
           + more;
}

QStringList refundColumns(const QStringList &more)
{
    return QStringList{u"SlNo"_s, u"FYear"_s, u"DateYear"_s, u"DateMonth"_s, u"DateDay"_s} + more;
}

QStringList indoorBillColumns(const QStringList &more)
{
    return QStringList{
               u"BillNo"_s, u"Year"_s, u"BillDateYear"_s, u"BillDateMonth"_s, u"BillDateDay"_s}
           + more;
}

QStringList billLineColumns(const QStringList &more)
{
    return QStringList{u"BillNo"_s, u"Year"_s, u"SlNo"_s, u"TypeCode"_s} + more;
}

// addReceipts relies on this order when it rearranges its callers' values.
QStringList receiptColumns(const QStringList &more)
{
    return QStringList{u"ReceiptNo"_s,
                       u"Year"_s,
                       u"ReceiptDateYear"_s,
                       u"ReceiptDateMonth"_s,
                       u"ReceiptDateDay"_s}
           + more;
}

QStringList voucherColumns(const QStringList &more)
{
    return QStringList{u"Code"_s, u"SlNo"_s, u"FYear"_s, u"Year"_s, u"Month"_s, u"Day"_s} + more;
}

// U1 and U2 are ticked and U3 is not, so the scripted frmRptUser dialog answers with U1 and U2.
void addReportUsers(const QSqlDatabase &conn)
{
    insertRows(conn,
               u"User"_s,
               {u"Code"_s, u"Name"_s, u"UserName"_s, u"Tag"_s},
               {{u"U1"_s, u"ASHA"_s, u"asha"_s, 1},
                {u"U2"_s, u"BIMAL"_s, u"bimal"_s, 1},
                {u"U3"_s, u"CHETAN"_s, u"chetan"_s, 0}});
}

// Uses the code B1, as the masters of addDocumentRows do, so the two do not belong in one
// database.
void addGeneralBed(const QSqlDatabase &conn)
{
    insertRows(conn,
               u"Bed"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s},
               {{u"B1"_s, u"GENERAL 1"_s, u"G-01"_s}});
}

// Master rows for the list reports, with gaps and extremes among them: missing fees beside fees of
// 0, a very long name and amounts with decimals. Codes such as D1, P1 and E1 are also used by
// addDocumentRows with other values, so a test should take one set or the other.
void addMasterRows(const QSqlDatabase &conn)
{
    const QVariant null;
    insertRows(
        conn,
        u"Doctor"_s,
        {u"Code"_s, u"Name"_s, u"Phone"_s, u"Fax"_s, u"Email"_s, u"Consultant"_s, u"Fees"_s},
        {{u"D1"_s, u"ANAND RAO"_s, u"98450 12345"_s, u""_s, u"Anand.Rao@Clinic.IN"_s, 1, 1500},
         {u"D2"_s, u"BINA SHAH"_s, u""_s, u""_s, u""_s, 0, null},
         {u"D3"_s,
          u"CHARLES ALEXANDER MONTGOMERY WELLINGTON-SMYTHE III"_s,
          u""_s,
          u"080 2222"_s,
          u""_s,
          1,
          1234567.5},
         {u"D4"_s, u"DEEPA NAIR"_s, u"22"_s, u"33"_s, u"deepa@x.org"_s, 0, 0}});
    insertRows(conn,
               u"HProc"_s,
               {u"Code"_s, u"Name"_s, u"Fees"_s},
               {{u"P1"_s, u"DRESSING"_s, 150}, {u"P2"_s, u"APPENDIX SURGERY"_s, 25000.75}});
    insertRows(
        conn,
        u"User"_s,
        {u"Code"_s, u"Name"_s, u"UserName"_s, u"Phone"_s, u"Fax"_s, u"EMail"_s},
        {{u"0000000001"_s, u"MEERA IYER"_s, u"meera"_s, u"411"_s, u""_s, u"Meera@Hospital.IN"_s},
         {u"0000000002"_s, u"KIRAN DAS"_s, u""_s, u""_s, u""_s, u""_s}});
    insertRows(conn,
               u"Vaccination"_s,
               {u"Code"_s, u"Name"_s, u"AgeCaption"_s, u"Amount"_s},
               {{u"V1"_s, u"BCG"_s, u"At birth"_s, 0}, {u"V2"_s, u"POLIO"_s, u""_s, 75.5}});
    insertRows(conn,
               u"Equipment"_s,
               {u"Code"_s, u"Name"_s, u"Amount"_s},
               {{u"E1"_s, u"OXYGEN CYLINDER"_s, 250}, {u"E2"_s, u"VENTILATOR"_s, null}});
    // Entry order, code order and name order all differ here, so a list shows which one it was
    // sorted by.
    insertRows(conn,
               u"Investigation"_s,
               {u"Code"_s, u"Name"_s, u"Amount"_s},
               {{u"I2"_s, u"BLOOD SUGAR"_s, 80},
                {u"I1"_s, u"X-RAY CHEST"_s, 300},
                {u"I3"_s, u"LIPID PROFILE"_s, 550.5}});
    // C3 is not ticked, so the rate list dialog answers with C1 and C2. The only charge for I3
    // below belongs to C3.
    insertRows(conn,
               u"Diagnostic"_s,
               {u"Code"_s, u"Name"_s, u"ShortName"_s, u"Tag"_s},
               {{u"C1"_s, u"CITY LAB"_s, u"CL"_s, 1},
                {u"C2"_s, u"APEX SCANS"_s, u"APX"_s, 1},
                {u"C3"_s, u"NORTH CLINIC"_s, u"NC"_s, 0}});
    insertRows(conn,
               u"InvestigationCharges"_s,
               {u"DiagCode"_s, u"InvCode"_s, u"Amount"_s},
               {{u"C1"_s, u"I1"_s, 320},
                {u"C1"_s, u"I2"_s, 85.5},
                {u"C2"_s, u"I1"_s, 310},
                {u"C3"_s, u"I3"_s, 500}});
    // H3 is both income and expense and so meets either condition that parameters puts on the
    // heads.
    insertRows(conn,
               u"IncomeExpense"_s,
               {u"Code"_s, u"Name"_s, u"Income"_s, u"Expense"_s},
               {{u"H1"_s, u"DONATION"_s, 1, 0},
                {u"H2"_s, u"ELECTRICITY"_s, 0, 1},
                {u"H3"_s, u"CANTEEN"_s, 1, 1}});
}

void setCompany()
{
    auto &globals = core::globals();
    globals.gintCoCode = 1;
    globals.gstrCName = u"CITY HOSPITAL"_s;
    globals.gstrAddress1 = u"12 MAIN ROAD"_s;
    globals.gstrPhone1 = u"555 1234"_s;
}

// The replacements capture this, so the object must stay in place and outlive every report printed
// through them. When two of these are nested, the inner one must go first, since it has saved the
// outer one's dialogs.
ScriptedReportDialogs::ScriptedReportDialogs(reports::Destination destination, bool run)
{
    for (const QString &form : reports::reportDialogForms()) {
        // The current dialog has to be saved before it is replaced, or the destructor would have
        // only the scripted one to put back.
        m_installed.insert(form, reports::reportDialog(form));
        reports::setReportDialog(form,
                                 [this, destination, run](const reports::CatalogueEntry &entry,
                                                          reports::ReportRequest &request,
                                                          QWidget *) {
                                     ++shown;
                                     // The request is copied as it arrived, before the scripted
                                     // answer changes it, so a test can check what the dialog was
                                     // given.
                                     requests.append(request);
                                     request.destination = destination;
                                     request.parameters = parameters(entry);
                                     // Runs last, so a test can override the destination and
                                     // parameters set above.
                                     if (choose)
                                         choose(request);
                                     return run;
                                 });
    }
}

// The codes of the table's rows ticked (Tag set), as a list dialog over it shows them.
namespace {

// The condition is added straight after the WHERE clause and must start with " AND ". Rows whose
// Tag is NULL are left out, as NULL <> 0 is not true in SQL. It reads from db::connection(), so
// the test rows must be in that database.
QStringList tickedCodes(const QString &table, const QString &condition = {})
{
    auto query = db::run(db::connection(),
                         u"SELECT Code FROM "_s + db::quoted(table) + u" WHERE Tag <> 0"_s
                             + condition + u" ORDER BY Code"_s);
    QStringList codes;
    while (query.next())
        codes << query.value(0).toString();
    return codes;
}

} // namespace

// Builds the answer that fits the dialog named in the catalogue entry. std::any gives its value
// back only as the exact type stored, so each branch must return the type the report reads.
std::any ScriptedReportDialogs::parameters(const reports::CatalogueEntry &entry) const
{
    using namespace reports;
    if (entry.dialog == u"frmRptDoctorList"_s)
        return DoctorListChoice{consultantsOnly};
    if (entry.dialog == u"frmRptDiagnostic"_s)
        return RateListChoice{tickedCodes(u"Diagnostic"_s), printSelfRate};
    // This dialog and the next tick rows of the same table; only this one keeps to consultants.
    if (entry.dialog == u"frmRptDoctor"_s)
        return TickedRows{u"Doctor"_s, tickedCodes(u"Doctor"_s, u" AND Consultant <> 0"_s)};
    if (entry.dialog == u"frmRptDoctorAll"_s)
        return TickedRows{u"Doctor"_s, tickedCodes(u"Doctor"_s)};
    if (entry.dialog == u"frmRptProcedure"_s)
        return TickedRows{u"HProc"_s, tickedCodes(u"HProc"_s)};
    if (entry.dialog == u"frmRptAnalysis"_s)
        return TickedRows{entry.analysisTable, tickedCodes(entry.analysisTable)};
    if (entry.dialog == u"frmRptRoomType"_s)
        return TickedRows{u"RoomType"_s, tickedCodes(u"RoomType"_s)};
    if (entry.dialog == u"frmRptUser"_s)
        return TickedRows{u"User"_s, tickedCodes(u"User"_s, u" AND Code <> '0000000000'"_s)};
    if (entry.dialog == u"frmRptIncomeExpense"_s) {
        const QString kind = entry.expenseHeads ? u" AND Expense <> 0"_s : u" AND Income <> 0"_s;
        return HeadChoice{tickedCodes(u"IncomeExpense"_s, kind), entry.expenseHeads};
    }
    // Other dialogs get an empty std::any, so choose has to supply parameters if the report needs
    // them.
    return {};
}

ScriptedReportDialogs::~ScriptedReportDialogs()
{
    for (auto it = m_installed.cbegin(); it != m_installed.cend(); ++it)
        reports::setReportDialog(it.key(), it.value());
}

QList<reports::frmShowReport *> previews()
{
    QList<reports::frmShowReport *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The top-level widgets include hidden ones and windows of other classes; both are passed
        // over.
        if (auto *preview = qobject_cast<reports::frmShowReport *>(widget);
            preview && preview->isVisible())
            found.append(preview);
    }
    return found;
}

void closePreviews()
{
    // previews() returns a list of its own, so deleting the windows does not disturb the loop.
    // They are gone at once, without waiting for the event loop, and pointers kept from an earlier
    // call are then dangling.
    for (reports::frmShowReport *preview : previews())
        delete preview;
}

void setUpCollections(Fixture &fixture, int edition)
{
    setCompany();
    fixture.setEdition(edition);
    core::globals().gstrCurrentYear = u"2026"_s;
}

// The period is set in choose, after the scripted answer is filled in. The dialogs must live until
// PrintReport returns; the earlier ones are put back when this function ends.
void printForPeriod(int number, const QDate &from, const QDate &to)
{
    ScriptedReportDialogs dialogs(reports::Destination::Screen);
    dialogs.choose = [from, to](reports::ReportRequest &request) {
        request.dateFrom = from;
        request.dateTo = to;
    };
    reports::PrintReport(number);
}

QString reportText(const QString &file)
{
    return QString::fromUtf8(fileBytes(platform::settings::homeFile(file)));
}

QString rowGolden(const QString &folder)
{
    // The comma with its space must be replaced before single spaces, or "May, all users" would
    // become May,_all_users and not May_all_users. Tags that differ only in that comma share one
    // file, and outside a data-driven test the tag is empty.
    return folder + u'/'
           + QString::fromLatin1(QTest::currentDataTag())
                 .replace(u", "_s, u"_"_s)
                 .replace(u' ', u'_')
           + u".txt"_s;
}

} // namespace support
