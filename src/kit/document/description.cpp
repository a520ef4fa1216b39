/*
 * Builds the mode rows of a document known by its number and fills a window's description with
 * them. A row is a list of steps, each giving a state to named controls; the steps common to
 * several rows are made once and joined into each. The same names link the rows to the command
 * list, so a button renamed in one place must be renamed in the other.
 */
#include "description.h"

#include <kit/DocumentWindow.h>

using namespace Qt::StringLiterals;

namespace kit {

QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView,
                                  const NumberedOptions &options)
{
    using State = ModeStep::State;
    QStringList browsing{u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
    QList<ModeStep> browsingInView = modeSteps(State::Shown, browsing);
    QList<ModeStep> browsingWhileEditing = modeSteps(State::Hidden, browsing);
    // With a frame given, both browsing lists are replaced by a single step on the frame. Qt
    // disables the children of a disabled widget, so the four buttons follow it without steps of
    // their own.
    if (!options.browsingFrame.isEmpty()) {
        browsingInView = modeSteps(State::Enabled, {options.browsingFrame});
        browsingWhileEditing = modeSteps(State::Disabled, {options.browsingFrame});
    }
    QStringList documentCommands;
    for (const Command &command : options.documentCommands)
        documentCommands << command.name;
    // New entry and modification share these steps; they differ only in the controls closed in a
    // modification and in the document commands.
    const QList<ModeStep> entering =
        modeSteps(State::Disabled, {numberFrame}) + modeSteps(State::Enabled, entry)
        + modeSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + modeSteps(State::Hidden, {u"cmdClose"_s, u"cmdModify"_s}) + browsingWhileEditing;
    // A row must undo what another row did, since modes can follow each other: cmdSave is shown on
    // entering and so hidden in view. None of these rows shows cmdModify, so it appears only when
    // something beyond them shows it.
    return {
        {DocumentWindow::View,
         ModeRow::Right::Always,
         modeSteps(State::Enabled, QStringList{numberFrame} + options.closedInModify)
             + modeSteps(State::Disabled, closedInView)
             + modeSteps(State::Hidden,
                         QStringList{u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s}
                             + documentCommands)
             + modeSteps(State::Shown, {u"cmdClose"_s}) + browsingInView,
         u"cmdClose"_s,
         {}},
        {DocumentWindow::NewEntry,
         ModeRow::Right::Always,
         entering + modeSteps(State::Enabled, options.closedInModify)
             + modeSteps(State::Hidden, documentCommands),
         u"cmdCancel"_s,
         {}},
        {DocumentWindow::Modify,
         ModeRow::Right::Always,
         entering + modeSteps(State::Disabled, options.closedInModify),
         u"cmdCancel"_s,
         {}},
    };
}

// The modes, commands, named modes and unchecked buttons are assigned, not appended, so a window
// adds its own after this call.
void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox,
                              const NumberedOptions &options)
{
    description.modes = numberedEntryModes(numberFrame, entry, closedInView, options);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    Command modify = modifyCommand();
    if (options.modifyRight)
        modify.right = options.modifyRight;
    // Modify is marked for the right of the bar, so the stretch falls before it: the browsing
    // buttons stand at the left, and Modify, the document commands, Save, Cancel and Close at the
    // right.
    description.commands = browsingCommands() + QList<Command>{modify} + options.documentCommands
                           + QList<Command>{sharedCommand(u"cmdSave"_s),
                                            sharedCommand(u"cmdCancel"_s),
                                            sharedCommand(u"cmdClose"_s)};
    description.namedModes = {{u"view"_s, DocumentWindow::View},
                              {u"new entry"_s, DocumentWindow::NewEntry}};
    description.numberBox = numberBox;
}

} // namespace kit
