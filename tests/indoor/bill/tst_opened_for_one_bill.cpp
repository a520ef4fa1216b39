#include "recording_bill_host.h"

#include <core/registry/windows.h>
#include <indoor/bill/variants/bill_opening.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// The statement view of one bill works in the year of the statement's bill line and shows that
// bill, the number as the line gives it, trimmed.
class tst_opened_for_one_bill : public QObject
{
    Q_OBJECT

private slots:
    void showsTheBillOfItsYear();
};

void tst_opened_for_one_bill::showsTheBillOfItsYear()
{
    core::OpenFor openFor;
    openFor.documentNo = u" 3 "_s;
    openFor.year = u" 2025"_s;
    RecordingBillHost host;
    const auto opening = indoor::openedForOneBill();
    QCOMPARE(opening->year(openFor), u"2025"_s);
    opening->open(host, openFor);
    QCOMPARE(host.steps, QStringList{u"statement 3"_s});
}

HOSPITAL_TEST(tst_opened_for_one_bill)
#include "tst_opened_for_one_bill.moc"
