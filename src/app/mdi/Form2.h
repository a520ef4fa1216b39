#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QAction;

namespace app {

// The transaction toolbar: a column of buttons that run the Transactions commands of the main
// window, each governed by the rights of its menu command.
class Form2 final : public QWidget
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    // The buttons' commands, each carrying the facility code of its menu command.
    QList<QAction *> commands() const { return m_commands; }

    // Shows the buttons whose command the edition's menus show, one below the other in their
    // order, and hides the others.
    void showCommands(const std::function<bool(const QString &command)> &shown);

signals:
    // The main window's command (menu item name) that a button runs.
    void commandChosen(const QString &command);

private:
    QList<QAction *> m_commands;
    QList<QWidget *> m_buttons; // in their places from the top
};

} // namespace app
