#include "wards.h"

#include <core/registry/windows.h>
#include <indoor/ticket/frmIndoorTicket.h>
#include <platform/db/query.h>
#include <platform/print/printer.h>
#include <platform/reportengine/report.h>
#include <reports/ReportWindow.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using support::child;

// The discharge ticket: written once, rewritten after, and shown for printing on request.
class tst_frmIndoorTicket : public QObject
{
    Q_OBJECT

private slots:
    void writtenOnceThenRewritten();
    void cancelStoresNothing();
    void failedSaveKeepsTheWindowAndItsText();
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
        fixture.messages().planAnswer(platform::ui::Answer::No);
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
        fixture.messages().planAnswer(platform::ui::Answer::No);
        child<QPushButton>(again, u"cmdOK"_s)->click();
    }
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 1);
    QCOMPARE(fixture.count(u"IndoorTicket"_s, u"TreatmentAdvised = ''"_s), 1);
    QCOMPARE(fixture.printer().pagedNames, QStringList()); // No to printing
    QVERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

void tst_frmIndoorTicket::cancelStoresNothing()
{
    support::Fixture fixture;
    indoor::frmIndoorTicket form(patient());
    box(form, u"txtCaseSummary"_s)->setPlainText(u"Typed"_s);
    child<QPushButton>(form, u"cmdCancel"_s)->click();
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 0);
}

// A save that fails is told; nothing is offered for printing, and the window stays open with
// what was typed.
void tst_frmIndoorTicket::failedSaveKeepsTheWindowAndItsText()
{
    support::Fixture fixture;
    indoor::frmIndoorTicket form(patient());
    form.show();
    box(form, u"txtCaseSummary"_s)->setPlainText(caseSummary);
    // Another workstation wrote the patient's ticket after this window found none.
    platform::db::run(fixture.db(),
                      u"INSERT INTO IndoorTicket (PatientCode, CaseSummary) VALUES ('7', 'X')"_s);
    fixture.messages().planAnswer(platform::ui::Answer::No);
    child<QPushButton>(form, u"cmdOK"_s)->click();
    QCOMPARE(fixture.messages().texts().size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"SaveTicketInformation"_s));
    QVERIFY(form.isVisible());
    QCOMPARE(box(form, u"txtCaseSummary"_s)->toPlainText(), caseSummary);
    QCOMPARE(fixture.count(u"IndoorTicket"_s, u"CaseSummary = 'X'"_s), 1);
    QCOMPARE(fixture.count(u"IndoorTicket"_s), 1);
}

// Yes to printing opens the report-engine ticket of the stay, with the texts just saved.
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
    const auto opened = support::topLevels<reports::ReportWindow>();
    QCOMPARE(opened.size(), 1);
    auto &report = opened.first()->report();
    QCOMPARE(report.object(u"txtCaseSummary"_s).text(),
             QString(caseSummary).replace(u"\n"_s, u"\r\n"_s));
    QCOMPARE(report.object(u"txtBed"_s).text(), u"GEN01"_s);
    QCOMPARE(fixture.printer().pagedNames, QStringList()); // printed from the viewer
    delete opened.first();

    // A stay that is not stored opens nothing and says why.
    fixture.messages().planAnswer(platform::ui::Answer::Yes);
    indoor::frmIndoorTicket nobody(patient(u"99"_s));
    child<QPushButton>(nobody, u"cmdOK"_s)->click();
    QVERIFY(fixture.messages().lastText().contains(u"frmRptDischargeTicket"_s));
    QTRY_VERIFY(support::topLevels<reports::ReportWindow>().isEmpty());
}

HOSPITAL_TEST(tst_frmIndoorTicket)
#include "tst_frmIndoorTicket.moc"
