/*
 * Drives equipment charges at two levels: the store functions against a test database, and the
 * windows over them through their own widgets. Before a test function or data row runs, init()
 * builds a fresh fixture holding one small hospital, and cleanup() drops it, so nothing carries
 * over. Tests add earlier uses with addUse(), act through a store call or by ticking rows and
 * pressing buttons, then read the result back as text with uses() and gridRows(). The expected
 * values rest on a "now" of 15 June 2026, 10:30. Windows must be opened after the rights and rows
 * they depend on are in place.
 */
#include <app/frmMdiMain.h>
#include <core/registry/windows.h>
#include <indoor/equipment/equipment_store.h>
#include <indoor/equipment/frmEquipmentCharges.h>
#include <kit/data/selection_for_master.h>
#include <kit/data_combo.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>
#include <support/workstation.h>

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using indoor::EquipmentWindow;
using support::child;

// Equipment put on and taken off admitted patients: the records and their three windows.
class tst_equipment : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name: init() and cleanup() surround every test function and
    // every data row, and a slot ending in _data supplies the rows for the slot of the same name
    // without the ending.
    void init();
    void cleanup();
    void startNumbersAfterTheHighest_data();
    void startNumbersAfterTheHighest();
    void runningItemIsNotStartedTwiceAndRateStaysFrozen();
    void stopAndRemoveTouchOnlyRunningUses();
    void aUseThatTookARemovedNumberIsLeftAlone_data();
    void aUseThatTookARemovedNumberIsLeftAlone();
    void workstationsStartingTogether();
    void modesFollowTheEditRight();
    void ticksStartStopAndRemove();
    void invalidTimeIsRefused();
    void dailyWindowRecordsDatesAlone();
    void modalCopyFromTheBedMapAndTheStatement();
    void copyForOnePatientRecordsWhateverTheRights_data();
    void copyForOnePatientRecordsWhateverTheRights();
    void itemsAreListedInTheOrderEntered();
    void keyboardFlow();

private:
    // Held by pointer so that init() can build a new one and cleanup() can destroy it, while the
    // test object itself lives through the whole run.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString patient = u"P1"_s;
// The code is the one init() grants the rights to, and the one the stop test looks for in
// UserStopCode.
const indoor::EquipmentUser clerk{u"0000000000"_s, u"Administrator"_s, u"2026"_s};
// A single-digit hour and minute, so the expected "09:05" also checks that both are stored with
// leading zeros.
const indoor::EquipmentMoment at9{QDate(2026, 6, 15), QTime(9, 5)};
// Part of the key that identifies a use, compared as text: it must have exactly the form
// equipmentUses() gives, day first and with leading zeros.
const QString startedOn13 = u"13/06/2026 09:00"_s; // the start of the uses addUse adds

// A general ward with two beds; P1 lies in GEN01, GEN02 is free. Items O2 (oxygen, 50 a day),
// MON (monitor, 80) and PUMP (no amount).
void hospital(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::admit(db, patient, u"1"_s, QDateTime(QDate(2026, 6, 13), QTime(9, 0)), u"ASHA"_s);
    // The items go in as O2, MON, PUMP, but the windows list MON first, so the expected lists do
    // not depend on the order of these inserts.
    for (const auto &[code, name, amount] : {std::tuple{u"O2"_s, u"OXYGEN"_s, QVariant(50)},
                                             std::tuple{u"MON"_s, u"MONITOR"_s, QVariant(80)},
                                             std::tuple{u"PUMP"_s, u"PUMP"_s, QVariant()}})
        db::run(db,
                u"INSERT INTO Equipment (Code, Name, Amount) VALUES (?, ?, ?)"_s,
                {code, name, amount});
}

// Writes the row directly, past the store functions, so a test can set up any serial number or a
// use that has already ended. The rate of 10 differs from every amount in hospital(), which shows
// whether a later step has overwritten it.
void addUse(const QSqlDatabase &db, qint64 slNo, const QString &code, bool stopped)
{
    // A stopped use gets an end date but no end hour or minute, as the daily window leaves it. A
    // use therefore counts as stopped by its end date, even with the end time empty.
    const QString end = stopped ? u"14"_s : u""_s;
    db::run(db,
            u"INSERT INTO EquipmentCharges (PatientCode, SLNo, EquipmentCode, Rate, DateStart,"
            " MonthStart, YearStart, HourStart, MinuteStart, DateEnd, MonthEnd, YearEnd, HourEnd,"
            " MinuteEnd, Year) VALUES (?, ?, ?, 10, '13', '06', '2026', '09', '00', ?, ?, ?, '',"
            " '', '2026')"_s,
            {patient, slNo, code, end, stopped ? u"06"_s : u""_s, stopped ? u"2026"_s : u""_s});
}

// The patient's uses: "SLNo item start-end rate", by SLNo.
QStringList uses(const QSqlDatabase &db = db::connection())
{
    auto rows = db::run(db,
                        u"SELECT SLNo, EquipmentCode, DateStart, HourStart, MinuteStart, DateEnd,"
                        " HourEnd, MinuteEnd, Rate FROM EquipmentCharges WHERE PatientCode = ?"
                        " ORDER BY SLNo"_s,
                        {patient});
    QStringList found;
    while (rows.next()) {
        // One arg() call with nine strings fills all the places in a single pass, so a value
        // containing a percent sign cannot be taken for a place marker.
        found << u"%1 %2 %3 %4:%5-%6 %7:%8 %9"_s.arg(db::text(rows, 0),
                                                     db::text(rows, 1),
                                                     db::text(rows, 2),
                                                     db::text(rows, 3),
                                                     db::text(rows, 4),
                                                     db::text(rows, 5),
                                                     db::text(rows, 6),
                                                     db::text(rows, 7),
                                                     db::text(rows, 8));
    }
    return found;
}

std::unique_ptr<indoor::frmEquipmentCharges>
openWindow(EquipmentWindow kind = EquipmentWindow::Timed, const core::OpenFor &openFor = {})
{
    auto form = std::make_unique<indoor::frmEquipmentCharges>(kind, openFor);
    form->show();
    return form;
}

// Gives one string per row with the cells joined by bars, the tick mark written as "v". The rows
// of msgFees start with its headings, so its first use is at index 1; msgSelection has no heading
// row, so its first item is at index 0.
QStringList gridRows(QWidget &form, const QString &name)
{
    const auto *grid = child<ui::FlexGrid>(form, name);
    QStringList rows;
    for (int row = 0; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col) {
            const QString cell = grid->TextMatrix(row, col);
            cells << (cell == kit::tickMark() ? u"v"_s : cell);
        }
        rows << cells.join(u'|');
    }
    return rows;
}

// Clicks the row of the grid whose cell in the column holds the text.
void clickRow(QWidget &form, const QString &name, int column, const QString &text)
{
    auto *grid = child<ui::FlexGrid>(form, name);
    for (int row = 0; row < grid->Rows(); ++row) {
        if (grid->TextMatrix(row, column) == text) {
            // Moving the current cell from code sends no click, so the signal is emitted by hand
            // to reach the window's click handling. The current cell is set first, as it would be
            // after a real click.
            grid->setCurrentCell(row, 1);
            emit grid->cellClicked(row, 1);
            return;
        }
    }
    // QFAIL returns from this helper only, which is why it must return void; the calling test is
    // marked failed but carries on with its next line.
    QFAIL(qPrintable(u"no row %1 in %2"_s.arg(text, name)));
}

void chooseBed(QWidget &form, const QString &code)
{
    // Picks by the bed's code and not by its label: "1" selects the bed shown as GEN01.
    child<kit::DataCombo>(form, u"dbcboBed"_s)->setBoundText(code);
}

void saveScreenshot(QWidget &window, const QString &name)
{
    // Without this variable no picture is written, so an ordinary run leaves no files behind.
    const QString folder = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(window.grab().save(QDir(folder).filePath(name)));
}

QString shownButtons(QWidget &form)
{
    // The names are tested in a fixed order and lose their "cmd", so a window in view mode gives
    // "Modify Close" wherever its buttons stand on the form.
    QStringList shown;
    for (const auto &name :
         {u"cmdModify"_s, u"cmdStart"_s, u"cmdStop"_s, u"cmdRemove"_s, u"cmdOK"_s, u"cmdClose"_s}) {
        if (child<QPushButton>(form, name)->isVisible())
            shown << name.mid(3);
    }
    return shown.join(u' ');
}

} // namespace

void tst_equipment::init()
{
    // The fixture comes first because both the rights and the hospital rows are written through
    // it.
    m_fixture = std::make_unique<support::Fixture>();
    m_fixture->grantRights(u"0000000000"_s, u"T14"_s, {true, true, true, true});
    hospital(m_fixture->db());
}

void tst_equipment::cleanup()
{
    // Runs even after a failed test, so the next one still starts from a new fixture. Windows held
    // in a test's local variables are already destroyed by then.
    m_fixture.reset();
}

void tst_equipment::startNumbersAfterTheHighest_data()
{
    QTest::addColumn<QList<qint64>>("existing");
    QTest::addColumn<QList<qint64>>("removed");
    QTest::addColumn<QList<qint64>>("started");

    QTest::newRow("no uses: three ticks in list order")
        << QList<qint64>{} << QList<qint64>{} << QList<qint64>{1, 2, 3};
    QTest::newRow("serials 1, 2, 5: a gap is not filled")
        << QList<qint64>{1, 2, 5} << QList<qint64>{} << QList<qint64>{6, 7, 8};
    // With 5 gone the highest left is 2, so the three starts get 3, 4 and 5. Numbers follow what
    // is stored now, not the highest ever given.
    QTest::newRow("the highest removed: its number again")
        << QList<qint64>{1, 2, 5} << QList<qint64>{5} << QList<qint64>{3, 4, 5};
}

void tst_equipment::startNumbersAfterTheHighest()
{
    QFETCH(QList<qint64>, existing);
    QFETCH(QList<qint64>, removed);
    QFETCH(QList<qint64>, started);
    const auto db = m_fixture->db();
    // The item codes OLD1, OLD2 and so on match none of the three started below, so no start is
    // refused as already running.
    for (const qint64 slNo : existing)
        addUse(db, slNo, u"OLD"_s + QString::number(slNo), false);
    QList<indoor::EquipmentUseKey> keys;
    for (const qint64 slNo : removed)
        keys.append({u"OLD"_s + QString::number(slNo), slNo, startedOn13});
    // The first two data rows pass an empty list of keys here, which must remove nothing and
    // return 0.
    QCOMPARE(indoor::removeEquipment(db, patient, keys), int(removed.size()));

    const auto result = indoor::SaveEquipmentOnStart(
        db, patient, u"1"_s, {u"MON"_s, u"O2"_s, u"PUMP"_s}, at9, clerk);
    QCOMPARE(result.started, started);
    // getslno() gives the highest number in use, not the next free one: after starts at 6, 7 and 8
    // it returns 8.
    QCOMPARE(indoor::getslno(db, patient), started.constLast());
    // uses() is ordered by serial number and the new uses have the highest ones, so they are the
    // last three entries whatever was there before.
    QCOMPARE(uses().mid(uses().size() - 3),
             (QStringList{u"%1 MON 15 09:05- : 80"_s.arg(started[0]),
                          u"%1 O2 15 09:05- : 50"_s.arg(started[1]),
                          u"%1 PUMP 15 09:05- : 0"_s.arg(started[2])}));
}

void tst_equipment::runningItemIsNotStartedTwiceAndRateStaysFrozen()
{
    const auto db = m_fixture->db();
    addUse(db, 1, u"O2"_s, true); // stopped: O2 may start again
    QCOMPARE(indoor::SaveEquipmentOnStart(db, patient, u"1"_s, {u"O2"_s}, at9, clerk).started,
             QList<qint64>{2});
    // The amount changes while use 2 is running at 50. Its rate must stay 50, because the amount
    // is copied into the use when it starts.
    db::run(db, u"UPDATE Equipment SET Amount = 75 WHERE Code = 'O2'"_s);
    const auto again =
        indoor::SaveEquipmentOnStart(db, patient, u"1"_s, {u"o2 "_s, u"MON"_s}, at9, clerk);
    // "o2 " is recognised as the running O2 despite its small letter and trailing blank, and is
    // handed back exactly as it was passed in. It uses up no number, so MON gets 3 and not 4.
    QCOMPARE(again.alreadyRunning, QStringList{u"o2 "_s});
    QCOMPARE(again.started, QList<qint64>{3});
    QCOMPARE(uses(),
             (QStringList{
                 u"1 O2 13 09:00-14 : 10"_s, u"2 O2 15 09:05- : 50"_s, u"3 MON 15 09:05- : 80"_s}));

    const auto listed = indoor::equipmentUses(db, patient);
    QVERIFY(indoor::whetherAlreadyExist(listed, u" o2"_s));
    // Use 4 is PUMP's only use and has ended, so PUMP does not count as existing: the check looks
    // for a running use, not for any use.
    addUse(db, 4, u"PUMP"_s, true);
    QVERIFY(!indoor::whetherAlreadyExist(indoor::equipmentUses(db, patient), u"PUMP"_s));
}

void tst_equipment::stopAndRemoveTouchOnlyRunningUses()
{
    // A use is matched by item, serial number and start together. The key of O2 with number 2 fits
    // no row, because number 2 belongs to MON.
    const auto db = m_fixture->db();
    addUse(db, 1, u"O2"_s, false);
    addUse(db, 2, u"MON"_s, false);
    addUse(db, 3, u"PUMP"_s, true);
    const indoor::EquipmentMoment evening{QDate(2026, 6, 15), QTime(18, 40)};
    // The stopped PUMP and a use gone meanwhile (wrong item) are left alone.
    QCOMPARE(indoor::SaveEquipmentOnStop(db,
                                         patient,
                                         {{u"O2"_s, 1, startedOn13},
                                          {u"MON"_s, 2, startedOn13},
                                          {u"PUMP"_s, 3, startedOn13},
                                          {u"O2"_s, 2, startedOn13}},
                                         evening,
                                         clerk),
             2);
    QCOMPARE(uses(),
             (QStringList{u"1 O2 13 09:00-15 18:40 10"_s,
                          u"2 MON 13 09:00-15 18:40 10"_s,
                          u"3 PUMP 13 09:00-14 : 10"_s}));
    // Only the two uses stopped by the call carry the clerk's code. PUMP was ended by addUse(),
    // which writes no user.
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s, u"UserStopCode = '0000000000'"_s), 2);

    // O2 needs a new running use here, since use 1 was stopped above and could not be removed
    // either.
    addUse(db, 4, u"O2"_s, false);
    QCOMPARE(indoor::removeEquipment(
                 db, patient, {{u"O2"_s, 4, startedOn13}, {u"PUMP"_s, 3, startedOn13}}),
             1);
    QCOMPARE(uses().size(), 3);
}

void tst_equipment::aUseThatTookARemovedNumberIsLeftAlone_data()
{
    QTest::addColumn<bool>("stop"); // else remove
    QTest::newRow("stop") << true;
    QTest::newRow("remove") << false;
}

// A workstation listed the patient's uses; another removed the last one, and a third started the
// item again, which took the removed use's number. The first then stops (or removes) the use it
// listed: the new one runs on.
void tst_equipment::aUseThatTookARemovedNumberIsLeftAlone()
{
    QFETCH(bool, stop);
    const auto db = m_fixture->db();
    addUse(db, 1, u"MON"_s, false);
    addUse(db, 2, u"O2"_s, false);
    const auto listed = indoor::equipmentUses(db, patient);
    // The start is taken from the listing, as a window would take it, and the next check confirms
    // that it has the form used for hand-written keys elsewhere.
    const indoor::EquipmentUseKey picked{u"O2"_s, 2, listed.at(1).started};
    QCOMPARE(picked.started, startedOn13);

    // One second connection plays both other workstations, as only the order of the changes
    // matters here.
    const auto other = m_fixture->openSecond(u"other"_s);
    QCOMPARE(indoor::removeEquipment(other, patient, {picked}), 1);
    const indoor::EquipmentMoment on17{QDate(2026, 6, 17), QTime(8, 0)};
    // Removing O2 left MON's 1 as the highest number, so the new use gets 2 again. Item and number
    // now equal those in the picked key, and only the start tells the two uses apart.
    QCOMPARE(indoor::SaveEquipmentOnStart(other, patient, u"1"_s, {u"O2"_s}, on17, clerk).started,
             QList<qint64>{2});

    // This moment lies before the new use began, so a stop that matched by number alone would end
    // it on the 16th although it started on the 17th.
    const indoor::EquipmentMoment on16{QDate(2026, 6, 16), QTime(20, 0)};
    QCOMPARE(stop ? indoor::SaveEquipmentOnStop(db, patient, {picked}, on16, clerk)
                  : indoor::removeEquipment(db, patient, {picked}),
             0);
    QCOMPARE(uses(), (QStringList{u"1 MON 13 09:00- : 10"_s, u"2 O2 17 08:00- : 50"_s}));
}

// Two workstations start the same items on the same patients at once: every use gets its own
// number and no item runs twice on a patient.
void tst_equipment::workstationsStartingTogether()
{
    const auto db = m_fixture->db();
    constexpr int patients = 12;
    std::vector<std::unique_ptr<support::Workstation>> workstations;
    for (const auto &name : {u"ws1"_s, u"ws2"_s}) {
        // The work uses the connection handed to it and not the fixture's, because Qt ties a
        // database connection to the thread that opened it.
        workstations.push_back(std::make_unique<support::Workstation>(
            m_fixture->config(), name, [](const QSqlDatabase &conn) {
                for (int i = 0; i < patients; ++i) {
                    indoor::SaveEquipmentOnStart(
                        conn, u"Q%1"_s.arg(i), u"1"_s, {u"O2"_s, u"MON"_s, u"PUMP"_s}, at9, clerk);
                }
            }));
    }
    // Both workstations are built before either is started, so that their work overlaps as much as
    // possible.
    for (const auto &workstation : workstations)
        workstation->start();
    for (const auto &workstation : workstations) {
        // The failure text is read only after the workstation has finished, and an empty text
        // means that its work raised none.
        QVERIFY(workstation->wait(120000));
        QCOMPARE(workstation->failure, QString());
    }
    // Two workstations ask for three items on 12 patients, 72 starts in all. Half must be refused
    // as already running, which leaves 36 rows.
    QCOMPARE(m_fixture->count(u"EquipmentCharges"_s, u"PatientCode LIKE 'Q%'"_s), 3 * patients);
    auto rows =
        db::run(db,
                u"SELECT PatientCode, MAX(SLNo), COUNT(DISTINCT EquipmentCode)"
                " FROM EquipmentCharges WHERE PatientCode LIKE 'Q%' GROUP BY PatientCode"_s);
    while (rows.next()) {
        // A highest number of 3 shows that the refused starts used up no serial numbers.
        QCOMPARE(db::integer(rows, 1), 3);
        QCOMPARE(db::integer(rows, 2), 3);
    }
}

void tst_equipment::modesFollowTheEditRight()
{
    auto form = openWindow();
    QCOMPARE(form->windowTitle(), u"Equipment Charges"_s);
    QCOMPARE(shownButtons(*form), u"Modify Close"_s);
    QCOMPARE(child<kit::DataCombo>(*form, u"dbcboBed"_s)->count(), 1); // the occupied bed only
    QCOMPARE(child<QLineEdit>(*form, u"mskTime"_s)->text(), u"10:30"_s);
    child<QPushButton>(*form, u"cmdModify"_s)->click(); // no bed chosen: nothing
    QCOMPARE(shownButtons(*form), u"Modify Close"_s);

    chooseBed(*form, u"1"_s);
    QCOMPARE(child<QLineEdit>(*form, u"txtIPDNo"_s)->text(), patient);
    QVERIFY(form->enterMode(u"entry"_s));
    QCOMPARE(shownButtons(*form), u"Start Stop Remove OK"_s);
    // The patient and the date are fixed while uses are being recorded, so a change of bed cannot
    // redirect ticks already made.
    QVERIFY(!child<QGroupBox>(*form, u"fraRoomNo"_s)->isEnabled());
    QVERIFY(!child<QGroupBox>(*form, u"fraDate"_s)->isEnabled());
    child<QPushButton>(*form, u"cmdOK"_s)->click();
    QCOMPARE(shownButtons(*form), u"Modify Close"_s);
    // OK returns to view mode and also clears the patient, so a bed must be chosen again before
    // the next entry.
    QCOMPARE(child<QLineEdit>(*form, u"txtIPDNo"_s)->text(), QString());

    // Without the right to modify: no Modify, and the date goes back to today when left.
    m_fixture->grantRights(u"0000000000"_s, u"T14"_s, {true, true, false, true});
    // Opened after the rights were changed, since the window already on screen was built with the
    // full rights.
    auto viewer = openWindow();
    QCOMPARE(shownButtons(*viewer), u"Close"_s);
    auto *date = child<QDateEdit>(*viewer, u"dtpAdmDate"_s);
    date->setDate(QDate(2026, 6, 1));
    // setDate() alone does not send this signal. Emitting it stands for the user leaving the
    // field, which is when the date is checked.
    emit date->editingFinished();
    QCOMPARE(date->date(), QDate(2026, 6, 15));
}

void tst_equipment::ticksStartStopAndRemove()
{
    addUse(m_fixture->db(), 1, u"O2"_s, false);
    addUse(m_fixture->db(), 2, u"PUMP"_s, true);
    auto form = openWindow();
    chooseBed(*form, u"1"_s);
    // The last two headings are blank: those columns hold the item code and the serial number,
    // which later clicks use to find their row.
    QCOMPARE(gridRows(*form, u"msgFees"_s),
             (QStringList{u"Sel|Equipment|ON Date|ON Time|OFF Date|OFF Time||"_s,
                          u"|OXYGEN|13/06/2026|09:00|||O2|1"_s,
                          u"|PUMP|13/06/2026|09:00|14/06/2026||PUMP|2"_s}));
    clickRow(*form, u"msgSelection"_s, 2, u"MON"_s); // view mode: nothing
    QVERIFY(!gridRows(*form, u"msgSelection"_s).contains(u"v|MONITOR|MON"_s));

    QVERIFY(form->enterMode(u"entry"_s));
    clickRow(*form, u"msgSelection"_s, 2, u"O2"_s); // running: refused silently
    clickRow(*form, u"msgSelection"_s, 2, u"MON"_s);
    clickRow(*form, u"msgSelection"_s, 2, u"PUMP"_s);
    clickRow(*form, u"msgSelection"_s, 2, u"PUMP"_s); // ticked again: unticked
    QCOMPARE(gridRows(*form, u"msgSelection"_s),
             (QStringList{u"v|MONITOR|MON"_s, u"|OXYGEN|O2"_s, u"|PUMP|PUMP"_s}));
    child<QPushButton>(*form, u"cmdStart"_s)->click();
    // No message at all: neither the refused tick on OXYGEN nor the start of MONITOR may raise
    // one.
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // A successful start clears the ticks, so a second press of Start would not ask for MONITOR
    // again.
    QCOMPARE(gridRows(*form, u"msgSelection"_s).constFirst(), u"|MONITOR|MON"_s);
    QCOMPARE(gridRows(*form, u"msgFees"_s).constLast(), u"|MONITOR|15/06/2026|10:30|||MON|3"_s);

    clickRow(*form, u"msgFees"_s, 7, u"2"_s); // stopped: cannot be ticked
    clickRow(*form, u"msgFees"_s, 7, u"1"_s);
    child<QLineEdit>(*form, u"mskTime"_s)->setText(u"11:45"_s); // as set before Modify
    // The time is read when the button is pressed: MONITOR began at 10:30, and OXYGEN now ends at
    // 11:45 in the same window.
    child<QPushButton>(*form, u"cmdStop"_s)->click();
    QCOMPARE(gridRows(*form, u"msgFees"_s).at(1),
             u"|OXYGEN|13/06/2026|09:00|15/06/2026|11:45|O2|1"_s);
    saveScreenshot(*form, u"equipment-charges.png"_s);

    clickRow(*form, u"msgFees"_s, 7, u"3"_s);
    // The answer is planned before the click because the question is asked, and must be answered,
    // while click() is still running.
    m_fixture->messages().planAnswer(ui::Answer::No);
    child<QPushButton>(*form, u"cmdRemove"_s)->click();
    QCOMPARE(uses().size(), 3);
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    // The row is not clicked again: answering No leaves it ticked, and another click would have
    // unticked it.
    child<QPushButton>(*form, u"cmdRemove"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList(2, u"Are you sure you want to remove"_s));
    QCOMPARE(uses().size(), 2);
    // The heading row and the two uses that are left.
    QCOMPARE(gridRows(*form, u"msgFees"_s).size(), 3);
}

void tst_equipment::invalidTimeIsRefused()
{
    auto form = openWindow();
    // A wrong time is accepted by the field itself and does not prevent choosing a bed or entering
    // the mode; it is caught when Start is pressed.
    child<QLineEdit>(*form, u"mskTime"_s)->setText(u"99:99"_s);
    chooseBed(*form, u"1"_s);
    form->enterMode(u"entry"_s);
    clickRow(*form, u"msgSelection"_s, 2, u"MON"_s);
    child<QPushButton>(*form, u"cmdStart"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Invalid Time"_s});
    QCOMPARE(uses(), QStringList());
    QCOMPARE(gridRows(*form, u"msgSelection"_s).constFirst(), u"v|MONITOR|MON"_s); // kept

    // A bed without a patient gives no entry mode.
    wards::addBed(m_fixture->db(), u"3"_s, u"1"_s, u"GEN03"_s, 3, true);
    auto empty = openWindow();
    chooseBed(*empty, u"3"_s);
    // enterMode() reports the refusal by returning false and also shows a message, so a caller can
    // tell without reading the text.
    QVERIFY(!empty->enterMode(u"entry"_s));
    QCOMPARE(m_fixture->messages().lastText(), u"No patient lies in this bed."_s);
}

void tst_equipment::dailyWindowRecordsDatesAlone()
{
    addUse(m_fixture->db(), 1, u"O2"_s, false);
    auto form = openWindow(EquipmentWindow::Daily);
    QCOMPARE(form->windowTitle(), u"Equipment Charges(Daily)"_s);
    // findChild() is used directly because it returns null for a widget that does not exist, which
    // is the result wanted here.
    QVERIFY(!form->findChild<QLineEdit *>(u"mskTime"_s));
    chooseBed(*form, u"1"_s);
    form->enterMode(u"entry"_s);
    clickRow(*form, u"msgSelection"_s, 2, u"MON"_s);
    child<QPushButton>(*form, u"cmdStart"_s)->click();
    clickRow(*form, u"msgFees"_s, 4, u"O2"_s);
    child<QPushButton>(*form, u"cmdStop"_s)->click();
    QCOMPARE(gridRows(*form, u"msgFees"_s),
             (QStringList{u"Sel|Equipment|ON|OFF||"_s,
                          u"|OXYGEN|13/06/2026|15/06/2026|O2|1"_s,
                          u"|MONITOR|15/06/2026||MON|2"_s}));
    // Both windows share the same records. OXYGEN keeps the 09:00 it was started with although it
    // is stopped here without a time, and MONITOR has an empty time at both ends.
    QCOMPARE(uses(), (QStringList{u"1 O2 13 09:00-15 : 10"_s, u"2 MON 15 :- : 80"_s}));
}

void tst_equipment::modalCopyFromTheBedMapAndTheStatement()
{
    // From the bed map: the patient in the pressed bed, in entry mode, the date open.
    core::OpenFor pressed;
    pressed.bedCode = u"1"_s;
    pressed.patientCode = patient;
    pressed.direct = true;
    auto form = openWindow(EquipmentWindow::Patient, pressed);
    QCOMPARE(core::formName(form.get()), u"frmMEquipmentCharges"_s);
    // This window has no view mode to return to, so OK closes it instead of bringing back Modify.
    QCOMPARE(form->modeNames(), QStringList{u"entry"_s});
    QCOMPARE(shownButtons(*form), u"Start Stop Remove OK"_s);
    QCOMPARE(child<QLineEdit>(*form, u"txtIPDNo"_s)->text(), patient);
    QVERIFY(!child<QGroupBox>(*form, u"fraRoomNo"_s)->isEnabled());
    QVERIFY(child<QGroupBox>(*form, u"fraDate"_s)->isEnabled());
    child<QPushButton>(*form, u"cmdOK"_s)->click();
    QVERIFY(!form->isVisible());

    // From his statement after discharge: by code, his bed alone; without the right to
    // modify, in view mode.
    db::run(
        m_fixture->db(),
        u"UPDATE Indoor SET DateDiscDate = '15', DateDiscMonth = '06', DateDiscYear = '2026'"_s);
    addUse(m_fixture->db(), 1, u"O2"_s, true);
    // No bed is given: the window must find the bed from the patient, although the discharge means
    // that he no longer lies there.
    core::OpenFor statement;
    statement.patientCode = patient;
    statement.direct = true;
    auto corrected = openWindow(EquipmentWindow::Patient, statement);
    QCOMPARE(child<QLineEdit>(*corrected, u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(child<QLineEdit>(*corrected, u"txtIPDNo"_s)->text(), QString());
    QCOMPARE(child<kit::DataCombo>(*corrected, u"dbcboBed"_s)->currentText(), u"GEN01"_s);
    // The heading row and the one stopped use: earlier uses are still listed after discharge.
    QCOMPARE(gridRows(*corrected, u"msgFees"_s).size(), 2);
    QCOMPARE(shownButtons(*corrected), u"Start Stop Remove OK"_s);
}

void tst_equipment::copyForOnePatientRecordsWhateverTheRights_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("modify"); // also: a date other than today stays when left
    QTest::newRow("every right") << true << true;
    QTest::newRow("add without modify") << true << false;
    QTest::newRow("view alone") << false << false;
}

// Opened from the bed map, the copy for one patient is in entry mode whoever opens it: Start,
// Stop and Remove record at the window's date, which without the right to modify goes back to
// today when the picker is left.
void tst_equipment::copyForOnePatientRecordsWhateverTheRights()
{
    QFETCH(bool, add);
    QFETCH(bool, modify);
    // The second flag is the right to add and the third the right to modify; the fourth follows
    // the third in every data row.
    m_fixture->grantRights(u"0000000000"_s, u"T14"_s, {true, add, modify, modify});
    const bool keepsDate = modify;
    addUse(m_fixture->db(), 1, u"O2"_s, false);
    core::OpenFor pressed;
    pressed.bedCode = u"1"_s;
    pressed.patientCode = patient;
    pressed.direct = true;
    auto form = openWindow(EquipmentWindow::Patient, pressed);
    QCOMPARE(form->modeNames(), QStringList{u"entry"_s});
    QCOMPARE(shownButtons(*form), u"Start Stop Remove OK"_s);

    auto *date = child<QDateEdit>(*form, u"dtpAdmDate"_s);
    date->setDate(QDate(2026, 6, 14));
    emit date->editingFinished();
    QCOMPARE(date->date(), keepsDate ? QDate(2026, 6, 14) : QDate(2026, 6, 15));
    // Start and Stop must both use the date left in the picker: the 14th with the right to modify,
    // or the 15th after it has gone back to today.
    const QString day = keepsDate ? u"14"_s : u"15"_s;

    clickRow(*form, u"msgSelection"_s, 2, u"MON"_s);
    child<QPushButton>(*form, u"cmdStart"_s)->click();
    clickRow(*form, u"msgFees"_s, 7, u"1"_s);
    child<QPushButton>(*form, u"cmdStop"_s)->click();
    // With every right this gives "1 O2 13 09:00-14 10:30 10" and "2 MON 14 10:30- : 80"; without
    // the right to modify both 14s become 15.
    QCOMPARE(
        uses(),
        (QStringList{u"1 O2 13 09:00-%1 10:30 10"_s.arg(day), u"2 MON %1 10:30- : 80"_s.arg(day)}));
    clickRow(*form, u"msgFees"_s, 7, u"2"_s);
    m_fixture->messages().planAnswer(ui::Answer::Yes);
    child<QPushButton>(*form, u"cmdRemove"_s)->click();
    QCOMPARE(uses().size(), 1);
    QCOMPARE(m_fixture->messages().texts(), QStringList{u"Are you sure you want to remove"_s});
}

// The equipment list shows the master's items in the order they were entered (the order of
// their codes, which the master numbers), not by name; in every window alike.
void tst_equipment::itemsAreListedInTheOrderEntered()
{
    const auto db = m_fixture->db();
    // The items of hospital() have letters for codes, so they are cleared to leave only numbered
    // ones.
    db::run(db, u"DELETE FROM Equipment"_s);
    for (const auto &[code, name] : {std::pair{u"1"_s, u"VENTILATOR"_s},
                                     std::pair{u"2"_s, u"OXYGEN"_s},
                                     std::pair{u"9"_s, u"SUCTION"_s},
                                     std::pair{u"10"_s, u"MONITOR"_s}})
        db::run(
            db, u"INSERT INTO Equipment (Code, Name, Amount) VALUES (?, ?, 10)"_s, {code, name});
    // The codes are text but must sort as numbers: plain text order would give 1, 10, 2, 9, and
    // order by name would put MONITOR first.
    const QStringList entered{
        u"|VENTILATOR|1"_s, u"|OXYGEN|2"_s, u"|SUCTION|9"_s, u"|MONITOR|10"_s};
    core::OpenFor pressed;
    pressed.bedCode = u"1"_s;
    pressed.patientCode = patient;
    pressed.direct = true;
    for (const auto &[kind, openFor] : {std::pair{EquipmentWindow::Timed, core::OpenFor{}},
                                        std::pair{EquipmentWindow::Daily, core::OpenFor{}},
                                        std::pair{EquipmentWindow::Patient, pressed}}) {
        auto form = openWindow(kind, openFor);
        QCOMPARE(gridRows(*form, u"msgSelection"_s), entered);
    }
}

// Keys only, in the main window: the bed by the arrow keys, Modify by its letter, Space ticks,
// Start and OK by their letters, Esc in the bed list closes.
void tst_equipment::keyboardFlow()
{
    app::frmMdiMain main;
    main.showMaximized();
    // Without an active window there may be no focus widget, and the key presses below would have
    // nowhere to go.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    // Closing may delete the window, and QPointer then turns null instead of dangling, which the
    // last check relies on.
    QPointer<QWidget> form = main.open(u"frmEquipmentCharges"_s, {});
    QVERIFY(form);
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys go to whatever has the focus at that moment, so a step that leaves the focus in the
        // wrong place makes the following presses fail as they would for a user.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    };
    auto *bed = child<kit::DataCombo>(*form, u"dbcboBed"_s);
    bed->setFocus();
    press(Qt::Key_Down);
    QCOMPARE(bed->boundText(), u"1"_s);
    press(Qt::Key_M, Qt::AltModifier);
    QCOMPARE(shownButtons(*form), u"Start Stop Remove OK"_s);
    // Entering the mode moves the focus to the item list, so the arrow keys and Space work there
    // without Tab or the mouse.
    QCOMPARE(QApplication::focusWidget()->objectName(), u"msgSelection"_s);
    press(Qt::Key_Down); // MONITOR, then OXYGEN
    press(Qt::Key_Space);
    press(Qt::Key_S, Qt::AltModifier);
    // One use shows that Space ticked a row and that the letter S pressed Start, as Stop would
    // have recorded nothing.
    QCOMPARE(uses().size(), 1);
    press(Qt::Key_O, Qt::AltModifier);
    QCOMPARE(shownButtons(*form), u"Modify Close"_s);
    // OK puts the focus back on the bed list, ready for the next patient; Escape below depends on
    // it.
    QCOMPARE(QApplication::focusWidget(), bed);
    press(Qt::Key_Escape);
    // Retried for a while because the window may go only once the event loop has run; being
    // deleted or merely hidden both count as closed.
    QTRY_VERIFY(!form || !form->isVisible());
}

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header; without it the build lacks the class's meta-object code.
HOSPITAL_TEST(tst_equipment)
#include "tst_equipment.moc"
