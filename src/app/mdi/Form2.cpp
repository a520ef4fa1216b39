/*
 * Lays out a column of tool buttons from a table and turns a click into the commandChosen signal,
 * which carries a command name; it runs no command itself. The constructor gives each button with
 * a command an action, whose object name is that command and which carries the facility code of
 * its menu entry. showCommands later reads the name back from the action to decide which buttons
 * show, and closes the gaps left by the others.
 */
#include "Form2.h"

#include <app/menus/menu_data.h>
#include <core/session/rights.h>
#include <platform/ui/named.h>

#include <QAction>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace app {

namespace {

// The index goes into the object name and does not give the position: Equipment is number 13 but
// its top of 2520 puts it between Bill and Indoor Receipt. A null command makes a button that
// stays hidden.
struct Button
{
    int index;
    const char16_t *caption;
    int top; // twips
    const char16_t *command;
};

// clang-format off
const Button buttons[] = {
    {1, u"Out Door", 120, u"mnuTransactionsOutDoor"},
    {2, u"O-Discount", 600, u"mnuTransactionsOutDoorDiscount"},
    {3, u"O-Refund", 1080, u"mnuTransactionOutDoorRefund"},
    {4, u"Indoor", 1560, u"mnuTransactionInDoor"},
    {5, u"Bill", 2040, u"mnuTransactionIndoorBill"},
    {6, u"Med. Due", 3960, u"mnuTransactionsMedineDues"},
    {7, u"Indoor Receipt", 3000, u"mnuTransactionsInDoorReceipt"},
    {8, u"Med. Recieve", 4440, u"mnuTransactionMedicineReceive"},
    {9, u"Chagen Room", 4440, nullptr},
    {10, u"Indoor Refund", 3480, u"mnuTransactionsRefundIndoor"},
    {11, u"Income", 4920, u"mnuTransactionsIncome"},
    {12, u"Expense", 5400, u"mnuTransactionsExpense"},
    {13, u"Equipment", 2520, u"mnuTransactionsEquipment"},
    {14, u"Dr Comm", 5880, u"mnuTransactionDoctorCommission"},
};
// clang-format on

int pixels(int twips)
{
    // Fifteen twips make one pixel, and the division drops any remainder: a top of 1080 becomes
    // 72.
    return twips / 15;
}

} // namespace

Form2::Form2(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"Form2"_s);
    // The buttons keep their places one below the other; they widen when the screen's font
    // needs more room than their designed width.
    int width = pixels(1455);
    // Measures every caption first, because all buttons share the widest one's width and the
    // form's fixed size depends on it.
    for (const Button &button : buttons) {
        QToolButton probe;
        probe.setText(QString::fromUtf16(button.caption));
        width = std::max(width, probe.sizeHint().width() + 8);
    }
    setFixedSize(width + 2 * pixels(120), pixels(6450));
    for (const Button &button : buttons) {
        auto tool =
            platform::ui::named(new QToolButton(this), u"CmdTransaction(%1)"_s.arg(button.index));
        tool->setGeometry(pixels(120), pixels(button.top), width, pixels(375));
        tool->setText(QString::fromUtf16(button.caption));
        if (!button.command) {
            tool->hide(); // no command behind it
            // Skipping the rest keeps this button out of m_buttons, so showCommands neither shows
            // it nor meets a button without an action.
            continue;
        }
        const QString command = QString::fromUtf16(button.command);
        auto action = new QAction(tool->text(), tool);
        action->setObjectName(command);
        if (const MenuEntry *entry = findEntry(command))
            core::setFacilityCode(action, entry->code);
        // From here the button takes its text and enabled state from the action, so enabling or
        // disabling the action by rights is enough.
        tool->setDefaultAction(action);
        m_commands.append(action);
        m_buttons.append(tool);
        connect(
            action, &QAction::triggered, this, [this, command] { emit commandChosen(command); });
    }
}

void Form2::showCommands(const std::function<bool(const QString &command)> &shown)
{
    // The constructor appends in table order, which is not the order on screen, so the buttons are
    // sorted by their height first.
    std::ranges::stable_sort(m_buttons, {}, [](const QWidget *button) { return button->y(); });
    const int first = m_buttons.isEmpty() ? 0 : m_buttons.first()->y();
    const int step = pixels(480);
    int placed = 0;
    for (QWidget *button : std::as_const(m_buttons)) {
        const auto *tool = static_cast<QToolButton *>(button);
        const bool show = shown(tool->defaultAction()->objectName());
        button->setVisible(show);
        // The counter moves on for shown buttons only. With the first top at 8 and a step of 32,
        // hiding O-Discount puts O-Refund at 8 + 32 * 1 = 40 instead of 72.
        if (show)
            button->move(button->x(), first + step * placed++);
    }
}

} // namespace app
