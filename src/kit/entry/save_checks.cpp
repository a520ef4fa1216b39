#include "save_checks.h"

#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QWidget>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

QString cannotSaveText(const QStringList &messages, bool joined)
{
    if (joined)
        return u"Cannot save - \n"_s + messages.join(u'\n');
    QString text = u"Cannot save - \n"_s;
    for (const auto &message : messages)
        text += message + u'\n';
    return text;
}

void SaveChecks::fail(const QString &message, QWidget *control)
{
    m_messages << (m_blankLine && !m_messages.isEmpty() ? u'\n' + message : message);
    if (!m_target || m_focus == Focus::Last)
        m_target = control;
}

QString SaveChecks::text() const
{
    QString text;
    for (const auto &message : m_messages)
        text += message + u'\n';
    return text;
}

bool SaveChecks::report() const
{
    // Checks cut short by a lost connection, told already, have nothing of their own to tell.
    if (ui::stepsStopped())
        return false;
    if (passed())
        return true;
    ui::messages().notify(cannotSaveText(m_messages, m_joined));
    // A field shown only (it takes no focus) leaves the focus where it was.
    if (m_target && m_target->focusPolicy() != Qt::NoFocus)
        m_target->setFocus();
    return false;
}

} // namespace kit
