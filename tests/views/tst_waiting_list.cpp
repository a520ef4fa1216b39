#include <app/frmMdiMain.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>
#include <views/selection/frmSelectPatient.h>
#include <views/selection/waiting_store.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;
using support::child;

// The doctor's waiting list: today's unseen consultation lines in serial order, the edition's
// pad opened by keys for a line, and the line gone at the next reload after the pad's save.
class tst_waiting_list : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTodaysUnseenLinesBySerial();
    void padMarksTheLineAndTheReloadDropsIt_data();
    void padMarksTheLineAndTheReloadDropsIt();
    void emptyListSaysThereIsNoPatientToChoose();
    void reloadKeepsThePatientChosen();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// A visit with its header in the year given and a line of the doctor of that type.
void addVisit(const QSqlDatabase &db,
              const QString &serial,
              const QDate &date,
              int type,
              const QString &headerYear = u"2025"_s,
              const QString &lineYear = u"2025"_s,
              bool shown = false)
{
    const QString code = u"V"_s + serial;
    const QVariantList parts{
        date.toString(u"dd"_s), date.toString(u"MM"_s), date.toString(u"yyyy"_s)};
    db::run(db,
            u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month, Year,"
            u" Name, Sex) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'M')"_s,
            QVariantList{code, code, serial, headerYear} + parts
                + QVariantList{u"PATIENT "_s + serial});
    db::run(db,
            u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month,"
            u" Year) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
            QVariantList{code, code, serial, headerYear} + parts);
    db::run(db,
            u"INSERT INTO OutDoorProcBill (PatientCode, SnoYear, fYear, SlNo, ProcCode, TypeCode,"
            u" ShowedToDoctor) VALUES (?, ?, ?, 1, 'D1', ?, ?)"_s,
            {code, serial, lineYear, type, shown ? 1 : 0});
}

QStringList listed(QWidget &list)
{
    const auto *grid = child<FlexGrid>(list, u"msgPatient"_s);
    QStringList rows;
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

void tst_waiting_list::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    auto &globals = core::globals();
    globals.gstrCurrentYear = u"2025"_s;
    globals.gdtmToday = QDate(2025, 5, 5);
    const auto db = m_fixture->db();
    db::run(db,
            u"INSERT INTO Doctor (Code, Name, Consultant) VALUES ('D1', 'DR. ARORA', 1),"
            u" ('D2', 'DR. ROY', 1), ('D3', 'DR. BOSE', 0)"_s);
    const QDate today = globals.gdtmToday;
    addVisit(db, u"10"_s, today, 3);
    addVisit(db, u"9"_s, today, 3);
    addVisit(db, u"11"_s, today, 3, u"2025"_s, u""_s);
    addVisit(db, u"12"_s, today, 1);                            // a procedure
    addVisit(db, u"8"_s, today, 3, u"2025"_s, u"2025"_s, true); // seen already
    addVisit(db, u"7"_s, today, 3, u"2024"_s, u"2024"_s);       // a header of another year
    addVisit(db, u"6"_s, today.addDays(-1), 3);                 // yesterday
}

void tst_waiting_list::cleanup()
{
    m_fixture.reset();
}

void tst_waiting_list::listsTodaysUnseenLinesBySerial()
{
    const auto &globals = core::globals();
    const QList<views::WaitingLine> lines =
        views::waitingLines(m_fixture->db(), u"D1"_s, globals.gdtmToday, globals.gstrCurrentYear);
    // Serial 9 before 10; a line without its year takes the working date's.
    QCOMPARE(lines,
             (QList<views::WaitingLine>{{u"PATIENT 9"_s, u"9"_s, u"2025"_s, u"V9"_s},
                                        {u"PATIENT 10"_s, u"10"_s, u"2025"_s, u"V10"_s},
                                        {u"PATIENT 11"_s, u"11"_s, u"2025"_s, u"V11"_s}}));
    QVERIFY(views::waitingLines(m_fixture->db(), u"D2"_s, globals.gdtmToday, u"2025"_s).isEmpty());
    QCOMPARE(views::consultants(m_fixture->db()).size(), 2);
}

void tst_waiting_list::padMarksTheLineAndTheReloadDropsIt_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("open"); // the key that opens the pad from the list
    QTest::newRow("the prescription pad, by Enter") << 1 << u"frmPrescription"_s << u"Return"_s;
    QTest::newRow("Orbelle: the free-text prescription, by Open")
        << 15 << u"frmPrescriptionOrbelle"_s << u"Alt+O"_s;
}

// Keys only: a doctor by Down in the list, Tab to the list, whose first line is the current
// one, then Enter or Alt+O opens the edition's pad for it. The pad's save marks that line; the
// list drops it at its next reload, which a tick makes only while the list is the active window.
void tst_waiting_list::padMarksTheLineAndTheReloadDropsIt()
{
    QFETCH(int, edition);
    QFETCH(QString, pad);
    QFETCH(QString, open);
    m_fixture->setEdition(edition);
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> list = main.open(u"frmSelectPatient"_s, {});
    QVERIFY(list);
    auto *waiting = qobject_cast<views::frmSelectPatient *>(list.data());
    QCOMPARE(listed(*list), QStringList{u"||||"_s});  // no doctor yet: one blank row
    m_fixture->messages().planAnswer(ui::Answer::No); // Print Prescription
    support::KeyFlow flow;
    flow.check(u"the doctor first"_s,
               [] { return support::KeyFlow::focused() == u"dbcboDoctor"_s; })
        .press(u"Down"_s, u"dbcboDoctor"_s)
        .check(u"three lines"_s, [&] { return listed(*list).size() == 3; })
        .press(u"Tab"_s, u"msgPatient"_s)
        .check(u"the first line current"_s,
               [&] { return child<FlexGrid>(*list, u"msgPatient"_s)->Row() == 1; })
        .press(open)
        .check(u"the edition's pad"_s,
               [&] {
                   QWidget *opened = QApplication::activeModalWidget();
                   return opened && opened->objectName() == pad;
               })
        .check(u"saved"_s, [] {
            child<QPushButton>(*QApplication::activeModalWidget(), u"cmdSave"_s)->click();
            return true;
        });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1"_s), 2);
    QCOMPARE(m_fixture->count(u"OutDoorProcBill"_s, u"ShowedToDoctor = 1 AND SnoYear = '9'"_s), 1);
    QCOMPARE(listed(*list).size(), 3); // not reloaded when the pad closed

    // Another window in front: the tick does nothing.
    QPointer<QWidget> other = main.open(u"frmSelectPatient"_s, {});
    QVERIFY(other);
    waiting->Timer1_Timer();
    QCOMPARE(listed(*list).size(), 3);
    other->parentWidget()->close();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QTRY_VERIFY(support::KeyFlow::focused() != u"nothing"_s);
    waiting->Timer1_Timer();
    QCOMPARE(listed(*list),
             (QStringList{u"1|PATIENT 10|10|2025|V10"_s, u"2|PATIENT 11|11|2025|V11"_s}));
}

// Open, or Enter in the list, with no patient listed says so, before a doctor is chosen and for
// a doctor nobody waits for, and takes the clerk back to the doctors; nothing opens.
void tst_waiting_list::emptyListSaysThereIsNoPatientToChoose()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> list = main.open(u"frmSelectPatient"_s, {});
    QVERIFY(list);
    const QString noDoctor = u"There is no patient to choose: choose the doctor first."_s;
    const QString nobodyWaits =
        u"There is no patient to choose: no patient waits for this doctor today."_s;
    support::KeyFlow flow;
    flow.press(u"Alt+O"_s, u"dbcboDoctor"_s)
        .check(u"no doctor told"_s,
               [&] { return m_fixture->messages().texts() == QStringList{noDoctor}; })
        .press(u"Down, Down"_s, u"dbcboDoctor"_s) // DR. ROY, whom nobody waits for
        .check(u"DR. ROY"_s, [&] { return listed(*list) == QStringList{u"||||"_s}; })
        .press(u"Tab"_s, u"msgPatient"_s)
        .press(u"Return"_s, u"dbcboDoctor"_s)
        .press(u"Alt+O"_s, u"dbcboDoctor"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(m_fixture->messages().texts(), (QStringList{noDoctor, nobodyWaits, nobodyWaits}));
    QVERIFY(!QApplication::activeModalWidget());
}

// The minute's reload keeps the line the doctor moved to current, and the first when that line
// has gone, so that Open never takes another patient than the one shown current.
void tst_waiting_list::reloadKeepsThePatientChosen()
{
    app::frmMdiMain main;
    main.showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QPointer<QWidget> list = main.open(u"frmSelectPatient"_s, {});
    QVERIFY(list);
    auto *waiting = qobject_cast<views::frmSelectPatient *>(list.data());
    auto *grid = child<FlexGrid>(*list, u"msgPatient"_s);
    support::KeyFlow flow;
    flow.press(u"Down"_s, u"dbcboDoctor"_s).press(u"Tab, Down"_s, u"msgPatient"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(grid->TextMatrix(grid->Row(), 4), u"V10"_s);
    db::run(m_fixture->db(),
            u"UPDATE OutDoorProcBill SET ShowedToDoctor = 1 WHERE PatientCode = 'V9'"_s);
    waiting->Timer1_Timer();
    QCOMPARE(listed(*list).size(), 2);
    QCOMPARE(grid->TextMatrix(grid->Row(), 4), u"V10"_s);
    db::run(m_fixture->db(),
            u"UPDATE OutDoorProcBill SET ShowedToDoctor = 1 WHERE PatientCode = 'V10'"_s);
    waiting->Timer1_Timer();
    QCOMPARE(grid->Row(), 1);
    QCOMPARE(grid->TextMatrix(1, 4), u"V11"_s);
}

HOSPITAL_TEST(tst_waiting_list)
#include "tst_waiting_list.moc"
