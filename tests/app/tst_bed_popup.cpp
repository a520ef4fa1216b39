#include <app/bed_popup_menu.h>
#include <app/frmMdiMain.h>
#include <core/calc/bed_popup.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace Qt::StringLiterals;
using core::BedAction;
using core::FacilityRights;
using core::OtherRights;
using Rows = QHash<QString, FacilityRights>;

namespace {

const FacilityRights none{};
const FacilityRights addOnly{false, true, false, false};
const FacilityRights allButAdd{true, false, true, true};

// The enabled actions, by name, in menu order.
QStringList offered(const std::array<bool, core::bedActionCount> &enabled)
{
    QStringList names;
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
};

void tst_bed_popup::enabling_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<OtherRights>("other");
    QTest::addColumn<QStringList>("enabled");

    const OtherRights all{true, true, true, true, true, true};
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
    QTest::newRow("occupied bed, discharge right without a T04 row")
        << true << Rows{} << all << QStringList{};
    QTest::newRow("occupied bed, T04 row without indoor rights")
        << true << addOnEveryCode() << OtherRights{} << occupiedWithAdd;
    QTest::newRow("occupied bed, T04 row with no rights but view room charges")
        << true << Rows{{u"T04"_s, none}} << OtherRights{false, false, false, false, true, false}
        << QStringList{u"mnuDirectRoomCharges"_s};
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
    admit(u"10"_s, u"4"_s, u"B'1"_s, u"2026"_s); // discharged
    admit(u"11"_s, u"5"_s, u"B'1"_s, u""_s);     // lying in the bed now
    QCOMPARE(core::getPatientCode(u"B'1"_s), u"11"_s);
    QCOMPARE(core::getPatientIPDNo(u"B'1"_s), u"5"_s);
    QCOMPARE(core::getFYearOfPatient(u"B'1"_s), u"2026"_s);
    QCOMPARE(core::getPatientCode(u"B2"_s), QString()); // a free bed
    QCOMPARE(core::getPatientCode(u"  "_s), QString());
    QVERIFY(fixture.messages().shown.isEmpty());
}

HOSPITAL_TEST(tst_bed_popup)
#include "tst_bed_popup.moc"
