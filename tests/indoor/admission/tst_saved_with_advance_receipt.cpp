#include "../recording_host.h"

#include <indoor/admission/stay_saving.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;

// The admission windows that store names in capitals take the advance receipt at once: the
// receipt window opens for the new patient's bed, code and admission date, to add a receipt, and
// closes after its save.
class tst_saved_with_advance_receipt : public QObject
{
    Q_OBJECT

private slots:
    void advanceReceiptFollows();
};

void tst_saved_with_advance_receipt::advanceReceiptFollows()
{
    support::Fixture fixture;
    RecordingHost host;
    host.offer(u"frmMIndoorReceipt"_s);
    indoor::Admission admission;
    admission.code = u"7"_s;
    admission.bed = u"3"_s;
    admission.admDate = QDate(2026, 6, 14);
    const auto saving = indoor::savedWithAdvanceReceipt();
    QVERIFY(saving->namesInCapitals());

    saving->followAdmission(admission, QWidget());

    QCOMPARE(host.forms(), QStringList{u"frmMIndoorReceipt"_s});
    const core::OpenFor &receipt = host.opened.constFirst().openFor;
    QCOMPARE(receipt.mode, core::OpenMode::Receipt);
    QCOMPARE(receipt.bedCode, u"3"_s);
    QCOMPARE(receipt.patientCode, u"7"_s);
    QCOMPARE(receipt.date, QDate(2026, 6, 14));
    QCOMPARE(receipt.right, core::OpeningRight::Add);
    QVERIFY(receipt.direct && receipt.closeAfterSave);
    QCOMPARE(fixture.messages().texts(), QStringList());
}

HOSPITAL_TEST(tst_saved_with_advance_receipt)
#include "tst_saved_with_advance_receipt.moc"
