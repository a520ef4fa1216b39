#pragma once

#include <core/calc/bed_popup.h>

#include <QObject>

class QMenu;

namespace app {

class frmMdiMain;

// The bed popup (mnuDirectIndoor): enables its twelve items from the pressed bed and the
// user's rights each time it opens, and runs an item with the bed's patient preset.
class BedPopupMenu final : public QObject
{
    Q_OBJECT

public:
    BedPopupMenu(frmMdiMain &main, QMenu *menu);

    // The item of an action (its control name).
    static QString itemName(core::BedAction action);
    // Enables the items (mnuDirectIndoor_Click).
    void refresh();
    // Runs the item's command for the pressed bed, when the rights still allow it.
    void run(core::BedAction action);

private:
    std::array<bool, core::bedActionCount> offered() const;

    frmMdiMain &m_main;
    QMenu *m_menu;
};

} // namespace app
