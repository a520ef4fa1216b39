/*
 * Describes commands as plain values and turns a list of them into a row of push buttons that are
 * found again by command name. The helpers return copies, so a caller can still add a right or a
 * place in the bar before the constructor builds the row from the finished list. The bar keeps
 * that list, and later checks of the user's rights read it rather than the buttons. Names must
 * therefore be unique within one bar: a repeated name would leave only its last button within
 * reach.
 */
#include "command_bar.h"

#include "window_rights.h"

#include <core/session/rights.h>
#include <platform/ui/buttons.h>

#include <QHBoxLayout>
#include <QPushButton>

#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

Command command(const QString &name, const QString &caption, QStyle::StandardPixmap icon)
{
    Command made;
    made.name = name;
    made.caption = caption;
    made.icon = icon;
    return made;
}

QList<Command> browsingCommands()
{
    return {command(u"cmdFirst"_s, u"|<"_s),
            command(u"cmdPrevious"_s, u"<"_s),
            command(u"cmdNext"_s, u">"_s),
            command(u"cmdLast"_s, u">|"_s)};
}

Command modifyCommand(const QString &name)
{
    Command modify = command(name, u"&Modify"_s, QStyle::SP_FileDialogDetailedView);
    modify.atRight = true;
    return modify;
}

Command sharedCommand(const QString &name)
{
    static const QHash<QString, std::pair<QString, QStyle::StandardPixmap>> shared{
        {u"cmdSave"_s, {u"&Save"_s, QStyle::SP_DialogSaveButton}},
        {u"cmdPrint"_s, {u"&Print"_s, QStyle::SP_FileDialogContentsView}},
        {u"cmdCancel"_s, {u"&Cancel"_s, QStyle::SP_DialogCancelButton}},
        {u"cmdClose"_s, {u"&Close"_s, QStyle::SP_DialogCloseButton}},
    };
    // The name must be one of the four in the table; a debug build stops here on any other.
    Q_ASSERT(shared.contains(name));
    const auto found = shared.value(name);
    return command(name, found.first, found.second);
}

Command closeBesideCancel()
{
    Command close = sharedCommand(u"cmdClose"_s);
    close.caption = u"C&lose"_s;
    return close;
}

CommandBar::CommandBar(QWidget *window, const QList<Command> &commands)
    : m_commands(commands)
{
    // Without commands the layout stays null, so layout() gives null and gatherBrowsing() must not
    // be called.
    if (m_commands.isEmpty())
        return;
    m_layout = new QHBoxLayout;
    bool right = false;
    for (const Command &entry : std::as_const(m_commands)) {
        auto *made = entry.icon == QStyle::SP_CustomBase
                         ? ui::commandButton(entry.caption, entry.name)
                         : ui::commandButton(entry.caption, entry.name, entry.icon);
        made->setParent(window);
        // Only the first right-hand command adds the stretch, and whatever follows it stands at
        // the right too, marked or not: Save, Modify (atRight), Close gives Save, stretch, Modify,
        // Close.
        if (entry.atRight && !right) {
            m_layout->addStretch();
            right = true;
        }
        m_layout->addWidget(made);
        m_buttons.insert(entry.name, made);
    }
    if (!right)
        m_layout->addStretch();
}

void CommandBar::gatherBrowsing(QWidget *frame)
{
    auto *browsing = new QHBoxLayout(frame);
    browsing->setContentsMargins(0, 0, 0, 0);
    // All four commands must be in the bar. Each button leaves the bar's layout before it joins
    // the frame's, and it becomes a child of the frame, so disabling or hiding the frame takes the
    // four buttons with it.
    for (const char16_t *name : {u"cmdFirst", u"cmdPrevious", u"cmdNext", u"cmdLast"}) {
        QPushButton *command = button(QString::fromUtf16(name));
        m_layout->removeWidget(command);
        browsing->addWidget(command);
    }
    m_layout->insertWidget(0, frame);
}

bool CommandBar::allowed(const QString &name, const WindowRights &rights) const
{
    for (const Command &entry : m_commands) {
        if (entry.name != name)
            continue;
        // A command that names both kinds of right needs both; one that names neither is allowed
        // to everyone.
        if (entry.right && !rights.has(*entry.right))
            return false;
        return !entry.otherRight || rights.has(*entry.otherRight);
    }
    return true;
}

void CommandBar::hideRefused(const WindowRights &rights) const
{
    for (const Command &entry : m_commands) {
        // Buttons are hidden here and never shown again, so a mode that shows buttons has to ask
        // allowed() itself. The lookup finds a button for each entry because the constructor made
        // one for each.
        if (!allowed(entry.name, rights))
            m_buttons.value(entry.name)->hide();
    }
}

} // namespace kit
