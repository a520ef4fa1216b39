/*
 * Runs the step that follows a saved admission and looks at its three traces: the messages asked,
 * the names the fixture's printer recorded and the forms the host was asked to open. Both data
 * rows share one test body and differ only in the planned answer.
 */
#include "../recording_host.h"

#include <indoor/admission/stay_saving.h>
#include <platform/print/printer.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>
#include <QWidget>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;

// The edition-12 window stores names as typed and offers its admission ticket after the save:
// "Print Bill" prints it on Yes, and No prints nothing; no receipt window opens.
class tst_saved_with_ticket : public QObject
{
    Q_OBJECT

private slots:
    void ticketOnYes_data();
    void ticketOnYes();
};

void tst_saved_with_ticket::ticketOnYes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("printed");
    // The 4 is the admission's ipdNo, not its code 7, followed by the admission date in ISO form.
    QTest::newRow("yes") << true << QStringList{u"Indoor Ticket 4 2026-06-14"_s};
    QTest::newRow("no") << false << QStringList();
}

void tst_saved_with_ticket::ticketOnYes()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, printed);
    support::Fixture fixture;
    fixture.setEdition(12);
    RecordingHost host;
    // Planned before followAdmission(), which asks its question during the call and needs the
    // answer waiting.
    fixture.messages().planAnswer(yes ? ui::Answer::Yes : ui::Answer::No);
    indoor::Admission admission;
    admission.code = u"7"_s;
    admission.ipdNo = u"4"_s;
    admission.admDate = QDate(2026, 6, 14);
    admission.patient.name = u"sita"_s;
    const auto saving = indoor::savedWithTicket();
    QVERIFY(!saving->namesInCapitals());

    saving->followAdmission(admission, QWidget());

    QCOMPARE(fixture.messages().texts(), QStringList{u"Print Bill"_s});
    QCOMPARE(fixture.printer().pagedNames, printed);
    QCOMPARE(host.forms(), QStringList());
}

HOSPITAL_TEST(tst_saved_with_ticket)
#include "tst_saved_with_ticket.moc"
