#include "master_window.h"

#include <masters/frmInvestigation.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmInvestigation : public QObject
{
    Q_OBJECT

private slots:
    void codesFollowTheHighest();
    void amountMustNotBeZero_data();
    void amountMustNotBeZero();
    void blankNameAndAmountInOneBox();
    void newRowIsUntickedAndMarksCombine();
    void categoryShowsOnOpeningAndEachRow();
    void categoryIsChosenFromThePickList();
    void categoryIsRemoved_data();
    void categoryIsRemoved();
    void addingUserIsShownAndKept();
    void viewRightOffersNeitherAddNorModify();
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

void addInvestigation(const QString &code, const QString &name, const QString &categoryCode)
{
    insert(u"Investigation"_s,
           {u"Code"_s, u"Name"_s, u"Amount"_s, u"InvestigationCategoryCode"_s},
           {code, name, 100, categoryCode.isNull() ? u""_s : categoryCode});
}

void pickCategory(const QString &typed)
{
    whenPickListShows([typed](QDialog *list) {
        QTest::keyClicks(list->findChild<QLineEdit *>(u"txtFind"_s), typed);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
}

} // namespace

void tst_frmInvestigation::codesFollowTheHighest()
{
    support::Fixture fixture;
    {
        masters::frmInvestigation form;
        open(&form);
        QCOMPARE(form.windowTitle(), u"Investigation  -View"_s);
        click(&form, u"cmdAdd"_s);
        QCOMPARE(field(&form, 0)->text(), u"1"_s);
    }
    for (const auto &code : {u"1"_s, u"2"_s, u"10"_s})
        addInvestigation(code, u"TEST "_s + code, {});
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"11"_s);
    type(field(&form, 1), u"cbc"_s);
    QTest::keyClicks(field(&form, 2), u"a-1x5.0"_s); // only digits and the point go in
    QCOMPARE(field(&form, 1)->text(), u"CBC"_s);
    QCOMPARE(field(&form, 2)->text(), u"15.0"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s, u"Code = '11' AND Name = 'CBC' AND Amount = 15"_s),
             1);
}

void tst_frmInvestigation::amountMustNotBeZero_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("0") << u"0"_s << true;
    QTest::newRow("0.00") << u"0.00"_s << true;
    QTest::newRow("lone point") << u"."_s << true;
    QTest::newRow("half a rupee") << u"0.5"_s << false;
}

void tst_frmInvestigation::amountMustNotBeZero()
{
    QFETCH(QString, amount);
    QFETCH(bool, refused);
    support::Fixture fixture;
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"ecg"_s);
    QTest::keyClicks(field(&form, 2), amount);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             refused ? u"Cannot save - \nAmount cannot be zero\n"_s : QString());
    if (refused)
        QCOMPARE(focusName(), u"txtFields(2)"_s);
    QCOMPARE(fixture.count(u"Investigation"_s), refused ? 0 : 1);
}

void tst_frmInvestigation::blankNameAndAmountInOneBox()
{
    support::Fixture fixture;
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nName cannot be blank\nAmount cannot be zero\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);

    type(field(&form, 1), u"   "_s); // blanks alone are a name
    QTest::keyClicks(field(&form, 2), u"80"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s, u"Name = '   '"_s), 1);
}

void tst_frmInvestigation::newRowIsUntickedAndMarksCombine()
{
    support::Fixture fixture;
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
    whenPickListShows([&offered](QDialog *list) {
        const auto *grid = list->findChild<ui::FlexGrid *>(u"msgName"_s);
        for (int row = 0; row < grid->Rows(); ++row)
            offered << grid->TextMatrix(row, 0);
        list->findChild<QPushButton *>(u"cmdOk"_s)->click();
    });
    QTest::keyClick(category(&form), 'b');
    QCOMPARE(offered, (QStringList{u"BIOCHEMISTRY"_s, u"HAEMATOLOGY"_s, u"RADIOLOGY"_s}));
    QCOMPARE(category(&form)->text(), u"BIOCHEMISTRY"_s);
}

void tst_frmInvestigation::categoryIsRemoved_data()
{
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
        whenPickListShows([](QDialog *list) {
            QTest::keyClick(list->findChild<QLineEdit *>(u"txtFind"_s), Qt::Key_Escape);
        });
        QTest::keyClick(category(&form), Qt::Key_Backspace);
        QCOMPARE(field(&form, 9)->text(), QString());
    }
    QCOMPARE(category(&form)->text(), QString());
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s, u"InvestigationCategoryCode = ''"_s), 1);
}

void tst_frmInvestigation::addingUserIsShownAndKept()
{
    support::Fixture fixture;
    for (const auto &user : {u"3"_s, u"4"_s})
        fixture.grantRights(user, u"M5"_s, {true, true, true, false});
    fixture.loginAs(u"3"_s, u"ASHA"_s);
    masters::frmInvestigation form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QVERIFY(field(&form, 5)->isVisible());
    QCOMPARE(field(&form, 5)->text(), u"ASHA"_s);
    type(field(&form, 1), u"lft"_s);
    type(field(&form, 2), u"450"_s);
    QTest::keyClicks(field(&form, 5), u"x"_s); // shown, never typed over
    QCOMPARE(field(&form, 5)->text(), u"ASHA"_s);
    click(&form, u"cmdSave"_s);

    fixture.loginAs(u"4"_s, u"RAVI"_s);
    click(&form, u"cmdModify"_s);
    type(field(&form, 2), u"500"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"Investigation"_s,
                           u"Amount = 500 AND UserCode = '3' AND UserName = 'ASHA'"_s),
             1);
}

void tst_frmInvestigation::viewRightOffersNeitherAddNorModify()
{
    support::Fixture fixture;
    addInvestigation(u"1"_s, u"CBC"_s, {});
    grantRights(u"M5"_s, true, false, false, false);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    masters::frmInvestigation form;
    open(&form);
    QCOMPARE(field(&form, 1)->text(), u"CBC"_s);
    QVERIFY(!shown(&form, u"cmdAdd"_s) && !shown(&form, u"cmdModify"_s));
    click(&form, u"cmdModify"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
}

HOSPITAL_TEST(tst_frmInvestigation)
#include "tst_frmInvestigation.moc"
