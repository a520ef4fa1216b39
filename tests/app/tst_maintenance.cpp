/*
 * Runs the database repair tools against a throwaway database: filling blank columns, moving or
 * removing the rows of one year, and refilling the medicine lists from a second database. Each
 * test builds a support::Fixture first, plants rows by SQL, runs a tool and then counts rows and
 * reads the recorded messages. The year tools come in two forms: the capitalised ones take a
 * connection, and RemoveDataOfFYear lets db::Error escape, while the lower-case ones take none,
 * return a bool and put a failure in a message.
 */
#include <app/frmMdiMain.h>
#include <app/maintenance/maintenance.h>
#include <app/maintenance/maintenance_store.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <core/data/document_key.h>
#include <kit/document/loaded_version.h>
#include <platform/settings/home.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/versions.h>

#include <QDir>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// The serial doubles as the patient code, and TimeHr is left NULL so that CheckForNull has one
// blank to fill in each visit planted here.
void addVisit(const QSqlDatabase &db, const QString &serial, const QString &year)
{
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, PatientCode, fYear, TimeHr) VALUES (?, ?, ?, NULL)"_s,
            {serial, serial, year});
}

void addStay(const QSqlDatabase &db, const QString &code, const QString &year)
{
    db::run(db, u"INSERT INTO Indoor (Code, IPDNo, Year) VALUES (?, ?, ?)"_s, {code, code, year});
}

// A medicine-stock database of the stock program, as a file of its own.
QString makeStockDatabase(const QString &folder)
{
    const QString path = QDir(folder).filePath(u"stock.db"_s);
    {
        // The handle lives in a block of its own because removeDatabase must run after the last
        // QSqlDatabase copy is gone; otherwise Qt warns that the connection is still in use.
        auto stock = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"stockSetup"_s);
        stock.setDatabaseName(path);
        stock.open();
        db::run(stock,
                u"CREATE TABLE MStock (Code TEXT, Name TEXT, Code_External TEXT, Tag INTEGER)"_s);
        db::run(
            stock,
            u"CREATE TABLE MMeasurementUnit (Code TEXT, Name TEXT, ShortName TEXT, Tag INTEGER)"_s);
        const QString medicine = u"INSERT INTO MStock VALUES (?, ?, ?, ?)"_s;
        db::run(stock, medicine, {u"1"_s, u"Crocin 500"_s, u"CR5"_s, 0});
        // The apostrophe would break a copy that pasted names into its SQL text, and the tag of 1
        // differs from the other rows, so a tag that is not carried over shows.
        db::run(stock, medicine, {u"2"_s, u"Doctor's Syrup"_s, u"DS"_s, 1});
        db::run(stock,
                u"INSERT INTO MMeasurementUnit VALUES (?, ?, ?, ?)"_s,
                {u"1"_s, u"Tablet"_s, u"Tab"_s, 0});
    }
    QSqlDatabase::removeDatabase(u"stockSetup"_s);
    return path;
}

} // namespace

class tst_maintenance : public QObject
{
    Q_OBJECT

private slots:
    void correctNullFillsTheDefaults();
    void yearRepairsWorkOnTheYearTables();
    void yearRemovalIsAllOrNothing();
    void yearRepairsNeedTheRestoreRight();
    void windowOpenAcrossARepairSavesNothingOverIt_data();
    void windowOpenAcrossARepairSavesNothingOverIt();
    void stockRefillsTheMedicineLists();
    void stockWithoutConfigurationSaysSo();
};

void tst_maintenance::correctNullFillsTheDefaults()
{
    support::Fixture fixture;
    addVisit(fixture.db(), u"1"_s, u"2026"_s);
    // NursingRate already holds 40, so the check below shows that only the blank RoomRate becomes
    // 0.
    db::run(fixture.db(),
            u"INSERT INTO RoomCharges (PatientCode, SlNo, RoomRate, NursingRate) VALUES"
            u" ('7', 1, NULL, 40)"_s);
    app::frmMdiMain window;
    window.run(u"mnuFileCorrectNull"_s);

    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(fixture.count(u"OutDoor"_s, u"TimeHr IS NULL"_s), 0);
    QCOMPARE(fixture.count(u"OutDoor"_s, u"TimeHr = 0"_s), 1);
    QCOMPARE(fixture.count(u"RoomCharges"_s, u"RoomRate = 0 AND NursingRate = 40"_s), 1);
    QCOMPARE(app::CheckForNull(fixture.db()), 0); // nothing left to change
}

void tst_maintenance::yearRepairsWorkOnTheYearTables()
{
    support::Fixture fixture;
    addVisit(fixture.db(), u"1"_s, u"2010"_s);
    // The visit of 2011 is the control: neither the correction nor the removal may touch it.
    addVisit(fixture.db(), u"2"_s, u"2011"_s);
    addStay(fixture.db(), u"1"_s, u"2010"_s);
    db::run(fixture.db(),
            u"INSERT INTO MedicinePending (PatientCode, FYear) VALUES ('1', '2010')"_s);

    QVERIFY(app::correctFYear(u"2010"_s, u"2009"_s));
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2009'"_s), 1);
    QCOMPARE(fixture.count(u"Indoor"_s, u"Year = '2009'"_s), 1);
    QCOMPARE(fixture.count(u"MedicinePending"_s, u"FYear = '2009'"_s), 1);

    // The rows of 2010 now stand under 2009, so this removal takes visit 1, the stay and the
    // pending medicine, and leaves one visit.
    QVERIFY(app::removeDataOfFYear(u"2009"_s));
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2011'"_s), 1);
    QCOMPARE(fixture.count(u"Indoor"_s), 0);
    QCOMPARE(fixture.count(u"MedicinePending"_s), 0);
    QVERIFY(app::removeDataOfFYear(u"1999"_s)); // a year without rows: nothing, no message
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_maintenance::yearRemovalIsAllOrNothing()
{
    support::Fixture fixture;
    addVisit(fixture.db(), u"1"_s, u"2010"_s);
    addStay(fixture.db(), u"1"_s, u"2010"_s);
    db::run(fixture.db(), u"DROP TABLE MedicinePending"_s); // the last table cannot be reached
    // The deletes from the tables still present must be rolled back when the last one throws,
    // which the two counts of 1 confirm.
    QVERIFY_THROWS_EXCEPTION(db::Error, app::RemoveDataOfFYear(fixture.db(), u"2010"_s));
    QCOMPARE(fixture.count(u"OutDoor"_s), 1);
    QCOMPARE(fixture.count(u"Indoor"_s), 1);
    QVERIFY(!app::removeDataOfFYear(u"2010"_s));
    QVERIFY(fixture.messages().lastText().contains(u"in module:RemoveDataOfFYear"_s));
}

void tst_maintenance::yearRepairsNeedTheRestoreRight()
{
    support::Fixture fixture;
    addVisit(fixture.db(), u"1"_s, u"2010"_s);
    fixture.addUser(u"5"_s, u"CLERK"_s, u"CLERK"_s, u"Clerk123"_s);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    // Even all four rights on F3 do not open these tools. Each refused call leaves one message,
    // two in all.
    fixture.grantRights(u"5"_s, u"F3"_s, core::FacilityRights{true, true, true, true});
    QVERIFY(!app::removeDataOfFYear(u"2010"_s));
    QVERIFY(!app::correctFYear(u"2010"_s, u"2009"_s));
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2010'"_s), 1);
    QCOMPARE(fixture.messages().shown.size(), 2);
}

void tst_maintenance::windowOpenAcrossARepairSavesNothingOverIt_data()
{
    QTest::addColumn<int>("tool");     // blanks filled, a year corrected, a year removed
    QTest::addColumn<bool>("refused"); // the save of a window that read the visit before
    QTest::newRow("blanks filled") << 0 << true;
    QTest::newRow("no blank to fill") << 1 << false;
    QTest::newRow("year corrected") << 2 << true;
    QTest::newRow("year removed") << 3 << true;
}

// A tool that changes the documents by the table changes them at every window: a window that
// showed a visit before it saves nothing over it (a visit of the wrong year written again, a
// removed one brought back); one that reads the visit after it saves as ever.
void tst_maintenance::windowOpenAcrossARepairSavesNothingOverIt()
{
    QFETCH(int, tool);
    QFETCH(bool, refused);
    support::Fixture fixture;
    const auto db = fixture.db();
    addVisit(db, u"1"_s, u"2010"_s);
    // Filling the blank before the window reads the visit leaves the later CheckForNull with no
    // row to change, so the save is not refused.
    if (tool == 1)
        app::CheckForNull(db);
    const QString table = u"OutDoor"_s;
    const core::DocumentKey key{u"1"_s, u"1"_s, u"2010"_s};
    const QString refusal = core::documentChangedText(u"visit"_s);
    // The year is left out of the condition, so the update would still match the visit after its
    // year became 2009; only the version check can stop it.
    const QString save = u"UPDATE OutDoor SET Name = 'ASHA' WHERE SnoYear = '1'"_s;
    kit::LoadedVersion before;
    support::readDocument(before, db, table, key);
    switch (tool) {
    case 0:
    case 1:
        app::CheckForNull(db);
        break;
    case 2:
        app::CorrectFYear(db, u"2010"_s, u"2009"_s);
        break;
    default:
        app::RemoveDataOfFYear(db, u"2010"_s);
    }
    QCOMPARE(support::refusalOfWriteOver(before, db, table, refusal, save),
             refused ? refusal : QString());
    // For a corrected or removed year no row stands under the key of 2010 any more, and a window
    // that reads this state is still not refused.
    kit::LoadedVersion after;
    support::readDocument(after, db, table, key);
    QCOMPARE(support::refusalOfWriteOver(after, db, table, refusal, save), QString());
}

void tst_maintenance::stockRefillsTheMedicineLists()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Medicine (Code, Name) VALUES ('9', 'OLD')"_s);
    db::run(fixture.db(),
            u"INSERT INTO MedicineQtyMeasurements (Code, Name) VALUES ('9', 'OLD')"_s);
    makeStockDatabase(fixture.folder());
    QSettings ini(settings::iniPath(), QSettings::IniFormat);
    ini.setValue(u"MedicineStock/backend"_s, u"sqlite"_s);
    ini.setValue(u"MedicineStock/path"_s, u"stock.db"_s);
    // Writes the values to the file now rather than when the settings object next syncs by itself.
    ini.sync();

    QVERIFY(app::updateFromStock());
    QVERIFY(fixture.messages().shown.isEmpty());
    // Two medicines come from the stock file; 3 would mean that the old row with code 9 had
    // survived the refill.
    QCOMPARE(fixture.count(u"Medicine"_s), 2);
    QCOMPARE(fixture.count(u"Medicine"_s,
                           u"Name = ? AND ShortName = 'DS' AND Tag = 1"_s,
                           {u"Doctor's Syrup"_s}),
             1);
    QCOMPARE(fixture.count(u"MedicineQtyMeasurements"_s), 1);
    QCOMPARE(fixture.count(u"MedicineQtyMeasurements"_s, u"ShortName = 'Tab'"_s), 1);
    QVERIFY(!QSqlDatabase::contains(u"MedicineStock"_s)); // the second connection is closed

    // A stock database that cannot be read leaves the lists as they are.
    ini.setValue(u"MedicineStock/path"_s, u"missing.db"_s);
    ini.sync();
    QVERIFY(!app::updateFromStock());
    QVERIFY(fixture.messages().lastText().contains(u"in module:UpdateFromStock"_s));
    // The count is still 2, so the lists are not left emptied when the stock tables cannot be
    // read.
    QCOMPARE(fixture.count(u"Medicine"_s), 2);
}

void tst_maintenance::stockWithoutConfigurationSaysSo()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Medicine (Code, Name) VALUES ('9', 'KEPT')"_s);
    QVERIFY(!app::updateFromStock());
    QVERIFY(fixture.messages().lastText().contains(u"[MedicineStock]"_s));
    QCOMPARE(fixture.count(u"Medicine"_s), 1);
}

// The .moc file has to be included below because the class with Q_OBJECT is declared in this
// source file and not in a header.
HOSPITAL_TEST(tst_maintenance)
#include "tst_maintenance.moc"
