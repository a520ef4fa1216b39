/*
 * Checks which actions the bed popup offers for an empty or occupied bed and a user's rights,
 * first through the rule alone and then through the main window's menu. The other tests look up
 * the stay that is open in a bed, and carry such a stay into the direct-entry window of an
 * edition. Rights, beds and admissions go into the fixture's database, while the bed's state, the
 * date and the financial year go through core::globals(), so each is set before the action that
 * depends on it.
 */
#include <app/frmMdiMain.h>
#include <app/menus/bed_popup_menu.h>
#include <core/calc/bed_popup.h>
#include <core/session/globals.h>
#include <indoor/admission/admission_layout.h>
#include <indoor/admission/frmIndoorPatient.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QAction>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using core::BedAction;
using core::FacilityRights;
using core::OtherRights;
using Rows = QHash<QString, FacilityRights>;

namespace {

const FacilityRights none{};
// The second flag is the add right. allButAdd is the exact opposite, so a row using it shows that
// the other three flags together do not stand in for add.
const FacilityRights addOnly{false, true, false, false};
const FacilityRights allButAdd{true, false, true, true};

// The enabled actions, by name, in menu order.
QStringList offered(const std::array<bool, core::bedActionCount> &enabled)
{
    QStringList names;
    // The index serves as the BedAction, so the names come out in the order of the enum, and the
    // expected lists must keep that order too.
    for (int i = 0; i < core::bedActionCount; ++i) {
        if (enabled[i])
            names.append(app::BedPopupMenu::itemName(static_cast<BedAction>(i)));
    }
    return names;
}

Rows addOnEveryCode()
{
    Rows rows;
    for (const QString &code : core::bedActionCodes())
        rows.insert(code, addOnly);
    return rows;
}

} // namespace

class tst_bed_popup : public QObject
{
    Q_OBJECT

private slots:
    void enabling_data();
    void enabling();
    void popupOfTheMainWindowFollowsTheBedAndTheRights();
    void patientInABedIsTheOpenAdmission();
    void directEntryWindowOfTheEdition_data();
    void directEntryWindowOfTheEdition();
};

void tst_bed_popup::enabling_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<OtherRights>("other");
    QTest::addColumn<QStringList>("enabled");

    const OtherRights all{true, true, true, true, true, true};
    // What add alone opens on an occupied bed: these eight need no OtherRights, as the T04 row
    // without indoor rights shows further down.
    const QStringList occupiedWithAdd{u"mnuDirectReceipt"_s,
                                      u"mnuDirectDiscount"_s,
                                      u"mnuDirectEquipment"_s,
                                      u"mnuDirectBill"_s,
                                      u"mnuDirectRefund"_s,
                                      u"mnuDirectChangeRomm"_s,
                                      u"mnuDirectMedicineDue"_s,
                                      u"mnuDirectMedicineRecieve"_s};

    QTest::newRow("empty bed, add on T04: only Admit")
        << false << addOnEveryCode() << all << QStringList{u"mnuDirecitAdmit"_s};
    QTest::newRow("empty bed, T04 without add: nothing")
        << false << Rows{{u"T04"_s, allButAdd}, {u"T07"_s, addOnly}} << all << QStringList{};
    QTest::newRow("empty bed, no rows: nothing") << false << Rows{} << all << QStringList{};
    QTest::newRow("occupied bed, every right: all but Admit")
        << true << addOnEveryCode() << all
        << QStringList{u"mnuDirectDischarge"_s, u"mnuDirectDischargeTicket"_s} + occupiedWithAdd
               + QStringList{u"mnuDirectRoomCharges"_s};
    QTest::newRow("occupied bed, T07 edit without add: no Receipt")
        << true << Rows{{u"T07"_s, allButAdd}} << OtherRights{} << QStringList{};
    // The other rights count only beside a T04 row. Here all six are held without one and nothing
    // is offered; further down, a T04 row with every flag off is enough for the fifth of them to
    // open the room charges.
    QTest::newRow("occupied bed, discharge right without a T04 row")
        << true << Rows{} << all << QStringList{};
    QTest::newRow("occupied bed, T04 row without indoor rights")
        << true << addOnEveryCode() << OtherRights{} << occupiedWithAdd;
    QTest::newRow("occupied bed, T04 row with no rights but view room charges")
        << true << Rows{{u"T04"_s, none}} << OtherRights{false, false, false, false, true, false}
        << QStringList{u"mnuDirectRoomCharges"_s};
    // Rows are looked up by exact code, so "t04" is the same as no T04 row, and even all six other
    // rights open nothing.
    QTest::newRow("occupied bed, codes differing in case count for nothing")
        << true << Rows{{u"t04"_s, addOnly}, {u"t07"_s, addOnly}} << all << QStringList{};
}

void tst_bed_popup::enabling()
{
    QFETCH(bool, full);
    QFETCH(Rows, rows);
    QFETCH(OtherRights, other);
    QFETCH(QStringList, enabled);
    QCOMPARE(offered(core::bedPopupEnabled(full, rows, other)), enabled);
}

void tst_bed_popup::popupOfTheMainWindowFollowsTheBedAndTheRights()
{
    support::Fixture fixture;
    fixture.addUser(u"5"_s, u"WARD"_s, u"WARD"_s, u"Ward123"_s);
    fixture.loginAs(u"5"_s, u"WARD"_s);
    fixture.grantRights(u"5"_s, u"T04"_s, addOnly);
    fixture.grantRights(u"5"_s, u"T07"_s, addOnly);
    fixture.grantOtherRights(u"5"_s, OtherRights{true, false, false, false, false, false});
    app::frmMdiMain window;
    auto popup = window.menu(u"mnuDirectIndoor"_s);
    QVERIFY(!window.item(u"mnuDirectIndoor"_s)->isVisible()); // never in the menu bar

    // Emitting aboutToShow stands in for opening the menu. Slots connected to it directly finish
    // before emit returns, so the enabled states read next are those of this opening.
    const auto enabledItems = [&] {
        emit popup->aboutToShow();
        QStringList names;
        for (const QAction *item : popup->actions()) {
            if (item->isEnabled())
                names.append(item->objectName());
        }
        return names;
    };
    core::globals().gblnBedFull = false;
    QCOMPARE(enabledItems(), QStringList{u"mnuDirecitAdmit"_s});
    core::globals().gblnBedFull = true;
    // Discharge comes from the first of the other rights together with the T04 row, Receipt from
    // add on T07; Admit goes because the bed is now full.
    QCOMPARE(enabledItems(), (QStringList{u"mnuDirectDischarge"_s, u"mnuDirectReceipt"_s}));

    // A right taken away on another workstation counts at the next opening.
    fixture.grantRights(u"5"_s, u"T07"_s, none);
    QCOMPARE(enabledItems(), QStringList{u"mnuDirectDischarge"_s});
}

void tst_bed_popup::patientInABedIsTheOpenAdmission()
{
    support::Fixture fixture;
    const auto admit = [&](const QString &code,
                           const QString &ipd,
                           const QString &bed,
                           const QString &dischargeYear) {
        // An empty dischargeYear leaves the day and month empty as well, which marks a stay still
        // open; any other value gives the 20th of May of that year.
        platform::db::run(fixture.db(),
                          u"INSERT INTO Indoor (Code, IPDNo, Year, Bed, DateDiscDate,"
                          u" DateDiscMonth, DateDiscYear) VALUES (?, ?, '2026', ?, ?, ?, ?)"_s,
                          {code,
                           ipd,
                           bed,
                           dischargeYear.isEmpty() ? u""_s : u"20"_s,
                           dischargeYear.isEmpty() ? u""_s : u"05"_s,
                           dischargeYear});
    };
    // Both stays name the same bed, so the bed code alone cannot tell them apart. Its apostrophe
    // would end an SQL text early if it were pasted into a query as it is.
    admit(u"10"_s, u"4"_s, u"B'1"_s, u"2026"_s); // discharged
    admit(u"11"_s, u"5"_s, u"B'1"_s, u""_s);     // lying in the bed now
    QCOMPARE(core::getPatientCode(u"B'1"_s), u"11"_s);
    QCOMPARE(core::getPatientIPDNo(u"B'1"_s), u"5"_s);
    QCOMPARE(core::getFYearOfPatient(u"B'1"_s), u"2026"_s);
    QCOMPARE(core::getPatientCode(u"B2"_s), QString()); // a free bed
    QCOMPARE(core::getPatientCode(u"  "_s), QString());
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_bed_popup::directEntryWindowOfTheEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("windows"); // after In Door twice and the bed map's Discharge
    // Edition 5 opens one window per command, two for In Door and one for Discharge; in edition 7
    // all three share the first.
    QTest::newRow("edition 5: a new window each time") << 5 << 3;
    QTest::newRow("edition 7: the open one brought forward") << 7 << 1;
}

// In Door opens the direct-entry window of the edition; in January the bed map's Discharge
// finds the stay admitted in December, of the financial year, and opens it for its discharge.
void tst_bed_popup::directEntryWindowOfTheEdition()
{
    QFETCH(int, edition);
    QFETCH(int, windows);
    support::Fixture fixture;
    fixture.setEdition(edition);
    fixture.grantRights(u"0000000000"_s, u"T04"_s, {true, true, true, false});
    fixture.grantOtherRights(u"0000000000"_s, OtherRights{true, true, true, true, false, false});
    auto &globals = core::globals();
    // The financial year is still 2025 though the date is in January 2026, so a search by the
    // calendar year would miss the stay, which is stored under 2025.
    globals.gstrCurrentYear = u"2025"_s;
    globals.gdtmToday = QDate(2026, 1, 10);
    const auto db = fixture.db();
    platform::db::run(db, u"INSERT INTO RoomType (Code, ShortName) VALUES ('1', 'GEN')"_s);
    platform::db::run(db, u"INSERT INTO Room (Code, RoomTypeCode, Rate) VALUES ('1', '1', 300)"_s);
    // Full is also a keyword of SQL joins; the quotes keep it a column name.
    platform::db::run(
        db,
        u"INSERT INTO Bed (Code, ShortName, RoomCode, \"Full\") VALUES ('1', 'GEN01', '1', 1)"_s);
    platform::db::run(db,
                      u"INSERT INTO Indoor (Code, IPDNo, Name, Year, Room, Bed, DateAdmDate,"
                      u" DateAdmMonth, DateAdmYear, DateDiscDate, DateDiscMonth, DateDiscYear)"
                      u" VALUES ('20', '11', 'DECEMBER', '2025', '1', '1', '20', '12', '2025',"
                      u" '', '', '')"_s);
    app::frmMdiMain main;
    main.showMaximized();
    // An MDI area has no active subwindow while another window is active, and the checks below
    // read the active one.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.run(u"mnuTransactionInDoor"_s);
    main.run(u"mnuTransactionInDoor"_s);
    globals.gstrBedCode = u"1"_s;
    globals.gstrBedWard = u"1"_s;
    globals.gblnBedFull = true;
    core::OpenFor pressed;
    pressed.bedCode = u"1"_s;
    pressed.ward = u"1"_s;
    pressed.direct = true;
    // The lookups give code 20, number 11 and year 2025, so the press carries the stay as it is
    // stored.
    pressed.patientCode = core::getPatientCode(u"1"_s);
    pressed.ipdNo = core::getPatientIPDNo(u"1"_s);
    pressed.year = core::getFYearOfPatient(u"1"_s);
    main.run(u"mnuDirectDischarge"_s, pressed);

    const auto subWindows = main.mdiArea()->subWindowList();
    QCOMPARE(subWindows.size(), windows);
    auto *front =
        qobject_cast<indoor::frmIndoorPatient *>(main.mdiArea()->activeSubWindow()->widget());
    QVERIFY(front);
    QCOMPARE(core::formName(front), u"frmIndoorPatientDirect"_s);
    // In edition 7 this window was opened by In Door, so the mode shows that Discharge also
    // switches a window already open.
    QCOMPARE(front->mode(), indoor::dischargeMode);
    QCOMPARE(front->findChild<QLineEdit *>(u"txtName"_s)->text(), u"DECEMBER"_s);
    QCOMPARE(front->findChild<QLineEdit *>(u"txtYear"_s)->text(), u"2025"_s);
    main.mdiArea()->closeAllSubWindows();
}

HOSPITAL_TEST(tst_bed_popup)
#include "tst_bed_popup.moc"
