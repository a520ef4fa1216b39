#include "master_window.h"

#include <masters/category_source.h>
#include <masters/frmCategory.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmCategory : public QObject
{
    Q_OBJECT

private slots:
    void nameIsUniqueWhateverTheCase_data();
    void nameIsUniqueWhateverTheCase();
    void blankNameIsCheckedForDuplicatesToo_data();
    void blankNameIsCheckedForDuplicatesToo();
    void offersNoDeleteAndStampsNoUser();
    void listSourceReportsCodeItCannotFind();
};

void tst_frmCategory::nameIsUniqueWhateverTheCase_data()
{
    QTest::addColumn<bool>("modify"); // FRIENDS; else a new row
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("new, existing name") << false << u"friends"_s << true;
    QTest::newRow("new, free name") << false << u"doctors"_s << false;
    QTest::newRow("modified under its own name") << true << u"FRIENDS"_s << false;
    QTest::newRow("renamed to another's name") << true << u"patients"_s << true;
}

void tst_frmCategory::nameIsUniqueWhateverTheCase()
{
    QFETCH(bool, modify);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    support::Fixture fixture;
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"Friends"_s});
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"Patients"_s});
    masters::frmCategory form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Category  -View"_s);
    QCOMPARE(listNames(&form), (QStringList{u"FRIENDS"_s, u"PATIENTS"_s}));
    QCOMPARE(field(&form, 1)->text(), u"Friends"_s); // the detail as stored
    click(&form, modify ? u"cmdModify"_s : u"cmdAdd"_s);
    type(field(&form, 1), name);
    QCOMPARE(field(&form, 1)->text(), name.toUpper());
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(),
             refused ? u"Cannot save - \nThis Name already exists\n"_s : QString());
    QCOMPARE(fixture.count(u"Category"_s, u"Name = ?"_s, {name.toUpper()}), refused ? 0 : 1);
}

void tst_frmCategory::blankNameIsCheckedForDuplicatesToo_data()
{
    QTest::addColumn<bool>("blankStored");
    QTest::addColumn<QString>("message");
    QTest::newRow("no blank name stored") << false << u"Cannot save - \nName cannot be blank\n"_s;
    QTest::newRow("a blank name stored")
        << true << u"Cannot save - \nName cannot be blank\nThis Name already exists\n"_s;
}

void tst_frmCategory::blankNameIsCheckedForDuplicatesToo()
{
    QFETCH(bool, blankStored);
    QFETCH(QString, message);
    support::Fixture fixture;
    if (blankStored)
        insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"7"_s, QString(u""_s)});
    masters::frmCategory form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), blankStored ? u"8"_s : u"1"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), message);
}

void tst_frmCategory::offersNoDeleteAndStampsNoUser()
{
    support::Fixture fixture;
    fixture.loginAs(u"5"_s, u"CLERK"_s); // no rights at all: the window is open to every user
    masters::frmCategory form;
    open(&form);
    QVERIFY(!shown(&form, u"cmdDelete"_s));
    QVERIFY(shown(&form, u"cmdAdd"_s) && shown(&form, u"cmdModify"_s));
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"friends"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(
                 u"Category"_s, u"Code = ? AND Name = ? AND Tag = 0"_s, {u"1"_s, u"FRIENDS"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"FRIENDS"_s});
}

void tst_frmCategory::listSourceReportsCodeItCannotFind()
{
    support::Fixture fixture;
    {
        masters::clsCategoryMsg empty; // before its first row: nothing to search, nothing said
        empty.FindName(u"3"_s);
        QVERIFY(fixture.messages().shown.isEmpty());
    }
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"friends"_s});
    masters::clsCategory detail;
    masters::clsCategoryMsg list;
    QCOMPARE(list.value(u"Code"_s).toString(), u"1"_s);
    QCOMPARE(detail.value(u"Name"_s).toString(), u"friends"_s);

    detail.FindName(u"9"_s);
    QVERIFY(detail.isEOF());
    QVERIFY(fixture.messages().shown.isEmpty());
    list.FindName(u"9"_s);
    QCOMPARE(fixture.messages().lastText(), u"EOF"_s);

    detail.AddNew(); // in the detail at once, in the list after Requery
    detail.setValue(u"Name"_s, u"Doctors"_s);
    detail.Update();
    QCOMPARE(detail.RecordCount(), 2);
    QCOMPARE(list.RecordCount(), 1);
    list.Requery();
    QCOMPARE(list.RecordCount(), 2);
    list.FindName(u"2"_s);
    QCOMPARE(list.AbsolutePosition(), 1); // DOCTORS comes first
}

HOSPITAL_TEST(tst_frmCategory)
#include "tst_frmCategory.moc"
