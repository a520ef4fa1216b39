#include "../bills.h"
#include "recording_bill_host.h"

#include <core/session/globals.h>
#include <indoor/bill/variants/bill_patient.h>
#include <kit/data_combo.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The patient of a bill that is the occupant of the bed chosen: his names shown only, nothing
// asked of him or written for him; the occupied beds offered for a new bill, and a stored bill's
// own bed alone.
class tst_patient_in_the_bed : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void occupantOfTheBed();
    void storedBillShowsItsBedAndStay();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// A host with the bed list and the boxes of the occupant's names.
std::unique_ptr<RecordingBillHost> occupantHost()
{
    auto host = std::make_unique<RecordingBillHost>(
        QStringList{u"txtPatientCode"_s, u"txtName"_s, u"txtFHName"_s});
    (new kit::DataCombo(host.get()))->setObjectName(u"dbcboBed"_s);
    return host;
}

} // namespace

void tst_patient_in_the_bed::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
    bills::hospital(m_fixture->db()); // ASHA in GEN01, GEN02 free
}

void tst_patient_in_the_bed::cleanup()
{
    m_fixture.reset();
}

void tst_patient_in_the_bed::occupantOfTheBed()
{
    const auto patient = indoor::patientInTheBed();
    const QList<indoor::StayBed> beds = patient->beds(m_fixture->db());
    QCOMPARE(beds.size(), 1);
    QCOMPARE(beds.constFirst().shortName, u"GEN01"_s);
    QVERIFY(patient->checks().isEmpty());
    QVERIFY(patient->boxes().isEmpty());

    const auto host = occupantHost();
    patient->connect(*host);
    auto *bed = billControl<kit::DataCombo>(*host, u"dbcboBed"_s);
    bed->setRows({{u"1"_s, u"GEN01"_s}, {u"2"_s, u"GEN02"_s}});
    host->steps.clear();
    bed->setBoundText(u"2"_s);
    QCOMPARE(host->steps, QStringList{u"bed patient"_s}); // the bed's patient shown
    host->checksPass = false;
    QVERIFY(patient->passes(*host));
    QVERIFY(!patient->beforeBill(*host, {}));
}

void tst_patient_in_the_bed::storedBillShowsItsBedAndStay()
{
    const auto host = occupantHost();
    indoor::patientInTheBed()->showStored(*host, u"7"_s, indoor::StayBed{u"1"_s, u"GEN01"_s});
    QCOMPARE(host->steps, QStringList{u"offer 1"_s});
    QCOMPARE(billControl<QLineEdit>(*host, u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(billControl<QLineEdit>(*host, u"txtFHName"_s)->text(), u"RAM"_s);
    QCOMPARE(billControl<QLineEdit>(*host, u"txtPatientCode"_s)->text(), u"7"_s);
}

HOSPITAL_TEST(tst_patient_in_the_bed)
#include "tst_patient_in_the_bed.moc"
