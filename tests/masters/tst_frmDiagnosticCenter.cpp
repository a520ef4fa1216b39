/*
 * Checks that a diagnostic centre's short name stays unique, whether the centre is new or
 * modified. Four data rows run one test body against the same two stored centres, and the body
 * picks its path through the form and its expected outcome from the fetched flags.
 */
#include "master_window.h"

#include <masters/investigations/frmDiagnosticCenter.h>
#include <support/fixture.h>
#include <support/registry.h>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmDiagnosticCenter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with the test of the same name by the _data suffix, so rename both
    // together.
    void shortNameIsUnique_data();
    void shortNameIsUnique();
};

namespace {

void addCentre(const QString &code, const QString &name, const QString &shortName)
{
    insert(u"Diagnostic"_s, {u"Code"_s, u"Name"_s, u"ShortName"_s}, {code, name, shortName});
}

} // namespace

void tst_frmDiagnosticCenter::shortNameIsUnique_data()
{
    QTest::addColumn<bool>("modify"); // of the centre PATHCARE; else a new centre
    QTest::addColumn<QString>("shortName");
    QTest::addColumn<bool>("refused");
    QTest::newRow("new, another's in lower case") << false << u"ctl"_s << true;
    QTest::newRow("new, free") << false << u"NEW"_s << false;
    QTest::newRow("modified, its own") << true << u"PTH"_s << false;
    QTest::newRow("modified, another's") << true << u"CTL"_s << true;
}

void tst_frmDiagnosticCenter::shortNameIsUnique()
{
    QFETCH(bool, modify);
    QFETCH(QString, shortName);
    QFETCH(bool, refused);
    support::Fixture fixture;
    addCentre(u"1"_s, u"CITY LAB"_s, u"CTL"_s);
    addCentre(u"2"_s, u"PATHCARE"_s, u"PTH"_s);
    masters::frmDiagnosticCenter form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Diagnostic Center  -View"_s);
    if (modify) {
        // PATH finds PATHCARE rather than CITY LAB, so Modify works on centre 2, whose own short
        // name is PTH.
        QTest::keyClicks(findBox(&form), u"PATH"_s);
        click(&form, u"cmdModify"_s);
        type(field(&form, 1), u"pathcare centre"_s);
    } else {
        click(&form, u"cmdAdd"_s);
        type(field(&form, 1), u"new centre"_s);
    }
    type(field(&form, 4), shortName);
    click(&form, u"cmdSave"_s);
    if (refused) {
        QCOMPARE(fixture.messages().lastText(),
                 u"Cannot save - \nThis Short Name already exists\n"_s);
        QCOMPARE(focusName(), u"txtFields(4)"_s);
        // A refused save must leave the user in the add or modify, not drop back to View.
        QVERIFY(form.mode() != kit::MasterForm::View);
    } else {
        QVERIFY(fixture.messages().shown.isEmpty());
        QCOMPARE(fixture.count(u"Diagnostic"_s, u"ShortName = ?"_s, {shortName.toUpper()}), 1);
    }
    // Two centres are seeded, so the count is 3 after an accepted new centre and 2 otherwise.
    QCOMPARE(fixture.count(u"Diagnostic"_s), !modify && !refused ? 3 : 2);
}

HOSPITAL_TEST(tst_frmDiagnosticCenter)
#include "tst_frmDiagnosticCenter.moc"
