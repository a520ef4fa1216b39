#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kit {

class MasterSource;

// One option of a master window's choice: the radio button's name and caption and the hidden
// check box chkFields(flag) of the yes/no column it stands for.
struct MasterOption
{
    QString name;
    QString caption;
    int flag = 0;
};

// Options that choose one of several yes/no columns of a row, bound to none of them: showing a
// row chooses the option of its flag, and Save ticks the flag of the option chosen and clears
// the others (a row whose flags were all clear and that is saved without a choice keeps them
// so).
struct MasterOptions
{
    QString caption;             // the label of their row; empty: none
    int row = -1;                // the row of the detail they stand in; -1: after the fields
    QList<MasterOption> options; // side by side, in this order
    int onAdd = 0;               // the option Add chooses; -1: none
    int whenNone = -1;           // the option a row without any flag shows; -1: none
    bool lastFlagWins = false;   // a row with several flags shows the last of them, not the first
};

// The radio buttons of MasterOptions in one row, kept apart from the bound controls.
class OptionChoice final : public QObject
{
    Q_OBJECT

public:
    OptionChoice(const MasterOptions &options, QObject *parent);

    // The buttons side by side, for the detail frame.
    QWidget *row() const { return m_row; }
    QRadioButton *button(int index) const { return m_buttons.value(index); }
    // The option chosen; -1: none.
    int chosen() const;
    void choose(int index);

    // What Add chooses, what a row of these flags shows, and the flags Save writes.
    void chooseForAdd() { choose(m_options.onAdd); }
    void show(const QList<bool> &flags);
    QList<bool> flags() const;

private:
    const MasterOptions m_options;
    QWidget *m_row;
    QButtonGroup *m_group;
    QList<QRadioButton *> m_buttons;
};

} // namespace kit
