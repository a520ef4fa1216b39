/*
 * Builds a row of radio buttons from a list of options and translates between the button chosen
 * and a list of yes/no flags. One index ties it together: an option's position is its button's id
 * in the group, its place in m_buttons and its place in the flags. show() turns flags into a
 * choice through choose(), and flags() reads the buttons back.
 */
#include "master_options.h"

#include <platform/ui/named.h>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QWidget>

using namespace platform;

namespace kit {

OptionChoice::OptionChoice(const MasterOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_row(new QWidget)
    , m_group(new QButtonGroup(this))
{
    auto *layout = new QHBoxLayout(m_row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const MasterOption &option : m_options.options) {
        auto *button = ui::named(new QRadioButton(option.caption), option.name);
        // The id is given so that checkedId() is the option's index; ids the group assigns itself
        // are negative.
        m_group->addButton(button, int(m_buttons.size()));
        m_buttons << button;
        layout->addWidget(button);
    }
    layout->addStretch();
}

int OptionChoice::chosen() const
{
    return m_group->checkedId();
}

void OptionChoice::choose(int index)
{
    // value() gives null for an index outside the list, so -1 falls through and clears the choice.
    if (QRadioButton *button = m_buttons.value(index)) {
        button->setChecked(true);
        return;
    }
    // A group that excludes lets no button go unless it stops excluding for a moment.
    m_group->setExclusive(false);
    for (QRadioButton *button : std::as_const(m_buttons))
        button->setChecked(false);
    m_group->setExclusive(true);
}

void OptionChoice::show(const QList<bool> &flags)
{
    // Flags no, yes, yes show option 1, or option 2 with lastFlagWins.
    int shown = m_options.whenNone;
    for (int i = 0; i < flags.size(); ++i) {
        if (!flags.at(i))
            continue;
        shown = i;
        if (!m_options.lastFlagWins)
            break;
    }
    choose(shown);
}

QList<bool> OptionChoice::flags() const
{
    QList<bool> written;
    for (const QRadioButton *button : m_buttons)
        written << button->isChecked();
    return written;
}

} // namespace kit
