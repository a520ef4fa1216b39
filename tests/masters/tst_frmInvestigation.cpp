/*
 * Tests the investigation window: its mark boxes, and the category box that is filled from a pick
 * list. A category lives in two places on the form, its name in a box of its own and its code in
 * field 9, and it is the code that is stored. The tests follow that pair as the row changes, as a
 * category is picked, and as it is removed. Since the pick list is a dialog, its answer is
 * arranged before the key that opens it is sent.
 */
#include "master_window.h"

#include <masters/investigations/frmInvestigation.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmInvestigation : public QObject
{
    Q_OBJECT

private slots:
    void newRowIsUntickedAndMarksCombine();
    void categoryShowsOnOpeningAndEachRow();
    void categoryIsChosenFromThePickList();
    void categoryIsRemoved_data();
    void categoryIsRemoved();
};

namespace {

QLineEdit *category(const QWidget *form)
{
    return form->findChild<QLineEdit *>(u"txtInvestigationCategory"_s);
}

void addCategories()
{
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"HAEMATOLOGY"_s});
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"RADIOLOGY"_s});
}

// The category code is stored unchecked, which lets a test name a category that does not exist.
void addInvestigation(const QString &code, const QString &name, const QString &categoryCode)
{
    insert(u"Investigation"_s,
           {u"Code"_s, u"Name"_s, u"Amount"_s, u"InvestigationCategoryCode"_s},
           {code, name, 100, categoryCode.isNull() ? u""_s : categoryCode});
}

// Arranges the answer to the next pick list, so call it before the key that opens the list. The
// text is captured by value because the callback runs after this function has returned.
void pickCategory(const QString &typed)
{
    whenPickListShows([typed](QDialog *list) {
        QTest::keyClicks(list->findChild<QLineEdit *>(u"txtFind"_s), typed);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
}

} // namespace

void tst_frmInvestigation::newRowIsUntickedAndMarksCombine()
{
    support::Fixture fixture;
    // The row shown first has its marks set, so Add must visibly clear them; on an empty table the
    // unticked boxes would prove little.
    insert(u"Investigation"_s,
           {u"Code"_s, u"Name"_s, u"Amount"_s, u"Lab"_s, u"ECG"_s, u"Sonography"_s, u"Tag"_s},
           {u"1"_s, u"ALL MARKS"_s, 10, 1, 1, 1, 1});
    masters::frmInvestigation form;
    open(&form);
    QVERIFY(check(&form, 6)->isChecked() && check(&form, 3)->isChecked());
    click(&form, u"cmdAdd"_s);
    for (const int index : {3, 6, 7, 8})
        QVERIFY(!check(&form, index)->isChecked());
    type(field(&form, 1), u"echo"_s);
    type(field(&form, 2), u"900"_s);
    check(&form, 7)->setChecked(true);
    check(&form, 8)->setChecked(true);
    click(&form, u"cmdSave"_s);
    QCOMPARE(
        fixture.count(u"Investigation"_s,
                      u"Name = 'ECHO' AND Lab = 0 AND ECG = 1 AND Sonography = 1 AND Tag = 0"_s),
        1);
}

void tst_frmInvestigation::categoryShowsOnOpeningAndEachRow()
{
    support::Fixture fixture;
    addCategories();
    addInvestigation(u"1"_s, u"BLOOD SUGAR"_s, u"1"_s);
    addInvestigation(u"2"_s, u"CHEST XRAY"_s, u"2"_s);
    addInvestigation(u"3"_s, u"URINE"_s, u"99"_s); // names no category
    masters::frmInvestigation form;
    open(&form);
    QCOMPARE(category(&form)->text(), u"HAEMATOLOGY"_s); // without a click
    QTest::keyClick(findBox(&form), Qt::Key_Down);
    QCOMPARE(category(&form)->text(), u"RADIOLOGY"_s);
    QTest::keyClick(findBox(&form), Qt::Key_Down);
    QCOMPARE(field(&form, 1)->text(), u"URINE"_s);
    // Code 99 matches no category, so the box must go empty instead of keeping RADIOLOGY from the
    // row before.
    QCOMPARE(category(&form)->text(), QString());

    click(&form, u"cmdModify"_s); // saved as it shows: without a category
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s, u"Code = '3' AND InvestigationCategoryCode = ''"_s),
             1);
}

void tst_frmInvestigation::categoryIsChosenFromThePickList()
{
    support::Fixture fixture;
    addCategories();
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"mri"_s);
    type(field(&form, 2), u"4000"_s);
    pickCategory(u"AD"_s); // the key typed in the box starts the search: R, then A and D
    QTest::keyClick(category(&form), 'r');
    QCOMPARE(category(&form)->text(), u"RADIOLOGY"_s);
    // The pick fills the hidden half too: field 9 gets code 2, the value that the save writes.
    QCOMPARE(field(&form, 9)->text(), u"2"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(
        fixture.count(u"Investigation"_s, u"Name = 'MRI' AND InvestigationCategoryCode = '2'"_s),
        1);
    QCOMPARE(category(&form)->text(), u"RADIOLOGY"_s);

    // A category added meanwhile is offered at once, in name order.
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"3"_s, u"BIOCHEMISTRY"_s});
    click(&form, u"cmdModify"_s);
    QStringList offered;
    // The callback writes to a local by reference, and the list is compared right after keyClick,
    // so the dialog must open and close within that call.
    whenPickListShows([&offered](QDialog *list) {
        const auto *grid = list->findChild<ui::FlexGrid *>(u"msgName"_s);
        // Rows are read from 0, and the three names expected below leave no room for a heading
        // row.
        for (int row = 0; row < grid->Rows(); ++row)
            offered << grid->TextMatrix(row, 0);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    // The b alone selects BIOCHEMISTRY, as the callback presses OK without typing more.
    QTest::keyClick(category(&form), 'b');
    QCOMPARE(offered, (QStringList{u"BIOCHEMISTRY"_s, u"HAEMATOLOGY"_s, u"RADIOLOGY"_s}));
    QCOMPARE(category(&form)->text(), u"BIOCHEMISTRY"_s);
}

void tst_frmInvestigation::categoryIsRemoved_data()
{
    // The two ways differ before the save: Delete empties the name and leaves the code in field 9,
    // while Esc empties both at once. The stored result is the same.
    QTest::addColumn<bool>("byDeleteKey"); // else by leaving the pick list with Esc
    QTest::newRow("Delete key") << true;
    QTest::newRow("Esc in the pick list") << false;
}

void tst_frmInvestigation::categoryIsRemoved()
{
    QFETCH(bool, byDeleteKey);
    support::Fixture fixture;
    addCategories();
    addInvestigation(u"1"_s, u"CBC"_s, u"1"_s);
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdModify"_s);
    if (byDeleteKey) {
        category(&form)->setFocus();
        category(&form)->selectAll();
        QTest::keyClick(category(&form), Qt::Key_Delete);
        QCOMPARE(field(&form, 9)->text(), u"1"_s); // the code goes at the save
    } else {
        // Must be set before Backspace, the key that opens the list in this case.
        whenPickListShows([](QDialog *list) {
            QTest::keyClick(list->findChild<QLineEdit *>(u"txtFind"_s), Qt::Key_Escape);
        });
        QTest::keyClick(category(&form), Qt::Key_Backspace);
        QCOMPARE(field(&form, 9)->text(), QString());
    }
    QCOMPARE(category(&form)->text(), QString());
    // Esc was meant for the pick list alone; it must not cancel the modify as well.
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s, u"InvestigationCategoryCode = ''"_s), 1);
}

HOSPITAL_TEST(tst_frmInvestigation)
#include "tst_frmInvestigation.moc"
