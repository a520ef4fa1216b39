/*
 * Drives the category window through its boxes and buttons over a seeded table, then works its two
 * record sources directly. The window test follows a new category from Add to the stored row and
 * back into the list. The source test keeps a detail and a list source open side by side to show
 * how they differ when a code is missing and when a row is added.
 */
#include "master_window.h"

#include <masters/people/category_source.h>
#include <masters/people/frmCategory.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// Qt Test runs the private slots as tests. Q_OBJECT in a source file needs the .moc include at the
// end.
class tst_frmCategory : public QObject
{
    Q_OBJECT

private slots:
    void windowWorksOnItsOwnSources();
    void listSourceReportsCodeItCannotFind();
};

void tst_frmCategory::windowWorksOnItsOwnSources()
{
    support::Fixture fixture;
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"Friends"_s});
    masters::frmCategory form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Category  -View"_s);
    QCOMPARE(listNames(&form), QStringList{u"FRIENDS"_s});
    QCOMPARE(field(&form, 1)->text(), u"Friends"_s); // the detail as stored
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"2"_s);
    type(field(&form, 1), u"patients"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    // The typed patients is stored as PATIENTS; row 1 keeps the Friends it was inserted with.
    QCOMPARE(fixture.count(
                 u"Category"_s, u"Code = ? AND Name = ? AND Tag = 0"_s, {u"2"_s, u"PATIENTS"_s}),
             1);
    QCOMPARE(listNames(&form), (QStringList{u"FRIENDS"_s, u"PATIENTS"_s}));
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

    // Code 9 does not exist: the detail goes to EOF silently, while the list also puts up a
    // message.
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
