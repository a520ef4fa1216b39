#include <app/frmMdiMain.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/backup.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/search/frmSearchIndoorPatient.h>
#include <views/search/frmSearchPatient.h>
#include <views/search/frmSearchResult.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The patient searches over two financial years, the result's rows opening their own records,
// and the finder of the patients in the wards.
class tst_patient_search : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void findsVisitsThenStaysOfEveryYear();
    void aRowOpensItsOwnRecord();
    void aRowOpensOnlyWithTheRight();
    void enquiryByRelativeAndAddress_data();
    void enquiryByRelativeAndAddress();
    void nothingFoundIsSaid();
    void aFailedSearchIsTold();
    void manyVisitsComeInTheirOrderOnce();
    void aTypedPercentSignMatchesItself();
    void aDialogsSearchesShareItsConnection_data();
    void aDialogsSearchesShareItsConnection();
    void closedWhileItSearches_data();
    void closedWhileItSearches();
    void aDialogOpenThroughARestoreFindsTheRestoredRows();
    void searchedAndOpenedByKeys();
    void resultOpensOnItsFirstRow();
    void finderMovesToTheTypedName();

private:
    QWidget *openResult(const views::SearchDialogRules &rules, const QString &name);
    QPointer<QWidget> openDialog(const views::SearchDialogRules &rules, const QString &name);
    QList<QWidget *> results() const;
    QStringList searchAndClose(QWidget &dialog);
    QWidget *opened(const QString &form) const;

    std::unique_ptr<support::Fixture> m_fixture;
    std::unique_ptr<app::frmMdiMain> m_main;
};

namespace {

void addVisit(const QSqlDatabase &db,
              const QString &code,
              const QString &first,
              const QString &serial,
              const QString &year,
              const QDate &date,
              const QString &name)
{
    const QVariantList parts{
        date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
    db::run(db,
            u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month, Year,"
            u" Salutation, Name, FHName, Age, AgePeriod, Sex, Add1, Add2)"
            u" VALUES (?, ?, ?, ?, ?, ?, ?, 'Mr.', ?, 'HARI', '40', 'Years', 'M', 'PARK ST',"
            u" 'KOLKATA')"_s,
            QVariantList{code, first, serial, year} + parts + QVariantList{name});
    db::run(db,
            u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month,"
            u" Year) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{code, first, serial, year} + parts);
}

void addStay(const QSqlDatabase &db,
             const QString &code,
             const QString &ipdNo,
             const QString &year,
             const QDate &admitted,
             const QString &name,
             const QString &discharged = u""_s)
{
    db::run(db,
            u"INSERT INTO Indoor (Code, IPDNo, Year, RegNo, Salutation, Name, FHName, Age,"
            u" AgePeriod, Sex, Add1, Add2, Add3, Room, DateAdmDate, DateAdmMonth, DateAdmYear,"
            u" DateDiscDate, DateDiscMonth, DateDiscYear) VALUES (?, ?, ?, ?, 'Mrs.', ?, 'MOHAN',"
            u" 30, 'Years', 'F', 'NEW ROAD', 'HOWRAH', 'WB', 'R1', ?, ?, ?, ?, '', '')"_s,
            {code,
             ipdNo,
             year,
             u"9"_s + ipdNo,
             name,
             admitted.toString(u"dd"_s),
             admitted.toString(u"MM"_s),
             admitted.toString(u"yyyy"_s),
             discharged});
}

QStringList rows(QWidget &result, int lastColumn = 7)
{
    const auto *grid = child<FlexGrid>(result, u"msgSearch"_s);
    QStringList texts;
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col <= lastColumn; ++col)
            cells << grid->TextMatrix(row, col);
        texts << cells.join(u'|');
    }
    return texts;
}

QString text(QWidget &window, const QString &box)
{
    return child<QLineEdit>(window, box)->text();
}

} // namespace

void tst_patient_search::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2025"_s;
    globals.gdtmToday = QDate(2025, 5, 5);
    const auto db = m_fixture->db();
    // Serial 1 of last year and serial 1 of this year are other patients.
    addVisit(db, u"24001"_s, u"24001"_s, u"1"_s, u"2024"_s, QDate(2024, 6, 10), u"RAM KUMAR"_s);
    addVisit(db, u"25001"_s, u"25001"_s, u"1"_s, u"2025"_s, QDate(2025, 4, 2), u"SITA"_s);
    addVisit(db, u"25002"_s, u"24001"_s, u"2"_s, u"2025"_s, QDate(2025, 5, 5), u"RAAM K."_s);
    addVisit(db, u"25003"_s, u"25003"_s, u"3"_s, u"2025"_s, QDate(2025, 5, 5), u"GOPAL"_s);
    addStay(db, u"501"_s, u"1"_s, u"2024"_s, QDate(2024, 6, 11), u"RAMESH"_s, u"20"_s);
    addStay(db, u"601"_s, u"1"_s, u"2025"_s, QDate(2025, 4, 3), u"RAMA"_s);
    addStay(db, u"602"_s, u"2"_s, u"2025"_s, QDate(2025, 4, 4), u"JOY"_s);
    db::run(db, u"INSERT INTO Room (Code, Name) VALUES ('R1', 'GENERAL')"_s);
    m_main = std::make_unique<app::frmMdiMain>();
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void tst_patient_search::cleanup()
{
    m_main.reset();
    m_fixture.reset();
}

QWidget *tst_patient_search::opened(const QString &form) const
{
    const auto windows = m_main->findChild<QMdiArea *>()->subWindowList();
    for (QMdiSubWindow *sub : windows) {
        if (sub->widget() && sub->widget()->objectName() == form)
            return sub->widget();
    }
    return nullptr;
}

namespace {

// The search reads off the window's thread: its rows are all in once it has ended.
bool searchEnded(QWidget &dialog)
{
    auto *search = qobject_cast<views::frmSearchPatient *>(&dialog);
    return search && QTest::qWaitFor([search] { return !search->searching(); }, 20000);
}

} // namespace

QPointer<QWidget> tst_patient_search::openDialog(const views::SearchDialogRules &rules,
                                                 const QString &name)
{
    QPointer<QWidget> dialog = m_main->open(QString::fromUtf16(rules.form), {});
    if (!dialog)
        return nullptr;
    child<QLineEdit>(*dialog, u"txtName"_s)->setText(name);
    // Years wide, so that SQLite reads the names first; the enquiry's window is narrower.
    child<QDateEdit>(*dialog, u"dtpFromDate"_s)->setDate(QDate(2020, 1, 1));
    child<QDateEdit>(*dialog, u"dtpToDate"_s)->setDate(QDate(2025, 12, 31));
    return dialog;
}

QList<QWidget *> tst_patient_search::results() const
{
    QList<QWidget *> found;
    const auto windows = m_main->findChild<QMdiArea *>()->subWindowList();
    for (QMdiSubWindow *sub : windows) {
        if (sub->widget() && sub->widget()->objectName() == u"frmSearchResult"_s)
            found << sub->widget();
    }
    return found;
}

// Search pressed in the open dialog: the rows of its one result window, which is then closed.
QStringList tst_patient_search::searchAndClose(QWidget &dialog)
{
    child<QPushButton>(dialog, u"cmdSearch"_s)->click();
    QStringList found;
    if (searchEnded(dialog) && results().size() == 1) {
        found = rows(*results().first());
        delete results().first()->parentWidget();
    }
    return found;
}

QWidget *tst_patient_search::openResult(const views::SearchDialogRules &rules, const QString &name)
{
    QPointer<QWidget> dialog = openDialog(rules, name);
    if (!dialog)
        return nullptr;
    child<QPushButton>(*dialog, u"cmdSearch"_s)->click();
    if (!searchEnded(*dialog))
        return nullptr;
    return opened(u"frmSearchResult"_s);
}

// Visits first, by serial over both years, then the stays numbered on; a stay listed after one
// of the same IPD number shows no name.
void tst_patient_search::findsVisitsThenStaysOfEveryYear()
{
    QWidget *result = openResult(views::generalSearch(), u"ra"_s);
    QVERIFY(result);
    QCOMPARE(rows(*result),
             (QStringList{u"1|1|10/06/2024|||Mr. RAM KUMAR   F/H: HARI|40 Years|PARK ST KOLKATA"_s,
                          u"2|2|05/05/2025|||Mr. RAAM K.   F/H: HARI|40 Years|PARK ST KOLKATA"_s,
                          u"3|91||1|11/06/2024|Mrs. RAMESH   F/H: MOHAN|30 Years|NEW ROAD HOWRAH"_s,
                          u"4|91||1|03/04/2025||30 Years|NEW ROAD HOWRAH"_s}));
    support::keepForDocs(result, u"search-result.png"_s);
}

// Last year's serial 1 opens last year's visit, though serial 1 of this year is another
// patient's; a stay of last year opens that stay in the modal admission window.
void tst_patient_search::aRowOpensItsOwnRecord()
{
    QWidget *result = openResult(views::generalSearch(), u"ra"_s);
    QVERIFY(result);
    auto *grid = child<FlexGrid>(*result, u"msgSearch"_s);
    grid->setCurrentCell(1, 1);
    child<QPushButton>(*result, u"cmdShow"_s)->click();
    QWidget *desk = opened(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    QCOMPARE(text(*desk, u"txtName"_s), u"RAM KUMAR"_s);
    QCOMPARE(text(*desk, u"txtNewSnoYear"_s), u"1"_s);

    // The stay opens in the modal admission window, which is read and closed while it waits.
    QString shown;
    QTimer::singleShot(0, this, [&shown] {
        QWidget *stay = QApplication::activeModalWidget();
        if (!stay)
            return;
        shown = text(*stay, u"txtName"_s) + u'|' + text(*stay, u"txtYear"_s);
        stay->close();
    });
    grid->setCurrentCell(3, 1);
    emit grid->cellDoubleClicked(3, 1);
    QCOMPARE(shown, u"RAMESH|2024"_s);
}

void tst_patient_search::aRowOpensOnlyWithTheRight()
{
    m_fixture->addUser(u"U2"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    m_fixture->grantRights(u"U2"_s, u"T17"_s, {true, true, true, true});
    m_fixture->loginAs(u"U2"_s, u"CLERK"_s);
    QWidget *result = openResult(views::generalSearch(), u"ra"_s);
    QVERIFY(result);
    child<FlexGrid>(*result, u"msgSearch"_s)->setCurrentCell(1, 1);
    child<QPushButton>(*result, u"cmdShow"_s)->click();
    QCOMPARE(m_fixture->messages().beeps, 1);
    QVERIFY(!opened(u"frmOutDoorAll"_s));
}

void tst_patient_search::enquiryByRelativeAndAddress_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("found");
    // A revisit is named by the first visit; only the name restricts the visits.
    const QStringList visits{
        u"1|1|10/06/2024|||Mr. RAM KUMAR   F/H: HARI|40 Years|PARK ST KOLKATA"_s,
        u"2|2|05/05/2025|||Mr. RAM KUMAR   F/H: HARI|40 Years|PARK ST KOLKATA"_s};
    QTest::newRow("name only")
        << 1 << QString() << QString()
        << visits
               + QStringList{
                   u"3|91|20//|1|11/06/2024|Mrs. RAMESH   F/H: MOHAN|30 Years|NEW ROAD HOWRAH"_s,
                   u"4|91|//|1|03/04/2025||30 Years|NEW ROAD HOWRAH"_s};
    QTest::newRow("address across two lines, no blank between")
        << 1 << u"moh"_s << u"roadhow"_s
        << visits
               + QStringList{
                   u"3|91|20//|1|11/06/2024|Mrs. RAMESH   F/H: MOHAN|30 Years|NEW ROAD HOWRAH"_s,
                   u"4|91|//|1|03/04/2025||30 Years|NEW ROAD HOWRAH"_s};
    QTest::newRow("a relative no stay has") << 1 << u"HARI"_s << QString() << visits;
    QTest::newRow("Brisvane: stays alone, with their wards")
        << 12 << QString() << QString()
        << QStringList{
               u"1|91|20//|1|11/06/2024|Mrs. RAMESH   F/H: MOHAN|30 Years|NEW ROAD HOWRAH|GENERAL"_s,
               u"2|91|//|1|03/04/2025||30 Years|NEW ROAD HOWRAH|GENERAL"_s};
}

void tst_patient_search::enquiryByRelativeAndAddress()
{
    QFETCH(int, edition);
    QFETCH(QString, relative);
    QFETCH(QString, address);
    QFETCH(QStringList, found);
    m_fixture->setEdition(edition);
    QPointer<QWidget> dialog = m_main->open(u"frmSearchPatientBrisvane"_s, {});
    QVERIFY(dialog);
    child<QLineEdit>(*dialog, u"txtName"_s)->setText(u"ra"_s);
    QCOMPARE(text(*dialog, u"txtName"_s), u"ra"_s); // typed as it is
    child<QLineEdit>(*dialog, u"txtFHName"_s)->setText(relative);
    child<QLineEdit>(*dialog, u"txtAddress"_s)->setText(address);
    child<QDateEdit>(*dialog, u"dtpFromDate"_s)->setDate(QDate(2024, 1, 1));
    child<QDateEdit>(*dialog, u"dtpToDate"_s)->setDate(QDate(2025, 12, 31));
    child<QPushButton>(*dialog, u"cmdSearch"_s)->click();
    QVERIFY(searchEnded(*dialog));
    QWidget *result = opened(u"frmSearchResult"_s);
    QVERIFY(result);
    QCOMPARE(rows(*result, edition == 12 ? 8 : 7), found);
    QCOMPARE(child<QPushButton>(*result, u"cmdShow"_s)->isVisibleTo(result), edition != 12);
}

void tst_patient_search::nothingFoundIsSaid()
{
    QVERIFY(!openResult(views::generalSearch(), u"NOBODY"_s));
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Nothing To Show"_s});
}

// The stays cannot be read: the visits found before stay shown, and the failure is told under
// the search's name, once.
void tst_patient_search::aFailedSearchIsTold()
{
    db::run(m_fixture->db(), u"DROP TABLE Room"_s);
    QWidget *result = openResult(views::generalSearch(), u"ra"_s);
    QVERIFY(result);
    QCOMPARE(rows(*result).size(), 2);
    QCOMPARE(m_fixture->messages().texts().size(), 1);
    QVERIFY(m_fixture->messages().texts().first().contains(u"in module:SearchOutDoor"_s));
}

// More visits than the first ones shown at once over years: every one of them, once, in the
// order of their serial's number, then date, each serial in two or three years.
void tst_patient_search::manyVisitsComeInTheirOrderOnce()
{
    QStringList expected;
    for (int serial = 101; serial <= 170; ++serial) { // past the serials the years hold
        // Three years hold the first serials, so that the visits shown first end within the
        // visits of one serial (101 of them to 134); the later years saved first.
        QStringList ofSerial;
        for (const int year : {2025, 2024, 2023}) {
            if (year == 2023 && serial > 134)
                continue;
            const QString code = u"V%1-%2"_s.arg(year).arg(serial);
            const QDate date(year, 5, serial % 28 + 1);
            addVisit(m_fixture->db(),
                     code,
                     code,
                     QString::number(serial),
                     QString::number(year),
                     date,
                     u"SOMNATH %1"_s.arg(serial));
            ofSerial.prepend(QString::number(serial) + u'|' + date.toString(u"dd/MM/yyyy"_s));
        }
        expected += ofSerial; // shown by date
    }
    QWidget *result = openResult(views::generalSearch(), u"somnath"_s);
    QVERIFY(result);
    QStringList shown;
    for (const QString &row : rows(*result, 2))
        shown << row.section(u'|', 1);
    QCOMPARE(shown, expected);
}

void tst_patient_search::aTypedPercentSignMatchesItself()
{
    addVisit(
        m_fixture->db(), u"25004"_s, u"25004"_s, u"4"_s, u"2025"_s, QDate(2025, 5, 5), u"RA%M"_s);
    QWidget *result = openResult(views::generalSearch(), u"%"_s);
    QVERIFY(result);
    QCOMPARE(rows(*result),
             QStringList{u"1|4|05/05/2025|||Mr. RA%M   F/H: HARI|40 Years|PARK ST KOLKATA"_s});
}

// Keys only: the name, Alt+S searches, Down takes the first row, Alt+S shows it in the desk.
namespace {

// The connections open off the window's thread.
int backgroundConnections()
{
    const QStringList names = QSqlDatabase::connectionNames();
    return int(std::count_if(names.cbegin(), names.cend(), [](const QString &name) {
        return name.startsWith(u"background-"_s);
    }));
}

} // namespace

void tst_patient_search::aDialogsSearchesShareItsConnection_data()
{
    QTest::addColumn<bool>("enquiry");
    QTest::newRow("search") << false;
    QTest::newRow("enquiry") << true;
}

// The dialog opens its connection as it opens; each of its searches reads on it and finds what a
// dialog of its own finds; it closes with the dialog.
void tst_patient_search::aDialogsSearchesShareItsConnection()
{
    QFETCH(bool, enquiry);
    const views::SearchDialogRules &rules =
        enquiry ? views::enquirySearch() : views::generalSearch();
    QPointer<QWidget> dialog = openDialog(rules, u"ra"_s);
    QVERIFY(dialog);
    QTRY_COMPARE(backgroundConnections(), 1);
    const QStringList first = searchAndClose(*dialog);
    QVERIFY(!first.isEmpty());
    QCOMPARE(searchAndClose(*dialog), first);
    QCOMPARE(backgroundConnections(), 1);
    child<QPushButton>(*dialog, u"cmdCancel"_s)->click();
    QTRY_VERIFY(!dialog);
    QTRY_COMPARE(backgroundConnections(), 0);
    QPointer<QWidget> another = openDialog(rules, u"ra"_s);
    QVERIFY(another);
    QCOMPARE(searchAndClose(*another), first);
    QVERIFY(m_fixture->messages().texts().isEmpty());
}

void tst_patient_search::closedWhileItSearches_data()
{
    QTest::addColumn<int>("searches");
    QTest::newRow("one search") << 1;
    QTest::newRow("a second while the first reads") << 2;
}

// The dialog closed as soon as Search is pressed, its connection maybe not open yet: each search
// still fills its own window, and then no connection of the dialog's is left.
void tst_patient_search::closedWhileItSearches()
{
    QFETCH(int, searches);
    QWidget *alone = openResult(views::generalSearch(), u"ra"_s);
    QVERIFY(alone);
    const QStringList expected = rows(*alone);
    delete alone->parentWidget();
    child<QPushButton>(*opened(u"frmSearchPatient"_s), u"cmdCancel"_s)->click();
    QTRY_COMPARE(backgroundConnections(), 0);
    QPointer<QWidget> dialog = openDialog(views::generalSearch(), u"ra"_s);
    QVERIFY(dialog);
    for (int search = 0; search < searches; ++search)
        child<QPushButton>(*dialog, u"cmdSearch"_s)->click();
    child<QPushButton>(*dialog, u"cmdCancel"_s)->click();
    QTRY_VERIFY(!dialog);
    QTRY_COMPARE(backgroundConnections(), 0);
    QTRY_COMPARE(results().size(), searches);
    for (QWidget *result : results())
        QTRY_COMPARE(rows(*result), expected);
    QVERIFY(m_fixture->messages().texts().isEmpty());
}

// A dialog kept open while the database is restored: its connection, open all along, finds the
// restored rows at its next search, not those it read before.
void tst_patient_search::aDialogOpenThroughARestoreFindsTheRestoredRows()
{
    const QSqlDatabase db = m_fixture->db();
    const QString path = QDir(m_fixture->folder()).filePath(u"before.db"_s);
    db::writeBackup(db, path);
    QPointer<QWidget> dialog = openDialog(views::generalSearch(), u"ra"_s);
    QVERIFY(dialog);
    const QStringList before = searchAndClose(*dialog);
    QCOMPARE(before.size(), 4);
    db::run(db, u"DELETE FROM OutDoorProc WHERE PatientCode = '25002'"_s);
    db::run(db, u"DELETE FROM Indoor WHERE Code = '601'"_s);
    QCOMPARE(searchAndClose(*dialog).size(), 2);
    QCOMPARE(db::restoreBackup(db, path), db::Restored::Done);
    QVERIFY(dialog);
    QCOMPARE(searchAndClose(*dialog), before);
    QVERIFY(m_fixture->messages().texts().isEmpty());
}

void tst_patient_search::searchedAndOpenedByKeys()
{
    QPointer<QWidget> dialog = m_main->open(u"frmSearchPatient"_s, {});
    QVERIFY(dialog);
    support::KeyFlow search;
    search
        .check(u"the name box first"_s, [] { return support::KeyFlow::focused() == u"txtName"_s; })
        .type(u"raam"_s)
        .check(u"typed in capitals"_s, [&] { return text(*dialog, u"txtName"_s) == u"RAAM"_s; })
        .press(u"Alt+S"_s);
    QVERIFY2(search.run(), qPrintable(search.failure()));
    QVERIFY(searchEnded(*dialog)); // the result window opens with its first rows
    support::KeyFlow open;
    open.check(u"the result's grid"_s, [] { return support::KeyFlow::focused() == u"msgSearch"_s; })
        .press(u"Down"_s, u"msgSearch"_s)
        .press(u"Alt+S"_s);
    QVERIFY2(open.run(), qPrintable(open.failure()));
    QWidget *desk = opened(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    QCOMPARE(text(*desk, u"txtName"_s), u"RAAM K."_s);
}

// The result opens with its first row current, its grid in the Tab order: Show takes that row at
// once, and the arrows move among the rows, never onto the fixed column of their numbers.
void tst_patient_search::resultOpensOnItsFirstRow()
{
    QPointer<QWidget> dialog = openDialog(views::generalSearch(), QString());
    QVERIFY(dialog);
    child<QLineEdit>(*dialog, u"txtName"_s)->setFocus();
    support::KeyFlow search;
    search.type(u"ra"_s).press(u"Alt+S"_s);
    QVERIFY2(search.run(), qPrintable(search.failure()));
    QVERIFY(searchEnded(*dialog));
    QWidget *result = opened(u"frmSearchResult"_s);
    QVERIFY(result);
    auto *grid = child<FlexGrid>(*result, u"msgSearch"_s);
    QVERIFY(grid->Rows() > 3);
    const auto at = [grid](int row) {
        return [=] { return grid->Row() == row && grid->Col() >= grid->FixedCols(); };
    };
    const QString first = grid->TextMatrix(1, 5);
    support::KeyFlow open;
    open.check(u"the first row current"_s, at(1))
        .press(u"Tab"_s, u"cmdShow"_s)
        .press(u"Tab"_s, u"cmdClose"_s)
        .press(u"Tab"_s, u"msgSearch"_s)
        .check(u"the grid in the Tab order, on its row"_s, at(1))
        .press(u"Down"_s, u"msgSearch"_s)
        .check(u"the next row"_s, at(2))
        .press(u"Up"_s, u"msgSearch"_s)
        .check(u"back on the first row"_s, at(1))
        .press(u"Alt+S"_s);
    QVERIFY2(open.run(), qPrintable(open.failure()));
    QWidget *desk = opened(u"frmOutDoorAll"_s);
    QVERIFY(desk);
    QVERIFY2(first.contains(text(*desk, u"txtName"_s)), qPrintable(first));
}

// Typing moves the list to the first name beginning so, in any letter case; Esc hides the
// window, which keeps its list; a discharged patient is not listed.
void tst_patient_search::finderMovesToTheTypedName()
{
    addStay(m_fixture->db(), u"603"_s, u"3"_s, u"2025"_s, QDate(2025, 5, 1), u"BINA"_s);
    addStay(m_fixture->db(), u"604"_s, u"4"_s, u"2025"_s, QDate(2025, 5, 2), u"RAJU"_s);
    QPointer<QWidget> finder = m_main->open(u"frmSearchIndoorPatient"_s, {});
    QVERIFY(finder);
    const auto *list = child<FlexGrid>(*finder, u"msgPatient"_s);
    QCOMPARE(list->Rows(), 4);
    QCOMPARE(list->TextMatrix(1, 1), u"JOY"_s);
    QCOMPARE(list->TextMatrix(1, 3), u"GENERAL"_s);
    QCOMPARE(list->TextMatrix(1, 4), u"NEW ROADHOWRAHWB"_s);
    support::KeyFlow flow;
    flow.check(u"the find box first"_s,
               [] { return support::KeyFlow::focused() == u"txtPatientName"_s; })
        .type(u"ra"_s)
        .check(u"on RAJU"_s,
               [&] { return list->Row() == 2 && list->TextMatrix(2, 1) == u"RAJU"_s; })
        .press(u"Escape"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(finder);
    QVERIFY(!finder->isVisibleTo(m_main.get()));
}

HOSPITAL_TEST(tst_patient_search)
#include "tst_patient_search.moc"
