#include "description.h"

#include <kit/DocumentWindow.h>

using namespace Qt::StringLiterals;

namespace kit {

QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView)
{
    using State = ModeStep::State;
    const QStringList browsing{u"cmdFirst"_s, u"cmdPrevious"_s, u"cmdNext"_s, u"cmdLast"_s};
    const QList<ModeStep> entering =
        modeSteps(State::Disabled, {numberFrame}) + modeSteps(State::Enabled, entry)
        + modeSteps(State::Shown, {u"cmdSave"_s, u"cmdCancel"_s})
        + modeSteps(State::Hidden, QStringList{u"cmdClose"_s, u"cmdModify"_s} + browsing);
    return {
        {DocumentWindow::View,
         ModeRow::Right::Always,
         modeSteps(State::Enabled, {numberFrame}) + modeSteps(State::Disabled, closedInView)
             + modeSteps(State::Hidden, {u"cmdSave"_s, u"cmdCancel"_s, u"cmdModify"_s})
             + modeSteps(State::Shown, QStringList{u"cmdClose"_s} + browsing),
         u"cmdClose"_s,
         {}},
        {DocumentWindow::NewEntry, ModeRow::Right::Always, entering, u"cmdCancel"_s, {}},
        {DocumentWindow::Modify, ModeRow::Right::Always, entering, u"cmdCancel"_s, {}},
    };
}

void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox)
{
    description.modes = numberedEntryModes(numberFrame, entry, closedInView);
    description.leaveUnchecked = {u"cmdCancel"_s, u"cmdClose"_s};
    description.commands = browsingCommands()
                           + QList<Command>{modifyCommand(),
                                            sharedCommand(u"cmdSave"_s),
                                            sharedCommand(u"cmdCancel"_s),
                                            sharedCommand(u"cmdClose"_s)};
    description.namedModes = {{u"view"_s, DocumentWindow::View},
                              {u"new entry"_s, DocumentWindow::NewEntry}};
    description.numberBox = numberBox;
}

} // namespace kit
