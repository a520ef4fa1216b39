/*
 * Drives the blank-field check and the whole-time check against a small real window. Each data row
 * fills the controls, runs one check, and compares the text it gathered or the message it showed,
 * and where the focus went. The window has to be shown and active before a check runs, because the
 * application's focus widget is read afterwards. The fixture is made before the window and records
 * the messages.
 */
#include <kit/data_combo.h>
#include <kit/document/required_fields.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The required fields and the time box alone: which blank fields fail a save, in order, and
// where the focus goes.
class tst_required_fields : public QObject
{
    Q_OBJECT

private slots:
    void blankFieldsFail_data();
    void blankFieldsFail();
    void timeMustBeWhole_data();
    void timeMustBeWhole();
};

namespace {

// A window of a text box, a list without typing, one that can be typed into and a data list.
struct Sample
{
    // The member initialisers have already made the controls when this body runs; it names them,
    // since the checks look controls up by object name, and fills them.
    Sample()
    {
        auto *layout = new QVBoxLayout(&window);
        for (QWidget *control : QList<QWidget *>{text, list, typed, data, time})
            layout->addWidget(control);
        text->setObjectName(u"txtText"_s);
        list->setObjectName(u"cboList"_s);
        list->addItems({u"A"_s, u"B"_s});
        typed->setObjectName(u"cboTyped"_s);
        typed->setEditable(true);
        data->setObjectName(u"cboData"_s);
        // One row only, so index 0 is the sole choice here, and -1 leaves both lists without one.
        data->setRows({{u"7"_s, u"SEVEN"_s}});
        time->setObjectName(u"mskTime"_s);
        // The mask supplies the colon, so typing 0905 gives 09:05; a place not filled shows as an
        // underscore.
        time->setInputMask(u"99:99;_"_s);
        window.show();
    }

    // Must stay the first member: the controls below take its address as their parent, and it
    // deletes them with itself.
    QWidget window;
    QLineEdit *text = new QLineEdit(&window);
    QComboBox *list = new QComboBox(&window);
    QComboBox *typed = new QComboBox(&window);
    kit::DataCombo *data = new kit::DataCombo(&window);
    QLineEdit *time = new QLineEdit(&window);
};

} // namespace

void tst_required_fields::blankFieldsFail_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("spacesAreText");
    QTest::addColumn<int>("chosen"); // in the list and the data list
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("last"); // the focus on the last failing field
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("focused");
    QTest::newRow("all given") << u"X"_s << false << 0 << u"T"_s << false << QString() << QString();
    QTest::newRow("spaces are blank")
        << u"  "_s << false << 0 << u"T"_s << false << u"Text\n"_s << u"txtText"_s;
    QTest::newRow("spaces count as typed")
        << u"  "_s << true << 0 << u"T"_s << false << QString() << QString();
    // The failing labels follow the order of the required list, one to a line. The typed list
    // holds a single space, which counts as blank because its entry does not ask for spaces to be
    // text.
    QTest::newRow("nothing chosen, the typed list blank: in order")
        << u"X"_s << false << -1 << u" "_s << false << u"List\nTyped\nData\n"_s << u"cboList"_s;
    // The last failing field is cboData, whose entry sends the focus to txtText, so that name is
    // expected and not cboData.
    QTest::newRow("the focus on the last")
        << u"X"_s << false << -1 << u" "_s << true << u"List\nTyped\nData\n"_s << u"txtText"_s;
}

void tst_required_fields::blankFieldsFail()
{
    QFETCH(QString, text);
    QFETCH(bool, spacesAreText);
    QFETCH(int, chosen);
    QFETCH(QString, typed);
    QFETCH(bool, last);
    QFETCH(QString, failed);
    QFETCH(QString, focused);
    support::Fixture fixture;
    Sample sample;
    QVERIFY(QTest::qWaitForWindowActive(&sample.window));
    sample.text->setText(text);
    sample.list->setCurrentIndex(chosen);
    sample.typed->setEditText(typed);
    sample.data->setCurrentIndex(chosen);
    // The last two entries must never fail: the window has no txtGone, and the condition of
    // mskTime returns false, so its empty box is not looked at.
    const QList<kit::RequiredField> required{
        {u"txtText"_s, u"Text"_s, {}, {}, spacesAreText},
        {u"cboList"_s, u"List"_s, {}, {}},
        {u"cboTyped"_s, u"Typed"_s, {}, {}},
        // The data list's focus goes to the text box.
        {u"cboData"_s, u"Data"_s, u"txtText"_s, {}},
        {u"txtGone"_s, u"Gone"_s, {}, {}},
        {u"mskTime"_s, u"Not needed now"_s, {}, [] { return false; }}};
    const kit::SaveChecks checks = kit::failBlankFields(
        &sample.window,
        required,
        kit::saveChecksFor(last ? kit::CheckFocus::Last : kit::CheckFocus::First, false, false));
    QCOMPARE(checks.text(), failed);
    // The report is true only when nothing failed, which is what lets a save go on.
    QCOMPARE(checks.report(), failed.isEmpty());
    if (!focused.isEmpty())
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void tst_required_fields::timeMustBeWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("given");
    QTest::newRow("a whole time") << u"mskTime"_s << u"0905"_s << true;
    QTest::newRow("a digit missing") << u"mskTime"_s << u"090"_s << false;
    // All four digits are there, but 25:61 is no time of day, so a full mask alone is not enough.
    QTest::newRow("no such time") << u"mskTime"_s << u"2561"_s << false;
    // A field the window lacks counts as given; the digits still go into the sample's own time
    // box, which is not asked about.
    QTest::newRow("no time box") << u"mskGone"_s << u"09"_s << true;
}

void tst_required_fields::timeMustBeWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, given);
    support::Fixture fixture;
    Sample sample;
    QVERIFY(QTest::qWaitForWindowActive(&sample.window));
    // Starts the focus away from the time box, so that a refusal is seen to move it there and a
    // pass to leave it.
    sample.text->setFocus();
    sample.time->setText(typed);
    QCOMPARE(kit::timeGiven(&sample.window, field, u"Enter the time."_s), given);
    QCOMPARE(fixture.messages().texts(), given ? QStringList() : QStringList{u"Enter the time."_s});
    QCOMPARE(QApplication::focusWidget(), given ? sample.text : sample.time);
}

HOSPITAL_TEST(tst_required_fields)
#include "tst_required_fields.moc"
