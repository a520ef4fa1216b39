/*
 * Seeds the database with fixed rows, reads stored rows and grid lines back as text joined by '|',
 * and answers the dialogs a bill window opens. The seeds build on each other: hospital gives the
 * patient, bed and first codes, and chargeMasters and storeBill add rows that refer to them. Some
 * helpers take a database handle, while storeBill and rows use the current connection, so a
 * fixture has to exist before they are called. The text forms share one column order, which lets
 * totalOf work on what gridLines returns.
 */
#include "bills.h"

#include <core/session/globals.h>
#include <core/text/money.h>
#include <kit/lines/charge_grid.h>
#include <kit/pick/frmBillOther.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlRecord>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

namespace bills {

std::unique_ptr<support::Fixture> billFixture()
{
    auto fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    fixture->grantRights(u"0000000000"_s, u"T05"_s, {true, true, true, false});
    hospital(fixture->db());
    return fixture;
}

void hospital(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 10), QTime(9, 0)), u"ASHA"_s);
    // The admit call above is not given this name, so it is written to the stay afterwards.
    db::run(db, u"UPDATE Indoor SET FHName = 'RAM' WHERE Code = '7'"_s);
    db::run(db,
            u"INSERT INTO HProc (Code, Name, Fees, FixedRate) VALUES ('P1', 'DRESSING', 50, 0),"
            u" ('P2', 'INJECTION', 20, 0)"_s);
    db::run(db,
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('D1', 'CITY LAB', 'CL')"_s);
    // X-RAY has no price yet; chargeMasters adds one for each laboratory.
    db::run(db, u"INSERT INTO Investigation (Code, Name) VALUES ('I1', 'X-RAY')"_s);
}

// No patient code is set, so the window has only the bed to find the patient by.
core::OpenFor fromBed(const QString &bed)
{
    core::OpenFor openFor;
    openFor.direct = true;
    openFor.bedCode = bed;
    return openFor;
}

// Run it after hospital, whose D1 and I1 the charges below refer to; the codes added here
// therefore start at D2 and I2.
void chargeMasters(const QSqlDatabase &db)
{
    db::run(db,
            u"INSERT INTO Equipment (Code, Name, Amount) VALUES ('E1', 'OXYGEN', 100),"
            u" ('E2', 'MONITOR', 250)"_s);
    db::run(db,
            u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES ('D2', 'APEX LAB', 'AL')"_s);
    db::run(db, u"INSERT INTO Investigation (Code, Name) VALUES ('I2', 'BLOOD SUGAR')"_s);
    // There is no row for D2 with I2, which leaves one pair of laboratory and investigation
    // without a price.
    db::run(db,
            u"INSERT INTO InvestigationCharges (DiagCode, InvCode, Amount) VALUES"
            u" ('D1', 'I1', 150), ('D2', 'I1', 120), ('D1', 'I2', 40)"_s);
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Fees, Consultant) VALUES ('3', 'DR RAO', 150, 1),"
            u" ('4', 'DR SEN', 12.5, 0)"_s);
}

// The year goes into the Year and FYear columns only; the bill date stays 12/06/2026 whatever year
// is passed. The same number can thus be stored under two years and told apart by them.
void storeBill(const QString &number, const QString &year)
{
    const auto db = db::connection();
    // The totals agree with the lines below: 1000 + 40 + 300 + 160 = 1500, less the discount of
    // 100 gives 1400. Change a line and these must change too.
    db::run(db,
            u"INSERT INTO IndoorBill (PatientCode, BillNo, BillDateDay, BillDateMonth,"
            u" BillDateYear, DiscountAmount, TotalAmount, GrandTotalAmount, UserName, UserCode,"
            u" Year) VALUES ('7', ?, '12', '06', '2026', 100, 1500, 1400, 'MEENA', '5', ?)"_s,
            {number, year});
    const QString line = u"INSERT INTO IndoorBillDetail (BillNo, SlNo, DiagCode, InvCode, Qty,"
                         u" Rate, Amount, TypeCode, Description, UserName, UserCode, Year)"
                         u" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'MEENA', '5', ?)"_s;
    db::run(db, line, {number, 1, u""_s, u""_s, 1, 1000, 1000, 2, u"APPENDIX"_s, year});
    // Name and rate differ on purpose from the master's DRESSING at 50, so a test can tell the
    // stored line from one filled in again from the master.
    db::run(db, line, {number, 2, u""_s, u"P1"_s, 1, 40, 40, 1, u"OLD NAME"_s, year});
    // Serial 3 is skipped, so the stored serials are 1, 2, 4 and 5 and cannot be taken for a plain
    // count of lines.
    db::run(db, line, {number, 4, u"D1"_s, u"I1"_s, 2, 150, 300, 4, u"X-RAY"_s, year});
    db::run(db, line, {number, 5, u""_s, u""_s, 1, 160, 160, 6, u"DIET"_s, year});
    // The shares of 700 and 300 add up to the 1000 of the operative line. Doctors 3 and 4 have
    // master rows only after chargeMasters.
    db::run(db,
            u"INSERT INTO OperationDistribution (BillNo, PatientCode, OperationAmount,"
            u" AssistantDoctor, MainDoctor, Amount, SlNo, DoctorCode, FYear) VALUES"
            u" (?, '7', 1000, 0, 1, 700, 1, '3', ?), (?, '7', 1000, 1, 0, 300, 2, '4', ?)"_s,
            {number, year, number, year});
}

// A NULL cell becomes an empty string and so looks the same as empty text. A query that finds
// nothing gives an empty list.
QStringList rows(const QString &sql, const QVariantList &values)
{
    QStringList found;
    auto query = db::run(db::connection(), sql, values);
    while (query.next()) {
        QStringList cells;
        for (int column = 0; column < query.record().count(); ++column)
            cells << query.value(column).toString();
        found << cells.join(u'|');
    }
    return found;
}

QStringList storedLines(const QString &billNo, const QString &year)
{
    return rows(u"SELECT SlNo, DiagCode, InvCode, Qty, Rate, Amount, TypeCode, Description,"
                u" UserName, Year FROM IndoorBillDetail WHERE BillNo = ? AND Year = ?"
                u" ORDER BY SlNo"_s,
                {billNo, year});
}

QStringList gridLines(QWidget &form)
{
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    QStringList lines;
    // Blank rows are kept, as seven empty cells, so a position in the result is the grid's row
    // number.
    for (int row = 0; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < 7; ++col)
            cells << grid->TextMatrix(row, col);
        lines << cells.join(u'|');
    }
    return lines;
}

// The amount is parsed from its text and is not worked out from rate and quantity, so a caller
// must pass figures that agree, or differ deliberately.
kit::ChargeGrid::Line shownLine(const QString &name,
                                const QString &code,
                                int kind,
                                const QString &rate,
                                const QString &qty,
                                const QString &amount,
                                const QString &centre)
{
    kit::ChargeGrid::Line line(name, core::Money::leadingAmount(amount), code, kind, centre);
    line.rate = rate;
    line.qty = qty;
    return line;
}

kit::ChargeGrid *startingLines(QWidget &form, const kit::ChargeGrid::Line &first)
{
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    grid->appendLine(first, 1);
    // This extra row is the blank one between the two lines, which is why DIET is appended with 3
    // and not 2.
    grid->setRows(grid->Rows() + 1);
    grid->appendLine(shownLine(u"DIET"_s, {}, 6, u"160"_s, u"1"_s, u"160"_s), 3);
    return grid;
}

QString totalOf(const QStringList &lines)
{
    core::Money total;
    // Field 6 is the amount, the last of the seven cells. A '|' inside a description would shift
    // it.
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    return total.toString();
}

QString text(QWidget &form, const QString &name)
{
    return child<QLineEdit>(form, name)->text();
}

// A disabled button ignores the click without an error, so check the effect and not just the call.
void click(QWidget &form, const QString &name)
{
    child<QPushButton>(form, name)->click();
}

void tickAndClose(QDialog *dialog, const QStringList &tick, const QStringList &untick, bool ok)
{
    auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
    // Ticks are applied before unticks, so a name in both lists ends up unticked. A name the list
    // does not hold is passed over silently.
    for (const auto &[names, ticked] : {std::pair{tick, true}, std::pair{untick, false}}) {
        for (const QString &name : names) {
            for (auto *item : list->findItems(name, Qt::MatchExactly))
                item->setSelected(ticked);
        }
    }
    dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
}

// The lists are captured by value because the handler may run after this function has returned.
void whenPicking(const QStringList &tick, const QStringList &untick, bool ok)
{
    support::whenDialogShows(u"frmBillProcedure"_s,
                             [=](QDialog *dialog) { tickAndClose(dialog, tick, untick, ok); });
}

// The handler copies the typed lines but only the pointers to caption and shown, so those two
// objects must live until the dialog has been answered.
void whenEditing(const QStringList &typed,
                 bool ok,
                 QString *caption,
                 QStringList *shown,
                 const QString &editorName)
{
    support::whenDialogShows(editorName, [=](QDialog *dialog) {
        auto *editor = qobject_cast<kit::frmBillOther *>(dialog);
        if (caption)
            *caption = editor->windowTitle();
        // The editor's own lines are read before the grid is overwritten below.
        if (shown) {
            shown->clear();
            for (const kit::TypedLine &line : editor->typedLines())
                *shown << line.description + u'|' + line.amount;
        }
        ui::FlexGrid *grid = editor->lineGrid();
        // Row 0 is left alone and at least one line row is kept. Two typed lines give 3 rows; none
        // gives 2, and the loop then blanks row 1.
        grid->setRows(std::max(2, int(typed.size()) + 1));
        for (int row = 1; row < grid->Rows(); ++row) {
            const QString line = row <= typed.size() ? typed.at(row - 1) : QString();
            grid->setTextMatrix(row, 0, line.section(u'|', 0, 0));
            grid->setTextMatrix(row, 1, line.section(u'|', 1, 1));
        }
        // The box open over the first description holds what the cell now holds.
        child<QLineEdit>(*editor, u"txtDescription"_s)->setText(grid->TextMatrix(1, 0));
        child<QPushButton>(*editor, ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
}

} // namespace bills
