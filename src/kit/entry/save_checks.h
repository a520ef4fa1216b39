#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kit {

// The box of failed checks: "Cannot save - ", a line break, then each message followed by a
// line break (or, `joined`, the messages joined by line breaks, none after the last).
QString cannotSaveText(const QStringList &messages, bool joined = false);

// The failed checks of a save in a form: their messages in order and the failing control that
// takes the focus, the first one (or the last, for the windows whose checks ask so).
class SaveChecks
{
public:
    enum class Focus { First, Last };

    SaveChecks() = default;
    // `blankLine`: a blank line stands between two messages; `joined`: no line break follows the
    // last.
    explicit SaveChecks(Focus focus, bool blankLine = false, bool joined = false)
        : m_focus(focus)
        , m_blankLine(blankLine)
        , m_joined(joined)
    {}

    void fail(const QString &message, QWidget *control);
    bool passed() const { return m_target == nullptr; }
    // The messages, each followed by a line break.
    QString text() const;
    QWidget *target() const { return m_target; }
    // True when every check passed; otherwise shows the box of failed checks and puts the focus
    // on the failing control the focus rule picks. False, with nothing shown, when the checks
    // were cut short by a lost connection that their guarded steps told already.
    bool report() const;

private:
    QStringList m_messages;
    QWidget *m_target = nullptr;
    Focus m_focus = Focus::First;
    bool m_blankLine = false;
    bool m_joined = false;
};

} // namespace kit
