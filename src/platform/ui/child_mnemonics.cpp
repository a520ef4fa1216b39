#include "child_mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace platform::ui {

namespace {

// What the control's own letter does: a button is pressed, a label's buddy and the first
// control of a group box take the focus, a group box with a tick is ticked or cleared.
void press(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        if (button->focusPolicy() != Qt::NoFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->buddy()->setFocus(Qt::ShortcutFocusReason);
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        if (box->isCheckable()) {
            box->setChecked(!box->isChecked());
            return;
        }
        const auto inside = box->findChildren<QWidget *>();
        for (QWidget *child : inside) {
            if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) {
                child->setFocus(Qt::ShortcutFocusReason);
                return;
            }
        }
    }
}

} // namespace

QEvent::Type ChildMnemonics::pressEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

int mnemonicKey(const QString &caption)
{
    const QKeySequence sequence = QKeySequence::mnemonic(caption);
    if (sequence.isEmpty())
        return 0;
    return sequence[0].key();
}

ChildMnemonics::ChildMnemonics(QMdiArea *area)
    : QObject(area)
    , m_area(area)
{
    qApp->installEventFilter(this);
}

ChildMnemonics::~ChildMnemonics()
{
    qApp->removeEventFilter(this);
}

QWidget *ChildMnemonics::claimant(const QKeyEvent *key) const
{
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z)
        return nullptr;
    QMdiSubWindow *active = m_area->activeSubWindow();
    QWidget *focus = QApplication::focusWidget();
    if (!active || !active->widget() || (focus && !isInside(focus, active)))
        return nullptr;
    const auto controls = active->widget()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->isVisible() && control->isEnabled()
            && mnemonicKey(mnemonicCaption(control)) == key->key())
            return control;
    }
    return nullptr;
}

bool ChildMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    // Qt asks the focus widget whether it takes the key itself before it looks for a shortcut:
    // saying yes keeps the menu bar's letter from firing, and the key press that follows
    // presses the child's control as its own shortcut would.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (QWidget *control = claimant(key)) {
            m_pending = control;
            m_pendingKey = key->key();
            key->accept();
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress && m_pending) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != m_pendingKey || key->modifiers() != Qt::AltModifier) {
            m_pending.clear();
            return false;
        }
        QPointer<QWidget> control = m_pending;
        m_pending.clear();
        QEvent pressing(pressEvent());
        pressing.ignore();
        QCoreApplication::sendEvent(control, &pressing);
        if (!pressing.isAccepted() && control)
            press(control);
        return true;
    }
    Q_UNUSED(watched);
    return false;
}

QString mnemonicCaption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->buddy() ? label->text() : QString();
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->title();
    return {};
}

bool isInside(const QObject *object, const QWidget *ancestor)
{
    for (; object; object = object->parent()) {
        if (object == ancestor)
            return true;
    }
    return false;
}

} // namespace platform::ui
