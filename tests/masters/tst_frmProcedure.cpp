/*
 * Checks the fixed-rate mark of the procedure master in two editions: edition 1 shows the box and
 * lets it be changed, edition 12 hides it. In both, a new procedure starts with the mark set,
 * while modifying a stored one leaves its mark alone.
 */
#include "master_window.h"

#include <masters/people/frmProcedure.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QLabel>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

class tst_frmProcedure : public QObject
{
    Q_OBJECT

private slots:
    void fixedRateFollowsEdition_data();
    void fixedRateFollowsEdition();
};

namespace {

void addProcedures()
{
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"1"_s, u"Dressing"_s, 50});
    insert(u"HProc"_s, {u"Code"_s, u"Name"_s, u"Fees"_s}, {u"2"_s, u"INJECTION"_s, 20});
}

} // namespace

void tst_frmProcedure::fixedRateFollowsEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("edition 1") << 1;
    QTest::newRow("edition 12") << 12;
}

void tst_frmProcedure::fixedRateFollowsEdition()
{
    QFETCH(int, edition);
    support::Fixture fixture;
    fixture.setEdition(edition);
    addProcedures(); // both stored without the fixed-rate mark
    masters::frmProcedure form;
    open(&form);
    const bool shownHere = edition == 1;
    QCOMPARE(check(&form, 4)->isVisible(), shownHere);
    QCOMPARE(form.findChild<QLabel *>(u"lblFixedRate"_s)->isVisible(), shownHere);

    click(&form, u"cmdModify"_s);
    type(field(&form, 2), u"60"_s);
    click(&form, u"cmdSave"_s);
    // The ticked default belongs to new procedures; a change of fees on a stored one must leave
    // its FixedRate at 0.
    QCOMPARE(fixture.count(u"HProc"_s, u"Fees = 60 AND FixedRate = 0"_s), 1);

    click(&form, u"cmdAdd"_s);
    QVERIFY(check(&form, 4)->isChecked());
    type(field(&form, 1), u"suture"_s);
    type(field(&form, 2), u"100"_s);
    // A hidden box cannot be unticked by the clerk, so edition 12 stores the default 1, while
    // edition 1 stores the 0 chosen here.
    if (shownHere)
        check(&form, 4)->setChecked(false);
    click(&form, u"cmdSave"_s);
    QCOMPARE(read(u"SELECT FixedRate FROM HProc WHERE Name = ?"_s, {u"SUTURE"_s}).toInt(),
             shownHere ? 0 : 1);
}

HOSPITAL_TEST(tst_frmProcedure)
#include "tst_frmProcedure.moc"
