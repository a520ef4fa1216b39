#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStyle>

#include <optional>

class QHBoxLayout;
class QPushButton;
class QWidget;

namespace core {
enum class Right;
enum class OtherRight;
} // namespace core

namespace kit {

class WindowRights;

// One button of the command bar. The mode table shows and hides it; a right it needs and the
// user does not hold keeps it hidden in every mode.
struct Command
{
    QString name;
    QString caption;                                     // with its Alt letter: "&Save"
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase; // SP_CustomBase: none
    std::optional<core::Right> right;                    // on the window's facility
    std::optional<core::OtherRight> otherRight;
    bool atRight = false; // the first command at the right of the bar starts the right group
};

Command command(const QString &name,
                const QString &caption,
                QStyle::StandardPixmap icon = QStyle::SP_CustomBase);

// The commands most document windows share: the four browsing buttons (|< < > >|), Modify at
// the right of the bar, and each of Save, Print, Cancel and Close by its name.
QList<Command> browsingCommands();
Command modifyCommand(const QString &name = QStringLiteral("cmdModify"));
Command sharedCommand(const QString &name);
// Close for a window whose modes show it beside Cancel, both marked C otherwise: "C&lose".
Command closeBesideCancel();

// The command bar of a window: its buttons made in the order of the commands, those at the
// right after a stretch (or a stretch after them all), and which of them the user may use.
class CommandBar
{
public:
    // Makes the buttons in the window; no commands, no bar.
    CommandBar(QWidget *window, const QList<Command> &commands);

    QHBoxLayout *layout() const { return m_layout; }
    QPushButton *button(const QString &name) const { return m_buttons.value(name); }
    // Moves the four browsing commands into the frame, which then stands at the left of the bar.
    void gatherBrowsing(QWidget *frame);
    // Whether the user holds what the command needs; a name the bar lacks needs nothing.
    bool allowed(const QString &name, const WindowRights &rights) const;
    void hideRefused(const WindowRights &rights) const;

private:
    QList<Command> m_commands;
    QHash<QString, QPushButton *> m_buttons;
    QHBoxLayout *m_layout = nullptr;
};

} // namespace kit
