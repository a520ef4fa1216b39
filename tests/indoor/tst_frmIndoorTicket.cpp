#include "wards.h"

#include <core/registry/windows.h>
#include <indoor/frmIndoorTicket.h>
#include <platform/print/printer.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using support::child;

// The discharge ticket: written once, rewritten after, and printed on one page.
class tst_frmIndoorTicket : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnceThenRewritten();
    void cancelStoresNothing();
    void printedOnRequest();
};

namespace {

const QString caseSummary = u"Fever for 3 days.\nPatient's \"chill\" settled."_s;

core::OpenFor patient(const QString &code = u"7"_s)
{
    core::OpenFor openFor;
    openFor.patientCode = code;
    return openFor;
}

QPlainTextEdit *box(QWidget &form, const QString &name)
{
    return child<QPlainTextEdit>(form, name);
}

} // namespace

void tst_frmIndoorTicket::writtenOnceThenRewritten()
{
    support::Fixture fixture;
    {
        indoor::frmIndoorTicket form(patient());
        QCOMPARE(box(form, u"txtCaseSummary"_s)->toPlainText(), QString());
        box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
        box(form, u"txtTreatmentAdvised"_s)->setPlainText(u"Rest"_s);
        child<QPushButton>(form, u"cmdOK"_s)->click();
    }
    QCOMPARE(fixture.messages().lastText(), u"Print Discharge Ticket"_s);
    QCOMPARE(
        fixture.count(u"IndoorTicket"_s,
                      u"PatientCode = '7' AND TreatmentGiven = '' AND TreatmentAdvised = 'Rest'"_s),
        1);
    {
        indoor::frmIndoorTicket again(patient());
        QCOMPARE(box(again, u"txtCaseSummary"_s)->toPlainText(), caseSummary); // exactly as typed
        box(again, u"txtTreatmentAdvised"_s)->clear();
        child<QPushButton>(again, u"cmdOK"_s)->click();
    }
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 1);
    QCOMPARE(fixture.count(u"IndoorTicket"_s, u"TreatmentAdvised = ''"_s), 1);
    QCOMPARE(fixture.printer().pagedNames, QStringList()); // No to printing
}

void tst_frmIndoorTicket::cancelStoresNothing()
{
    support::Fixture fixture;
    indoor::frmIndoorTicket form(patient());
    box(form, u"txtCaseSummary"_s)->setPlainText(u"Typed"_s);
    child<QPushButton>(form, u"cmdCancel"_s)->click();
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 0);
}

void tst_frmIndoorTicket::printedOnRequest()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(10, 0)));
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    indoor::frmIndoorTicket form(patient());
    box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
    child<QPushButton>(form, u"cmdOK"_s)->click();
    QCOMPARE(fixture.printer().pagedNames, QStringList{u"Discharge Ticket"_s});
    QCOMPARE(fixture.printer().pagedCounts, QList<int>{1});

    // A stay that is not stored prints nothing and says why.
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    indoor::frmIndoorTicket nobody(patient(u"99"_s));
    child<QPushButton>(nobody, u"cmdOK"_s)->click();
    QVERIFY(fixture.messages().lastText().contains(u"PrintTicket"_s));
    QCOMPARE(fixture.printer().pagedNames.size(), 1);
}

HOSPITAL_TEST(tst_frmIndoorTicket)
#include "tst_frmIndoorTicket.moc"
