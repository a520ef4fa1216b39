#pragma once

#include <reports/documents/document_fields.h>
#include <reports/engine/request.h>
#include <reports/print_report.h>

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <any>
#include <functional>

class QWidget;

namespace reports {
class frmShowReport;
}

namespace support {

class Fixture;

// Inserts the rows, each value bound, into the columns of the table.
void insertRows(const QSqlDatabase &db,
                const QString &table,
                const QStringList &columns,
                const QList<QVariantList> &rows);
// The columns for insertRows that key and date a row, then `more`: an outdoor visit's
// (PatientCode, SnoYear, FYear, Year, Month, Day), an outdoor bill header's (SnoYear, SnoOldYear,
// PatientCode, FYear, Year, Month, Day), an outdoor serial's without its visit (SnoYear,
// SnoOldYear, FYear, Year, Month, Day), an admission's (Code, IPDNo, Year, DateAdmYear,
// DateAdmMonth, DateAdmDate), a refund's (SlNo, FYear, DateYear, DateMonth, DateDay), an indoor
// bill's (BillNo, Year, BillDateYear, BillDateMonth, BillDateDay) and its lines' (BillNo, Year,
// SlNo, TypeCode), an indoor receipt's (ReceiptNo, Year, ReceiptDateYear, ReceiptDateMonth,
// ReceiptDateDay) and an income or expense voucher's (Code, SlNo, FYear, Year, Month, Day).
QStringList visitColumns(const QStringList &more = {});
QStringList billHeaderColumns(const QStringList &more = {});
QStringList serialColumns(const QStringList &more = {});
QStringList admissionColumns(const QStringList &more = {});
QStringList refundColumns(const QStringList &more = {});
QStringList indoorBillColumns(const QStringList &more = {});
QStringList billLineColumns(const QStringList &more = {});
QStringList receiptColumns(const QStringList &more = {});
QStringList voucherColumns(const QStringList &more = {});
// The users of the collection reports: ASHA (U1) and BIMAL (U2) ticked, CHETAN (U3) not.
void addReportUsers(const QSqlDatabase &db);
// The bed B1, "GENERAL 1" ("G-01").
void addGeneralBed(const QSqlDatabase &db);
// A small hospital for the master lists: doctors, procedures, users, vaccinations, equipment,
// investigations with their rates at three centres (two ticked), income and expense heads.
void addMasterRows(const QSqlDatabase &db);
// The company block the reports print.
void setCompany();
// The company block, the edition and the financial year 2026 of the collection reports.
void setUpCollections(Fixture &fixture, int edition);

// Answers every report dialog as the user would: the destination and the choices given, the
// rows its list shows ticked (their stored Tag), or Close when `run` is false; `choose` then
// changes the request as the user would. The program's dialogs come back when it goes out of scope.
class ScriptedReportDialogs
{
public:
    explicit ScriptedReportDialogs(reports::Destination destination, bool run = true);
    ~ScriptedReportDialogs();

    bool consultantsOnly = false;
    bool printSelfRate = false;
    std::function<void(reports::ReportRequest &)> choose;
    int shown = 0;
    QList<reports::ReportRequest> requests; // as each dialog received it

private:
    std::any parameters(const reports::CatalogueEntry &entry) const;

    QHash<QString, reports::ReportDialog> m_installed;
};

// A window that asks for documents with the fields given.
class DocumentWindow : public QWidget, public reports::DocumentCaller
{
public:
    explicit DocumentWindow(const reports::DocumentFields &fields = {})
        : fields(fields)
    {}
    reports::DocumentFields documentFields(int) const override { return fields; }

    reports::DocumentFields fields;
};

// The preview windows open now.
QList<reports::frmShowReport *> previews();
void closePreviews();

// Asks for the report of the number on the screen, its dialog given the period.
void printForPeriod(int number, const QDate &from, const QDate &to);
// The text of a report's file in the home folder.
QString reportText(const QString &file);
// The golden file of the current data row in `folder`: its tag, with ", " and each space made
// "_", and ".txt".
QString rowGolden(const QString &folder);

} // namespace support
