/*
 * Shows a small notice with a wait pointer and closes it after a set interval. Showing starts the
 * timer and sets the pointer; the timeout closes the dialog, and hiding or destroying it gives the
 * pointer back.
 */
#include "wait_dialog.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

WaitDialog::WaitDialog(const QString &text, int intervalMs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
    , Label1(ui::named(new QLabel(text), u"Label1"_s))
    , Label2(ui::named(new QLabel(tr("Please Wait.")), u"Label2"_s))
    , Timer1(ui::named(new QTimer(this), u"Timer1"_s))
{
    // Closing deletes the object, so it must be created with new and not used after the timeout.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setWindowIcon(QApplication::windowIcon());
    setFixedSize(4785 / ui::twipsPerPixel, 1095 / ui::twipsPerPixel);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label2->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    Timer1->setSingleShot(true);
    Timer1->setInterval(intervalMs);
    connect(Timer1, &QTimer::timeout, this, &WaitDialog::Timer1_Timer);
}

WaitDialog::~WaitDialog()
{
    // Covers destruction without a hide event; after one, this does nothing.
    setWaitPointer(false);
}

void WaitDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    setWaitPointer(true);
    // Showing the dialog again while the timer runs does not extend the wait.
    if (!Timer1->isActive())
        Timer1->start();
}

void WaitDialog::hideEvent(QHideEvent *event)
{
    setWaitPointer(false);
    QDialog::hideEvent(event);
}

void WaitDialog::Timer1_Timer()
{
    close();
}

void WaitDialog::setWaitPointer(bool on)
{
    // Qt stacks override cursors, so each set needs exactly one restore. The flag makes repeated
    // calls harmless and keeps this dialog from removing a cursor set by others.
    if (on == m_waitPointer)
        return;
    m_waitPointer = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace kit
