/*
 * Runs the bed map against a test database: loading the slots, finding the ward of a bed,
 * colouring the buttons, and wording the message and hover text. Most tests begin with a fresh
 * Fixture, which supplies the database and collects the messages shown, and addWards, which writes
 * the wards, rooms and beds they rely on. RecordingPainter stands in for the window, so a test can
 * read which button got which colour and can make a button be missing. The wording of the message
 * is also checked on its own, with a layout built by hand.
 */
#include <core/calc/bed_view.h>
#include <core/registry/bed_layouts.h>
#include <core/session/globals.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// Declares the button type to Qt's meta-type system, as the data table for the message text
// carries lists of buttons in a column.
Q_DECLARE_METATYPE(core::BedButton)

namespace {

// A bed map window with a few button arrays of fixed sizes; records the colours it is given.
class RecordingPainter final : public core::BedPainter
{
public:
    explicit RecordingPainter(QHash<QString, int> arrays)
        : m_arrays(std::move(arrays))
    {}

    bool setBedColour(const QString &array, int index, const QColor &colour) override
    {
        // Button indexes start at 1. An array the painter was not given has the size 0 from
        // QHash::value, so any index in it is refused too. The false result is how the caller
        // learns that the button is missing.
        if (index < 1 || index > m_arrays.value(array))
            return false;
        // Just the exact blue counts as blue; any other colour is recorded as yellow.
        painted[u"%1(%2)"_s.arg(array).arg(index)] =
            colour == QColor(0, 0, 255) ? u"blue"_s : u"yellow"_s;
        return true;
    }

    QMap<QString, QString> painted;

private:
    QHash<QString, int> m_arrays;
};

// Ward 1 with room 10 (beds 101 to 103, 102 occupied), ward 2 with room 20 (bed 201, occupied
// by hand), and bed 999 of a room that does not exist.
void addWards(const QSqlDatabase &db)
{
    db::run(db, u"INSERT INTO RoomType (Code, Name) VALUES ('1', 'GENERAL'), ('2', 'ICU')"_s);
    db::run(
        db,
        u"INSERT INTO Room (Code, RoomTypeCode, RoomNo) VALUES ('10', '1', 1), ('20', '2', 1)"_s);
    // Full is quoted because it is also an SQL keyword. The four values bound later are code,
    // room, bed number and the full flag.
    const auto bed = u"INSERT INTO Bed (Code, RoomCode, BedNo, BedVisible, \"Full\")"
                     " VALUES (?, ?, ?, 1, ?)"_s;
    db::run(db, bed, {u"101"_s, u"10"_s, 1, 0});
    db::run(db, bed, {u"102"_s, u"10"_s, 2, 1});
    db::run(db, bed, {u"103"_s, u"10"_s, 3, 0});
    db::run(db, bed, {u"201"_s, u"20"_s, 1, 1});
    db::run(db, bed, {u"999"_s, u"77"_s, 1, 1});
    db::run(db, u"INSERT INTO Doctor (Code, Name) VALUES ('D1', 'DR. MEHTA')"_s);
}

void admit(const QSqlDatabase &db,
           const QString &code,
           const QString &bed,
           const QString &discharged = u""_s)
{
    // A discharge date must have the form day/month/year, since three parts are read below.
    // Without one, the three columns are stored empty, which marks a stay that is still open.
    const QStringList parts = discharged.isEmpty() ? QStringList(3, u""_s) : discharged.split(u'/');
    // The IPD number is made from the digits after the first letter of the code, plus one: P0 gets
    // 1 and P1 gets 2, so the two stays differ in it.
    db::run(db,
            u"INSERT INTO Indoor (Code, IPDNo, Salutation, Name, FHName, DateAdmDate, DateAdmMonth,"
            " DateAdmYear, RefCode, ProvDiag, Bed, DateDiscDate, DateDiscMonth, DateDiscYear, Year)"
            " VALUES (?, ?, 'Mr.', 'RAM LAL', 'SHYAM LAL', '05', '03', '2026', ?, 'FEVER', ?, ?, ?,"
            " ?, '2025')"_s,
            {code,
             QString::number(code.mid(1).toInt() + 1),
             u"D1"_s,
             bed,
             parts[0],
             parts[1],
             parts[2]});
}

} // namespace

class tst_bed_view : public QObject
{
    Q_OBJECT

private slots:
    void slotsAreLoadedOnce();
    void wardOfAPressedBed();
    void paintingFollowsFullAndGoesOnPastAMissingButton();
    void bedsWithoutAButtonAreToldInTheClerksWords_data();
    void bedsWithoutAButtonAreToldInTheClerksWords();
    void hoverTextOfTheStayInTheBed();
};

void tst_bed_view::slotsAreLoadedOnce()
{
    support::Fixture fixture;
    addWards(fixture.db());
    core::getRoomCodesInArray(fixture.db(), 2);
    // bedInSlot takes no database, so it answers from what the call above loaded and has to come
    // after it. Slot and bed both count from 1; a place past the beds of the ward, or a slot past
    // the last one, gives an empty code.
    QCOMPARE(core::bedInSlot(1, 2), u"102"_s);
    QCOMPARE(core::bedInSlot(2, 1), u"201"_s);
    QCOMPARE(core::bedInSlot(2, 2), QString());
    QCOMPARE(core::bedInSlot(100, 1), QString());
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_bed_view::wardOfAPressedBed()
{
    support::Fixture fixture;
    addWards(fixture.db());
    auto &globals = core::globals();
    // The flag starts as true so that the false seen after the first call must have been written
    // by that call, from the empty bed 101.
    globals.gblnBedFull = true;
    QCOMPARE(core::getMainRoomWardCode(fixture.db(), u"101"_s), u"1"_s);
    QCOMPARE(globals.gblnBedFull, false);
    QCOMPARE(core::getMainRoomWardCode(fixture.db(), u"   "_s), QString());
    QCOMPARE(core::getMainRoomWardCode(fixture.db(), u"555"_s), QString());
    QCOMPARE(globals.gblnBedFull, false);
    // The ward and the flag are found separately: bed 999 has no room and so no ward, but its own
    // row says full, and the flag turns true.
    QCOMPARE(core::getMainRoomWardCode(fixture.db(), u"999"_s), QString()); // room missing
    QCOMPARE(globals.gblnBedFull, true);
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_bed_view::paintingFollowsFullAndGoesOnPastAMissingButton()
{
    support::Fixture fixture;
    addWards(fixture.db());
    // Edition 2: ward 1 is cmdNICU, ward 2 cmdICU; this window's cmdNICU has two buttons only.
    RecordingPainter painter({{u"cmdNICU"_s, 2}, {u"cmdICU"_s, 4}});
    // Bed 103 would be cmdNICU(3), which this painter refuses. Painting must go on to bed 201 in
    // ward 2, so cmdICU(1) is still coloured, and the refused bed is named in one message
    // afterwards. Bed 999, whose room does not exist, is not mentioned.
    core::FillEmptyFullPictureOnRoom(fixture.db(), 2, painter);
    const QMap<QString, QString> expected{
        {u"cmdNICU(1)"_s, u"yellow"_s}, {u"cmdNICU(2)"_s, u"blue"_s}, {u"cmdICU(1)"_s, u"blue"_s}};
    QCOMPARE(painter.painted, expected);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().startsWith(
        u"The bed map has no place for this bed, so it does not show it: 103 of the ward GENERAL,"_s));
    QVERIFY(!fixture.messages().lastText().contains(u"cmd"_s));
    // A bed the layout has no place for is told plainly, not as an error of the program.
    QCOMPARE(fixture.messages().shown.first().icon, platform::ui::Icon::Warning);
    QVERIFY(!fixture.messages().lastText().contains(u"Error No."_s));

    // A window repainting after each change of occupancy tells the same missing buttons once.
    QStringList told;
    // The list belongs to the caller and remembers what was told between calls. The first of these
    // two calls starts with it empty and shows a message, the second stays silent, so the total
    // rises from 1 to 2.
    core::FillEmptyFullPictureOnRoom(fixture.db(), 2, painter, &told);
    core::FillEmptyFullPictureOnRoom(fixture.db(), 2, painter, &told);
    QCOMPARE(fixture.messages().shown.size(), 2);

    // With edition 12 there are no buttons to ask for, so even a painter without arrays causes no
    // message.
    RecordingPainter none({});
    core::FillEmptyFullPictureOnRoom(fixture.db(), 12, none);
    QVERIFY(none.painted.isEmpty());
    QCOMPARE(fixture.messages().shown.size(), 2);
}

void tst_bed_view::bedsWithoutAButtonAreToldInTheClerksWords_data()
{
    QTest::addColumn<QList<core::BedButton>>("beds");
    QTest::addColumn<QString>("text");
    // The bed code and the bed name get the same text, so these rows do not tell which of the two
    // the message uses.
    const auto bed = [](const QString &array, int index, const QString &name, const QString &ward) {
        return core::BedButton{array, index, name, false, name, ward};
    };
    // Beds are grouped by ward in order of first appearance, so GEN05 joins GEN04 although ICU09
    // stands between them. Frames with the same array are joined: ICU LEFT has 1 and 2, ICU RIGHT
    // has 5, 7 and 8. A run of three numbers is written as 1 to 3, while two neighbours such as 7
    // and 8 are listed singly.
    QTest::newRow("two wards")
        << QList<core::BedButton>{bed(u"cmdA"_s, 4, u"GEN04"_s, u"GENERAL"_s),
                                  bed(u"cmdB"_s, 9, u"ICU09"_s, u"ICU"_s),
                                  bed(u"cmdA"_s, 5, u"GEN05"_s, u"GENERAL"_s)}
        << u"The bed map has no place for these beds, so it does not show them: GEN04 and GEN05 of "
           "the ward GENERAL, which the map shows as WARD A with places for bed numbers 1 to 3 "
           "only; ICU09 of the ward ICU, which the map shows as ICU LEFT and ICU RIGHT with places "
           "for bed numbers 1, 2, 5, 7 and 8 only. They can still be chosen on the admission "
           "form."_s;
    QTest::newRow("a ward without a name")
        << QList<core::BedButton>{bed(u"cmdC"_s, 2, u"X2"_s, QString())}
        << u"The bed map has no place for this bed, so it does not show it: X2, whose ward the map "
           "shows as SIDE with a place for bed number 1 only. It can still be chosen on the "
           "admission form."_s;
    // No frame holds a button of cmdD, so the part about what the map shows falls away.
    QTest::newRow("a ward the layout does not show")
        << QList<core::BedButton>{bed(u"cmdD"_s, 2, u"D2"_s, u"DAY"_s)}
        << u"The bed map has no place for this bed, so it does not show it: D2 of the ward DAY. It "
           "can still be chosen on the admission form."_s;
}

void tst_bed_view::bedsWithoutAButtonAreToldInTheClerksWords()
{
    QFETCH(QList<core::BedButton>, beds);
    QFETCH(QString, text);
    const auto frame = [](const QString &caption, const QString &array, QList<int> indexes) {
        core::BedLayoutFrame made;
        made.caption = caption;
        for (const int index : indexes)
            made.buttons.append({array, index, QString::number(index), {}});
        return made;
    };
    core::BedMapLayout layout;
    layout.frames = {frame(u"WARD A"_s, u"cmdA"_s, {1, 2, 3}),
                     frame(u"ICU LEFT"_s, u"cmdB"_s, {1, 2}),
                     frame(u"ICU RIGHT"_s, u"cmdB"_s, {5, 7, 8}),
                     frame(u"SIDE"_s, u"cmdC"_s, {1})};
    QCOMPARE(core::bedsWithoutButtonText(beds, &layout), text);
}

void tst_bed_view::hoverTextOfTheStayInTheBed()
{
    support::Fixture fixture;
    addWards(fixture.db());
    // Both stays are in bed 102, and admit gives them the same name and admission date. The
    // amounts tell them apart, as the bills and receipts below belong to P1 alone.
    admit(fixture.db(), u"P0"_s, u"102"_s, u"01/03/2026"_s); // an earlier stay, discharged
    admit(fixture.db(), u"P1"_s, u"102"_s);
    const auto money = u"INSERT INTO IndoorBill (PatientCode, BillNo, GrandTotalAmount, Year)"
                       " VALUES ('P1', '1', 7450, '2025')"_s;
    db::run(fixture.db(), money);
    db::run(fixture.db(),
            u"INSERT INTO IndoorReceipt (PatientCode, ReceiptNo, ReceiptAmount, DiscountAmount,"
            " Year) VALUES ('P1', '1', 5000, 0, '2025'), ('P1', '2', 0, 450, '2025')"_s);
    db::run(fixture.db(),
            u"INSERT INTO IndoorRefund (PatientCode, Code, Amount, Year) VALUES ('P1', '1', 200,"
            " '2025')"_s);
    // The two receipt rows are added up, 5000 paid and 450 discount, so the balance is 7450 - 5000
    // + 200 - 450 = 2200.
    QCOMPARE(core::showRoomPatientDetail(fixture.db(), u"102"_s),
             u"Name:Mr. RAM LAL   F/H Name:SHYAM LAL   Adm. Date:05/03/2026   Ref:DR. MEHTA   "
             "Diag:FEVER   Receipt:5000   Bill:7450   Balance:2200"_s);
    QCOMPARE(core::showRoomPatientDetail(fixture.db(), u"101"_s), QString());
    QCOMPARE(core::showRoomPatientDetail(fixture.db(), u"201"_s), QString()); // full by hand
}

HOSPITAL_TEST(tst_bed_view)
#include "tst_bed_view.moc"
