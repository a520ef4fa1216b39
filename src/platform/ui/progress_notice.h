#pragma once

#include <QElapsedTimer>
#include <QString>

#include <functional>
#include <memory>

class QProgressDialog;

namespace platform::ui {

class KeysBack;

// The notice of a long piece of work: nothing for its first second (short work flashes
// nothing), then a modal notice with what is done so far and Cancel, so that nothing else
// starts meanwhile and the user may stop the work. It shows until it goes with the work, also
// after Cancel.
class ProgressNotice
{
public:
    explicit ProgressNotice(QString title, int delayMs = 1000);
    ~ProgressNotice();
    ProgressNotice(const ProgressNotice &) = delete;
    ProgressNotice &operator=(const ProgressNotice &) = delete;

    // What is done so far; the notice shows with it once the delay has passed. A total of 0
    // shows a bar that only moves.
    void update(const QString &text, qint64 done = 0, qint64 total = 0);
    // Cancel was pressed.
    bool wasCanceled() const;
    // Runs as Cancel is pressed.
    void onCancel(std::function<void()> canceled) { m_canceled = std::move(canceled); }
    bool isShown() const { return m_dialog != nullptr; }

private:
    QString m_title;
    int m_delayMs;
    QElapsedTimer m_clock;
    std::unique_ptr<KeysBack> m_keysBack; // made as the notice shows
    std::unique_ptr<QProgressDialog> m_dialog;
    std::function<void()> m_canceled;
    bool m_wasCanceled = false;
};

} // namespace platform::ui
