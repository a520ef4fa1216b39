/*
 * Writes a patient's details to the database and reads them back through the column set that
 * belongs to each kind of table. The same PatientColumns value drives the insert, the select list
 * and the reading of the row, so the three must agree on names and on which columns exist. Each
 * test works on its own fixture and inserts the patient under the key 9.
 */
#include <core/data/patient.h>
#include <platform/db/query.h>
#include <support/fixture.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// Makes the type known to Qt's meta-type system, so that it can be a column of test data. It has
// to stand outside any namespace.
Q_DECLARE_METATYPE(core::PatientColumns)

class tst_patient : public QObject
{
    Q_OBJECT

private slots:
    void roundTripsThroughEachKindOfTable_data();
    void roundTripsThroughEachKindOfTable();
    void readsBesideAJoinedTableOfTheSameColumnNames();
};

namespace {

core::Patient typedPatient()
{
    core::Patient p;
    p.salutation = u"Mrs."_s;
    p.name = u"ASHA DEVI"_s;
    p.agePeriod = u"Years"_s;
    p.age = u"34"_s;
    p.sex = u"F"_s;
    p.fhName = u"RAM LAL"_s;
    p.phone = u"033 2222"_s;
    p.nationality = u"Indian"_s;
    p.add1 = u"4, LAKE ROAD"_s;
    p.add2 = QString(); // Null: stored as ''
    p.add3 = u"PUNE"_s;
    p.pin = u"411001"_s;
    return p;
}

void insert(const QSqlDatabase &db,
            const QString &table,
            const std::pair<QString, QVariant> &key,
            const core::Patient &patient,
            const core::PatientColumns &columns)
{
    // The key comes first and appendPatient adds the patient's columns to the same list, so that
    // one statement inserts a complete row.
    db::ColumnValues row{key};
    core::appendPatient(row, patient, columns);
    const auto statement = db::insertStatement(table, row);
    db::run(db, statement.sql, statement.values);
}

} // namespace

void tst_patient::roundTripsThroughEachKindOfTable_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<core::PatientColumns>("columns");
    QTest::addColumn<QString>("age");         // as typed
    QTest::addColumn<QString>("ageReadBack"); // as read
    QTest::addColumn<bool>("nationality");
    QTest::addColumn<bool>("pin");

    // The outdoor tables keep the age as text; the consultation desk's has no Nationality
    // column, and the stay keeps a Pin and a numeric age.
    QTest::newRow("outdoor") << u"OutDoor"_s << u"PatientCode"_s << core::outdoorPatientColumns()
                             << u"2.50"_s << u"2.50"_s << true << false;
    QTest::newRow("registration") << u"Registration"_s << u"Code"_s << core::outdoorPatientColumns()
                                  << u"7"_s << u"7"_s << true << false;
    QTest::newRow("consultation") << u"OutDoorC"_s << u"PatientCode"_s
                                  << core::consultationPatientColumns() << u"34"_s << u"34"_s
                                  << false << false;
    // The stay stores the age as a number, so the typed 2.50 comes back as 2.5, while the outdoor
    // table returns the text unchanged. For the same reason an age left empty comes back as 0 in
    // the next row.
    QTest::newRow("stay") << u"Indoor"_s << u"Code"_s << core::indoorPatientColumns() << u"2.50"_s
                          << u"2.5"_s << false << true;
    QTest::newRow("stay, age not typed") << u"Indoor"_s << u"Code"_s << core::indoorPatientColumns()
                                         << QString() << u"0"_s << false << true;
}

void tst_patient::roundTripsThroughEachKindOfTable()
{
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(core::PatientColumns, columns);
    QFETCH(QString, age);
    QFETCH(QString, ageReadBack);
    QFETCH(bool, nationality);
    QFETCH(bool, pin);

    support::Fixture fixture;
    core::Patient typed = typedPatient();
    // The age is the one detail that varies by row, as its stored form depends on the table.
    typed.age = age;
    insert(fixture.db(), table, {key, u"9"_s}, typed, columns);

    // The table and key names are joined into the text because SQL cannot bind identifiers; the
    // key's value is bound.
    auto row = db::run(fixture.db(),
                       u"SELECT "_s + core::patientSelectList(columns) + u" FROM "_s + table
                           + u" WHERE "_s + key + u" = ?"_s,
                       {u"9"_s});
    QVERIFY(row.next());
    const core::Patient read = core::readPatient(row, columns);
    QCOMPARE(read.salutation, typed.salutation);
    QCOMPARE(read.name, typed.name);
    QCOMPARE(read.agePeriod, typed.agePeriod);
    QCOMPARE(read.age, ageReadBack);
    QCOMPARE(read.sex, typed.sex);
    QCOMPARE(read.fhName, typed.fhName);
    QCOMPARE(read.phone, typed.phone);
    QCOMPARE(read.add1, typed.add1);
    QCOMPARE(read.add3, typed.add3);
    // A column the table lacks must read as an empty text. The typed patient has both a
    // nationality and a pin, so a value can only be missing because of the column set.
    QCOMPARE(read.nationality, nationality ? typed.nationality : QString());
    QCOMPARE(read.pin, pin ? typed.pin : QString());
    // A text left unset is stored as '', never Null.
    QCOMPARE(db::scalar(fixture.db(), u"SELECT COUNT(*) FROM "_s + table + u" WHERE Add2 = ''"_s)
                 ->toInt(),
             1);
}

void tst_patient::readsBesideAJoinedTableOfTheSameColumnNames()
{
    support::Fixture fixture;
    const core::PatientColumns columns = core::indoorPatientColumns();
    core::Patient typed = typedPatient();
    insert(fixture.db(), u"Indoor"_s, {u"Code"_s, u"9"_s}, typed, columns);
    // Links the stay to the doctor inserted next, so that the join yields two columns called Name.
    db::run(fixture.db(), u"UPDATE Indoor SET Consultant = 'D1'"_s);
    db::run(fixture.db(), u"INSERT INTO Doctor (Code, Name) VALUES ('D1', 'DR. MEHTA')"_s);

    // The doctor's Name comes first in the row: the patient's is read under its own prefix.
    auto row = db::run(fixture.db(),
                       u"SELECT d.Name, "_s + core::patientSelectList(columns, u"a"_s, u"a"_s)
                           + u" FROM Indoor a LEFT JOIN Doctor d ON d.Code = a.Consultant"_s);
    QVERIFY(row.next());
    // The doctor's name is read by position, as its column has no prefix of its own.
    QCOMPARE(db::text(row, 0), u"DR. MEHTA"_s);
    const core::Patient read = core::readPatient(row, columns, u"a"_s);
    QCOMPARE(read.name, typed.name);
    QCOMPARE(read.fhName, typed.fhName);
    // The age 34 has no trailing zeros, so it survives the numeric column unchanged.
    QCOMPARE(read.age, typed.age);
}

HOSPITAL_TEST(tst_patient)
#include "tst_patient.moc"
