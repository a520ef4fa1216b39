#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace kit {

// The box of failed checks: "Cannot save - ", a line break, then each message followed by a
// line break.
QString cannotSaveText(const QStringList &messages);

// The failed checks of a save in a form: their messages in order and the first failing control.
class SaveChecks
{
public:
    void fail(const QString &message, QWidget *control);
    bool passed() const { return m_target == nullptr; }
    // The messages, each followed by a line break.
    QString text() const;
    QWidget *target() const { return m_target; }
    // True when every check passed; otherwise shows the box of failed checks and puts the focus
    // on the first failing control.
    bool report() const;

private:
    QStringList m_messages;
    QWidget *m_target = nullptr;
};

} // namespace kit
