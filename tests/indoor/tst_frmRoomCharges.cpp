/*
 * Drives the room charges window through its own widgets and checks both what its grid shows and
 * what the RoomCharges table holds afterwards. init builds a fresh fixture, grants the modify
 * right and stores one patient with two stay rows, and each test then opens its own window on
 * those rows. Keys go in through type, openBox tells which edit box is open and on which row,
 * gridRows reads the grid and stored reads the table. Comparing the last two tells a change that
 * is only typed from one that has been saved.
 */
#include <core/registry/windows.h>
#include <indoor/rooms/frmRoomCharges.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/rows/wards.h>
#include <support/widgets.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// Correcting the days, rate and amount of a patient's stay rows.
class tst_frmRoomCharges : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsShowWhereThePatientLies();
    void onlyTheModifyRightEdits();
    void enterRecomputesAndSaveWritesEveryRow();
    void arrowsAndShiftEnterMoveBetweenBoxes();
    void rowChangedElsewhereIsNotOverwritten();
    void lettersAndEmptyCellsAreRefused();

private:
    // Made in init and dropped in cleanup, so every test starts from the rows and rights that init
    // sets up.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// Patient 7 lay in GEN01 at 300 a day, then moved to PVT01 at 500, where he still lies.
void moved(const QSqlDatabase &db)
{
    wards::addWard(db, u"1"_s, u"GENERAL"_s);
    wards::addRoom(db, u"1"_s, u"1"_s, u"GEN"_s, 300);
    wards::addRoom(db, u"2"_s, u"1"_s, u"PVT"_s, 500);
    wards::addBed(db, u"1"_s, u"1"_s, u"GEN01"_s, 1);
    wards::addBed(db, u"2"_s, u"2"_s, u"PVT01"_s, 1);
    // The admission also leaves patient 7 with a RoomCharges row at 300 a day. The update below
    // relies on that row, and the tests read it as SlNo 1.
    wards::admit(db, u"7"_s, u"1"_s, QDateTime(QDate(2026, 6, 13), QTime(9, 0)), u"ASHA"_s);
    // Filling in the out date ends the first stay, which the grid then shows as "No" under
    // Staying. The figures agree with each other: 2 days x 300 = 600.
    db::run(db,
            u"UPDATE RoomCharges SET DateOutDate = '14', DateOutMonth = '06', DateOutYear = '2026',"
            u" CalculatedDays = 2, RoomAmount = 600 WHERE PatientCode = '7'"_s);
    // The empty out date marks this stay as still running, shown as "Yes" under Staying. 1.5 days
    // x 500 = 750.
    db::run(db,
            u"INSERT INTO RoomCharges (PatientCode, RoomCode, SlNo, DateInDate, DateInMonth,"
            u" DateInYear, DateOutDate, DateOutMonth, DateOutYear, CalculatedDays, RoomRate,"
            u" RoomAmount) VALUES ('7', '2', 2, '14', '06', '2026', '', '', '', 1.5, 500, 750)"_s);
}

// Hands the caller a window that is already shown. type and openBox go by isVisible, which is
// false for every child of a window that was never shown.
std::unique_ptr<indoor::frmRoomCharges> openFor(const QString &patient)
{
    core::OpenFor openFor;
    openFor.patientCode = patient;
    openFor.bedCode = u"2"_s;
    auto form = std::make_unique<indoor::frmRoomCharges>(openFor);
    form->show();
    return form;
}

// Gives each grid row as its six cells joined by bars. Row 0 is the heading, so the stay with SlNo
// 1 is at index 1, and a patient without stays gives a list of size 1.
QStringList gridRows(QWidget &form)
{
    const auto *grid = child<ui::FlexGrid>(form, u"msgRoom"_s);
    QStringList rows;
    for (int row = 0; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < 6; ++column)
            cells << grid->TextMatrix(row, column);
        rows << cells.join(u'|');
    }
    return rows;
}

// Reads one stay of patient 7 from the table and not from the window, so it shows only what was
// really saved. Numbers print without trailing zeros: a rate of 400 gives "400" where the grid may
// show "400.00".
QString stored(int slNo)
{
    auto row = db::run(db::connection(),
                       u"SELECT CalculatedDays, RoomRate, RoomAmount FROM RoomCharges"
                       u" WHERE PatientCode = '7' AND SlNo = ?"_s,
                       {slNo});
    row.next();
    return u"%1 x %2 = %3"_s.arg(db::number(row, 0))
        .arg(db::number(row, 1))
        .arg(db::number(row, 2));
}

// Typed text replaces the value in the box: "3" typed over 2.00 gives 3.00. An empty text leaves
// the value alone and only presses the closing key.
void type(QWidget &form,
          const QString &box,
          const QString &text,
          Qt::Key key = Qt::Key_unknown,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    auto *edit = child<QLineEdit>(form, box);
    // A failed check returns from this helper at once, so no keys go to a hidden box.
    QVERIFY2(edit->isVisible(), qPrintable(box));
    QTest::keyClicks(edit, text);
    // Key_unknown stands for no closing key. The text then stays in the open box, which lets a
    // test check that Save takes it from there.
    if (key != Qt::Key_unknown)
        QTest::keyClick(edit, key, modifiers);
}

// Names the open edit box with the grid's current row, for example "txtRate row 1". The same three
// boxes serve every row, so the name alone would not tell where the editing stands. "none" means
// that nothing is being edited.
QString openBox(QWidget &form)
{
    for (const auto &name : {u"txtDay"_s, u"txtRate"_s, u"txtAmount"_s}) {
        if (child<QLineEdit>(form, name)->isVisible()) {
            const auto *grid = child<ui::FlexGrid>(form, u"msgRoom"_s);
            return u"%1 row %2"_s.arg(name).arg(grid->Row());
        }
    }
    return u"none"_s;
}

} // namespace

void tst_frmRoomCharges::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::OtherRights rights;
    rights.ModifyRoomCharge = true;
    m_fixture->grantOtherRights(u"0000000000"_s, rights);
    // The rows must be stored before a test opens its window, since the grid is filled from them.
    moved(m_fixture->db());
}

void tst_frmRoomCharges::cleanup()
{
    m_fixture.reset();
}

void tst_frmRoomCharges::rowsShowWhereThePatientLies()
{
    auto form = openFor(u"7"_s);
    QCOMPARE(form->windowTitle(), u"Room Charges"_s);
    QCOMPARE(child<QLineEdit>(*form, u"txtName"_s)->text(), u"ASHA"_s);
    QCOMPARE(gridRows(*form),
             QStringList({u"Sl.|Bed|Staying|Days|Rate|Amount"_s,
                          u"1|GEN01|No|2.00|300.00|600.00"_s,
                          u"2|PVT01|Yes|1.50|500.00|750.00"_s}));

    auto nobody = openFor(u"99"_s); // no stay rows: Modify does nothing
    QCOMPARE(gridRows(*nobody).size(), 1);
    child<QPushButton>(*nobody, u"cmdModify"_s)->click();
    // Save staying hidden shows that the click did not start editing.
    QVERIFY(!child<QPushButton>(*nobody, u"cmdSave"_s)->isVisible());
}

void tst_frmRoomCharges::onlyTheModifyRightEdits()
{
    core::OtherRights view;
    view.ViewRoomCharge = true;
    // This set takes the place of the one granted in init and does not add to it, so the modify
    // right is gone. Viewing alone is still enough to open the window.
    m_fixture->grantOtherRights(u"0000000000"_s, view);
    auto form = openFor(u"7"_s);
    QVERIFY(!child<QPushButton>(*form, u"cmdModify"_s)->isVisible());
    QVERIFY(indoor::frmRoomCharges::mayOpen(form.get()));

    // With neither right the window may not be opened. mayOpen goes by the rights as they are at
    // the call, so the earlier success does not carry over.
    m_fixture->grantOtherRights(u"0000000000"_s, {});
    QVERIFY(!indoor::frmRoomCharges::mayOpen(form.get()));
    QCOMPARE(m_fixture->messages().lastText(), u"You have no right to view the room charges."_s);
}

void tst_frmRoomCharges::enterRecomputesAndSaveWritesEveryRow()
{
    auto form = openFor(u"7"_s);
    child<QPushButton>(*form, u"cmdModify"_s)->click();
    QCOMPARE(openBox(*form), u"txtDay row 1"_s);
    // Enter takes the typed days into the grid, recomputes the amount (3 x 300 = 900) and moves on
    // to the rate of the same row.
    type(*form, u"txtDay"_s, u"3"_s, Qt::Key_Return);
    QCOMPARE(gridRows(*form).at(1), u"1|GEN01|No|3.00|300.00|900.00"_s);
    QCOMPARE(openBox(*form), u"txtRate row 1"_s);
    type(*form, u"txtRate"_s, u"4x-00"_s); // only digits and the point go in; no Enter
    // Save first takes in the box that is still open: the rate becomes 400 and the amount 3 x 400
    // = 1200. The rate cell keeps the text as typed, "400", while the computed amount gets two
    // decimals.
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(gridRows(*form).at(1), u"1|GEN01|No|3.00|400|1200.00"_s);
    QCOMPARE(stored(1), u"3 x 400 = 1200"_s);
    QCOMPARE(stored(2), u"1.5 x 500 = 750"_s);
    QVERIFY(child<QPushButton>(*form, u"cmdClose"_s)->isVisible());

    // An amount typed over the computed one stays.
    child<QPushButton>(*form, u"cmdModify"_s)->click();
    // Enter without typing passes over days and rate unchanged to reach the amount. The amount
    // comes last, so nothing recomputes it afterwards, and 999.5 is stored beside 3 x 400.
    type(*form, u"txtDay"_s, QString(), Qt::Key_Return);
    type(*form, u"txtRate"_s, QString(), Qt::Key_Return);
    type(*form, u"txtAmount"_s, u"999.5"_s, Qt::Key_Return);
    // Enter in the last box of a row goes on to the days of the next row.
    QCOMPARE(openBox(*form), u"txtDay row 2"_s);
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(stored(1), u"3 x 400 = 999.5"_s);
}

void tst_frmRoomCharges::arrowsAndShiftEnterMoveBetweenBoxes()
{
    auto form = openFor(u"7"_s);
    child<QPushButton>(*form, u"cmdModify"_s)->click();
    type(*form, u"txtDay"_s, QString(), Qt::Key_Return, Qt::ShiftModifier); // row 1: stays
    QCOMPARE(openBox(*form), u"txtDay row 1"_s);
    // Down takes the value in as Enter does (4 x 300 = 1200) but keeps to the same column in the
    // next row.
    type(*form, u"txtDay"_s, u"4"_s, Qt::Key_Down);
    QCOMPARE(gridRows(*form).at(1), u"1|GEN01|No|4.00|300.00|1200.00"_s);
    QCOMPARE(openBox(*form), u"txtDay row 2"_s);
    type(*form, u"txtDay"_s, u"2"_s, Qt::Key_Down); // the last row: stays there
    QCOMPARE(openBox(*form), u"txtDay row 2"_s);
    QCOMPARE(gridRows(*form).at(2), u"2|PVT01|Yes|2.00|500.00|1000.00"_s);
    // Shift+Enter walks the boxes backwards, so from the first box of row 2 it reaches the last
    // box of row 1.
    type(*form, u"txtDay"_s, QString(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(openBox(*form), u"txtAmount row 1"_s);
    type(*form, u"txtAmount"_s, QString(), Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(openBox(*form), u"txtRate row 1"_s);
    // Up in the first row has nowhere to go and leaves the box where it is.
    type(*form, u"txtRate"_s, QString(), Qt::Key_Up);
    QCOMPARE(openBox(*form), u"txtRate row 1"_s);

    // Cancel throws every change away.
    child<QPushButton>(*form, u"cmdCancel"_s)->click();
    QCOMPARE(openBox(*form), u"none"_s);
    // The 4 days taken into the grid are gone again. The table never had them, as the moves
    // between boxes write nothing.
    QCOMPARE(gridRows(*form).at(1), u"1|GEN01|No|2.00|300.00|600.00"_s);
    QCOMPARE(stored(1), u"2 x 300 = 600"_s);
}

void tst_frmRoomCharges::rowChangedElsewhereIsNotOverwritten()
{
    // The window has to be open before the update below, or it would read the new rate and there
    // would be no conflict.
    auto form = openFor(u"7"_s);
    // Another workstation corrects the open row after the grid was filled.
    db::run(m_fixture->db(), u"UPDATE RoomCharges SET RoomRate = 450 WHERE SlNo = 2"_s);
    child<QPushButton>(*form, u"cmdModify"_s)->click();
    // The typing is in row 1 while the other workstation changed row 2. Save is still refused, so
    // the check covers all the stays shown and not just the edited one.
    type(*form, u"txtDay"_s, u"5"_s, Qt::Key_Return);
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().lastText(),
             u"These room charges were changed at another workstation since they were shown; "
             "nothing was saved. Cancel shows them as they are now."_s);
    QCOMPARE(stored(1), u"2 x 300 = 600"_s);
    QCOMPARE(stored(2), u"1.5 x 450 = 750"_s);
    QVERIFY(child<QPushButton>(*form, u"cmdSave"_s)->isVisible()); // what was typed stays
    QCOMPARE(gridRows(*form).at(1), u"1|GEN01|No|5.00|300.00|1500.00"_s);
    child<QPushButton>(*form, u"cmdCancel"_s)->click();
    // Cancel reads the table again and brings in the new rate of 450. The amount is shown as
    // stored, 750, and not recomputed as 1.5 x 450 = 675.
    QCOMPARE(gridRows(*form).at(2), u"2|PVT01|Yes|1.50|450.00|750.00"_s);
}

void tst_frmRoomCharges::lettersAndEmptyCellsAreRefused()
{
    auto form = openFor(u"7"_s);
    child<QPushButton>(*form, u"cmdModify"_s)->click();
    auto *days = child<QLineEdit>(*form, u"txtDay"_s);
    // The box has to be emptied by hand, since type with an empty text would send no keys and
    // leave the 2.00 in place.
    days->selectAll();
    QTest::keyClick(days, Qt::Key_Backspace);
    QTest::keyClick(days, Qt::Key_Return); // an empty text is taken into the grid
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().lastText(),
             u"The days, rate and amount of row 1 must be numbers. Nothing was saved."_s);
    QCOMPARE(stored(1), u"2 x 300 = 600"_s);
    // Row 2 was valid but unchanged, and row 1 keeps its old figures: one bad cell holds back the
    // whole save.
    QCOMPARE(stored(2), u"1.5 x 500 = 750"_s);
}

HOSPITAL_TEST(tst_frmRoomCharges)
#include "tst_frmRoomCharges.moc"
