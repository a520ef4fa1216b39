/*
 * Drives the window that marks a bed occupied or free, and checks the bed's flag in the database
 * after each button. A bed is picked from a list that a key in the name box opens, and its code
 * then stands in txtRoomCode for the buttons to work on. Each test stores its beds before it makes
 * the window, and plans the answer to the list before it presses the key.
 */
#include <indoor/rooms/frmSetRoom.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using support::child;

// Setting a bed occupied or free by hand, and nothing else.
class tst_frmSetRoom : public QObject
{
    Q_OBJECT

private slots:
    void bedMustBeChosen();
    void visibleBedIsSetFullAndEmpty();
};

void tst_frmSetRoom::bedMustBeChosen()
{
    support::Fixture fixture;
    wards::addBed(fixture.db(), u"1"_s, u"1"_s, u"GEN01"_s, 1);
    indoor::frmSetRoom form;
    form.show();
    // Without a chosen bed the button only gives a message and changes no bed.
    child<QPushButton>(form, u"cmdMakeFull"_s)->click();
    QCOMPARE(fixture.messages().lastText(), u"Select Bed to make changes"_s);

    // A key in the box opens the list; leaving it without a choice empties the box.
    support::whenPickListShows([](QDialog *list) { list->reject(); });
    QTest::keyClick(child<QLineEdit>(form, u"txtRoomName"_s), 'g');
    QCOMPARE(child<QLineEdit>(form, u"txtRoomName"_s)->text(), QString());
    child<QPushButton>(form, u"cmdMakeFull"_s)->click();
    // The second click gives the message again, so the list closed without a choice left no bed
    // selected.
    QCOMPARE(fixture.messages().texts().count(u"Select Bed to make changes"_s), 2);
    QVERIFY(!wards::bedFull(fixture.db(), u"1"_s));
}

void tst_frmSetRoom::visibleBedIsSetFullAndEmpty()
{
    support::Fixture fixture;
    const auto db = fixture.db();
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"1"_s, u"GEN02"_s, 2);
    wards::addBed(db, u"3"_s, u"1"_s, u"GEN03"_s, 3);
    // A bed with BedVisible 0 has to stay out of the pick list, though it lies in the same room as
    // the other two.
    platform::db::run(db, u"UPDATE Bed SET BedVisible = 0 WHERE Code = '3'"_s);
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 14), QTime(9, 0)));
    indoor::frmSetRoom form;
    form.show();

    QStringList offered;
    // The names are collected before the search text is typed, so the search cannot change what
    // was offered. This list has no heading row, hence the loop from row 0.
    support::whenPickListShows([&offered](QDialog *list) {
        const auto *grid = list->findChild<platform::ui::FlexGrid *>(u"msgName"_s);
        for (int row = 0; row < grid->Rows(); ++row)
            offered << grid->TextMatrix(row, 0);
        QTest::keyClicks(list->findChild<QLineEdit *>(u"txtFind"_s), u"EN01"_s);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    QTest::keyClick(child<QLineEdit>(form, u"txtRoomName"_s), 'g');
    QCOMPARE(offered, QStringList({u"GEN01"_s, u"GEN02"_s})); // the hidden bed is not offered
    QCOMPARE(child<QLineEdit>(form, u"txtRoomCode"_s)->text(), u"1"_s);

    // Freeing the bed of an admitted patient leaves his admission and stay as they were.
    child<QPushButton>(form, u"cmdMakeEmpty"_s)->click();
    QCOMPARE(fixture.messages().lastText(), u"Restart the application "_s);
    QVERIFY(!wards::bedFull(db, u"1"_s));
    // An empty discharge date means that the admission is still open, and an empty out date below
    // means the same for the stay. Both counts must remain 1 though the bed is now marked free.
    QCOMPARE(fixture.count(u"Indoor"_s, u"Bed = '1' AND DateDiscDate = ''"_s), 1);
    QCOMPARE(fixture.count(u"RoomCharges"_s, u"DateOutDate = ''"_s), 1);
    child<QPushButton>(form, u"cmdMakeFull"_s)->click();
    QVERIFY(wards::bedFull(db, u"1"_s));
}

HOSPITAL_TEST(tst_frmSetRoom)
#include "tst_frmSetRoom.moc"
