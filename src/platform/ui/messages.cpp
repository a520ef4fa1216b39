/*
 * Carries the modal boxes and file dialogs of the program through one replaceable service. Callers
 * ask messages() for it, and the shorthands such as warning() and confirm() all end in the virtual
 * show(), so a service that replaces show() changes them together. QtMessages opens real Qt
 * dialogs and blocks until the user answers. ScriptedMessages opens nothing: it records the call
 * and replies from queues filled beforehand, or with a default once a queue is empty.
 */
#include "messages.h"

#include "keys_back.h"
#include "titles_in_view.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

using namespace Qt::StringLiterals;

namespace platform::ui {

namespace {

// Returns the pointer itself by reference, so that setMessages() writes the same slot that
// messages() reads; null means the real service.
MessageService *&installed()
{
    static MessageService *service = nullptr;
    return service;
}

QMessageBox::StandardButton toButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return QMessageBox::Ok;
    case Answer::Cancel:
        return QMessageBox::Cancel;
    case Answer::Yes:
        return QMessageBox::Yes;
    case Answer::No:
        return QMessageBox::No;
    }
    // Reached only by a value outside the enum, since each named answer returns above.
    return QMessageBox::Ok;
}

} // namespace

void MessageService::information(const QString &text, const QString &title)
{
    show(text, title, Icon::Information, Buttons::Ok, Answer::Ok);
}

void MessageService::warning(const QString &text, const QString &title)
{
    show(text, title, Icon::Warning, Buttons::Ok, Answer::Ok);
}

void MessageService::critical(const QString &text, const QString &title)
{
    show(text, title, Icon::Critical, Buttons::Ok, Answer::Ok);
}

// Qt takes No as the escape button of a Yes/No box, so Esc or closing the box gives false even
// when the default answer is Yes.
bool MessageService::question(const QString &text, const QString &title, Answer defaultAnswer)
{
    return show(text, title, Icon::Question, Buttons::YesNo, defaultAnswer) == Answer::Yes;
}

void MessageService::notify(const QString &text, const QString &title)
{
    show(text, title, Icon::None, Buttons::Ok, Answer::Ok);
}

bool MessageService::confirm(const QString &text, Answer defaultAnswer)
{
    return show(text, applicationTitle(), Icon::None, Buttons::YesNo, defaultAnswer) == Answer::Yes;
}

// The slot is read at each call, so a newly installed service answers from the next call on, while
// a reference kept from earlier still leads to the former one.
MessageService &messages()
{
    static QtMessages real;
    return installed() ? *installed() : real;
}

// Only the pointer is kept: the service must outlive its installation, so install another or
// nullptr before destroying it.
void setMessages(MessageService *service)
{
    installed() = service;
}

QString applicationTitle()
{
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? u"Hospital"_s : name;
}

Answer QtMessages::show(
    const QString &text, const QString &title, Icon icon, Buttons buttons, Answer defaultAnswer)
{
    // Declared before the box so that it is destroyed after it: the box is already gone when the
    // keys are handed back.
    const KeysBack keysBack;
    QMessageBox box(keysBack.window());
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // Must follow setStandardButtons(), as Qt ignores a default button that the box does not hold.
    box.setDefaultButton(toButton(defaultAnswer));
    // The box sizes itself to its text as it shows: a short text gets a box too narrow for
    // its caption ("Ho...tal"). A spacer as wide as the caption keeps it whole.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(
            new QSpacerItem(titleWidth(&box), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
            grid->rowCount(),
            0,
            1,
            grid->columnCount());
    // Ok has no case of its own. Esc on an information() box presses its single button, so exec()
    // gives Ok, the default branch is taken and Answer::Ok comes back. For the Yes/No sets that
    // branch falls back on the caller's default answer.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : defaultAnswer;
    }
}

std::optional<QString>
QtMessages::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    bool ok = false;
    const KeysBack keysBack;
    const QString text = QInputDialog::getText(keysBack.window(),
                                               title.isEmpty() ? applicationTitle() : title,
                                               prompt,
                                               QLineEdit::Normal,
                                               defaultText,
                                               &ok);
    // The flag, not the text, tells a cancel: an empty text confirmed with OK comes back as an
    // empty string, not as nullopt.
    if (!ok)
        return std::nullopt;
    return text;
}

QString
QtMessages::openFileName(const QString &caption, const QString &folder, const QString &filter)
{
    const KeysBack keysBack;
    return QFileDialog::getOpenFileName(keysBack.window(), caption, folder, filter);
}

// The suggestion may hold a folder and a file name; Qt opens the dialog there with the name filled
// in.
QString
QtMessages::saveFileName(const QString &caption, const QString &suggestion, const QString &filter)
{
    const KeysBack keysBack;
    return QFileDialog::getSaveFileName(keysBack.window(), caption, suggestion, filter);
}

QString QtMessages::existingFolder(const QString &caption, const QString &folder)
{
    const KeysBack keysBack;
    return QFileDialog::getExistingDirectory(keysBack.window(), caption, folder);
}

void QtMessages::beep()
{
    QApplication::beep();
}

// The message is recorded first, whatever the answer. A box with OK alone uses up no planned
// answer: after planAnswer(Answer::No), a warning() returns and leaves the plan alone, and the
// next confirm() takes the No and gives false.
Answer ScriptedMessages::show(
    const QString &text, const QString &title, Icon icon, Buttons buttons, Answer defaultAnswer)
{
    shown.append({text, title, icon, buttons});
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    return defaultAnswer;
}

// A planned nullopt plays a cancel. With nothing planned the default text comes back, as if the
// user had pressed OK at once.
std::optional<QString>
ScriptedMessages::input(const QString &prompt, const QString &title, const QString &defaultText)
{
    shown.append({prompt, title, Icon::None, Buttons::OkCancel});
    if (!m_inputs.isEmpty())
        return m_inputs.takeFirst();
    return defaultText;
}

// The three file dialogs draw on one queue, so paths must be planned in the order the dialogs
// open, whatever their kind. An empty queue gives an empty path, which callers read as a cancel.
QString ScriptedMessages::openFileName(const QString &caption, const QString &, const QString &)
{
    shown.append({caption, {}, Icon::None, Buttons::OkCancel});
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QString
ScriptedMessages::saveFileName(const QString &caption, const QString &suggestion, const QString &)
{
    shown.append({caption, {}, Icon::None, Buttons::OkCancel});
    suggestions.append(suggestion);
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

QString ScriptedMessages::existingFolder(const QString &caption, const QString &)
{
    shown.append({caption, {}, Icon::None, Buttons::OkCancel});
    return m_files.isEmpty() ? QString() : m_files.takeFirst();
}

// Lists the texts in the order shown, with input prompts and file dialog captions among them.
QStringList ScriptedMessages::texts() const
{
    QStringList result;
    for (const auto &message : shown)
        result << message.text;
    return result;
}

// Planned answers, inputs and files stay queued for the calls that follow.
void ScriptedMessages::clear()
{
    shown.clear();
    beeps = 0;
}

} // namespace platform::ui
