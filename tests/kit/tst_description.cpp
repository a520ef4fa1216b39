/*
 * Builds a document description with kit::describeNumberedDocument, once with plain options and
 * once with all those under test, and examines the result as data without opening a window. One
 * test looks up the state that three modes give a control; the other reads the order of the
 * commands and the right on Modify. Both get their description from described, so a change to its
 * options affects both.
 */
#include <kit/DocumentWindow.h>
#include <kit/document/description.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

// A numbered document's description with the options a window adds: the browsing buttons in a
// frame of their own, a control closed in a modification alone, commands on the stored document
// and the right Modify asks for.
class tst_description : public QObject
{
    Q_OBJECT

private slots:
    void optionsChangeOnlyWhatTheyName_data();
    void optionsChangeOnlyWhatTheyName();
    void documentCommandsFollowModify();
};

namespace {

using State = kit::ModeStep::State;

kit::DocumentDescription described(bool withOptions)
{
    kit::DocumentDescription description;
    kit::NumberedOptions options;
    // Without options the description keeps the defaults, which the row for cmdNext without a
    // frame and the count of eight commands rely on.
    if (withOptions) {
        options.browsingFrame = u"fraBrowse"_s;
        options.closedInModify = {u"fraDate"_s};
        options.documentCommands = {kit::command(u"cmdDelete"_s, u"&Delete"_s)};
        options.modifyRight = core::Right::Edit;
    }
    const QStringList entry{u"fraDetail"_s};
    kit::describeNumberedDocument(description, u"fraNo"_s, entry, entry, u"txtNo"_s, options);
    return description;
}

// The state a mode leaves a control in: "untouched" when no step of the mode names it.
QString stateIn(const kit::DocumentDescription &description, int mode, const QString &control)
{
    // Starts as "untouched" and is overwritten by each matching step, so if several steps of a
    // mode name the control, the last one decides. Rows are searched to the end because more than
    // one may carry the same mode.
    QString state = u"untouched"_s;
    for (const kit::ModeRow &row : description.modes) {
        if (row.mode != mode)
            continue;
        for (const kit::ModeStep &step : row.steps) {
            // Whatever is not Shown, Hidden or Enabled reads as "disabled", so a further state
            // added to the enum would be reported under that name.
            if (step.control == control)
                state = step.state == State::Shown     ? u"shown"_s
                        : step.state == State::Hidden  ? u"hidden"_s
                        : step.state == State::Enabled ? u"enabled"_s
                                                       : u"disabled"_s;
        }
    }
    return state;
}

} // namespace

void tst_description::optionsChangeOnlyWhatTheyName_data()
{
    QTest::addColumn<bool>("withOptions");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("states"); // in view, in a new entry, in a modification

    const auto row = [](const char *name, bool options, const QString &control, QStringList s) {
        QTest::newRow(name) << options << control << s;
    };
    row("browsing buttons, no frame", false, u"cmdNext"_s, {u"shown"_s, u"hidden"_s, u"hidden"_s});
    // With a frame named, the modes no longer address the single buttons. They enable or disable
    // the frame instead, where they would otherwise show or hide the buttons.
    row("browsing buttons in their frame",
        true,
        u"cmdNext"_s,
        {u"untouched"_s, u"untouched"_s, u"untouched"_s});
    row("the browsing frame", true, u"fraBrowse"_s, {u"enabled"_s, u"disabled"_s, u"disabled"_s});
    // The control follows the entry when a new document is made but is closed in a modification:
    // enabled in the first two modes, disabled in the third.
    row("closed in a modification",
        true,
        u"fraDate"_s,
        {u"enabled"_s, u"enabled"_s, u"disabled"_s});
    // The command is hidden in view and in a new entry. No step of the modification names it, so
    // that mode leaves it in whatever state it had.
    row("a document command", true, u"cmdDelete"_s, {u"hidden"_s, u"hidden"_s, u"untouched"_s});
    row("the number frame", true, u"fraNo"_s, {u"enabled"_s, u"disabled"_s, u"disabled"_s});
    row("the entry", true, u"fraDetail"_s, {u"disabled"_s, u"enabled"_s, u"enabled"_s});
    row("Modify", true, u"cmdModify"_s, {u"hidden"_s, u"hidden"_s, u"hidden"_s});
}

void tst_description::optionsChangeOnlyWhatTheyName()
{
    QFETCH(bool, withOptions);
    QFETCH(QString, control);
    QFETCH(QStringList, states);

    const kit::DocumentDescription description = described(withOptions);
    // The modes stand in the same order as in the states column, since the lists are compared
    // position by position.
    const QStringList found{stateIn(description, kit::DocumentWindow::View, control),
                            stateIn(description, kit::DocumentWindow::NewEntry, control),
                            stateIn(description, kit::DocumentWindow::Modify, control)};
    QCOMPARE(found, states);
}

// The document's commands stand right after Modify, which asks for the right given.
void tst_description::documentCommandsFollowModify()
{
    QStringList names;
    // Stays empty if no command is called cmdModify, so the comparison below fails instead of
    // passing by chance.
    std::optional<core::Right> modifyRight;
    // The loop binds to a member of the temporary description, which keeps the whole temporary
    // alive until the loop ends.
    for (const kit::Command &command : described(true).commands) {
        names << command.name;
        if (command.name == u"cmdModify")
            modifyRight = command.right;
    }
    QCOMPARE(names,
             (QStringList{u"cmdFirst"_s,
                          u"cmdPrevious"_s,
                          u"cmdNext"_s,
                          u"cmdLast"_s,
                          u"cmdModify"_s,
                          u"cmdDelete"_s,
                          u"cmdSave"_s,
                          u"cmdCancel"_s,
                          u"cmdClose"_s}));
    QCOMPARE(modifyRight, std::optional<core::Right>(core::Right::Edit));
    // The nine names above without cmdDelete: the plain description has no command of its own to
    // add.
    QCOMPARE(described(false).commands.size(), 8);
}

HOSPITAL_TEST(tst_description)
#include "tst_description.moc"
