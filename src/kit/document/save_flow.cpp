#include "save_flow.h"

#include <kit/date_box.h>
#include <kit/entry/unsaved_typing.h>
#include <kit/save.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>
#include <QWidget>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

bool EntryTyping::mayLeave()
{
    if (!m_typing || !m_typing->hasTyping())
        return true;
    if (!ui::messages().question(
            QCoreApplication::translate("kit::DocumentWindow",
                                        "The entry in this window has not been saved. Leave it?"),
            m_window->windowTitle(),
            ui::Answer::No))
        return false;
    m_typing->setEditing(false);
    return true;
}

void EntryTyping::markTyped()
{
    if (m_typing)
        m_typing->markTyped();
}

void EntryTyping::setEditing(bool editing)
{
    if (!m_typing)
        m_typing = new UnsavedTyping(m_window);
    m_typing->setEditing(editing);
}

bool saveEntry(QWidget *window, EntryTyping &typing, const SaveSteps &steps)
{
    const auto dates = window->findChildren<DateBox *>();
    for (DateBox *date : dates) {
        if (date->isVisible() && !date->checkDate()) // a date that does not exist is never saved
            return false;
    }
    // A name being typed into a picked field is settled as leaving it would (a button pressed by
    // its shortcut takes no focus).
    if (steps.settle && !steps.settle())
        return false;
    {
        // A check that finds the server out of reach, or gives up on a lock another workstation
        // holds, tells it as the save's failure, once.
        const ui::GuardedSteps saving(ui::GuardedSteps::Save{unsavedNote()});
        if (!steps.checks())
            return false;
        // A refused write is told as its description alone (or in the error box of the window's
        // save procedure); the window keeps its mode and typing.
        if (!saveWith(steps.procedure, steps.write))
            return false;
    }
    typing.setEditing(false);
    if (steps.after)
        ui::guard(u"cmdSave_Click"_s, steps.after);
    return true;
}

} // namespace kit
