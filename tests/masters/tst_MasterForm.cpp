/*
 * Checks the common master window through SampleForm, whose fields between them use the design's
 * rules. The tests work as a user would: they open the form on rows put straight into the table,
 * move through the list in View, go to Add or Modify, type, and then save or cancel. They compare
 * the boxes, the list, the mode, the focus, the messages and the stored rows. Two further forms
 * override a hook to make the name check or the write fail. Rows have to be stored before a form
 * is constructed, because the form loads in its constructor.
 */
#include "master_window.h"

#include <core/data/master_store.h>
#include <kit/data/master_source.h>
#include <platform/db/error.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/workstation.h>

#include <QScrollBar>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

namespace {

const QString sampleTable = u"SampleMaster"_s;

// A master of the common design with one field of every rule the design knows, so that each
// rule is tested once here; the masters' own tests keep their own hooks and edition differences.
kit::MasterDescription sample(const QString &facility)
{
    using namespace kit;
    // The number given to each field is the index in its control's name: field 1 is txtFields(1),
    // and the check box with number 7 is chkFields(7). The tests find their boxes by these
    // numbers, so changing one here means changing it there as well.
    MasterDescription description;
    description.table = sampleTable;
    description.caption = u"Sample "_s;
    description.facility = facility;
    description.uniqueName = UniqueNameRule{u"This Name already exists"_s, u"chkName"_s, true};

    // Alias has both a blank rule and a unique rule. That lets the tests see in which order the
    // messages come and that a row may keep its own alias.
    MasterField alias = textField(2, u"Alias"_s, u"Alias:"_s, 5);
    alias.requiredMessage = u"Alias cannot be blank"_s;
    alias.unique = UniqueNameRule{u"This Alias already exists"_s, u"chkAlias"_s, false};
    // Rate has a zero rule only; a blank box counts as zero, so one message serves both cases.
    MasterField rate = numberField(3, u"Rate"_s, u"Rate:"_s, 10);
    rate.nonZeroMessage = u"Rate cannot be zero"_s;
    MasterField share = numberField(4, u"Share"_s, u"Share:"_s, 10);
    // The limit is applied key by key to the text that would result, not only at the save.
    share.maximum = 100;
    MasterField note = textField(6, u"Note"_s, u"Note:"_s, 20);
    // The one visible text box that keeps small letters; the refused apostrophe is dropped while
    // typing, without a message.
    note.upperCase = false;
    note.refused = u"'"_s;
    MasterField addedBy = textField(9, u"UserName"_s, u"Added by:"_s, 12);
    // Administrator has thirteen characters, one more than the length given here, and must still
    // be shown whole. The stamp is set by the window, so the length limits nothing the user types.
    addedBy.readOnly = true;

    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, u"Name:"_s, 50),
        alias,
        rate,
        share,
        numberField(5, u"Days"_s, u"Days:"_s, 3),
        note,
        hiddenCheck(7, u"Tag"_s),
        hiddenText(8, u"UserCode"_s, 10),
        addedBy,
    };
    return description;
}

class SampleForm final : public kit::MasterForm
{
public:
    explicit SampleForm(const QString &facility = {})
        : MasterForm(sample(facility), nullptr)
    {
        setObjectName(u"frmSample"_s);
        // Called in this constructor and not left to the base class: while a base constructor
        // runs, virtual calls don't reach the overrides of a derived class. Each form in this file
        // therefore loads itself.
        Form_Load();
    }
};

// A master whose name check cannot be made, as when the database does not answer.
class BrokenCheckForm final : public kit::MasterForm
{
public:
    explicit BrokenCheckForm(db::Error failure = db::Error(-1, u"no answer"_s))
        : MasterForm(sample({}), nullptr)
        , m_failure(std::move(failure))
    {
        // Members are initialised before the constructor's body runs, so m_failure is ready should
        // loading come to need it.
        Form_Load();
    }

protected:
    bool isTaken(const kit::MasterField &, const QString &, const QString &) override
    {
        // Throws a copy, so the same failure can be raised again for the next field that is
        // checked.
        throw m_failure;
    }

private:
    db::Error m_failure;
};

// A master whose write fails, as when the database does not answer.
class BrokenWriteForm final : public kit::MasterForm
{
public:
    BrokenWriteForm()
        : MasterForm(sample({}), nullptr)
    {
        Form_Load();
    }

protected:
    // The rules run before the write, so a test gets here only with a name, an alias and a rate
    // that pass them.
    void writeRow() override { throw db::Error(-1, u"no answer"_s); }
};

// Writes past the window and its rules, which is how a test gets a name in small letters or a
// blank one into the table. A null alias is replaced by an empty text, so a row made without one
// holds a blank and not a null.
void addSample(const QString &code, const QString &name, const QString &alias = {}, double rate = 0)
{
    insert(sampleTable,
           {u"Code"_s, u"Name"_s, u"Alias"_s, u"Rate"_s},
           {code, name, alias.isNull() ? u""_s : alias, rate});
}

// Gives out codes from 1 in the order of the names, while the window lists them by name: RAMESH,
// SUNIL, RAM get 1, 2, 3 but appear as RAM, RAMESH, SUNIL. These rows have a blank alias and a
// zero rate, so saving one from Modify would be refused; a test that modifies and saves needs
// addSample with both values.
void addSamples(const QStringList &names)
{
    int code = 0;
    for (const auto &name : names)
        addSample(QString::number(++code), name);
}

} // namespace

class tst_MasterForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyTableAddsCodeOneAndStampsUser();
    void nextCodeFollowsTheHighest();
    void saveStandsOnSavedNameAndCancelGoesBack();
    void modifyWritesChangeAndKeepsAddingUser();
    void keysTypedIntoTheBoxes_data();
    void keysTypedIntoTheBoxes();
    void rulesOfTheSave_data();
    void rulesOfTheSave();
    void numberBoxesShowWhatIsStored();
    void longNameShowsItsStartAfterSaving();
    void listShowsNamesAlone();
    void typeAheadFindsAndForgetsAfterTimer();
    void arrowKeysMoveInViewModeOnly();
    void escapeClosesOrCancels();
    void failedWriteKeepsModeAndTypedName();
    void saveOverARowChangedElsewhereShowsItAsStored_data();
    void saveOverARowChangedElsewhereShowsItAsStored();
    void failedNameCheckRefusesTheName();
    void nameCheckThatCannotBeMadeIsTheSavesOneMessage_data();
    void nameCheckThatCannotBeMadeIsTheSavesOneMessage();
    void twoWorkstationsAddingGetDifferentCodes();
    void rightsDecideAddAndModify_data();
    void rightsDecideAddAndModify();
    void rightTakenAwayStopsTheSave();
};

void tst_MasterForm::initTestCase()
{
    using namespace platform::db;
    // Columns and lengths follow the fields of sample(). A field added there needs its column
    // here, or the form has nothing to read it from or write it to.
    declare({{sampleTable,
              {text(u"Code"_s, 10),
               text(u"Name"_s, 50),
               text(u"Alias"_s, 5),
               number(u"Rate"_s),
               number(u"Share"_s),
               number(u"Days"_s),
               text(u"Note"_s, 20),
               yesNo(u"Tag"_s),
               text(u"UserCode"_s, 10),
               text(u"UserName"_s, 12)},
              {},
              {{u"Code"_s, {u"Code"_s}, true}}}});
}

void tst_MasterForm::emptyTableAddsCodeOneAndStampsUser()
{
    support::Fixture fixture;
    SampleForm form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Sample  -View"_s);
    QCOMPARE(list(&form)->Rows(), 0);
    QVERIFY(shown(&form, u"cmdAdd"_s) && shown(&form, u"cmdModify"_s)
            && shown(&form, u"cmdClose"_s));
    QVERIFY(!shown(&form, u"cmdDelete"_s) && !shown(&form, u"cmdSave"_s));
    for (const int hidden : {0, 8})
        QVERIFY(!field(&form, hidden)->isVisible());
    QVERIFY(!check(&form, 7)->isVisible());

    // With an empty list there is no current row, so the command has to leave the mode alone.
    click(&form, u"cmdModify"_s); // nothing to modify
    QCOMPARE(form.mode(), int(kit::MasterForm::View));

    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.windowTitle(), u"Sample  -Add"_s);
    // An empty table starts its codes at 1, and the number is put in the hidden box as soon as Add
    // begins.
    QCOMPARE(field(&form, 0)->text(), u"1"_s);
    QVERIFY(shown(&form, u"cmdSave"_s) && shown(&form, u"cmdCancel"_s));
    QVERIFY(!shown(&form, u"cmdAdd"_s) && !shown(&form, u"cmdClose"_s));
    // The frame with the find box and the list is disabled during an edit, so the current row
    // can't change under it; only the detail frame takes input.
    QVERIFY(!form.findChild<QFrame *>(u"fraName"_s)->isEnabled());
    QVERIFY(form.findChild<QFrame *>(u"fraDetail"_s)->isEnabled());
    QCOMPARE(focusName(), u"txtFields(1)"_s);
    // The stamp is shown whole in its twelve-character box, and never typed over.
    QCOMPARE(field(&form, 9)->text(), u"Administrator"_s);
    // Keys are sent straight to the box, so this shows that it refuses them and is not merely
    // passed over by the focus.
    QTest::keyClicks(field(&form, 9), u"x"_s);
    QCOMPARE(field(&form, 9)->text(), u"Administrator"_s);

    type(field(&form, 1), u"city hospital"_s);
    type(field(&form, 2), u"ch"_s);
    type(field(&form, 3), u"10"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(form.windowTitle(), u"Sample  -View"_s);
    // The row is looked up by its stamp as well as its name. The user's code and name come from
    // the session, and the hidden check box, which the user never sees, is stored as 0.
    QCOMPARE(fixture.count(sampleTable,
                           u"Code = ? AND Name = ? AND UserCode = ? AND UserName = ? AND Tag = 0"_s,
                           {u"1"_s, u"CITY HOSPITAL"_s, u"0000000000"_s, u"Administrator"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"CITY HOSPITAL"_s});
    QCOMPARE(focusName(), u"txtFind"_s);
}

void tst_MasterForm::nextCodeFollowsTheHighest()
{
    support::Fixture fixture;
    // The highest number, not the count of rows nor the text order; a code without a number
    // counts as 0.
    for (const auto &code : {u"1"_s, u"10"_s, u"9"_s, u"X"_s})
        addSample(code, u"ROW "_s + code);
    SampleForm form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    // Counting the rows would give 5, and in text order 9 comes after 10, which would give 10
    // again. Only the highest number, 10, leads to 11.
    QCOMPARE(field(&form, 0)->text(), u"11"_s);
}

void tst_MasterForm::saveStandsOnSavedNameAndCancelGoesBack()
{
    support::Fixture fixture;
    addSamples({u"RAMESH"_s, u"SUNIL"_s, u"RAM"_s});
    SampleForm form;
    open(&form);
    QCOMPARE(listNames(&form), (QStringList{u"RAM"_s, u"RAMESH"_s, u"SUNIL"_s}));
    QCOMPARE(field(&form, 1)->text(), u"RAM"_s);

    // Moves off the first row, so that the row to return to is not simply the one a fresh list
    // starts with.
    QTest::keyClick(findBox(&form), 's');
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"anil"_s);
    type(field(&form, 2), u"an"_s);
    type(field(&form, 3), u"5"_s);
    click(&form, u"cmdSave"_s);
    // The new name sorts first, so the list must have been read again and the row found by what
    // was saved, not by its old position. Its code is 4, after the highest of three.
    QCOMPARE(listName(&form), u"ANIL"_s); // before the row that was current
    QCOMPARE(field(&form, 1)->text(), u"ANIL"_s);
    QCOMPARE(field(&form, 0)->text(), u"4"_s);

    // Without this the next key could be added to the S typed before, and SS begins no name.
    letFindExpire(&form);
    QTest::keyClick(findBox(&form), 's');
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"zed"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.windowTitle(), u"Sample  -View"_s);
    // Cancel goes back to the row that was current when Add was chosen, not to the row saved last.
    QCOMPARE(listName(&form), u"SUNIL"_s);
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);

    click(&form, u"cmdModify"_s);
    QCOMPARE(form.windowTitle(), u"Sample  -Edit"_s);
    // The same from Modify: the typed name is thrown away and the box is filled from the stored
    // row.
    type(field(&form, 1), u"zed"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(field(&form, 1)->text(), u"SUNIL"_s);
    // Three rows at the start and ANIL make four; neither ZED was written.
    QCOMPARE(fixture.count(sampleTable), 4);
    QCOMPARE(fixture.count(sampleTable, u"Name = ?"_s, {u"ZED"_s}), 0);
    QCOMPARE(focusName(), u"txtFind"_s);
}

void tst_MasterForm::modifyWritesChangeAndKeepsAddingUser()
{
    support::Fixture fixture;
    insert(sampleTable,
           {u"Code"_s, u"Name"_s, u"Alias"_s, u"Rate"_s, u"UserCode"_s, u"UserName"_s, u"Tag"_s},
           {u"1"_s, u"ALPHA"_s, u"AL"_s, 5, u"9"_s, u"FIRST"_s, 1});
    // The login differs from the user stored in the row. Were the stamp renewed on a change, the
    // row would end up with 7 and OTHER.
    fixture.loginAs(u"7"_s, u"OTHER"_s);
    SampleForm form;
    open(&form);
    click(&form, u"cmdModify"_s);
    QCOMPARE(field(&form, 9)->text(), u"FIRST"_s);
    type(field(&form, 1), u"alpha trust"_s);
    click(&form, u"cmdSave"_s);
    // Only the name differs from the row put in. Tag had 1, so this also shows that the hidden
    // check box carries a stored value through a save.
    QCOMPARE(fixture.count(sampleTable,
                           u"Code = ? AND Name = ? AND UserCode = ? AND UserName = ? AND Tag = 1"_s,
                           {u"1"_s, u"ALPHA TRUST"_s, u"9"_s, u"FIRST"_s}),
             1);
    QCOMPARE(listNames(&form), QStringList{u"ALPHA TRUST"_s});
}

void tst_MasterForm::keysTypedIntoTheBoxes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("before"); // typed first
    QTest::addColumn<int>("caret");      // where the keys go: -1 at the end, -2 over the whole text
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");

    QTest::newRow("letters turn to capitals")
        << 1 << QString() << -1 << u"a. mehta"_s << u"A. MEHTA"_s;
    QTest::newRow("a text box takes any character")
        << 2 << QString() << -1 << u"98-ab"_s << u"98-AB"_s;
    QTest::newRow("a text box stops at its length")
        << 2 << QString() << -1 << u"abcdef"_s << u"ABCDE"_s;
    QTest::newRow("a box that keeps the case refuses its characters")
        << 6 << QString() << -1 << u"Star's Health"_s << u"Stars Health"_s;
    QTest::newRow("number: digits and the point only")
        << 3 << QString() << -1 << u"a-1x5.0"_s << u"15.0"_s;
    QTest::newRow("number: a letter between digits") << 3 << QString() << -1 << u"5x0"_s << u"50"_s;
    // The length is 3: 2 and 5 go in, the letter and the minus are refused, the point fills the
    // last place and the 0 no longer fits.
    QTest::newRow("number: its length") << 5 << QString() << -1 << u"2a-5.0"_s << u"25."_s;
    // The fourth key would make 1000, so it is dropped and 100 stays.
    QTest::newRow("maximum: up to 100") << 4 << QString() << -1 << u"1000"_s << u"100"_s;
    QTest::newRow("maximum: decimals below it") << 4 << u"99"_s << -1 << u".9"_s << u"99.9"_s;
    // The point is taken because 100. is still 100; the 5 would make it 100.5 and is refused.
    QTest::newRow("maximum: 100 and a fraction") << 4 << u"100"_s << -1 << u".5"_s << u"100."_s;
    QTest::newRow("maximum: letters and minus") << 4 << u"5"_s << -1 << u"a-%5"_s << u"55"_s;
    // The 9 replaces the selected 50. The rule must judge the text after the key, 9, and not the
    // old text with a digit added, 509.
    QTest::newRow("maximum: typed over a selection") << 4 << u"50"_s << -2 << u"9"_s << u"9"_s;
    // With the caret in front, 1 before 5 gives 15, which is allowed.
    QTest::newRow("maximum: before the text, within") << 4 << u"5"_s << 0 << u"1"_s << u"15"_s;
    // Here 5 before 10 would give 510. A check that assumed typing at the end would have to judge
    // 105 instead, so the position counts.
    QTest::newRow("maximum: before the text, above") << 4 << u"10"_s << 0 << u"5"_s << u"10"_s;
}

void tst_MasterForm::keysTypedIntoTheBoxes()
{
    QFETCH(int, index);
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    support::Fixture fixture;
    SampleForm form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QLineEdit *box = field(&form, index);
    // The first text is typed too, so it passes through the same rules as the keys under test.
    QTest::keyClicks(box, before);
    // A caret of -1 needs no step, since typing has left the caret at the end.
    if (caret == -2)
        box->selectAll();
    else if (caret >= 0)
        box->setCursorPosition(caret);
    QTest::keyClicks(box, keys);
    QCOMPARE(box->text(), after);
}

void tst_MasterForm::rulesOfTheSave_data()
{
    QTest::addColumn<bool>("modify"); // INJECTION; else a new row
    QTest::addColumn<bool>("blankStored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("focus");

    const QString none;
    // Broken rules are gathered into one message in the order of the fields, and the focus goes to
    // the first box named.
    QTest::newRow("all blank, one box") << false << false << none << none << none
                                        << u"Name cannot be blank\nAlias cannot be blank\n"
                                           u"Rate cannot be zero\n"_s
                                        << u"txtFields(1)"_s;
    // The blank rule looks for an empty text and trims nothing, so two blanks pass and are stored
    // as typed.
    QTest::newRow("blanks alone are a name")
        << false << false << u"  "_s << u"X"_s << u"5"_s << none << none;
    QTest::newRow("required box blank") << false << false << u"suture"_s << none << u"5"_s
                                        << u"Alias cannot be blank\n"_s << u"txtFields(2)"_s;
    QTest::newRow("rate blank") << false << false << u"suture"_s << u"SU"_s << none
                                << u"Rate cannot be zero\n"_s << u"txtFields(3)"_s;
    // Each of these reads as zero, the lone point too; the rule goes by the number, not by whether
    // something was typed.
    for (const auto &zero : {u"0"_s, u"00.0"_s, u"0.00"_s, u"."_s}) {
        QTest::addRow("rate %s", qPrintable(zero))
            << false << false << u"suture"_s << u"SU"_s << zero << u"Rate cannot be zero\n"_s
            << u"txtFields(3)"_s;
    }
    // The opposite side of the rule: a fraction below 1 is not zero.
    for (const auto &rate : {u"0.5"_s, u"2500"_s})
        QTest::addRow("rate %s", qPrintable(rate))
            << false << false << u"suture"_s << u"SU"_s << rate << none << none;
    // The stored name is Dressing and the box gives DRESSING, so the comparison must ignore case.
    QTest::newRow("new, another's name in other case")
        << false << false << u"dressing"_s << u"SU"_s << u"5"_s << u"This Name already exists\n"_s
        << u"txtFields(1)"_s;
    // The row being changed has this very name, so it has to be left out of the search; otherwise
    // no row could be saved without renaming it.
    QTest::newRow("modified under its own name")
        << true << false << u"injection"_s << u"INJ"_s << u"5"_s << none << none;
    QTest::newRow("renamed to another's name")
        << true << false << u"dressing"_s << u"INJ"_s << u"5"_s << u"This Name already exists\n"_s
        << u"txtFields(1)"_s;
    // A blank name still goes through the unique check. Alone it gives one message here, but two
    // in the next case, where a row with a blank name is stored.
    QTest::newRow("blank name, no blank name stored")
        << false << false << none << u"SU"_s << u"5"_s << u"Name cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("blank name, a blank name stored")
        << false << true << none << u"SU"_s << u"5"_s
        << u"Name cannot be blank\nThis Name already exists\n"_s << u"txtFields(1)"_s;
    // A rule of a field comes after every blank and zero rule.
    QTest::newRow("another's alias")
        << false << false << u"suture"_s << u"drs"_s << none
        << u"Rate cannot be zero\nThis Alias already exists\n"_s << u"txtFields(3)"_s;
    // The alias has the same exception as the name: a row doesn't collide with itself.
    QTest::newRow("modified, its own alias")
        << true << false << u"injection"_s << u"inj"_s << u"5"_s << none << none;
}

void tst_MasterForm::rulesOfTheSave()
{
    QFETCH(bool, modify);
    QFETCH(bool, blankStored);
    QFETCH(QString, name);
    QFETCH(QString, alias);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    support::Fixture fixture;
    // Stored in mixed case, which the box could not have produced, for the case about another's
    // name.
    addSample(u"1"_s, u"Dressing"_s, u"DRS"_s, 50);
    addSample(u"2"_s, u"INJECTION"_s, u"INJ"_s, 20);
    if (blankStored)
        addSample(u"3"_s, u""_s, u"BL"_s, 1);
    // Two rows, or three with the blank one; the number is taken rather than written down so that
    // it fits both.
    const int stored = fixture.count(sampleTable);
    SampleForm form;
    open(&form);
    if (modify) {
        // Modify works on the current row, and the form opens on the first name. Typing INJ moves
        // it to INJECTION first.
        QTest::keyClicks(findBox(&form), u"INJ"_s);
        click(&form, u"cmdModify"_s);
    } else {
        click(&form, u"cmdAdd"_s);
    }
    // type() clears the box before it types, so an empty text leaves the box blank even when
    // Modify had filled it.
    type(field(&form, 1), name);
    type(field(&form, 2), alias);
    type(field(&form, 3), rate);
    click(&form, u"cmdSave"_s);
    if (message.isEmpty()) {
        QVERIFY(fixture.messages().shown.isEmpty());
        QCOMPARE(form.mode(), int(kit::MasterForm::View));
        QCOMPARE(fixture.count(sampleTable, u"Name = ?"_s, {name.toUpper()}), 1);
        // A change keeps the number of rows, and an addition raises it by one.
        QCOMPARE(fixture.count(sampleTable), modify ? stored : stored + 1);
        return;
    }
    // One box must carry every complaint; a message for each rule would fail here even if the
    // texts were right.
    QCOMPARE(fixture.messages().shown.size(), 1);
    const auto box = fixture.messages().shown.constFirst();
    QCOMPARE(box.text, u"Cannot save - \n"_s + message);
    QCOMPARE(box.icon, ui::Icon::None);
    QCOMPARE(box.buttons, ui::Buttons::Ok);
    QCOMPARE(focusName(), focus);
    // A refused save leaves the window in its mode, so the user can correct the entry and save
    // again.
    QCOMPARE(form.mode(), int(modify ? kit::MasterForm::Modify : kit::MasterForm::Add));
    QCOMPARE(fixture.count(sampleTable), stored); // nothing written
    // The count alone would miss a change to an existing row, so the row under Modify is compared
    // as well.
    QCOMPARE(fixture.count(sampleTable, u"Name = 'INJECTION' AND Rate = 20"_s), 1);
}

void tst_MasterForm::numberBoxesShowWhatIsStored()
{
    support::Fixture fixture;
    // 150 is put straight into the table, because the box itself would never let it be typed.
    insert(sampleTable,
           {u"Code"_s, u"Name"_s, u"Alias"_s, u"Rate"_s, u"Share"_s},
           {u"1"_s, u"LAB"_s, u"LB"_s, 5, 150});
    addSample(u"2"_s, u"ZED"_s, u"ZD"_s, 1);
    SampleForm form;
    open(&form);
    // A number above the maximum, stored elsewhere, is shown and can be brought back within it.
    QLineEdit *share = field(&form, 4);
    QCOMPARE(share->text(), u"150"_s);
    click(&form, u"cmdModify"_s);
    // At the end of 150 another 5 would make 1505, which is refused. Backspace must still work
    // even where the number left is too high; here it leaves 15.
    share->setCursorPosition(3);
    QTest::keyClick(share, '5'); // still above 100
    QCOMPARE(share->text(), u"150"_s);
    QTest::keyClick(share, Qt::Key_Backspace);
    QCOMPARE(share->text(), u"15"_s);
    // Six figures read back in plain digits.
    type(field(&form, 3), u"100000"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(sampleTable, u"Share = 15 AND Rate = 100000"_s), 1);
    // Going to the other row and back fills the box from the table. Without this the check might
    // only see the text that was typed.
    QTest::keyClick(findBox(&form), Qt::Key_Down);
    QTest::keyClick(findBox(&form), Qt::Key_Up);
    QCOMPARE(field(&form, 3)->text(), u"100000"_s);
}

void tst_MasterForm::longNameShowsItsStartAfterSaving()
{
    support::Fixture fixture;
    addSample(u"1"_s, u"SHORT"_s, u"SH"_s, 5);
    SampleForm form;
    // Small, so that the long name has to scroll in its box.
    form.resize(400, 300);
    open(&form);
    const QString longName = u"SRI VENKATESHWARA MULTI SPECIALITY HOSPITAL"_s;
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), longName);
    click(&form, u"cmdSave"_s);
    QCOMPARE(field(&form, 1)->text(), longName);
    // Typing leaves the caret at the end and a line edit scrolls to show it. Caret 0 after the
    // save brings the beginning of the name into view.
    QCOMPARE(field(&form, 1)->cursorPosition(), 0);
}

void tst_MasterForm::listShowsNamesAlone()
{
    support::Fixture fixture;
    SampleForm empty;
    open(&empty);
    QVERIFY(!list(&empty)->horizontalScrollBar()->isVisible());

    addSamples({u"A"_s, u"B"_s});
    // A second form is needed: the first was loaded while the table was empty.
    SampleForm form;
    open(&form);
    const auto *grid = list(&form);
    QCOMPARE(grid->TextMatrix(1, 1), u"2"_s); // the code is kept with the row, out of sight
    QVERIFY(grid->isColumnHidden(1));
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
    // The name column takes exactly the width of the viewport, so nothing is left over that would
    // call for a horizontal scroll bar.
    QCOMPARE(grid->columnWidth(0), grid->viewport()->width());
}

void tst_MasterForm::typeAheadFindsAndForgetsAfterTimer()
{
    support::Fixture fixture;
    addSamples({u"SURESH"_s, u"RAMESH"_s, u"SUNIL"_s, u"RAM"_s});
    SampleForm form;
    open(&form);
    QLineEdit *find = findBox(&form);
    QCOMPARE(find->maxLength(), 35);

    // RAM and RAMESH both begin so; the first in the list's order is taken. The next key, E,
    // leaves only RAMESH.
    QTest::keyClicks(find, u"ram"_s);
    QCOMPARE(find->text(), u"RAM"_s);
    QCOMPARE(listName(&form), u"RAM"_s);
    QTest::keyClick(find, 'e');
    QCOMPARE(listName(&form), u"RAMESH"_s);
    QCOMPARE(field(&form, 1)->text(), u"RAMESH"_s);
    QTest::keyClick(find, 'x'); // no name begins so: the list stays
    QCOMPARE(listName(&form), u"RAMESH"_s);
    // Return neither adds to the search text nor clears it.
    QTest::keyClick(find, Qt::Key_Return);
    QCOMPARE(find->text(), u"RAMEX"_s);
    // The text is RAMEX, five letters, so the sixth Backspace meets an empty text. By then the
    // list has gone back to its first row, RAM.
    for (int i = 0; i < 6; ++i) // one more than there is to take away
        QTest::keyClick(find, Qt::Key_Backspace);
    QCOMPARE(find->text(), QString());
    QCOMPARE(listName(&form), u"RAM"_s);

    // SUNIL comes before SURESH in the list, although SURESH was stored first.
    QTest::keyClicks(find, u"su"_s);
    QCOMPARE(listName(&form), u"SUNIL"_s);
    auto *timer = form.findChild<QTimer *>(u"Timer"_s);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    // Expiry forgets the search but leaves the letters standing. Only the next key shows it: R
    // starts a new search instead of making SUR.
    letFindExpire(&form);
    QCOMPARE(find->text(), u"SU"_s); // the box keeps the old text
    QTest::keyClick(find, 'r');
    QCOMPARE(find->text(), u"R"_s);
    QCOMPARE(listName(&form), u"RAM"_s);
    QCOMPARE(field(&form, 1)->text(), u"RAM"_s);
}

void tst_MasterForm::arrowKeysMoveInViewModeOnly()
{
    support::Fixture fixture;
    addSamples({u"A"_s, u"B"_s, u"C"_s});
    SampleForm form;
    open(&form);
    QLineEdit *find = findBox(&form);

    // There is no row above the first: a beep, and the row stays.
    QTest::keyClick(find, Qt::Key_Up);
    QCOMPARE(fixture.messages().beeps, 1);
    QCOMPARE(field(&form, 1)->text(), u"A"_s);
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(listName(&form), u"B"_s);
    QCOMPARE(field(&form, 1)->text(), u"B"_s);
    // With Ctrl held the key is not taken as a move.
    QTest::keyClick(find, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(field(&form, 1)->text(), u"B"_s);
    // With the focus on a button the window's keys still move the row.
    QTest::keyClick(button(&form, u"cmdClose"_s), Qt::Key_Down);
    QCOMPARE(field(&form, 1)->text(), u"C"_s);
    // C is the last row, so the window answers with the second beep, as it does at the top.
    QTest::keyClick(find, Qt::Key_Down);
    QCOMPARE(fixture.messages().beeps, 2);
    QCOMPARE(listName(&form), u"C"_s);

    click(&form, u"cmdModify"_s);
    // In Modify the arrow must not change the row, or the typed values would be left standing
    // against another record.
    QTest::keyClick(field(&form, 1), Qt::Key_Up);
    QCOMPARE(listName(&form), u"C"_s);
    QCOMPARE(field(&form, 1)->text(), u"C"_s);
}

void tst_MasterForm::escapeClosesOrCancels()
{
    support::Fixture fixture;
    addSamples({u"A"_s});
    SampleForm form;
    open(&form);
    // The first Esc only ends the edit; the window has to be in View before Esc closes it. Both
    // keys are sent to the box that has the focus in that mode.
    click(&form, u"cmdModify"_s);
    QTest::keyClick(field(&form, 1), Qt::Key_Escape);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QVERIFY(form.isVisible());
    QTest::keyClick(findBox(&form), Qt::Key_Escape);
    QVERIFY(!form.isVisible());
}

void tst_MasterForm::failedWriteKeepsModeAndTypedName()
{
    support::Fixture fixture;
    // Alias and rate are filled in so that the rules pass and the save gets as far as the write.
    addSample(u"1"_s, u"A"_s, u"A"_s, 1);
    BrokenWriteForm form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"mine"_s);

    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList{u"no answer"_s});
    QCOMPARE(fixture.messages().shown.constFirst().icon, ui::Icon::None);
    // Since nothing was stored, the window must not go to View: the typed name stays and the user
    // may save again or cancel.
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(field(&form, 1)->text(), u"MINE"_s);
    click(&form, u"cmdCancel"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    // Cancel shows the stored name, which proves that the failed write changed nothing in the
    // window's own row either.
    QCOMPARE(field(&form, 1)->text(), u"A"_s);
}

void tst_MasterForm::saveOverARowChangedElsewhereShowsItAsStored_data()
{
    // Both cases start alike but end in different modes: a renamed row can still be edited, a
    // removed one can't.
    QTest::addColumn<bool>("removed"); // else renamed
    QTest::newRow("renamed") << false;
    QTest::newRow("removed") << true;
}

// This window changes the name and the note of A while another workstation renames or removes
// it: the save is refused and the window shows what is stored now, keeping the note typed.
void tst_MasterForm::saveOverARowChangedElsewhereShowsItAsStored()
{
    QFETCH(bool, removed);
    support::Fixture fixture;
    addSample(u"1"_s, u"A"_s, u"A"_s, 1);
    addSample(u"2"_s, u"B"_s, u"B"_s, 1);
    SampleForm form;
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 1), u"mine"_s);
    type(field(&form, 6), u"typed"_s);
    // An empty answer means that the other workstation's statement went through. The helper waits
    // for its thread, so the row has certainly changed before the save is clicked.
    QCOMPARE(atOtherWorkstation(fixture.config(),
                                [&](const QSqlDatabase &db) {
                                    if (removed)
                                        db::run(db, u"DELETE FROM SampleMaster WHERE Code = '1'"_s);
                                    else
                                        db::run(db,
                                                u"UPDATE SampleMaster SET Name = 'THEIRS'"
                                                u" WHERE Code = '1'"_s);
                                }),
             QString());

    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(),
             QStringList{removed ? core::masterRowRemovedText() : core::masterRowChangedText()});
    QCOMPARE(fixture.messages().shown.constFirst().icon, ui::Icon::Warning);
    // Refused means refused whole: the note is not written although nobody else had touched it.
    QCOMPARE(fixture.count(sampleTable, u"Note = 'typed'"_s), 0);
    if (removed) {
        // There is no row left to modify, so the window falls back to View on the remaining row.
        QCOMPARE(form.mode(), int(kit::MasterForm::View));
        QCOMPARE(listNames(&form), QStringList{u"B"_s});
        QCOMPARE(field(&form, 1)->text(), u"B"_s);
        return;
    }
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(listNames(&form), (QStringList{u"B"_s, u"THEIRS"_s}));
    QCOMPARE(listName(&form), u"THEIRS"_s);
    // The name was changed on both sides, and the stored one wins over MINE. The note was changed
    // only here, so the typed text is kept.
    QCOMPARE(field(&form, 1)->text(), u"THEIRS"_s);
    QCOMPARE(field(&form, 6)->text(), u"typed"_s);
    // After the refusal the window stands on the row as it is stored now, so this save finds no
    // difference and goes through. The count of one message still means the earlier warning.
    click(&form, u"cmdSave"_s); // over what is stored now
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(form.mode(), int(kit::MasterForm::View));
    QCOMPARE(fixture.count(sampleTable, u"Name = 'THEIRS' AND Note = 'typed'"_s), 1);
}

void tst_MasterForm::failedNameCheckRefusesTheName()
{
    support::Fixture fixture;
    BrokenCheckForm form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"free"_s);
    type(field(&form, 2), u"f"_s);
    type(field(&form, 3), u"1"_s);
    click(&form, u"cmdSave"_s);
    // Name and alias are each checked and each check fails with a message of its own; the third
    // message is the refusal. A check that fails in this way counts as a name already taken, so
    // that no duplicate can slip in.
    QCOMPARE(fixture.messages().shown.size(), 3); // each failed check, then the refusal
    QCOMPARE(fixture.messages().lastText(),
             u"Cannot save - \nThis Name already exists\nThis Alias already exists\n"_s);
    QCOMPARE(form.mode(), int(kit::MasterForm::Add));
    QCOMPARE(fixture.count(sampleTable), 0);
}

void tst_MasterForm::nameCheckThatCannotBeMadeIsTheSavesOneMessage_data()
{
    // These failures are treated differently from the plain error of the test before: they end the
    // checks instead of counting as a name that is taken.
    QTest::addColumn<db::Error>("failure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("server out of reach")
        << db::Error::serverUnreachable()
        << u"The database server cannot be reached: it may be stopped or starting again, or the "
           u"network to it may be down.\nNothing was saved, and what was typed is kept: save "
           u"again once the server is back."_s;
    QTest::newRow("the table held by another workstation")
        << support::readGivenUpOnALock(u"SELECT Code FROM SampleMaster"_s)
        << u"Another workstation kept the database busy, so this was not saved. Nothing was "
           u"written; please save again."_s;
}

// A check that finds the server out of reach, or gives up on a lock another workstation holds,
// is the save's one message, in the program's words (a save's, though the check only reads):
// the checks after it are not made and refuse nothing, nothing is written; what was typed stays.
void tst_MasterForm::nameCheckThatCannotBeMadeIsTheSavesOneMessage()
{
    QFETCH(db::Error, failure);
    QFETCH(QString, shown);
    support::Fixture fixture;
    BrokenCheckForm form(failure);
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"free"_s);
    type(field(&form, 2), u"f"_s);
    type(field(&form, 3), u"1"_s);
    click(&form, u"cmdSave"_s);
    // The whole list is compared, so a second message from the alias check, or a refusal after it,
    // would fail here.
    QCOMPARE(fixture.messages().texts(), QStringList{shown});
    QCOMPARE(form.mode(), int(kit::MasterForm::Add));
    QCOMPARE(field(&form, 1)->text(), u"FREE"_s);
    QCOMPARE(fixture.count(sampleTable), 0);
}

void tst_MasterForm::twoWorkstationsAddingGetDifferentCodes()
{
    support::Fixture fixture;
    SampleForm first;
    SampleForm second;
    // Both windows offer code 1, since neither has saved. The code shown during Add is a proposal
    // and reserves nothing.
    for (auto *form : {&first, &second}) {
        click(form, u"cmdAdd"_s);
        QCOMPARE(field(form, 0)->text(), u"1"_s);
        QTest::keyClicks(field(form, 3), u"1"_s);
    }
    QTest::keyClicks(field(&first, 1), u"first"_s);
    QTest::keyClicks(field(&first, 2), u"f"_s);
    QTest::keyClicks(field(&second, 1), u"second"_s);
    QTest::keyClicks(field(&second, 2), u"s"_s);

    // Meanwhile another workstation adds through its own connection.
    kit::clsMaster elsewhere;
    // Uses a connection of its own, so the two windows can learn of the row only from the
    // database.
    elsewhere.InitializeObj(sampleTable, fixture.openSecond(u"other"_s));
    elsewhere.AddNew();
    elsewhere.setValue(u"Name"_s, u"ELSEWHERE"_s);
    elsewhere.Update();

    // Each save has to take the next free code at that moment: 1 has gone to ELSEWHERE, so the
    // first window gets 2 and the second 3. No message is shown, because the user need not know
    // that the number changed.
    click(&first, u"cmdSave"_s);
    click(&second, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(read(u"SELECT Code FROM SampleMaster WHERE Name = ?"_s, {u"ELSEWHERE"_s}), u"1"_s);
    QCOMPARE(read(u"SELECT Code FROM SampleMaster WHERE Name = ?"_s, {u"FIRST"_s}), u"2"_s);
    QCOMPARE(read(u"SELECT Code FROM SampleMaster WHERE Name = ?"_s, {u"SECOND"_s}), u"3"_s);
    QCOMPARE(field(&first, 0)->text(), u"2"_s); // the window shows the code it got
    QCOMPARE(field(&second, 0)->text(), u"3"_s);
}

void tst_MasterForm::rightsDecideAddAndModify_data()
{
    QTest::addColumn<QString>("facility"); // of the window; empty: no code governs it
    QTest::addColumn<QString>("granted");  // the code the user holds rights on
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("offersAdd");
    QTest::addColumn<bool>("offersModify");

    QTest::newRow("view only") << u"M1"_s << u"M1"_s << true << false << false << false << false;
    // Add is offered without the view right; each command depends on its own right.
    QTest::newRow("add only") << u"M1"_s << u"M1"_s << false << true << false << true << false;
    QTest::newRow("edit only") << u"M1"_s << u"M1"_s << false << false << true << false << true;
    QTest::newRow("all") << u"M2"_s << u"M2"_s << true << true << true << true << true;
    // Full rights on M1 must count for nothing in a window governed by M2.
    QTest::newRow("rights on another code")
        << u"M2"_s << u"M1"_s << true << true << true << false << false;
    // The user holds no right at all here, yet an empty facility code leaves both commands open.
    QTest::newRow("no code: open to every user")
        << QString() << u"M1"_s << false << false << false << true << true;
}

void tst_MasterForm::rightsDecideAddAndModify()
{
    QFETCH(QString, facility);
    QFETCH(QString, granted);
    QFETCH(bool, view);
    QFETCH(bool, add);
    QFETCH(bool, edit);
    QFETCH(bool, offersAdd);
    QFETCH(bool, offersModify);
    support::Fixture fixture;
    addSample(u"1"_s, u"DRESSING"_s, u"DR"_s, 50);
    // The delete right is granted in every case, so the hidden Delete button can't be explained by
    // a missing right. The grant is for user 5, the one logged in next.
    grantRights(granted, view, add, edit, true);
    fixture.loginAs(u"5"_s, u"CLERK"_s);

    SampleForm form(facility);
    open(&form);
    // The row is shown even in the cases without the view right.
    QCOMPARE(field(&form, 1)->text(), u"DRESSING"_s);
    QCOMPARE(shown(&form, u"cmdAdd"_s), offersAdd);
    QCOMPARE(shown(&form, u"cmdModify"_s), offersModify);
    QVERIFY(!shown(&form, u"cmdDelete"_s)); // the delete right does not give Delete

    // A command the window does not offer does nothing, however it is reached.
    click(&form, u"cmdModify"_s);
    QCOMPARE(form.mode(), int(offersModify ? kit::MasterForm::Modify : kit::MasterForm::View));
    // The save brings the window back to View, from which the Add below can start.
    if (offersModify) {
        type(field(&form, 1), u"changed"_s);
        click(&form, u"cmdSave"_s);
        QCOMPARE(fixture.count(sampleTable, u"Name = ?"_s, {u"CHANGED"_s}), 1);
    }
    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.mode(), int(offersAdd ? kit::MasterForm::Add : kit::MasterForm::View));
    if (!offersAdd) {
        // Runs only where Add was refused; in Add mode Esc would cancel and leave the window open.
        QTest::keyClick(findBox(&form), Qt::Key_Escape); // in view mode Esc closes
        QVERIFY(!form.isVisible());
    }
}

void tst_MasterForm::rightTakenAwayStopsTheSave()
{
    support::Fixture fixture;
    addSample(u"1"_s, u"DRESSING"_s, u"DR"_s, 50);
    grantRights(u"M2"_s, true, true, true, false);
    fixture.loginAs(u"5"_s, u"CLERK"_s);
    SampleForm form(u"M2"_s);
    open(&form);
    click(&form, u"cmdModify"_s);
    type(field(&form, 3), u"80"_s);
    // The right goes after Modify has been allowed and before the save, so the answer from when
    // the window opened is out of date.
    db::run(fixture.db(), u"UPDATE UserRights SET EditR = 0 WHERE UserCode = ?"_s, {u"5"_s});
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"You have no right to save here."_s);
    // The window stays in Modify, and the stored rate is still 50, not the 80 typed.
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(fixture.count(sampleTable, u"Rate = 50"_s), 1);
}

HOSPITAL_TEST(tst_MasterForm)
#include "tst_MasterForm.moc"
