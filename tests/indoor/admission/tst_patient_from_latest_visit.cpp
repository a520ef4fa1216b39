/*
 * Checks which outdoor visit supplies the patient of an admission, and what happens when a look-up
 * fails. The first test fills the fixture's database and reads the visit back through visit(); the
 * second sets up no fixture and compares the calls that missed() leaves, in order, in the
 * recording window's steps.
 */
#include "recording_admission_host.h"

#include <indoor/admission/admitted_patient.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The edition-12 admission window takes the patient of the latest outdoor visit of the
// registration number typed, in the year, with the category of his category line; a look-up that
// finds no stay begins an admission with or without a registration number.
class tst_patient_from_latest_visit : public QObject
{
    Q_OBJECT

private slots:
    void latestVisitOfTheRegistration();
    void lookUpThatFindsNoStay_data();
    void lookUpThatFindsNoStay();
};

void tst_patient_from_latest_visit::latestVisitOfTheRegistration()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    // Each row tests one condition: serial 9 must beat 4 within 2026, while serial 11 must lose
    // although it is higher, because it belongs to 2025.
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, RegNo, fYear, PatientCode, Name, Sex, CardNo) VALUES"
            u" ('4', 'R1', '2026', 'P4', 'SITA', 'F', 'K-1'), ('9', 'R1', '2026', 'P9', 'SITA',"
            u" 'F', 'K-2'), ('11', 'R1', '2025', 'P11', 'OLD', 'F', 'K-0')"_s);
    db::run(db,
            u"INSERT INTO OutDoorProcBill (SnoYear, PatientCode, ProcCode, TypeCode) VALUES"
            u" ('9', 'P9', 'C1', 11)"_s);

    // The code P4 passed last belongs to the older visit, yet the answer must be P9: it does not
    // narrow the search.
    const indoor::OutdoorPatient found =
        indoor::patientFromLatestVisit()->visit(db, u"R1"_s, u"2026"_s, u"P4"_s);
    QVERIFY(found.visit);
    QCOMPARE(found.visit->code, u"P9"_s);
    QCOMPARE(found.visit->cardNo, u"K-2"_s);
    QCOMPARE(found.visit->categoryCode, u"C1"_s);
    QCOMPARE(found.consultant, QString());
    QVERIFY(!indoor::patientFromLatestVisit()->visit(db, u"R2"_s, u"2026"_s, {}).visit);
}

void tst_patient_from_latest_visit::lookUpThatFindsNoStay_data()
{
    QTest::addColumn<QString>("regNo");
    QTest::addColumn<QStringList>("steps");
    // The order counts: with a number, the copy has to come before the admission.
    QTest::newRow("registration number") << u"R1"_s << QStringList{u"copy"_s, u"admit"_s};
    QTest::newRow("none") << QString() << QStringList{u"admit"_s};
}

void tst_patient_from_latest_visit::lookUpThatFindsNoStay()
{
    QFETCH(QString, regNo);
    QFETCH(QStringList, steps);
    RecordingAdmissionHost window;
    window.regNo = regNo;
    indoor::patientFromLatestVisit()->missed(window);
    QCOMPARE(window.steps, steps);
}

HOSPITAL_TEST(tst_patient_from_latest_visit)
#include "tst_patient_from_latest_visit.moc"
