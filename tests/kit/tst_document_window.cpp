/*
 * Drives a small receipt window, built wholly from a description value, and checks what it shows,
 * where the focus lands and which messages it gives. SampleWindow passes description() to the
 * kit's window, lays out its frames and command bar and answers browsing from a table in memory,
 * while receiptFields() carries a Receipt into the boxes and back. A test that uses this window
 * grants the rights first, then constructs it, since the constructor reads them and enters View.
 * State outside the window is the fixture, renewed for each data row, the session's current year
 * and the amountNeeded flag.
 */
#include <core/data/lookups.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/money.h>
#include <kit/DocumentWindow.h>
#include <kit/date_box.h>
#include <kit/document/field_binding.h>
#include <kit/entry/choice_lists.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;
using support::child;

// The document-window kit on a sample window: the mode table and the command bar by rights,
// fields bound to a struct, browsing within a financial year, the number box and the question
// before typing is thrown away.
class tst_document_window : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void dateBoxKeepsWhatIsTyped_data();
    void dateBoxKeepsWhatIsTyped();
    void modesFollowTheTableAndTheRights_data();
    void modesFollowTheTableAndTheRights();
    void fieldsShowReadAndClear();
    void browsingStaysInTheLoadedYear_data();
    void browsingStaysInTheLoadedYear();
    void numberBoxShowsTheDrawnNumber_data();
    void numberBoxShowsTheDrawnNumber();
    void unsavedTypingIsAskedAbout();
    void checksPutTheFocusByTheRule_data();
    void checksPutTheFocusByTheRule();
    void walkEntersTheNamedModes();
    void conditionalRowsFollowWhatTheWindowStates_data();
    void conditionalRowsFollowWhatTheWindowStates();
    void requiredFieldsFailTheSave_data();
    void requiredFieldsFailTheSave();
    void listsAndCodeNamesFromTheDescription();

private:
    // Holds a fixture only from init() to cleanup(), so the _data functions, which run before
    // init(), must not use it.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

const QString admin = u"0000000000"_s;
// Goes into the description and into grant() alike, so that the rights a test gives are those for
// the window's own facility.
const QString facility = u"T77"_s;
bool amountNeeded = true; // the sample's amount is needed only while this holds

// The record behind the bound fields. Tests fill it by position, so a member added or moved
// changes what those initialisers mean. The disease and its code have no member here and are not
// carried by show() or read().
struct Receipt
{
    QString number;
    QString name;
    QString sex;
    QDate date;
    QTime time;
    core::Money amount;
};

// The name doubles as the caption, and the behaviour on clearing stays at its default until the
// caller sets it.
kit::HeaderField field(const QString &name, kit::HeaderField::Kind kind)
{
    kit::HeaderField made;
    made.name = name;
    made.kind = kind;
    made.caption = name;
    return made;
}

// Made afresh for each window, so one test cannot alter the description of another. Only the focus
// rule varies, and it brings the layout of the message with it: Last also puts a blank line
// between the failing checks.
kit::DocumentDescription description(kit::CheckFocus focus = kit::CheckFocus::First)
{
    using Kind = kit::HeaderField::Kind;
    using OnClear = kit::HeaderField::OnClear;
    using State = kit::ModeStep::State;
    using Right = kit::ModeRow::Right;
    // Clearing returns this list to its first entry, Male, rather than to no choice; the date and
    // the time below go to the present day and time instead of to blank.
    kit::HeaderField sex = field(u"cboSex"_s, Kind::List);
    sex.onClear = OnClear::FirstEntry;
    kit::HeaderField date = field(u"dtpDate"_s, Kind::Date);
    date.onClear = OnClear::Now;
    kit::HeaderField time = field(u"mskTime"_s, Kind::Time);
    time.onClear = OnClear::Now;
    kit::DocumentDescription made;
    made.facility = facility;
    // The names given here are used again by the mode steps, the bindings, the required fields and
    // the calls of frame() in SampleWindow, so a renamed frame or field has to change in all of
    // them.
    made.frames = {{u"fraNumber"_s, {kit::textField(u"txtNo"_s, u"No."_s, 10)}},
                   {u"fraDetail"_s,
                    {kit::textField(u"txtName"_s, u"Name"_s, 40),
                     sex,
                     date,
                     time,
                     kit::textField(u"txtAmount"_s, u"Amount"_s, 12),
                     field(u"cboDisease"_s, Kind::EditableList),
                     kit::hiddenField(u"txtDisease"_s)}}};
    // Modify and new entry share these steps: the detail opens, and Save takes the place of Modify
    // on the bar.
    const QList<kit::ModeStep> editing{{u"fraDetail"_s, State::Enabled},
                                       {u"cmdSave"_s, State::Shown},
                                       {u"cmdModify"_s, State::Hidden}};
    // The leading number is the mode that namedModes names below: 1 view, 2 modify, 3 new entry.
    // Several rows may serve one mode: in view the Always row closes the detail and hides Save,
    // then either the Held or the NotHeld row decides whether Modify is in sight. Cancel is in no
    // row, so it stays in sight in the modes tested.
    made.modes = {
        {1,
         Right::Always,
         {{u"fraDetail"_s, State::Disabled}, {u"cmdSave"_s, State::Hidden}},
         u"cmdClose"_s,
         {}},
        {1, Right::Held, {{u"cmdModify"_s, State::Shown}}, {}, u"cmdModify"_s},
        {1, Right::NotHeld, {{u"cmdModify"_s, State::Hidden}}, {}, {}},
        {2, Right::Held, editing, u"cmdCancel"_s, {}},
        {3, Right::Held, editing, u"cmdCancel"_s, {}},
    };
    // Print hangs on a right of its own and not on the edit right: a user who may edit but not
    // print sees Modify without Print.
    kit::Command print = kit::command(u"cmdPrint"_s, u"&Print"_s);
    print.otherRight = core::OtherRight::PrintFinalBill;
    kit::Command close = kit::command(u"cmdClose"_s, u"&Close"_s);
    close.atRight = true;
    // modesFollowTheTableAndTheRights() reads the bar from left to right, so this order is also
    // the order of its expected names.
    made.commands = {kit::command(u"cmdFirst"_s, u"|<"_s),
                     kit::command(u"cmdPrevious"_s, u"<"_s),
                     kit::command(u"cmdNext"_s, u">"_s),
                     kit::command(u"cmdLast"_s, u">|"_s),
                     print,
                     kit::command(u"cmdModify"_s, u"&Modify"_s),
                     kit::command(u"cmdSave"_s, u"&Save"_s),
                     kit::command(u"cmdCancel"_s, u"&Cancel"_s),
                     close};
    // The order counts, not the numbers: modeNames() is expected to give view, new entry, modify,
    // although their modes run 1, 3, 2.
    made.namedModes = {{u"view"_s, 1}, {u"new entry"_s, 3}, {u"modify"_s, 2}};
    made.numberBox = u"txtNo"_s;
    // A paid receipt is not changed; a paid one is printed only as a reprint.
    made.conditionalModes = {
        {{u"paid"_s}, {2, Right::Always, {{u"fraDetail"_s, State::Disabled}}, {}, {}}},
        {{u"paid"_s, u"!reprint"_s},
         {kit::everyMode, Right::Always, {{u"cmdPrint"_s, State::Hidden}}, {}, {}}},
    };
    // The sexes come from the kit's own filler. The diseases are two constant names that ignore
    // the connection, so COLD is in the list whether or not the Disease table has a row for it;
    // its code is found only if the row exists.
    made.lists = {
        {u"cboSex"_s, &kit::fillSex, {}, {}},
        {u"cboDisease"_s,
         nullptr,
         [](const QSqlDatabase &) {
             return QStringList{u"COLD"_s, u"FEVER"_s};
         },
         {}},
    };
    // Ties the list to the hidden box that keeps its code. The function goes from name to code, as
    // takeKnownName() needs: with the row (7, COLD) stored, COLD gives 7.
    made.codeNames = {{u"cboDisease"_s,
                       u"txtDisease"_s,
                       u"Disease"_s,
                       [](const QSqlDatabase &db, const QString &name) {
                           return core::searchInConnection(
                                      u"Disease"_s, db, u"Name"_s, name, u"Code"_s)
                               .toString();
                       }}};
    // The third item names another box to take the focus, and the fourth a condition for the need;
    // left empty, the field takes the focus itself and is needed at all times. A blank amount thus
    // sends the focus to mskTime, and only while amountNeeded holds at the moment the function is
    // called.
    made.required = {{u"txtName"_s, u"Name"_s, {}, {}},
                     {u"cboSex"_s, u"Sex"_s, {}, {}},
                     {u"txtAmount"_s, u"Amount"_s, u"mskTime"_s, [] { return amountNeeded; }}};
    made.checkFocus = focus;
    made.blankLineBetweenChecks = focus == kit::CheckFocus::Last;
    return made;
}

// Built on the first call and shared from then on. It knows the boxes by name only and holds no
// window, so the same binding serves each window a test passes to show() or read().
const kit::FieldBinding<Receipt> &receiptFields()
{
    static const kit::FieldBinding<Receipt> binding = [] {
        kit::FieldBinding<Receipt> made;
        made.bind(u"txtNo"_s, &Receipt::number)
            .bind(u"txtName"_s, &Receipt::name)
            .bind(u"cboSex"_s, &Receipt::sex)
            .bind(u"dtpDate"_s, &Receipt::date)
            .bind(u"mskTime"_s, &Receipt::time)
            .bind(u"txtAmount"_s, &Receipt::amount);
        return made;
    }();
    return binding;
}

// The receipts stored by financial year, numbered from 1.
const QHash<QString, QStringList> stored{{u"2025"_s, {u"1"_s, u"2"_s, u"3"_s}},
                                         {u"2026"_s, {u"1"_s, u"2"_s}}};

// Makes the kit members the tests call public through using-declarations, and notes each move in
// browsed where a real window would load a document.
class SampleWindow final : public kit::DocumentWindow
{
public:
    explicit SampleWindow(kit::CheckFocus focus = kit::CheckFocus::First)
        : kit::DocumentWindow(description(focus), nullptr)
    {
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(frame(u"fraNumber"_s));
        layout->addWidget(frame(u"fraDetail"_s));
        layout->addLayout(commandBar());
        fillLists();
        kit::DocumentBrowse browse;
        // A year that is not stored gives an empty list, from which the functions below all return
        // an empty number.
        const auto numbers = [](const QString &year) { return stored.value(year); };
        browse.first = [numbers](const QString &year) { return numbers(year).value(0); };
        // constLast() must not be called on an empty list, whereas value() in the other functions
        // copes with a missing index, so only this one asks first.
        browse.last = [numbers](const QString &year) {
            return numbers(year).isEmpty() ? QString() : numbers(year).constLast();
        };
        // Numbers count from 1 and the list from 0, so a number is itself the index of its
        // successor: from 2 in 2025, index 2 holds 3. From 3, index 3 lies past the end and
        // value() gives an empty string.
        browse.next = [numbers](const QString &year, double from) {
            return numbers(year).value(int(from));
        };
        // The predecessor lies two places below the number: from 3, index 1 holds 2. From 1 the
        // index is -1, for which value() gives an empty string as well.
        browse.previous = [numbers](const QString &year, double from) {
            return numbers(year).value(int(from) - 2);
        };
        setBrowse(browse);
        // The sample connects Modify itself; the four browse buttons need nothing more than the
        // functions handed to setBrowse().
        connect(commandButton(u"cmdModify"_s), &QPushButton::clicked, this, [this] {
            setFormMode(Modify);
        });
        // The rows of the mode table depend on the rights, so these are read before the first mode
        // is taken. It is also why tests call grant() before they make the window.
        readRights();
        setFormMode(View);
    }

    using kit::DocumentWindow::clearFields;
    using kit::DocumentWindow::commandBar;
    using kit::DocumentWindow::commandButton;
    using kit::DocumentWindow::markTyped;
    using kit::DocumentWindow::numberBox;
    using kit::DocumentWindow::numberTyped;
    using kit::DocumentWindow::proposeNumber;
    using kit::DocumentWindow::readRights;
    using kit::DocumentWindow::requiredChecks;
    using kit::DocumentWindow::saveChecks;
    using kit::DocumentWindow::setCondition;
    using kit::DocumentWindow::setLoaded;
    using kit::DocumentWindow::showCodeNames;
    using kit::DocumentWindow::showDrawnNumber;
    using kit::DocumentWindow::takeKnownName;

    // Reached from the browse buttons and also called by a test to load a receipt. The year goes
    // into the loaded key, which keeps the next move in that year. An empty number is noted too:
    // going past the last receipt of 2025 adds "/2025".
    void browseTo(const QString &number, const QString &year) override
    {
        browsed << number + u'/' + year;
        setLoaded(kit::DocumentKey{{}, number, year});
        numberBox()->setText(number);
        setFormMode(View);
    }

    // The moves in order, each as number/year. A test that loads through browseTo() has to clear
    // it before the click it wants to judge.
    QStringList browsed;

protected:
    // Saving succeeds and stores nothing, so the tests call saveChecks() and requiredChecks()
    // directly and look at the outcome of report().
    bool blnSave() override { return true; }
    void writeDocument() override {}
};

// Sets the rights of the one test user. Adding and editing are given for the facility, with the
// first flag on and the last off in every test; printing is given apart, for the user without a
// facility.
void grant(support::Fixture &fixture, bool add, bool edit, bool print)
{
    fixture.grantRights(admin, facility, {true, add, edit, false});
    core::OtherRights other;
    other.PrintFinalBill = print;
    fixture.grantOtherRights(admin, other);
}

} // namespace

// Runs before each data row. The year set here is the one browsing uses while nothing is loaded,
// hence 2/2026 as the last receipt in that case.
void tst_document_window::init()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s;
}

// Runs after each row, even one that failed. Without it, init() would construct the new fixture
// while the old one still existed, because the assignment releases the old one last.
void tst_document_window::cleanup()
{
    m_fixture.reset();
}

void tst_document_window::modesFollowTheTableAndTheRights_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("print");
    QTest::addColumn<bool>("detailEnabled");
    QTest::addColumn<QString>("shown"); // the commands in sight, in bar order
    // Ends in a space so that each row can append its own commands and still equal the names
    // joined by single spaces.
    const QString browse = u"cmdFirst cmdPrevious cmdNext cmdLast "_s;
    QTest::newRow("view, all rights")
        << 1 << true << true << false << browse + u"cmdPrint cmdModify cmdCancel cmdClose"_s;
    QTest::newRow("view without edit")
        << 1 << false << true << false << browse + u"cmdPrint cmdCancel cmdClose"_s;
    QTest::newRow("view without the print right")
        << 1 << true << false << false << browse + u"cmdModify cmdCancel cmdClose"_s;
    QTest::newRow("modify") << 2 << true << true << true
                            << browse + u"cmdPrint cmdSave cmdCancel cmdClose"_s;
    // Without the edit right the editing steps must not take hold: the detail stays closed, and
    // neither Save nor Modify is in sight.
    QTest::newRow("modify without edit: as viewing")
        << 2 << false << false << false << browse + u"cmdCancel cmdClose"_s;
}

void tst_document_window::modesFollowTheTableAndTheRights()
{
    QFETCH(int, mode);
    QFETCH(bool, edit);
    QFETCH(bool, print);
    QFETCH(bool, detailEnabled);
    QFETCH(QString, shown);
    grant(*m_fixture, true, edit, print);
    SampleWindow window;
    window.setLoaded(kit::DocumentKey{{}, u"1"_s, u"2026"_s});
    // isVisible() is true only if the parents are shown too, so in a window not yet shown every
    // command would count as out of sight.
    window.show();
    window.setFormMode(mode);
    QCOMPARE(child<QFrame>(window, u"fraDetail"_s)->isEnabled(), detailEnabled);
    QStringList inSight;
    // An item of the layout that is a spacer has no widget, so the pointer is tested before it is
    // asked for its visibility.
    for (int i = 0; i < window.commandBar()->count(); ++i) {
        const QWidget *command = window.commandBar()->itemAt(i)->widget();
        if (command && command->isVisible())
            inSight << command->objectName();
    }
    QCOMPARE(inSight.join(u' '), shown);
}

void tst_document_window::fieldsShowReadAndClear()
{
    grant(*m_fixture, true, true, true);
    SampleWindow window;
    // Money counts ten-thousandths here: 1255000 units are 125.5, shown without closing zeros. The
    // time is expected with a leading zero, as 09:05, and Female at index 1, after Male.
    const Receipt receipt{u"7"_s,
                          u"ASHA"_s,
                          u"Female"_s,
                          QDate(2025, 3, 31),
                          QTime(9, 5),
                          core::Money::fromUnits(1255000)};
    receiptFields().show(window, receipt);
    QCOMPARE(child<QLineEdit>(window, u"txtAmount"_s)->text(), u"125.5"_s);
    QCOMPARE(child<QLineEdit>(window, u"mskTime"_s)->text(), u"09:05"_s);
    QCOMPARE(child<QComboBox>(window, u"cboSex"_s)->currentIndex(), 1);

    // Reading must return the values that were shown, so no text form may lose a part of the
    // amount or the time.
    const Receipt back = receiptFields().read(window);
    QCOMPARE(back.number, receipt.number);
    QCOMPARE(back.name, receipt.name);
    QCOMPARE(back.sex, receipt.sex);
    QCOMPARE(back.date, receipt.date);
    QCOMPARE(back.time, receipt.time);
    QCOMPARE(back.amount, receipt.amount);

    // A stored text the list does not hold chooses no entry rather than another.
    receiptFields().show(window, Receipt{{}, {}, u"X"_s, {}, {}, {}});
    QCOMPARE(child<QComboBox>(window, u"cboSex"_s)->currentIndex(), -1);

    // The sex had no entry chosen just before, so Male can only come from the clearing. The
    // expected time is a constant, which relies on a clock that stands still during the test.
    window.clearFields();
    const Receipt cleared = receiptFields().read(window);
    QCOMPARE(cleared.name, QString());
    QCOMPARE(cleared.sex, u"Male"_s);
    QCOMPARE(cleared.date, core::globals().gdtmToday);
    QCOMPARE(cleared.time, QTime(10, 30));
    QCOMPARE(cleared.amount, core::Money());
}

// The year comes from the loaded receipt, or from init() if there is none. 2025 has three receipts
// and 2026 two, so a move that strayed into the wrong year would show in the number as well.
void tst_document_window::browsingStaysInTheLoadedYear_data()
{
    QTest::addColumn<QString>("loaded"); // number/year, empty: none
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("browsed"); // number/year, empty: no move
    QTest::newRow("next in an earlier year") << u"2/2025"_s << u"cmdNext"_s << u"3/2025"_s;
    QTest::newRow("last in an earlier year") << u"1/2025"_s << u"cmdLast"_s << u"3/2025"_s;
    QTest::newRow("last with nothing loaded") << QString() << u"cmdLast"_s << u"2/2026"_s;
    QTest::newRow("previous from an empty box") << QString() << u"cmdPrevious"_s << u"2/2026"_s;
    // The two ends differ: Previous from 1 does not call browseTo() at all, while Next from 3
    // calls it with an empty number.
    QTest::newRow("previous from the first stays") << u"1/2025"_s << u"cmdPrevious"_s << QString();
    QTest::newRow("next after the last finds none") << u"3/2025"_s << u"cmdNext"_s << u"/2025"_s;
}

void tst_document_window::browsingStaysInTheLoadedYear()
{
    QFETCH(QString, loaded);
    QFETCH(QString, command);
    QFETCH(QString, browsed);
    grant(*m_fixture, true, true, true);
    SampleWindow window;
    // Loading goes through browseTo(), so that the key, the number box and the mode agree before
    // the click; its own entry is then dropped.
    if (!loaded.isEmpty()) {
        const QStringList key = loaded.split(u'/');
        window.browseTo(key.at(0), key.at(1));
        window.browsed.clear();
    }
    window.commandButton(command)->click();
    // No move joins to an empty string, while a move holds at least the slash, so the two cannot
    // be mistaken for each other.
    QCOMPARE(window.browsed.join(u','), browsed);
}

void tst_document_window::numberBoxShowsTheDrawnNumber_data()
{
    QTest::addColumn<QString>("typed"); // empty: the proposal stays
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("the proposal drawn") << QString() << u"5"_s << QStringList();
    QTest::newRow("the proposal taken meanwhile")
        << QString() << u"6"_s << QStringList{u"Saved under No. 6."_s};
    QTest::newRow("a typed number drawn") << u"9"_s << u"9"_s << QStringList();
}

// A proposal does not count as typing, but a text set afterwards does, even by setText() and
// without key events. The user is told of the number only if the proposal was left standing and
// another was drawn: 5 proposed and 6 drawn gives "Saved under No. 6.", while a typed 9 drawn as 9
// passes in silence.
void tst_document_window::numberBoxShowsTheDrawnNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, drawn);
    QFETCH(QStringList, told);
    grant(*m_fixture, true, true, true);
    SampleWindow window;
    window.proposeNumber(u"5"_s);
    QVERIFY(!window.numberTyped());
    if (!typed.isEmpty())
        window.numberBox()->setText(typed);
    QCOMPARE(window.numberTyped(), !typed.isEmpty());
    window.showDrawnNumber(drawn, u"Saved under No. %1."_s);
    QCOMPARE(window.numberBox()->text(), drawn);
    QCOMPARE(m_fixture->messages().texts(), told);
}

void tst_document_window::unsavedTypingIsAskedAbout()
{
    grant(*m_fixture, true, true, true);
    SampleWindow window;
    window.show();
    window.setFormMode(kit::DocumentWindow::NewEntry);
    QTest::keyClicks(child<QLineEdit>(window, u"txtName"_s), u"ASHA"_s);
    window.markTyped();

    // Planned before the click, because the question is put and answered while click() is still
    // running.
    m_fixture->messages().planAnswer(platform::ui::Answer::No);
    window.commandButton(u"cmdFirst"_s)->click();
    QCOMPARE(window.browsed, QStringList());
    QCOMPARE(window.mode(), int(kit::DocumentWindow::NewEntry));

    // The refusal kept the typing marked as unsaved, so the same click asks again. Yes lets the
    // move go on, to the first receipt of the current year as nothing is loaded; that makes two
    // messages in all.
    m_fixture->messages().planAnswer(platform::ui::Answer::Yes);
    window.commandButton(u"cmdFirst"_s)->click();
    QCOMPARE(window.browsed, QStringList{u"1/2026"_s});
    QCOMPARE(m_fixture->messages().shown.size(), 2);
}

// Both rows fail the same two checks in the same order; only the rule differs, and with it the
// focus and the blank line in the text.
void tst_document_window::checksPutTheFocusByTheRule_data()
{
    QTest::addColumn<bool>("last");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("text");
    QTest::newRow("first failing field")
        << false << u"txtName"_s << u"Cannot save - \nName\nAmount\n"_s;
    QTest::newRow("last failing field, a blank line apart")
        << true << u"txtAmount"_s << u"Cannot save - \nName\n\nAmount\n"_s;
}

void tst_document_window::checksPutTheFocusByTheRule()
{
    QFETCH(bool, last);
    QFETCH(QString, focused);
    QFETCH(QString, text);
    grant(*m_fixture, true, true, true);
    SampleWindow window(last ? kit::CheckFocus::Last : kit::CheckFocus::First);
    window.show();
    // Focus is given only in an active window; before that, focusWidget() could be null where it
    // is used at the end.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFormMode(kit::DocumentWindow::NewEntry);
    // The checks start out empty, without the required fields; otherwise the blank name of a new
    // entry would be listed twice. report() puts all failures into one message and returns false
    // if there is one.
    kit::SaveChecks checks = window.saveChecks();
    checks.fail(u"Name"_s, child<QLineEdit>(window, u"txtName"_s));
    checks.fail(u"Amount"_s, child<QLineEdit>(window, u"txtAmount"_s));
    QVERIFY(!checks.report());
    QCOMPARE(m_fixture->messages().texts(), QStringList{text});
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void tst_document_window::walkEntersTheNamedModes()
{
    grant(*m_fixture, false, true, true);
    SampleWindow window;
    // Called through the interface, as by code that knows the modes by name and not the kind of
    // window.
    kit::WindowModes &modes = window;
    QCOMPARE(modes.modeNames(), (QStringList{u"view"_s, u"new entry"_s, u"modify"_s}));
    QVERIFY(!modes.enterMode(u"new entry"_s)); // no add right
    QVERIFY(modes.enterMode(u"modify"_s));
    QCOMPARE(window.mode(), int(kit::DocumentWindow::Modify));
    // A name that is not among the named modes is refused, just like a mode without its right.
    QVERIFY(!modes.enterMode(u"discharge"_s));
}

// "paid" closes the detail in modify, and hides Print in every mode unless "reprint" is stated
// too. A reprint alone changes nothing, since both conditional rows ask for "paid". In view the
// detail is closed in any case, by the mode itself.
void tst_document_window::conditionalRowsFollowWhatTheWindowStates_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("stated");
    QTest::addColumn<bool>("detailEnabled");
    QTest::addColumn<bool>("printShown");
    QTest::newRow("modify, nothing stated") << 2 << QStringList() << true << true;
    QTest::newRow("modify a paid one") << 2 << QStringList{u"paid"_s} << false << false;
    QTest::newRow("view a paid one") << 1 << QStringList{u"paid"_s} << false << false;
    QTest::newRow("a reprint of a paid one")
        << 1 << QStringList{u"paid"_s, u"reprint"_s} << false << true;
    QTest::newRow("a reprint alone") << 2 << QStringList{u"reprint"_s} << true << true;
}

void tst_document_window::conditionalRowsFollowWhatTheWindowStates()
{
    QFETCH(int, mode);
    QFETCH(QStringList, stated);
    QFETCH(bool, detailEnabled);
    QFETCH(bool, printShown);
    grant(*m_fixture, true, true, true);
    SampleWindow window;
    window.setLoaded(kit::DocumentKey{{}, u"1"_s, u"2026"_s});
    window.show();
    // Stated before the mode is taken, since the conditional rows are weighed on entering a mode.
    for (const QString &condition : stated)
        window.setCondition(condition, true);
    window.setFormMode(mode);
    QCOMPARE(child<QFrame>(window, u"fraDetail"_s)->isEnabled(), detailEnabled);
    QCOMPARE(window.commandButton(u"cmdPrint"_s)->isVisible(), printShown);
    // A condition no longer stated counts from the next mode taken.
    window.setCondition(u"paid"_s, false);
    window.setFormMode(mode);
    // With "paid" withdrawn the mode alone decides: the detail is open in modify and closed in
    // view.
    QCOMPARE(child<QFrame>(window, u"fraDetail"_s)->isEnabled(), mode == 2);
}

// An empty text means that the save passes without a message, and an empty focused that the focus
// is not looked at. Sex is an index into the list, with -1 for no choice.
void tst_document_window::requiredFieldsFailTheSave_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sex");
    QTest::addColumn<bool>("needed"); // the amount, left blank
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("focused");
    QTest::newRow("all given") << u"ASHA"_s << 0 << false << QString() << QString();
    // Two fields fail here and the focus goes to the earlier one, as the default rule is First.
    QTest::newRow("spaces are blank, no sex chosen")
        << u"  "_s << -1 << false << u"Cannot save - \nName\nSex\n"_s << u"txtName"_s;
    QTest::newRow("needed now, the focus where the field says")
        << u"ASHA"_s << 1 << true << u"Cannot save - \nAmount\n"_s << u"mskTime"_s;
}

void tst_document_window::requiredFieldsFailTheSave()
{
    QFETCH(QString, name);
    QFETCH(int, sex);
    QFETCH(bool, needed);
    QFETCH(QString, text);
    QFETCH(QString, focused);
    grant(*m_fixture, true, true, true);
    amountNeeded = needed;
    SampleWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.setFormMode(kit::DocumentWindow::NewEntry);
    child<QLineEdit>(window, u"txtName"_s)->setText(name);
    child<QComboBox>(window, u"cboSex"_s)->setCurrentIndex(sex);
    const bool passed = window.requiredChecks().report();
    // Put back before the comparisons, because a failing one returns at once and would leave the
    // flag changed for later rows and tests.
    amountNeeded = true;
    QCOMPARE(passed, text.isEmpty());
    QCOMPARE(m_fixture->messages().texts().join(QString()), text);
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void tst_document_window::listsAndCodeNamesFromTheDescription()
{
    grant(*m_fixture, true, true, true);
    // Gives COLD its code in the database; the list itself would offer the name without this row.
    platform::db::run(
        m_fixture->db(), u"INSERT INTO Disease (Code, Name) VALUES (?, ?)"_s, {u"7"_s, u"COLD"_s});
    SampleWindow window;
    auto *disease = child<QComboBox>(window, u"cboDisease"_s);
    auto *code = child<QLineEdit>(window, u"txtDisease"_s);
    // A list that can be typed into starts with none chosen, one without typing with its first.
    QCOMPARE(disease->count(), 2);
    QCOMPARE(disease->currentText(), QString());
    QCOMPARE(child<QComboBox>(window, u"cboSex"_s)->currentText(), u"Male"_s);

    // From code to name: the 7 in the hidden box must choose COLD and stay as it is.
    code->setText(u"7"_s);
    window.showCodeNames();
    QCOMPARE(disease->currentText(), u"COLD"_s);
    QCOMPARE(code->text(), u"7"_s);

    // From name to code: case does not matter, and the list's own spelling replaces what was
    // typed. The code is emptied first, so that the 7 can only come from the lookup.
    disease->setEditText(u"cold"_s);
    code->clear();
    window.takeKnownName(u"cboDisease"_s);
    QCOMPARE(disease->currentText(), u"COLD"_s);
    QCOMPARE(code->text(), u"7"_s);

    disease->setEditText(u"FLU"_s); // not in the list: cleared, with its code
    window.takeKnownName(u"cboDisease"_s);
    QCOMPARE(disease->currentText(), QString());
    QCOMPARE(code->text(), QString());
}

// Eight digits replace the whole date and two only the day: 31 over 15/06/2026 leaves 31/06/2026,
// a day June does not have. Refused rows carry a null date, which is not compared.
void tst_document_window::dateBoxKeepsWhatIsTyped_data()
{
    QTest::addColumn<QString>("typed"); // over 15/06/2026, from the day
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date"); // taken from what was typed
    QTest::addColumn<bool>("refused");
    QTest::newRow("no 31 February") << u"31022026"_s << u"31/02/2026"_s << QDate() << true;
    QTest::newRow("no day 0") << u"00062026"_s << u"00/06/2026"_s << QDate() << true;
    QTest::newRow("no 31 June") << u"31"_s << u"31/06/2026"_s << QDate() << true;
    QTest::newRow("leap day") << u"29022028"_s << u"29/02/2028"_s << QDate(2028, 2, 29) << false;
    QTest::newRow("a date") << u"28022026"_s << u"28/02/2026"_s << QDate(2026, 2, 28) << false;
}

// Digits overwrite the date where they stand and stay as typed; leaving with a date that does
// not exist says so and keeps the focus in the box.
void tst_document_window::dateBoxKeepsWhatIsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    QFETCH(bool, refused);
    QWidget window;
    // The order in which the boxes are made is the default tab order, so Tab from the first one
    // leads into the date box.
    auto *before = new QLineEdit(&window);
    auto *box = new kit::DateBox(&window);
    auto *next = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(box);
    layout->addWidget(next);
    box->setDate(QDate(2026, 6, 15));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    // Entered with the keyboard, so that typing begins at the day.
    QTest::keyClick(before, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(box->text(), shown);
    if (!refused)
        QCOMPARE(box->date(), date);
    // Leaving is what brings the check about. In a refused row the focus has to be back in the box
    // by the time it is compared below, and the text must still be what was typed, not a nearby
    // valid date.
    next->setFocus(Qt::MouseFocusReason);
    const QStringList told = m_fixture->messages().texts();
    QCOMPARE(told,
             refused ? QStringList{shown + u" is not a date. Enter a date that exists."_s}
                     : QStringList());
    QCOMPARE(QApplication::focusWidget() == box, refused);
    QCOMPARE(box->text(), shown);
}

// A class with Q_OBJECT defined in a .cpp needs its generated .moc included after the class, as on
// the next line.
HOSPITAL_TEST(tst_document_window)
#include "tst_document_window.moc"
