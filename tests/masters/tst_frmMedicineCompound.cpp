/*
 * Exercises the medicine windows: the one with a composition grid, and the older one without it.
 * Most tests store a medicine whose line numbers have a gap, edit it through the boxes that open
 * over the grid's cells, save, and read the composition back from the database. The gap serves as
 * a marker: a save from the grid window renumbers the lines, so numbers still standing at 1, 3 and
 * 4 show that the stored composition was not rewritten. Refused and failing saves are checked on
 * both sides, for what stays on screen and what stays in the tables.
 */
#include "master_window.h"

#include <core/data/master_store.h>
#include <kit/data/master_source.h>
#include <masters/medicine/frmMedicine.h>
#include <masters/medicine/frmMedicineCompound.h>
#include <masters/medicine/medicine_store.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The medicine master and its composition grid.
class tst_frmMedicineCompound : public QObject
{
    Q_OBJECT

private slots:
    void loadedLinesAreRenumberedAndSavedSo();
    void emptiedLineLeavesAGap();
    void chosenCompoundKeepsItsOwnCode();
    void compoundWithoutCodeRefusesTheSave();
    void addEmptiesTheGridAndCancelBringsItBack();
    void failedSaveChangesNeitherMedicineNorComposition();
    void medicineRenamedMeanwhileKeepsTheCompositionTyped();
    void openingQtyBelongsToItsEdition_data();
    void openingQtyBelongsToItsEdition();
    void olderWindowRequiresShortNameAndLeavesTheRest();
    void twoWorkstationsAddingGetDifferentCodes();
};

namespace {

using Line = masters::CompositionLine;

// Looks the grid up by object name; the result is null in a window that has no such grid.
platform::ui::FlexGrid *compositionGrid(const QWidget *form)
{
    return form->findChild<platform::ui::FlexGrid *>(u"msgCompound"_s);
}

QLineEdit *cellBox(const QWidget *form, const QString &name)
{
    return form->findChild<QLineEdit *>(name);
}

// Row 0 holds the headings and is skipped. The empty line at the end is included, so a medicine of
// three lines gives four texts.
QStringList column(const QWidget *form, int col)
{
    QStringList texts;
    const auto *grid = compositionGrid(form);
    for (int row = 1; row < grid->Rows(); ++row)
        texts << grid->TextMatrix(row, col);
    return texts;
}

// Compounds ZINC (1), IRON (2) and a second ZINC (3); measurements MG (1) and ML (2).
void addLists()
{
    // Two compounds share the name ZINC, so a name alone does not tell which compound a line
    // means.
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"ZINC"_s});
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"IRON"_s});
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"3"_s, u"ZINC"_s});
    insert(u"MedicineQtyMeasurements"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"MG"_s});
    insert(u"MedicineQtyMeasurements"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"ML"_s});
}

// Medicine 1, ZINCOVIT, with lines numbered 1, 3 and 4.
void addMedicine()
{
    // The opening quantity of 5 lets later tests see whether a save touched it.
    insert(u"Medicine"_s, {u"Code"_s, u"Name"_s, u"OpeningQty"_s}, {u"1"_s, u"ZINCOVIT"_s, 5});
    // Each line gives compound code, measurement code, quantity, the two names and the line
    // number. Number 2 is left out on purpose: IRON is the second line but carries number 3.
    masters::replaceComposition(db::connection(),
                                u"1"_s,
                                {Line{u"1"_s, u"1"_s, 10, u"ZINC"_s, u"MG"_s, 1},
                                 Line{u"2"_s, u"1"_s, 2.5, u"IRON"_s, u"MG"_s, 3},
                                 Line{u"3"_s, u"2"_s, 1, u"ZINC"_s, u"ML"_s, 4}});
}

// Gives the numbers in the order the composition is read, so comparing the lists checks order as
// well as values.
QList<int> storedSlNos(const QString &medicine)
{
    QList<int> numbers;
    for (const auto &line : masters::readComposition(db::connection(), medicine))
        numbers << line.slNo;
    return numbers;
}

// Opens the cell's box, as a click on the cell does.
QLineEdit *editCell(QWidget *form, int row, int col)
{
    auto *grid = compositionGrid(form);
    // Moving to a cell opens its box in an editing mode. If the box stays hidden the result is
    // null, which callers can test before typing.
    grid->setFocus();
    grid->setCurrentCell(row, col);
    QLineEdit *box = cellBox(form,
                             col == 1   ? u"txtCompound"_s
                             : col == 2 ? u"txtQty"_s
                                        : u"txtMeasurement"_s);
    return box->isVisible() ? box : nullptr;
}

} // namespace

void tst_frmMedicineCompound::loadedLinesAreRenumberedAndSavedSo()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    insert(u"MedicineType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"TABLET"_s});
    // Needs no WHERE clause, since addMedicine stored the only medicine there is.
    db::run(db::connection(), u"UPDATE Medicine SET ShortName = 'ZV', MedicineTypeCode = '1'"_s);
    masters::frmMedicineCompound form;
    form.resize(760, 520);
    open(&form);
    QCOMPARE(form.findChild<QComboBox *>(u"dbcboMedicineType"_s)->currentText(), u"TABLET"_s);
    // The stored numbers 1, 3 and 4 are shown as 1, 2 and 3; the fourth row is the empty line
    // waiting for a new entry.
    QCOMPARE(column(&form, 0), (QStringList{u"1"_s, u"2"_s, u"3"_s, QString()}));
    // The picture is taken only when the variable names a directory; an ordinary run skips this,
    // but a picture that cannot be written fails the test.
    const QString screenshots = qEnvironmentVariable("HOSPITAL_SCREENSHOTS");
    if (!screenshots.isEmpty())
        QVERIFY(form.grab().save(QDir(screenshots).filePath(u"medicine-master.png"_s)));
    QCOMPARE(column(&form, 1), (QStringList{u"ZINC"_s, u"IRON"_s, u"ZINC"_s, QString()}));
    QCOMPARE(column(&form, 2), (QStringList{u"10"_s, u"2.5"_s, u"1"_s, QString()}));
    // Column 4 carries the line number as well; a line whose number is empty here is left out of
    // the save.
    QCOMPARE(column(&form, 4), (QStringList{u"1"_s, u"2"_s, u"3"_s, QString()}));

    // Saving without any edit is enough to write the new numbers to the table.
    click(&form, u"cmdModify"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 2, 3}));
    const auto lines = masters::readComposition(db::connection(), u"1"_s);
    // IRON went in as number 3 and comes back as 2, with its codes and quantity unchanged.
    QCOMPARE(lines.at(1), (Line{u"2"_s, u"1"_s, 2.5, u"IRON"_s, u"MG"_s, 2}));
    QCOMPARE(fixture.count(u"Medicine"_s, u"Code = '1' AND OpeningQty = 5"_s), 1);
}

void tst_frmMedicineCompound::emptiedLineLeavesAGap()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdModify"_s);
    // Grid row 2 is the second line, IRON, because row 0 is the heading.
    QLineEdit *box = editCell(&form, 2, 1);
    QVERIFY(box);
    QCOMPARE(box->text(), u"IRON"_s);
    QTest::keyClick(box, Qt::Key_Backspace); // the whole text was selected
    QTest::keyClick(box, Qt::Key_Down);      // leaves the cell, and with it the line
    // Leaving the cell with no compound clears the line's number, which drops the line from the
    // save.
    QCOMPARE(compositionGrid(&form)->TextMatrix(2, 4), QString());
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    // The remaining ZINC keeps number 3 in the table, since lines are not renumbered on saving.
    // The screen shows 1 and 2 because loading renumbers them.
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 3}));
    QCOMPARE(column(&form, 0), (QStringList{u"1"_s, u"2"_s, QString()})); // loaded again
}

void tst_frmMedicineCompound::chosenCompoundKeepsItsOwnCode()
{
    support::Fixture fixture;
    addLists();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"zincovit"_s);
    QLineEdit *compound = editCell(&form, 1, 1);
    QVERIFY(compound);
    // Both ZINC compounds begin with these letters, so the help list opens with the first of them
    // selected.
    QTest::keyClicks(compound, u"zi"_s);
    auto *list = form.findChild<platform::ui::FlexGrid *>(u"msgHelpCompound"_s);
    QVERIFY(list->isVisible());
    QCOMPARE(list->TextMatrix(list->Row(), 0), u"ZINC"_s);
    QTest::keyClick(compound, Qt::Key_Down); // the second ZINC
    // The code is taken from the list itself, so the test holds whichever of the two ZINC rows
    // stands second.
    const QString chosen = list->TextMatrix(list->Row(), 1);
    QCOMPARE(list->TextMatrix(list->Row(), 0), u"ZINC"_s);
    // Return takes the selected compound, gives the line its number and moves on to the quantity
    // box.
    QTest::keyClick(compound, Qt::Key_Return);
    QCOMPARE(compositionGrid(&form)->TextMatrix(1, 0), u"1"_s);
    QLineEdit *qty = cellBox(&form, u"txtQty"_s);
    QCOMPARE(QApplication::focusWidget(), qty);
    // The stray x does not survive, and the quantity is stored as 2.5.
    QTest::keyClicks(qty, u"2.50x"_s);
    QTest::keyClick(qty, Qt::Key_Return);
    QLineEdit *measurement = cellBox(&form, u"txtMeasurement"_s);
    QCOMPARE(QApplication::focusWidget(), measurement);
    // The first letter fits both MG and ML; the second narrows it to ML, whose code is 2.
    QTest::keyClick(measurement, 'm');
    QTest::keyClick(measurement, 'l');
    QTest::keyClick(measurement, Qt::Key_Return); // on to a new line
    // Three rows are the heading, the finished line and a fresh empty one, where the compound box
    // already has the focus.
    QCOMPARE(compositionGrid(&form)->Rows(), 3);
    QCOMPARE(QApplication::focusWidget(), compound);

    // Meanwhile the other ZINC is renamed: the line keeps the compound it was given.
    db::run(db::connection(),
            u"UPDATE MCompound SET Name = 'ZINC OXIDE' WHERE Name = 'ZINC' AND Code <> ?"_s,
            {chosen});
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    const auto lines = masters::readComposition(db::connection(), u"1"_s);
    // The line must hold the code picked from the list; matching the typed name against two equal
    // names could have given the other one.
    QCOMPARE(lines, (QList<Line>{Line{chosen, u"2"_s, 2.5, u"ZINC"_s, u"ML"_s, 1}}));
}

void tst_frmMedicineCompound::compoundWithoutCodeRefusesTheSave()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdModify"_s);
    // Row 4 is the empty line below the three loaded ones.
    QLineEdit *compound = editCell(&form, 4, 1);
    QTest::keyClicks(compound, u"xy"_s); // no compound begins so
    QTest::keyClick(compound, Qt::Key_Escape);
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify)); // Esc closed the list, not the edit
    // The text stays in the cell, in capitals, although no compound code stands behind it; that is
    // what the save must catch.
    QCOMPARE(compositionGrid(&form)->TextMatrix(4, 1), u"XY"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nCompound of line 4 is not one of the list\n"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(column(&form, 1).at(3), u"XY"_s);
    // A save that went through would have left 1, 2 and 3, so the old numbers show that no line
    // was rewritten.
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 3, 4}));
}

void tst_frmMedicineCompound::addEmptiesTheGridAndCancelBringsItBack()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    // The heading and one empty line are left, so the column below reads as a single empty text.
    QCOMPARE(compositionGrid(&form)->Rows(), 2);
    QCOMPARE(column(&form, 1), QStringList{QString()});
    click(&form, u"cmdCancel"_s);
    QCOMPARE(column(&form, 1), (QStringList{u"ZINC"_s, u"IRON"_s, u"ZINC"_s, QString()}));

    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"plain"_s); // a medicine without a composition
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    // An empty line is not written, and a medicine may be saved with no composition. Its code is 2
    // because ZINCOVIT has 1.
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"MedicineCode = '2'"_s), 0);

    // In view mode a click opens no box.
    compositionGrid(&form)->setCurrentCell(1, 1);
    QVERIFY(!cellBox(&form, u"txtCompound"_s)->isVisible());
}

void tst_frmMedicineCompound::failedSaveChangesNeitherMedicineNorComposition()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"renamed"_s);
    QLineEdit *qty = editCell(&form, 1, 2);
    // The cell's text is selected when its box opens, so the 7 replaces the 10 instead of
    // following it.
    QTest::keyClicks(qty, u"7"_s);
    QTest::keyClick(qty, Qt::Key_Return);
    // The third line is refused, as a failing disk or a broken row would be.
    if (db::isPostgres(db::connection())) {
        // PostgreSQL needs a trigger function first and then a trigger that calls it. The line
        // given number 3 on loading is the one refused, so the failure comes when part of the save
        // may already have been done.
        db::run(db::connection(),
                u"CREATE FUNCTION refuse_third() RETURNS trigger LANGUAGE plpgsql AS $$"
                u" BEGIN IF NEW.slno = 3 THEN RAISE EXCEPTION 'line refused'; END IF;"
                u" RETURN NEW; END $$"_s);
        db::run(db::connection(),
                u"CREATE TRIGGER refuse_third BEFORE INSERT ON MedicineCompound"
                u" FOR EACH ROW EXECUTE FUNCTION refuse_third()"_s);
    } else {
        // SQLite takes the condition and the body in the trigger itself; being TEMP, it exists for
        // this connection alone.
        db::run(db::connection(),
                u"CREATE TEMP TRIGGER refuse_third BEFORE INSERT ON MedicineCompound"
                u" WHEN NEW.SlNo = 3 BEGIN SELECT RAISE(ABORT, 'line refused'); END"_s);
    }
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QVERIFY(fixture.messages().lastText().contains(u"line refused"_s));
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    // The window stays in Modify with everything typed still in place, so the user can save again
    // without entering it twice.
    QCOMPARE(field(&form, 1)->text(), u"RENAMED"_s);
    QCOMPARE(column(&form, 2), (QStringList{u"7"_s, u"2.5"_s, u"1"_s, QString()}));
    // The medicine row and its composition have to be undone together: the old name, the old
    // numbers and the quantity of 10 are all back.
    QCOMPARE(fixture.count(u"Medicine"_s, u"Name = 'ZINCOVIT'"_s), 1);
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 3, 4}));
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"Qty = 10"_s), 1);

    // PostgreSQL requires the table's name when a trigger is dropped, while SQLite does not accept
    // it.
    db::run(db::connection(),
            u"DROP TRIGGER refuse_third"_s
                + (db::isPostgres(db::connection()) ? u" ON MedicineCompound"_s : QString()));
    click(&form, u"cmdSave"_s); // the same save, once the fault is gone
    // The count is still one, the message from the failed save, so the repeated save raised none.
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.count(u"Medicine"_s, u"Name = 'RENAMED'"_s), 1);
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 2, 3}));
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"Qty = 7"_s), 1);
}

// The save refused over the name another workstation gave the medicine shows that name, and the
// composition as typed here; the next save writes it.
void tst_frmMedicineCompound::medicineRenamedMeanwhileKeepsTheCompositionTyped()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"renamed"_s);
    QLineEdit *qty = editCell(&form, 1, 2);
    QTest::keyClicks(qty, u"7"_s);
    QTest::keyClick(qty, Qt::Key_Return);
    // The helper returns the failure text, so an empty string confirms that the other
    // workstation's rename was stored.
    QCOMPARE(saveElsewhere(fixture.config(), u"Medicine"_s, u"1"_s, {{u"Name"_s, u"ZINCO"_s}}),
             QString());

    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{core::masterRowChangedText()});
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(field(&form, 1)->text(), u"ZINCO"_s);
    // The refusal replaces the name typed here but leaves the grid alone: the 7 is still on screen
    // while the table, checked next, still has 10.
    QCOMPARE(column(&form, 2), (QStringList{u"7"_s, u"2.5"_s, u"1"_s, QString()}));
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"Qty = 10"_s), 1);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"Qty = 7"_s), 1);
    // The second save writes the name now shown, ZINCO. The name typed before the refusal is gone
    // unless it is entered again.
    QCOMPARE(fixture.count(u"Medicine"_s, u"Name = 'ZINCO'"_s), 1);
}

void tst_frmMedicineCompound::openingQtyBelongsToItsEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("shown");
    // Of the three editions tried, 10 alone has the opening quantity.
    QTest::newRow("Ostrevy") << 10 << true;
    QTest::newRow("Dravmont") << 9 << false;
    QTest::newRow("general") << 101 << false;
}

void tst_frmMedicineCompound::openingQtyBelongsToItsEdition()
{
    QFETCH(int, edition);
    QFETCH(bool, shown);
    support::Fixture fixture;
    // Set before the window is built, because the edition decides whether the label and box are
    // created at all, not merely whether they are visible.
    fixture.setEdition(edition);
    addMedicine();
    masters::frmMedicineCompound form;
    open(&form);
    QCOMPARE(form.findChild<QLabel *>(u"lblOpeningQty"_s) != nullptr, shown);
    QLineEdit *openingQty = form.findChild<QLineEdit *>(u"txtFields(7)"_s);
    QCOMPARE(openingQty != nullptr, shown);
    click(&form, u"cmdModify"_s);
    if (shown) {
        QCOMPARE(openingQty->text(), u"5"_s);
        // The minus sign and the x are dropped while the digits and the point stay, so -1x2.5
        // becomes 12.5.
        type(openingQty, u"-1x2.5"_s);
        QCOMPARE(openingQty->text(), u"12.5"_s);
    }
    click(&form, u"cmdSave"_s);
    // Without the box the stored 5 must survive the save; writing a blank or a zero for the absent
    // field would fail here.
    QCOMPARE(fixture.count(u"Medicine"_s, u"OpeningQty = ?"_s, {shown ? 12.5 : 5.0}), 1);
}

void tst_frmMedicineCompound::olderWindowRequiresShortNameAndLeavesTheRest()
{
    support::Fixture fixture;
    addLists();
    addMedicine();
    insert(u"MedicineType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"TABLET"_s});
    masters::frmMedicine form;
    open(&form);
    QVERIFY(!form.findChild<QWidget *>(u"msgCompound"_s));
    QVERIFY(!form.findChild<QWidget *>(u"txtFields(7)"_s));
    click(&form, u"cmdModify"_s);
    // The stored medicine has no short name, so clearing the name leaves two faults. Both are
    // listed in one message and the focus goes to the first box at fault.
    field(&form, 1)->clear();
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nName cannot be blank\nShort Name cannot be blank\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    type(field(&form, 1), u"zincovit"_s);
    type(field(&form, 2), u"zv"_s);
    auto *types = form.findChild<QComboBox *>(u"dbcboMedicineType"_s);
    types->setCurrentIndex(0);
    // Qt emits activated only when a user chooses an item, not on setCurrentIndex, so the signal
    // is sent by hand.
    emit types->activated(0);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Medicine"_s,
                           u"ShortName = 'ZV' AND MedicineTypeCode = '1' AND OpeningQty = 5"_s),
             1);
    // This window shows neither the composition nor the opening quantity, so saving from it must
    // leave both as they were, numbering gap included.
    QCOMPARE(storedSlNos(u"1"_s), (QList<int>{1, 3, 4}));
}

void tst_frmMedicineCompound::twoWorkstationsAddingGetDifferentCodes()
{
    support::Fixture fixture;
    addLists();
    masters::frmMedicineCompound first;
    masters::frmMedicineCompound second;
    open(&first);
    click(&first, u"cmdAdd"_s);
    click(&second, u"cmdAdd"_s);
    // No medicine is stored yet and proposing a code does not reserve it, so both windows show 1.
    QCOMPARE(field(&second, 0)->text(), u"1"_s);
    type(field(&first, 1), u"first"_s);
    QLineEdit *compound = editCell(&first, 1, 1);
    QTest::keyClick(compound, 'i');
    QTest::keyClick(compound, Qt::Key_Return);
    // The second window was not opened, so its name is set directly, already in capitals, instead
    // of being typed.
    field(&second, 1)->setText(u"SECOND"_s);

    // A third writer on its own connection takes code 1, the very code both windows are showing.
    kit::clsMaster elsewhere;
    elsewhere.InitializeObj(u"Medicine"_s, fixture.openSecond(u"other"_s));
    elsewhere.AddNew();
    elsewhere.setValue(u"Name"_s, u"ELSEWHERE"_s);
    elsewhere.Update();

    // Each save draws its code anew, so the first gets 2 and the second 3, neither with a message.
    click(&first, u"cmdSave"_s);
    click(&second, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), QString());
    QCOMPARE(read(u"SELECT Code FROM Medicine WHERE Name = 'FIRST'"_s), u"2"_s);
    QCOMPARE(read(u"SELECT Code FROM Medicine WHERE Name = 'SECOND'"_s), u"3"_s);
    // The composition has to follow the code drawn at the save: IRON, compound 2, belongs under
    // medicine 2 and not under the 1 shown while typing.
    QCOMPARE(fixture.count(u"MedicineCompound"_s, u"MedicineCode = '2' AND MCompoundCode = '2'"_s),
             1);
    QCOMPARE(field(&first, 0)->text(), u"2"_s);
}

HOSPITAL_TEST(tst_frmMedicineCompound)
#include "tst_frmMedicineCompound.moc"
