#pragma once

#include <core/registry/windows.h>

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// Stands in for the main window in the indoor tests: records every window asked for and, for
// the forms it is told about, plays what the user does in them (a receipt taken, say).
class RecordingHost final : public core::WindowHost
{
public:
    struct Opened
    {
        QString form;
        core::OpenFor openFor;
    };

    RecordingHost() { core::setWindowHost(this); }
    ~RecordingHost() override { core::setWindowHost(nullptr); }

    // The form opens (modally, and is closed again at once) after running the action.
    void offer(const QString &form, std::function<void(const core::OpenFor &)> action = {})
    {
        m_actions.insert(form, std::move(action));
    }

    // The registered window itself opens, and `action` plays the user's part in it while it
    // shows; a window the action leaves open is closed after it.
    void offerReal(const QString &form, std::function<void(QWidget *)> action)
    {
        m_real.insert(form, std::move(action));
    }

    QWidget *open(const QString &form, const core::OpenFor &openFor) override
    {
        opened.append({form, openFor});
        const auto real = m_real.constFind(form);
        if (real != m_real.cend()) {
            const core::WindowEntry *entry = core::windowRegistry().find(form);
            QWidget *window = entry->create(openFor);
            if (entry->ready && !entry->ready(window)) {
                delete window;
                return nullptr;
            }
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            const QPointer<QWidget> shown = window; // the action may close it for good
            (*real)(window);
            if (shown && shown->isVisible())
                shown->close();
            return shown.data();
        }
        const auto action = m_actions.constFind(form);
        if (action == m_actions.cend())
            return nullptr;
        if (*action)
            (*action)(openFor);
        m_windows.push_back(std::make_unique<QWidget>());
        return m_windows.back().get();
    }
    void adopt(QWidget *) override {}

    QStringList forms() const
    {
        QStringList names;
        for (const auto &window : opened)
            names << window.form;
        return names;
    }

    QList<Opened> opened;

private:
    QHash<QString, std::function<void(const core::OpenFor &)>> m_actions;
    QHash<QString, std::function<void(QWidget *)>> m_real;
    std::vector<std::unique_ptr<QWidget>> m_windows;
};
