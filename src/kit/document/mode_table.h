#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class QPushButton;
class QWidget;

namespace kit {

// One line of a mode's truth table: the state a control takes.
struct ModeStep
{
    enum class State { Shown, Hidden, Enabled, Disabled };
    QString control;
    State state = State::Shown;
};

// The steps that put every control named into one state.
QList<ModeStep> modeSteps(ModeStep::State state, const QStringList &controls);

// The steps of a mode, taken when the mode's right is held, when it is not, or always; the
// buttons that Esc and Enter press from then on (empty: as before).
struct ModeRow
{
    enum class Right { Always, Held, NotHeld };
    int mode = 0;
    Right right = Right::Always;
    QList<ModeStep> steps;
    QString escapeButton;
    QString enterButton;
};

// A row of the mode table taken only while conditions the window states (setCondition) hold:
// each name given must hold, each "!name" must not. These rows are taken after the plain ones, in
// order; a row of mode everyMode is taken in every mode.
struct ConditionalModeRow
{
    QStringList when;
    ModeRow row;
};
constexpr int everyMode = -1;

// A mode as the window walk and the screenshots name it.
struct NamedMode
{
    QString name;
    int mode = 0;
};

// A window's truth table of modes: the states its controls take in each mode, by the mode's
// right and the conditions the window states, and the buttons Esc and Enter press.
class ModeTable
{
public:
    ModeTable(const QList<ModeRow> &rows, const QList<ConditionalModeRow> &conditional);

    // A condition of the conditional rows; it counts from the next mode taken.
    void setCondition(const QString &name, bool holds);
    bool condition(const QString &name) const { return m_conditions.contains(name); }

    // Takes the rows of the mode on the controls under the window, in order: the plain rows,
    // then the conditional ones whose conditions hold. A control the window lacks is passed by.
    void take(QWidget *window, int mode, bool held);

    QPushButton *escapeButton() const { return m_escapeButton; }
    QPushButton *enterButton() const { return m_enterButton; }
    void setEscapeButton(QPushButton *button) { m_escapeButton = button; }

private:
    void takeRow(QWidget *window, const ModeRow &row, bool held);
    bool conditionsHold(const QStringList &when) const;

    QList<ModeRow> m_rows;
    QList<ConditionalModeRow> m_conditional;
    QSet<QString> m_conditions;
    QPushButton *m_escapeButton = nullptr;
    QPushButton *m_enterButton = nullptr;
};

} // namespace kit
