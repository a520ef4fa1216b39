#include "key_flow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTimer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace support {

namespace {

// How often a step waits for a modal window that has just opened to take the keys, or for a
// button pressed by its letter to click.
constexpr int activationWaits = 200;
constexpr int activationPause = 10; // ms
// A flow that has not ended by then is stuck (a modal window nobody closes).
constexpr int stuckAfter = 120000; // ms

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The control the keys reach: an open menu, else the focus, else the active window.
QWidget *keyTarget()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget *focus = QApplication::focusWidget())
        return focus;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A modal window that is not yet the active one: its keys would reach the window behind it.
bool modalNotYetActive()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && QApplication::activeWindow() != modal;
}

// A modal window just closed, whose opener has not yet taken the focus back: nothing has it.
bool focusInPassing()
{
    return QApplication::focusWidget() == nullptr;
}

// A button pressed by its Alt letter clicks a moment later, as a click shows: the step has
// not ended while it is down.
bool buttonGoingDown()
{
    const auto widgets = QApplication::allWidgets();
    return std::any_of(widgets.cbegin(), widgets.cend(), [](const QWidget *widget) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        return button && button->isDown() && button->isVisible();
    });
}

} // namespace

KeyFlow &KeyFlow::press(const QString &keys, const QString &focus)
{
    const QKeySequence sequence = QKeySequence::fromString(keys);
    Q_ASSERT(!sequence.isEmpty());
    for (int i = 0; i < sequence.count(); ++i) {
        const bool last = i == sequence.count() - 1;
        m_steps.append({keys, sequence[i], last ? focus : QString(), {}});
    }
    return *this;
}

KeyFlow &KeyFlow::pressUntil(const QString &key, const QString &focus, int most)
{
    const QKeySequence sequence = QKeySequence::fromString(key);
    Q_ASSERT(sequence.count() == 1 && !focus.isEmpty());
    Step step{key, sequence[0], focus, {}};
    step.repeats = most;
    m_steps.append(step);
    return *this;
}

KeyFlow &KeyFlow::type(const QString &text, const QString &focus)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool last = i == text.size() - 1;
        Step step{u"typing \""_s + text + u'"', {}, last ? focus : QString(), {}};
        step.typed = text.at(i);
        m_steps.append(step);
    }
    return *this;
}

KeyFlow &KeyFlow::check(const QString &what, std::function<bool()> holds)
{
    m_steps.append({what, QKeyCombination(), {}, std::move(holds)});
    return *this;
}

KeyFlow &KeyFlow::waitUntil(const QString &what, std::function<bool()> holds, int timeoutMs)
{
    Step step{what, QKeyCombination(), {}, std::move(holds)};
    step.waitMs = timeoutMs;
    m_steps.append(step);
    return *this;
}

QString KeyFlow::nameOf(const QWidget *control)
{
    for (const QWidget *widget = control; widget; widget = widget->parentWidget()) {
        const QString name = widget->objectName();
        if (!name.isEmpty() && !name.startsWith(u"qt_"_s))
            return name;
    }
    return control ? QString::fromLatin1(control->metaObject()->className()) : u"nothing"_s;
}

QString KeyFlow::focused()
{
    return nameOf(QApplication::focusWidget());
}

bool KeyFlow::checkStep(const Step &step)
{
    const QString where = u"step %1 (%2)"_s.arg(m_current + 1).arg(step.label);
    if (step.holds && !step.holds()) {
        m_failure = where + u": not so"_s;
        return false;
    }
    if (!step.focus.isEmpty() && focused() != step.focus) {
        m_failure = where + u": the focus is on %1, not on %2"_s.arg(focused(), step.focus);
        return false;
    }
    return true;
}

void KeyFlow::advance()
{
    if (m_done)
        return;
    if ((modalNotYetActive() || buttonGoingDown() || (m_hadFocus && focusInPassing()))
        && m_waits++ < activationWaits) {
        QTimer::singleShot(activationPause, m_context.get(), [this] { advance(); });
        return;
    }
    m_waits = 0;
    settle();
    // A wait ends its turn at once, so that the work it waits for goes on meanwhile.
    if (m_current >= 0 && m_steps.at(m_current).waitMs > 0 && !m_steps.at(m_current).holds()
        && m_stepClock.elapsed() < m_steps.at(m_current).waitMs) {
        QTimer::singleShot(activationPause, m_context.get(), [this] { advance(); });
        return;
    }
    if (m_current >= 0 && m_steps.at(m_current).repeats > 0
        && focused() != m_steps.at(m_current).focus
        && ++m_pressed < m_steps.at(m_current).repeats) {
        const Step &step = m_steps.at(m_current);
        QTimer::singleShot(0, m_context.get(), [this] { advance(); });
        if (QWidget *target = keyTarget())
            QTest::keyClick(target, step.key.key(), step.key.keyboardModifiers());
        return;
    }
    if (m_current >= 0 && !checkStep(m_steps.at(m_current))) {
        finish();
        return;
    }
    if (++m_current == m_steps.size()) {
        finish();
        return;
    }
    m_stepClock.start();
    m_pressed = 0;
    // Scheduled before the keys, so that it runs inside a modal window the keys open.
    QTimer::singleShot(0, m_context.get(), [this] { advance(); });
    const Step &step = m_steps.at(m_current);
    if (step.holds)
        return; // a check alone
    m_hadFocus = QApplication::focusWidget() != nullptr;
    QWidget *target = keyTarget();
    if (!target) {
        m_failure = u"step %1 (%2): no window takes the keys"_s.arg(m_current + 1).arg(step.label);
        finish();
        return;
    }
    if (step.typed.unicode() > 0 && step.typed.unicode() < 0x80)
        QTest::keyClick(target, char(step.typed.unicode()));
    else if (!step.typed.isNull())
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(step.typed), {});
    else
        QTest::keyClick(target, step.key.key(), step.key.keyboardModifiers());
}

void KeyFlow::finish()
{
    if (m_done)
        return;
    m_done = true;
    // Nothing may be left waiting for keys that will never come.
    while (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
        if (m_failure.isEmpty())
            m_failure = u"the modal window %1 was left open"_s.arg(nameOf(modal));
        modal->reject();
        settle();
    }
    if (m_quit)
        m_quit();
}

bool KeyFlow::run()
{
    m_current = -1;
    m_hadFocus = false;
    m_done = false;
    m_failure.clear();
    QEventLoop loop;
    m_quit = [&loop] { loop.quit(); };
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, &loop, [this] {
        m_failure = u"the flow is stuck at step %1"_s.arg(m_current + 1);
        finish();
    });
    stuck.start(stuckAfter);
    QTimer::singleShot(0, m_context.get(), [this] { advance(); });
    loop.exec();
    m_quit = nullptr;
    settle();
    return m_failure.isEmpty();
}

bool keysShownOn(const QWidget *control)
{
    if (!control || QApplication::focusWidget() != control)
        return false;
    QStyleOption option;
    option.initFrom(control);
    return option.state.testFlag(QStyle::State_HasFocus)
           && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace support
