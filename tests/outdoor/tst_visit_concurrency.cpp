#include "visit_samples.h"

#include <outdoor/charge_store.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QProcess>
#include <QSet>
#include <QTest>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// Several workstations saving visits at the same moment: every visit is stored whole, under
// numbers nobody else has, and a save that dies half-way leaves nothing behind.
class tst_visit_concurrency : public QObject
{
    Q_OBJECT

private slots:
    void workstationsOnThreads(); // at the outdoor desk and the lab's cash desk
    void workstationsAsSeparatePrograms();
    void desksOfOneTableSetOnThreads_data();
    void desksOfOneTableSetOnThreads();
    void doctorsAddedOnThreads();
    void allYearsDesksOnThreads_data();
    void allYearsDesksOnThreads();
};

namespace {

constexpr auto visitsPerClerk = 40;

// Every visit a clerk reported is stored, nothing else is, and the stored rows are sound.
void checkStored(const support::Fixture &fixture, const QList<samples::SavedVisit> &saved)
{
    const auto conn = fixture.db();
    QStringList found =
        samples::faults(conn, outdoor::plainTables()) + samples::faults(conn, outdoor::labTables());
    QCOMPARE(found, QStringList());

    for (const bool lab : {false, true}) {
        const auto tables = lab ? outdoor::labTables() : outdoor::plainTables();
        QSet<QString> reported;
        for (const auto &visit : saved) {
            if (visit.lab == lab)
                reported.insert(visit.patientCode + u'/' + visit.snoYear);
        }
        QSet<QString> stored;
        auto rows = db::run(conn, u"SELECT PatientCode, SnoYear FROM "_s + tables.visit);
        while (rows.next())
            stored.insert(db::text(rows, 0) + u'/' + db::text(rows, 1));
        QCOMPARE(stored, reported);
        // no number was drawn and then lost
        const auto highest = db::scalar(conn, u"SELECT MAX(VAL(SnoYear)) FROM "_s + tables.visit);
        QCOMPARE(highest->toInt(), int(reported.size()));
    }
    qsizetype registered = 0;
    for (const auto &visit : saved)
        registered += visit.registrationNo.isEmpty() ? 0 : 1;
    QCOMPARE(fixture.count(u"Registration"_s), int(registered));
}

} // namespace

void tst_visit_concurrency::workstationsOnThreads()
{
    support::Fixture fixture;
    // Workstations on threads of their own, each with its own connection and clerk.
    std::array<QList<samples::SavedVisit>, 4> clerkSaved;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 1; i <= 4; ++i) {
        const QString code = u"T%1"_s.arg(i);
        samples::addUser(fixture.db(), code);
        auto &saved = clerkSaved[i - 1];
        workstations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), code, [code, &saved, i](const QSqlDatabase &conn) {
                // Two of them at the lab's cash desk, saving into the same tables.
                saved = samples::runClerk(
                    conn, {code, u"CLERK "_s + code, u"2026"_s}, visitsPerClerk, i > 2);
            }));
    }
    for (const auto &workstation : workstations)
        workstation->start();
    QList<samples::SavedVisit> saved;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(workstations[i]->wait(120000));
        QCOMPARE(workstations[i]->failure, QString());
        saved += clerkSaved[i];
    }
    checkStored(fixture, saved);
    QCOMPARE(fixture.count(u"User"_s, u"SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0"_s), 0);
}

// On SQLite one more program ends itself in the middle of its first save: its visit, its
// registration and its queue place vanish with it.
void tst_visit_concurrency::workstationsAsSeparatePrograms()
{
    support::Fixture fixture;
    const QString database =
        support::Fixture::postgres() ? fixture.config().database : fixture.config().sqlitePath;
    const bool withDying = !support::Fixture::postgres();
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 1; i <= (withDying ? 4 : 3); ++i) {
        const QString code = u"P%1"_s.arg(i);
        samples::addUser(fixture.db(), code);
        auto program = std::make_unique<QProcess>();
        QStringList arguments{database, code, QString::number(visitsPerClerk)};
        if (i == 4)
            arguments << u"die"_s;
        program->start(QStringLiteral(OUTDOOR_WORKSTATION), arguments);
        programs.push_back(std::move(program));
    }
    QList<samples::SavedVisit> saved;
    for (qsizetype i = 0; i < qsizetype(programs.size()); ++i) {
        QProcess &program = *programs.at(i);
        QVERIFY(program.waitForFinished(120000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        if (i == 3) {
            QCOMPARE(program.exitCode(), 3);
            QCOMPARE(program.readAllStandardOutput(), QByteArray());
            continue;
        }
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 qPrintable(errors));
        const QStringList lines =
            QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const auto &line : lines) {
            const QStringList parts = line.split(u' ');
            QCOMPARE(parts.size(), 4);
            saved << samples::SavedVisit{parts.at(0) == u"lab",
                                         parts.at(1),
                                         parts.at(2),
                                         parts.at(3) == u"-" ? QString() : parts.at(3)};
        }
    }
    QVERIFY(saved.size() > 3 * visitsPerClerk / 2);
    checkStored(fixture, saved);
    QCOMPARE(fixture.count(u"User"_s, u"SavingOutDoor <> 0 OR OrderSavingOutDoor <> 0"_s), 0);
}

void tst_visit_concurrency::desksOfOneTableSetOnThreads_data()
{
    QTest::addColumn<QString>("desk");
    QTest::newRow("consultation desks") << u"consultation"_s;
    QTest::newRow("dental desks") << u"dental"_s;
    QTest::newRow("edition-12 desks") << u"edition 12"_s;
}

// Consultation desks, dental desks or edition 12's desks on four workstations: no yearly serial,
// patient code, registration code or number (of the year, at edition 12's) twice, no visit
// without its lines, every visit reported stored.
void tst_visit_concurrency::desksOfOneTableSetOnThreads()
{
    QFETCH(QString, desk);
    outdoor::VisitTables tables = outdoor::consultationTables();
    outdoor::SaveRules rules;
    if (desk == u"dental") {
        tables = outdoor::dentalTables();
        rules.registersPatient = false;
        rules.blankAsSpace = true;
    } else if (desk == u"edition 12") {
        tables = outdoor::cashReceiptTables();
        rules.registersPatient = false;
        rules.yearlyRegNo = true;
        rules.cardAndReligion = true;
    } else {
        rules.headerNeedsLines = true;
        rules.firstVisitSerial = true;
    }
    support::Fixture fixture;
    std::array<QList<samples::SavedVisit>, 4> clerkSaved;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 1; i <= 4; ++i) {
        const QString code = u"C%1"_s.arg(i);
        samples::addUser(fixture.db(), code);
        auto &saved = clerkSaved[i - 1];
        workstations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), code, [code, &saved, &tables, &rules](const QSqlDatabase &conn) {
                saved = samples::runDeskClerk(
                    conn, {code, u"CLERK "_s + code, u"2026"_s}, visitsPerClerk / 2, tables, rules);
            }));
    }
    for (const auto &workstation : workstations)
        workstation->start();
    QSet<QString> reported;
    qsizetype registered = 0;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(workstations[i]->wait(120000));
        QCOMPARE(workstations[i]->failure, QString());
        for (const auto &visit : clerkSaved[i]) {
            reported.insert(visit.patientCode + u'/' + visit.snoYear);
            registered += visit.registrationNo.isEmpty() ? 0 : 1;
        }
    }
    const auto conn = fixture.db();
    QCOMPARE(samples::faults(conn, tables, rules), QStringList());
    if (desk == u"consultation"_s) // a first visit starts its own series, never another patient's
        QCOMPARE(samples::rows(conn,
                               u"SELECT PatientCode, OldPatientCode FROM OutDoorProcC"
                               u" WHERE SnoOldYear = SnoYear AND OldPatientCode <> PatientCode"_s),
                 QStringList());
    if (rules.yearlyRegNo) { // every new patient numbered, from 1 without a gap
        QCOMPARE(fixture.count(tables.visit, u"RegNo = ''"_s), 0);
        const auto highest = db::scalar(conn,
                                        u"SELECT MAX(VAL(RegNo)) FROM "_s + tables.visit
                                            + u" WHERE PatientCode = OldPatientCode"_s);
        QCOMPARE(highest->toInt(), fixture.count(tables.visit, u"PatientCode = OldPatientCode"_s));
    }
    QSet<QString> stored;
    auto rows = db::run(conn, u"SELECT PatientCode, SnoYear FROM "_s + tables.visit);
    while (rows.next())
        stored.insert(db::text(rows, 0) + u'/' + db::text(rows, 1));
    QCOMPARE(stored, reported);
    const auto highest = db::scalar(conn, u"SELECT MAX(VAL(SnoYear)) FROM "_s + tables.visit);
    QCOMPARE(highest->toInt(), int(reported.size()));
    QCOMPARE(fixture.count(u"Registration"_s), int(registered));
}

// Doctors named at four desks at once, each new to the master: every one is added once, under a
// code of its own, and the desk gets the code of its own name; a name added meanwhile is found.
void tst_visit_concurrency::doctorsAddedOnThreads()
{
    support::Fixture fixture;
    constexpr int doctorsPerDesk = 10;
    std::array<QStringList, 4> deskCodes;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 1; i <= 4; ++i) {
        const QString code = u"D%1"_s.arg(i);
        samples::addUser(fixture.db(), code);
        auto &codes = deskCodes[i - 1];
        workstations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), code, [code, &codes](const QSqlDatabase &conn) {
                for (int n = 0; n < doctorsPerDesk; ++n) {
                    // Every desk names the shared doctor first; the others are its own.
                    const QString name = n == 0 ? u"SHARED"_s : u"DR %1-%2"_s.arg(code).arg(n);
                    codes << name + u'=' + outdoor::doctorCodeFor(conn, name, code, code);
                }
            }));
    }
    for (const auto &workstation : workstations)
        workstation->start();
    QStringList reported;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(workstations[i]->wait(120000));
        QCOMPARE(workstations[i]->failure, QString());
        reported += deskCodes[i];
    }
    const QStringList stored = samples::rows(fixture.db(), u"SELECT Name, Code FROM Doctor"_s);
    QCOMPARE(stored.size(), 4 * (doctorsPerDesk - 1) + 1);
    for (const QString &answer : std::as_const(reported)) {
        const QString name = answer.section(u'=', 0, 0);
        QVERIFY2(stored.contains(name + u'|' + answer.section(u'=', 1)), qPrintable(answer));
    }
    QSet<QString> codes;
    for (const QString &row : stored)
        codes.insert(row.section(u'|', 1));
    QCOMPARE(codes.size(), stored.size());
}

void tst_visit_concurrency::allYearsDesksOnThreads_data()
{
    QTest::addColumn<bool>("typedRegistration");
    QTest::newRow("the outdoor desk's save") << false;
    // No registration, the lines with their calendar year, a header with the lines only, the
    // bill number kept on the visit.
    QTest::newRow("the typed registration desk's save") << true;
}

// Desks numbering over every year, saving into two financial years at once: no yearly serial or
// patient code twice over both years, and none drawn and lost.
void tst_visit_concurrency::allYearsDesksOnThreads()
{
    QFETCH(bool, typedRegistration);
    support::Fixture fixture;
    outdoor::SaveRules rules;
    if (typedRegistration) {
        rules.registersPatient = false;
        rules.headerNeedsLines = true;
        rules.firstVisitSerial = true;
        rules.linesCarryYear = true;
        rules.billNoOnVisit = true;
    }
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (int i = 1; i <= 4; ++i) {
        const QString code = u"A%1"_s.arg(i);
        samples::addUser(fixture.db(), code);
        const QString year = i % 2 ? u"2025"_s : u"2026"_s;
        workstations.push_back(std::make_unique<support::Workstation>(
            fixture.config(), code, [code, year, rules](const QSqlDatabase &conn) {
                for (int v = 0; v < visitsPerClerk / 2; ++v)
                    outdoor::SaveOutDoorProcedure(
                        conn,
                        outdoor::allYearsTables(),
                        samples::firstVisit(u"PATIENT %1-%2"_s.arg(code).arg(v)),
                        {code, u"CLERK "_s + code, year},
                        rules);
            }));
    }
    for (const auto &workstation : workstations)
        workstation->start();
    for (const auto &workstation : workstations) {
        QVERIFY(workstation->wait(120000));
        QCOMPARE(workstation->failure, QString());
    }
    const auto conn = fixture.db();
    const int saved = 4 * (visitsPerClerk / 2);
    QCOMPARE(samples::faults(conn, outdoor::plainTables()), QStringList());
    for (const QString &column : {u"SnoYear"_s, u"PatientCode"_s}) {
        const auto distinct =
            db::scalar(conn, u"SELECT COUNT(DISTINCT VAL(%1)) FROM OutDoor"_s.arg(column));
        QCOMPARE(distinct->toInt(), saved);
        const auto highest = db::scalar(conn, u"SELECT MAX(VAL(%1)) FROM OutDoor"_s.arg(column));
        QCOMPARE(highest->toInt(), saved);
    }
    QCOMPARE(fixture.count(u"OutDoor"_s, u"fYear = '2025'"_s), saved / 2);
    if (typedRegistration) {
        QCOMPARE(fixture.count(u"OutDoor"_s, u"BillNo = SnoYear"_s), saved);
        QCOMPARE(fixture.count(u"Registration"_s), 0);
    }
}

HOSPITAL_TEST(tst_visit_concurrency)
#include "tst_visit_concurrency.moc"
