#include "recording_admission_host.h"

#include <core/session/globals.h>
#include <indoor/admission/admitted_patient.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The general admission window and the search's copy take the patient of the outdoor visit whose
// yearly serial number is typed as the registration number, with the consultant of his bills; a
// look-up without one begins an admission only where the edition or the start-up says so.
class tst_patient_from_visit : public QObject
{
    Q_OBJECT

private slots:
    void visitOfTheYearlySerial();
    void lookUpThatFindsNoStay_data();
    void lookUpThatFindsNoStay();
};

void tst_patient_from_visit::visitOfTheYearlySerial()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Sex, Add1) VALUES"
            u" ('12', '2025', 'P5', 'OLD', 'M', 'AGRA'), ('12', '2026', 'P7', 'ASHA', 'F',"
            u" 'PUNE')"_s);
    db::run(db, u"INSERT INTO OutDoorProc (SnoYear, PatientCode, ConDr) VALUES ('3', 'P7', '1')"_s);
    const auto patient = indoor::patientFromVisit();

    const indoor::OutdoorPatient found = patient->visit(db, u"12"_s, u"2026"_s, {});
    QVERIFY(found.visit);
    QCOMPARE(found.visit->patient.name, u"ASHA"_s);
    QCOMPARE(found.visit->code, u"P7"_s);
    QCOMPARE(found.consultant, u"1"_s);
    QVERIFY(!patient->visit(db, u"13"_s, u"2026"_s, {}).visit);
}

void tst_patient_from_visit::lookUpThatFindsNoStay_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("admitDirect"); // the start-up's choice to admit without a number
    QTest::addColumn<QString>("regNo");
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("registration number")
        << 101 << false << u"12"_s << QStringList{u"copy"_s, u"admit"_s};
    QTest::newRow("none") << 101 << false << u" "_s << QStringList{u"ask"_s};
    QTest::newRow("none, edition 2") << 2 << false << QString() << QStringList{u"admit"_s};
    QTest::newRow("none, admitted directly") << 101 << true << QString() << QStringList{u"admit"_s};
}

void tst_patient_from_visit::lookUpThatFindsNoStay()
{
    QFETCH(int, edition);
    QFETCH(bool, admitDirect);
    QFETCH(QString, regNo);
    QFETCH(QStringList, steps);
    support::Fixture fixture;
    fixture.setEdition(edition);
    core::globals().gblnAdmitPatientDirect = admitDirect;
    RecordingAdmissionHost window;
    window.regNo = regNo;
    indoor::patientFromVisit()->missed(window);
    QCOMPARE(window.steps, steps);
}

HOSPITAL_TEST(tst_patient_from_visit)
#include "tst_patient_from_visit.moc"
