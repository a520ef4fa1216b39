/*
 * Tests the two windows that give outdoor visits a disease code, and the store functions that save
 * it. Each test builds a fresh fixture, inserts its own diseases and visits, drives a form by keys
 * or by direct calls on its named widgets, and then reads DiseaseCode back from the database.
 * Other workstations are played by second connections that change or delete a visit between
 * loading and saving. What a save must leave alone is checked as closely as what it writes.
 */
#include <clinical/diseases/disease_store.h>
#include <clinical/diseases/frmDiseaseEntry.h>
#include <clinical/diseases/frmEnterDiseaseCode.h>
#include <core/data/document_key.h>
#include <core/session/globals.h>
#include <kit/document/loaded_version.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/versions.h>

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// Giving outdoor visits their disease: the day's visits in one grid, and one visit found by its
// OPD number.
class tst_disease_coding : public QObject
{
    Q_OBJECT

private slots:
    void dayListsItsVisitsBySerial();
    void dayIsCodedByKeysAlone();
    void visitChangedElsewhereDuringAnEditKeepsItsChange();
    void cancelLeavesTheDayAsStored();
    void oneVisitIsCodedByKeysAlone();
    void missThenSaveWritesNothing();
    void visitRemovedElsewhereIsNotTakenAsCoded();
    // QTest runs the slot ending in _data first and then the slot of the same name once for each
    // row it made.
    void arrowsStepThroughTheYear_data();
    void arrowsStepThroughTheYear();
    void withoutTheModifyRightThereIsNoSave();
    void deskShowingTheVisitBeforeItWasCodedSavesOverItNoMore_data();
    void deskShowingTheVisitBeforeItWasCodedSavesOverItNoMore();
};

namespace {

// The day's window is opened below without a date being set, so the tests rely on it starting on
// this day.
const QDate day(2026, 6, 15);

// An outdoor visit of the year 2026 on the day (or another), with its disease code.
void addVisit(const QString &code,
              const QString &serial,
              const QString &name,
              const QString &disease,
              const QDate &date = day,
              const QString &year = u"2026"_s)
{
    db::run(db::connection(),
            u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, fYear, Day, Month, Year,"
            u" Name, FHName, RegNo, DiseaseCode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
            {code,
             code,
             serial,
             year,
             date.toString(u"dd"_s),
             date.toString(u"MM"_s),
             date.toString(u"yyyy"_s),
             name,
             u"F OF "_s + name,
             u"R"_s + code,
             disease});
}

void addDiseases()
{
    // All three names begin with F, so the tests type two letters: "fe" means FEVER and "fl" means
    // FLU.
    const QList<QVariantList> diseases{{u"1"_s, u"FEVER"_s, 1},
                                       {u"2"_s, u"FLU"_s, 1},
                                       {u"3"_s, u"FRACTURE"_s, 0}}; // admitted patients only
    for (const QVariantList &row : diseases)
        db::run(
            db::connection(), u"INSERT INTO Disease (Code, Name, Outdoor) VALUES (?, ?, ?)"_s, row);
}

// A visit that is not found gives "?", which keeps a removed visit apart from one whose code is
// empty.
QString diseaseOf(const QString &visit)
{
    const auto code = db::scalar(
        db::connection(), u"SELECT DiseaseCode FROM OutDoor WHERE PatientCode = ?"_s, {visit});
    return code ? code->toString() : u"?"_s;
}

QStringList column(const ui::FlexGrid *grid, int col)
{
    // Row 0 holds the headings, so the visits start at row 1; an empty grid gives an empty list.
    QStringList cells;
    for (int row = 1; row < grid->Rows(); ++row)
        cells << grid->TextMatrix(row, col);
    return cells;
}

void open(QWidget *form)
{
    // Shortcuts and typed keys depend on the active window and its focus, so the helper waits
    // until the form is active.
    form->show();
    QApplication::setActiveWindow(form);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// Edit, then the beginning of a disease typed for the first visit of the day and Enter.
void typeFirstDisease(clinical::frmEnterDiseaseCode &form, const QString &typed)
{
    // The box is polled for because it need not be visible at once after the click. Enter takes
    // the disease and moves the box on to the next visit, where there is one.
    form.findChild<QPushButton *>(u"cmdEdit"_s)->click();
    auto *box = form.findChild<QLineEdit *>(u"txtAmount"_s);
    QTRY_VERIFY(box->isVisible());
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace

void tst_disease_coding::dayListsItsVisitsBySerial()
{
    support::Fixture fixture;
    addDiseases();
    addVisit(u"V1"_s, u"10"_s, u"TEN"_s, u"1"_s);
    addVisit(u"V2"_s, u"2"_s, u"TWO"_s, u"9"_s); // names no disease
    addVisit(u"V3"_s, u"1"_s, u"ONE"_s, u"3"_s);
    addVisit(u"V4"_s, u"4"_s, u"OTHER DAY"_s, u""_s, day.addDays(1));
    clinical::frmEnterDiseaseCode form;
    const auto *grid = form.findChild<ui::FlexGrid *>(u"msgMarks"_s);
    // The serials 10, 2 and 1 are stored as texts. By number they give ONE, TWO, TEN; sorted as
    // text, 10 would come before 2.
    QCOMPARE(column(grid, 0), (QStringList{u"ONE"_s, u"TWO"_s, u"TEN"_s}));
    QCOMPARE(column(grid, 1), (QStringList{u"RV3"_s, u"RV2"_s, u"RV1"_s}));
    // A disease only admitted patients are coded with still shows its name.
    QCOMPARE(column(grid, 2), (QStringList{u"FRACTURE"_s, u""_s, u"FEVER"_s}));

    // The next day has one visit, and it must replace the three rows rather than join them.
    form.findChild<QDateEdit *>(u"dtpDate"_s)->setDate(day.addDays(1));
    form.fillGrid();
    QCOMPARE(column(grid, 0), QStringList{u"OTHER DAY"_s});
}

void tst_disease_coding::dayIsCodedByKeysAlone()
{
    support::Fixture fixture;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u""_s);
    addVisit(u"V2"_s, u"2"_s, u"TWO"_s, u"1"_s);
    addVisit(u"V3"_s, u"3"_s, u"THREE"_s, u""_s);
    clinical::frmEnterDiseaseCode form;
    open(&form);
    const auto *grid = form.findChild<ui::FlexGrid *>(u"msgMarks"_s);
    support::KeyFlow flow;
    // "fl" and Enter give the first visit FLU and move to row 2. Down leaves that row without
    // typing, so TWO keeps FEVER, and the "x" on row 3 matches nothing and leaves THREE without a
    // code.
    flow.press(u"Alt+E"_s, u"txtAmount"_s)
        .type(u"fl"_s, u"txtAmount"_s)
        .press(u"Return"_s, u"txtAmount"_s)
        .check(u"on the second visit"_s, [grid] { return grid->Row() == 2; })
        .press(u"Down"_s, u"txtAmount"_s)
        .check(u"on the third visit"_s, [grid] { return grid->Row() == 3; })
        .type(u"x"_s) // no outdoor disease begins so: nothing is taken
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(diseaseOf(u"V1"_s), u"2"_s);
    QCOMPARE(diseaseOf(u"V2"_s), u"1"_s);
    QCOMPARE(diseaseOf(u"V3"_s), u""_s);
    QCOMPARE(column(grid, 2), (QStringList{u"FLU"_s, u"FEVER"_s, u""_s}));
    // A disabled Save shows that the window has left editing; after a refused save it stays
    // enabled.
    QVERIFY(!form.findChild<QPushButton *>(u"cmdSave"_s)->isEnabled());
}

void tst_disease_coding::visitChangedElsewhereDuringAnEditKeepsItsChange()
{
    support::Fixture fixture;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u""_s);
    addVisit(u"V2"_s, u"2"_s, u"TWO"_s, u""_s);
    clinical::frmEnterDiseaseCode form;
    open(&form);
    // The window has loaded both visits as not coded and now holds a change for the first one
    // only.
    typeFirstDisease(form, u"fe"_s);
    // Meanwhile another workstation codes the second visit.
    db::run(fixture.openSecond(u"other"_s),
            u"UPDATE OutDoor SET DiseaseCode = '2' WHERE PatientCode = 'V2'"_s);
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(diseaseOf(u"V1"_s), u"1"_s);
    // A save that wrote every row as it was loaded would have put the empty code back over the
    // other workstation's 2.
    QCOMPARE(diseaseOf(u"V2"_s), u"2"_s);
}

void tst_disease_coding::cancelLeavesTheDayAsStored()
{
    support::Fixture fixture;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u"2"_s);
    clinical::frmEnterDiseaseCode form;
    open(&form);
    // FEVER is taken into the grid over the stored FLU, so the cancel has a real change to drop.
    typeFirstDisease(form, u"fe"_s);
    form.findChild<QPushButton *>(u"cmdCancel"_s)->click();
    // The stored code alone would not show that the window dropped the edit, so the grid must show
    // FLU again and the edit box must be gone.
    QCOMPARE(diseaseOf(u"V1"_s), u"2"_s);
    QCOMPARE(column(form.findChild<ui::FlexGrid *>(u"msgMarks"_s), 2), QStringList{u"FLU"_s});
    QVERIFY(!form.findChild<QLineEdit *>(u"txtAmount"_s)->isVisible());
}

void tst_disease_coding::oneVisitIsCodedByKeysAlone()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    addDiseases();
    // Both visits have serial 5 and differ in their year, so the serial alone does not tell them
    // apart.
    addVisit(u"V1"_s, u"5"_s, u"OLD YEAR"_s, u""_s, day, u"2025"_s);
    addVisit(u"V2"_s, u"5"_s, u"THIS YEAR"_s, u"2"_s);
    clinical::frmDiseaseEntry form;
    open(&form);
    auto *name = form.findChild<QLineEdit *>(u"txtName"_s);
    support::KeyFlow flow;
    // The year is changed from the current 2026 to 2025 before the number is typed. Leaving the
    // number box loads the visit, which the check on the name proves before any disease is typed.
    flow.type(u"2025"_s, u"txtYear"_s)
        .press(u"Tab"_s, u"txtOPDNo"_s)
        .type(u"5"_s)
        .press(u"Tab"_s, u"txtDiseaseName"_s)
        .check(u"the visit of 2025 shown"_s, [name] { return name->text() == u"OLD YEAR"_s; })
        .type(u"fe"_s)
        .press(u"Alt+S"_s, u"txtOPDNo"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // Only the visit of 2025 turns from no code to 1. The visit of 2026 keeps 2, which it would
    // lose if the save went by serial and current year.
    QCOMPARE(diseaseOf(u"V1"_s), u"1"_s);
    QCOMPARE(diseaseOf(u"V2"_s), u"2"_s);
    // Cleared for the next visit, in the current year.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtYear"_s)->text(), u"2026"_s);
    // An emptied name shows that the saved visit is no longer held when the next number is typed.
    QCOMPARE(name->text(), QString());
}

void tst_disease_coding::missThenSaveWritesNothing()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u"2"_s);
    clinical::frmDiseaseEntry form;
    open(&form);
    // A visit is found first, so that the window holds a patient code and a disease which the miss
    // must clear.
    form.getOPDPatientDetail(u"1"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtDiseaseName"_s)->text(), u"FLU"_s);
    form.findChild<QLineEdit *>(u"txtOPDNo"_s)->setText(u"99"_s);
    form.getOPDPatientDetail(u"99"_s);
    // The patient code matters most: if V1 stayed in its box after the miss, the save could still
    // write to that visit.
    for (const QString &box : {u"txtName"_s, u"txtDiseaseName"_s, u"txtPatientCode"_s})
        QCOMPARE(form.findChild<QLineEdit *>(box)->text(), QString());
    form.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nNo Out Door Patient \n"_s);
    // Together with the message this shows that the save stopped before it wrote: V1 still has
    // FLU.
    QCOMPARE(diseaseOf(u"V1"_s), u"2"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtOPDNo"_s)->text(), u"99"_s); // kept
}

// Another workstation removes a visit while it is being coded: the save says so and writes
// nothing, in the day's grid and in the window of one visit, which keeps what it shows.
void tst_disease_coding::visitRemovedElsewhereIsNotTakenAsCoded()
{
    support::Fixture fixture;
    core::globals().gstrCurrentYear = u"2026"_s;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u""_s);
    addVisit(u"V2"_s, u"2"_s, u"TWO"_s, u""_s);
    // Each call opens a second connection, so the row disappears without the form under test
    // taking part.
    const auto removeElsewhere = [&fixture](const QString &visit) {
        db::run(fixture.openSecond(u"other"_s),
                u"DELETE FROM OutDoor WHERE PatientCode = ?"_s,
                {visit});
    };

    // This form hides the date constant of the same name for the rest of the function. The default
    // date of addVisit is not affected, as it was bound where that function was declared.
    clinical::frmEnterDiseaseCode day;
    open(&day);
    typeFirstDisease(day, u"fe"_s);
    auto *box = day.findChild<QLineEdit *>(u"txtAmount"_s); // now on the second visit
    QTest::keyClicks(box, u"fl"_s);
    QTest::keyClick(box, Qt::Key_Return);
    // Both visits have been given a disease by now, but nothing is saved yet, so the save meets
    // one missing row and one good one.
    removeElsewhere(u"V1"_s);
    day.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{clinical::dayVisitGoneText(u"ONE"_s)});
    // TWO still exists and had FLU typed for it, yet stays without a code: one missing visit holds
    // back the whole day's save.
    QCOMPARE(diseaseOf(u"V2"_s), u""_s);
    QVERIFY(day.findChild<QPushButton *>(u"cmdSave"_s)->isEnabled()); // still editing
    day.close();

    clinical::frmDiseaseEntry one;
    open(&one);
    one.findChild<QLineEdit *>(u"txtOPDNo"_s)->setText(u"2"_s);
    one.getOPDPatientDetail(u"2"_s);
    QCOMPARE(one.findChild<QLineEdit *>(u"txtName"_s)->text(), u"TWO"_s);
    // The code is put straight into its box, so this part does not depend on the search by name.
    one.findChild<QLineEdit *>(u"txtDiseaseCode"_s)->setText(u"1"_s);
    removeElsewhere(u"V2"_s);
    // Drops the message of the day's window, so that the next comparison sees only what this save
    // says.
    fixture.messages().shown.clear();
    one.findChild<QPushButton *>(u"cmdSave"_s)->click();
    QCOMPARE(fixture.messages().texts(), QStringList{core::documentGoneText(u"visit"_s)});
    QCOMPARE(one.findChild<QLineEdit *>(u"txtName"_s)->text(), u"TWO"_s); // not cleared
    // Both visits were removed, and neither save may bring one back by inserting it.
    QCOMPARE(fixture.count(u"OutDoor"_s), 0);
}

void tst_disease_coding::arrowsStepThroughTheYear_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // the OPD No. box after the step

    QTest::newRow("< from nothing: the last")
        << u"2026"_s << u""_s << u"cmdOPDPrevious"_s << u"10"_s;
    QTest::newRow("> from nothing: the last") << u"2026"_s << u""_s << u"cmdOPDNext"_s << u"10"_s;
    // By number 10 follows 2. Sorted as text, "10" comes before "2", and the step would find
    // nothing after it.
    QTest::newRow("> by number, not by text") << u"2026"_s << u"2"_s << u"cmdOPDNext"_s << u"10"_s;
    QTest::newRow("<") << u"2026"_s << u"10"_s << u"cmdOPDPrevious"_s << u"2"_s;
    QTest::newRow("< on the first stays") << u"2026"_s << u"1"_s << u"cmdOPDPrevious"_s << u"1"_s;
    QTest::newRow("> on the last stays") << u"2026"_s << u"10"_s << u"cmdOPDNext"_s << u"10"_s;
    // With no visit to go to, the number box stays empty.
    QTest::newRow("a year without visits") << u"2020"_s << u""_s << u"cmdOPDNext"_s << u""_s;
}

void tst_disease_coding::arrowsStepThroughTheYear()
{
    QFETCH(QString, year);
    QFETCH(QString, from);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    support::Fixture fixture;
    addVisit(u"V1"_s, u"1"_s, u"ONE"_s, u""_s);
    addVisit(u"V2"_s, u"2"_s, u"TWO"_s, u""_s);
    addVisit(u"V3"_s, u"10"_s, u"TEN"_s, u""_s);
    // Serial 11 would follow 10 if the year were ignored, so the row that stays on the last visit
    // would fail.
    addVisit(u"V4"_s, u"11"_s, u"ANOTHER YEAR"_s, u""_s, day, u"2025"_s);
    clinical::frmDiseaseEntry form;
    // The form is never shown; setting the boxes and calling click() works without a visible
    // window.
    form.findChild<QLineEdit *>(u"txtYear"_s)->setText(year);
    form.findChild<QLineEdit *>(u"txtOPDNo"_s)->setText(from);
    form.findChild<QPushButton *>(button)->click();
    QCOMPARE(form.findChild<QLineEdit *>(u"txtOPDNo"_s)->text(), shown);
}

void tst_disease_coding::withoutTheModifyRightThereIsNoSave()
{
    support::Fixture fixture;
    fixture.addUser(u"7"_s, u"CLERK"_s, u"clerk"_s, u"secret"_s);
    // Only the third of the four rights is withheld, so a missing Save comes down to that one.
    fixture.grantRights(u"7"_s, u"T02"_s, {true, true, false, true});
    // The login comes before the form is built, so the form meets this user whenever it reads the
    // rights.
    fixture.loginAs(u"7"_s, u"CLERK"_s);
    clinical::frmDiseaseEntry form;
    open(&form);
    // A widget in a window that is not shown also counts as not visible. The visible Cancel proves
    // that the window is up and that Save alone is hidden.
    QVERIFY(!form.findChild<QPushButton *>(u"cmdSave"_s)->isVisible());
    QVERIFY(form.findChild<QPushButton *>(u"cmdCancel"_s)->isVisible());
}

void tst_disease_coding::deskShowingTheVisitBeforeItWasCodedSavesOverItNoMore_data()
{
    QTest::addColumn<bool>("day"); // coded in the day's grid, else as the one visit
    QTest::newRow("the day's visits") << true;
    QTest::newRow("one visit") << false;
}

// A desk showed the visit; its disease is coded meanwhile; the desk's save over the visit as it
// showed it is refused, and the disease stays coded.
void tst_disease_coding::deskShowingTheVisitBeforeItWasCodedSavesOverItNoMore()
{
    // This flag hides the date constant of the same name inside the function.
    QFETCH(bool, day);
    support::Fixture fixture;
    addDiseases();
    addVisit(u"V1"_s, u"1"_s, u"ASHA"_s, {});
    const auto db = fixture.db();
    const QString refusal = core::documentChangedText(u"visit"_s);
    kit::LoadedVersion desk;
    // The desk reads the visit before it is coded. Read afterwards, it would know the new state
    // and there would be nothing to refuse.
    support::readDocument(desk, db, u"OutDoor"_s, {u"V1"_s, u"1"_s, u"2026"_s});

    const auto coder = fixture.openSecond(u"coder"_s);
    // Both ways of saving are called directly on the second connection, without their windows;
    // each gives V1 the code 2.
    if (day)
        clinical::saveDiseaseCodes(coder, {{u"V1"_s, u"2"_s, u"ASHA"_s}});
    else
        clinical::saveVisitDisease(coder, u"V1"_s, u"2026"_s, u"2"_s);
    // Makes sure that the coding was stored, so that the refusal below has a real change behind
    // it.
    QCOMPARE(diseaseOf(u"V1"_s), u"2"_s);

    QCOMPARE(support::refusalOfWriteOver(
                 desk,
                 db,
                 u"OutDoor"_s,
                 refusal,
                 u"UPDATE OutDoor SET DiseaseCode = '' WHERE PatientCode = 'V1'"_s),
             refusal);
    // The desk's statement would have emptied the code, so the 2 shows that it had no effect.
    QCOMPARE(diseaseOf(u"V1"_s), u"2"_s);
}

// The class with Q_OBJECT is defined in a .cpp, so the output of moc has to be included after it.
HOSPITAL_TEST(tst_disease_coding)
#include "tst_disease_coding.moc"
