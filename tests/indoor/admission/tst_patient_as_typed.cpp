#include "recording_admission_host.h"

#include <indoor/admission/admitted_patient.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The direct-entry admission window's patient is typed in: a registration number brings no
// outdoor visit, and a look-up that finds no stay begins an admission whatever the edition says.
class tst_patient_as_typed : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsBroughtAndAnAdmissionBegins();
};

void tst_patient_as_typed::nothingIsBroughtAndAnAdmissionBegins()
{
    support::Fixture fixture;
    fixture.setEdition(5);
    const auto db = fixture.db();
    db::run(db,
            u"INSERT INTO OutDoor (SnoYear, fYear, PatientCode, Name, Sex) VALUES ('12', '2026',"
            u" 'P7', 'ASHA', 'F')"_s);
    const auto patient = indoor::patientAsTyped();
    QVERIFY(!patient->visit(db, u"12"_s, u"2026"_s, {}).visit);

    for (const QString &regNo : {u"12"_s, QString()}) {
        RecordingAdmissionHost window;
        window.regNo = regNo;
        patient->missed(window);
        QCOMPARE(window.steps, QStringList{u"admit"_s});
    }
}

HOSPITAL_TEST(tst_patient_as_typed)
#include "tst_patient_as_typed.moc"
