/*
 * Tests the small window for investigation categories, where a user without rights can still add
 * and modify, and where two categories may have the same name. One test works beside an existing
 * row and the other starts from an empty table.
 */
#include "master_window.h"

#include <masters/frmInvestigationCategory.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmInvestigationCategory : public QObject
{
    Q_OBJECT

private slots:
    void everyUserAddsAndNamesMayRepeat();
    void blankNameIsRefused();
};

void tst_frmInvestigationCategory::everyUserAddsAndNamesMayRepeat()
{
    support::Fixture fixture;
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"7"_s, u"SEROLOGY"_s});
    // Log in before the form is built, so that it opens under this user.
    fixture.loginAs(u"5"_s, u"CLERK"_s); // no rights at all
    masters::frmInvestigationCategory form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Inv. Category  -View"_s);
    QVERIFY(shown(&form, u"cmdAdd"_s) && shown(&form, u"cmdModify"_s));
    QVERIFY(!shown(&form, u"cmdDelete"_s));
    for (const int hidden : {0, 5, 6})
        QVERIFY(!field(&form, hidden)->isVisible());
    QVERIFY(!check(&form, 4)->isVisible());

    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"8"_s); // from the highest code, not the count of rows
    type(field(&form, 1), u"serology"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    // The row inserted above has the same name but was given no user, so a count of 1 singles out
    // the row saved by the form.
    QCOMPARE(fixture.count(u"InvestigationCategory"_s,
                           u"Name = 'SEROLOGY' AND UserCode = '5' AND UserName = 'CLERK'"_s),
             1);
    QCOMPARE(listNames(&form), (QStringList{u"SEROLOGY"_s, u"SEROLOGY"_s}));
}

void tst_frmInvestigationCategory::blankNameIsRefused()
{
    support::Fixture fixture;
    masters::frmInvestigationCategory form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    // An empty table has no highest code to follow, and numbering starts at 1.
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nName cannot be blank\n"_s);
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    // The refused save must leave no half-filled row behind.
    QCOMPARE(fixture.count(u"InvestigationCategory"_s), 0);
}

HOSPITAL_TEST(tst_frmInvestigationCategory)
#include "tst_frmInvestigationCategory.moc"
