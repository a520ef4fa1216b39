#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace kit {

// A timed "please wait" notice: shown without holding up the caller, with the wait pointer on
// while it shows, and closed (and deleted) by its own timer.
class WaitDialog : public QDialog
{
    Q_OBJECT

protected:
    WaitDialog(const QString &text, int intervalMs, QWidget *parent);
    ~WaitDialog() override;

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void Timer1_Timer();
    void setWaitPointer(bool on);

    QLabel *Label1;
    QLabel *Label2;
    QTimer *Timer1;
    bool m_waitPointer = false;
};

} // namespace kit
