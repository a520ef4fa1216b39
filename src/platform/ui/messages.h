#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::ui {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Cancel, Yes, No };

// The application's title, the caption of the common boxes.
QString applicationTitle();

// Every modal question and message goes through this service: the real one shows Qt's boxes,
// tests install a scripted one that records each message and returns planned answers.
class MessageService
{
public:
    virtual ~MessageService() = default;

    virtual Answer show(const QString &text,
                        const QString &title,
                        Icon icon,
                        Buttons buttons,
                        Answer defaultAnswer) = 0;
    // nullopt when cancelled
    virtual std::optional<QString>
    input(const QString &prompt, const QString &title, const QString &defaultText) = 0;
    // Empty when cancelled.
    virtual QString
    openFileName(const QString &caption, const QString &folder, const QString &filter) = 0;
    virtual QString
    saveFileName(const QString &caption, const QString &suggestion, const QString &filter) = 0;
    virtual QString existingFolder(const QString &caption, const QString &folder) = 0;
    virtual void beep() = 0;

    // Shorthands
    void information(const QString &text, const QString &title = {});
    void warning(const QString &text, const QString &title = {});
    void critical(const QString &text, const QString &title = {});
    bool
    question(const QString &text, const QString &title = {}, Answer defaultAnswer = Answer::Yes);
    // The plain box of the forms: no icon, OK, the application's title unless another is given.
    void notify(const QString &text, const QString &title = applicationTitle());
    // A plain Yes/No question under the application's title; true for Yes.
    bool confirm(const QString &text, Answer defaultAnswer);
};

MessageService &messages();
// Installs a service (not owned); nullptr returns to the real one.
void setMessages(MessageService *service);

// The real service: Qt's message boxes and dialogs.
class QtMessages final : public MessageService
{
public:
    Answer show(const QString &text,
                const QString &title,
                Icon icon,
                Buttons buttons,
                Answer defaultAnswer) override;
    std::optional<QString>
    input(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString
    openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString
    saveFileName(const QString &caption, const QString &suggestion, const QString &filter) override;
    QString existingFolder(const QString &caption, const QString &folder) override;
    void beep() override;
};

// For tests: records every message and answers from a plan; an unplanned question gets its
// default answer, so no test ever blocks.
class ScriptedMessages final : public MessageService
{
public:
    struct Shown
    {
        QString text;
        QString title;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    Answer show(const QString &text,
                const QString &title,
                Icon icon,
                Buttons buttons,
                Answer defaultAnswer) override;
    std::optional<QString>
    input(const QString &prompt, const QString &title, const QString &defaultText) override;
    QString
    openFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString
    saveFileName(const QString &caption, const QString &suggestion, const QString &filter) override;
    QString existingFolder(const QString &caption, const QString &folder) override;
    void beep() override { ++beeps; }

    void planAnswer(Answer answer) { m_answers.append(answer); }
    void planInput(const std::optional<QString> &text) { m_inputs.append(text); }
    void planFile(const QString &path) { m_files.append(path); }

    QStringList texts() const;
    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear();

    QList<Shown> shown;
    QStringList suggestions; // the file names the save dialogs proposed
    int beeps = 0;

private:
    QList<Answer> m_answers;
    QList<std::optional<QString>> m_inputs;
    QStringList m_files;
};

} // namespace platform::ui
