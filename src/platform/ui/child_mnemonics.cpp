#include "child_mnemonics.h"

#include "keys_back.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace platform::ui {

namespace {

// What the control's own letter does: a button is pressed, a label's buddy and the first
// control of a group box take the focus, a group box with a tick is ticked or cleared.
void press(QWidget *control)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const KeysLentForAPress press(button);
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

// Where a control's letter takes the focus: a label's buddy, else the control.
QWidget *focusTarget(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control); label && label->buddy())
        return label->buddy();
    return control;
}

// The focus goes to the control after the one that holds it, the first after the last.
void focusNext(const QList<QPointer<QWidget>> &controls)
{
    QWidget *focus = QApplication::focusWidget();
    qsizetype current = -1;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *target = focusTarget(controls.at(i));
        if (focus && (focus == target || isInside(focus, target)))
            current = i;
    }
    for (qsizetype step = 1; step <= controls.size(); ++step) {
        QWidget *target = focusTarget(controls.at((current + step) % controls.size()));
        if (target->focusPolicy() != Qt::NoFocus) {
            target->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

// Whether the key reaches the window of the area and no other window of the program is in front
// of it: no dialog, message box or pick list is open, active or not.
bool inFrontOfTheArea(const QObject *receiver, const QWidget *areaWindow)
{
    const QWidget *front = QApplication::activeWindow();
    const QWidget *modal = QApplication::activeModalWidget();
    if (QApplication::activePopupWidget() || (front && front != areaWindow)
        || (modal && modal != areaWindow))
        return false;
    if (receiver && receiver->isWidgetType())
        return static_cast<const QWidget *>(receiver)->window() == areaWindow;
    return !receiver || receiver == static_cast<const QObject *>(areaWindow->windowHandle());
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

QList<QWidget *> ChildMnemonics::claimants(const QObject *receiver, const QKeyEvent *key) const
{
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z)
        return {};
    QMdiSubWindow *active = m_area->activeSubWindow();
    QWidget *focus = QApplication::focusWidget();
    if (!active || !active->widget() || (focus && !isInside(focus, active)))
        return {};
    // A dialog the child opened is a window of its own: its letters are its own, and the
    // child's never reach past it, whether or not one of its controls has the keys.
    if (!inFrontOfTheArea(receiver, active->window()))
        return {};
    QList<QWidget *> found;
    const auto controls = active->widget()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        if (control->window() == active->window() && control->isVisible() && control->isEnabled()
            && mnemonicKey(mnemonicCaption(control)) == key->key())
            found << control;
    }
    return found;
}

namespace {

// A box whose text or choice a typed letter changes: a line, spin, date or text box, and a list
// box, which passes the letter to its own line box when it is typed into and otherwise chooses
// the entry the letter begins. The key comes to the list box itself, which has the focus for
// its line box.
bool takesTyping(const QObject *object)
{
    return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object)
           || qobject_cast<const QComboBox *>(object) || qobject_cast<const QTextEdit *>(object)
           || qobject_cast<const QPlainTextEdit *>(object);
}

} // namespace

bool ChildMnemonics::eventFilter(QObject *watched, QEvent *event)
{
    // Alt and a letter that no control, menu or shortcut took types nothing into the box that
    // has the focus: the letter was meant as a command.
    if (event->type() == QEvent::KeyPress && m_pending.isEmpty()) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->modifiers() == Qt::AltModifier && !key->text().isEmpty()
            && key->text().at(0).isPrint() && takesTyping(watched))
            return true;
    }
    // Qt asks the focus widget whether it takes the key itself before it looks for a shortcut:
    // saying yes keeps the menu bar's letter from firing, and the key press that follows
    // presses the child's control as its own shortcut would.
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QList<QWidget *> found = claimants(watched, key);
        if (found.isEmpty())
            return false;
        m_pending.clear();
        for (QWidget *control : found)
            m_pending << control;
        m_pendingKey = key->key();
        key->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !m_pending.isEmpty()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QList<QPointer<QWidget>> pending;
        pending.swap(m_pending);
        pending.removeAll(nullptr);
        if (key->key() != m_pendingKey || key->modifiers() != Qt::AltModifier || pending.isEmpty())
            return false;
        if (pending.size() > 1) { // a letter two controls share presses neither
            focusNext(pending);
            return true;
        }
        QPointer<QWidget> control = pending.first();
        QEvent pressing(pressEvent());
        pressing.ignore();
        QCoreApplication::sendEvent(control, &pressing);
        if (!pressing.isAccepted() && control)
            press(control);
        return true;
    }
    return false;
}

QString shownCaption(const QString &caption)
{
    QString shown;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption.at(at) != u'&')
            shown += caption.at(at);
        else if (at + 1 < caption.size() && caption.at(at + 1) == u'&')
            shown += caption.at(++at);
    }
    return shown;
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
