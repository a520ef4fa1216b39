#include "mode_table.h"

#include <QPushButton>
#include <QWidget>

namespace kit {

QList<ModeStep> modeSteps(ModeStep::State state, const QStringList &controls)
{
    QList<ModeStep> steps;
    for (const QString &control : controls)
        steps.append({control, state});
    return steps;
}

ModeTable::ModeTable(const QList<ModeRow> &rows, const QList<ConditionalModeRow> &conditional)
    : m_rows(rows)
    , m_conditional(conditional)
{}

void ModeTable::setCondition(const QString &name, bool holds)
{
    if (holds)
        m_conditions.insert(name);
    else
        m_conditions.remove(name);
}

void ModeTable::take(QWidget *window, int mode, bool held)
{
    for (const auto &row : std::as_const(m_rows)) {
        if (row.mode == mode)
            takeRow(window, row, held);
    }
    for (const auto &conditional : std::as_const(m_conditional)) {
        const ModeRow &row = conditional.row;
        if ((row.mode == mode || row.mode == everyMode) && conditionsHold(conditional.when))
            takeRow(window, row, held);
    }
}

void ModeTable::takeRow(QWidget *window, const ModeRow &row, bool held)
{
    if ((row.right == ModeRow::Right::Held && !held)
        || (row.right == ModeRow::Right::NotHeld && held))
        return;
    for (const auto &step : row.steps) {
        auto *target = window->findChild<QWidget *>(step.control);
        if (!target)
            continue;
        switch (step.state) {
        case ModeStep::State::Shown:
        case ModeStep::State::Hidden:
            target->setVisible(step.state == ModeStep::State::Shown);
            break;
        case ModeStep::State::Enabled:
        case ModeStep::State::Disabled:
            target->setEnabled(step.state == ModeStep::State::Enabled);
            break;
        }
    }
    if (!row.escapeButton.isEmpty())
        m_escapeButton = window->findChild<QPushButton *>(row.escapeButton);
    if (!row.enterButton.isEmpty())
        m_enterButton = window->findChild<QPushButton *>(row.enterButton);
}

bool ModeTable::conditionsHold(const QStringList &when) const
{
    for (const QString &name : when) {
        const bool negated = name.startsWith(u'!');
        if (condition(negated ? name.mid(1) : name) == negated)
            return false;
    }
    return true;
}

} // namespace kit
