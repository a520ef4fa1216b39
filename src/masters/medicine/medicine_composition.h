#pragma once

#include "medicine_store.h"

#include <QFrame>

#include <optional>

class QSqlDatabase;

namespace platform::ui {
class FlexGrid;
}

namespace kit {
class EntryGrid;
}

namespace masters {

// The composition grid of the medicine master (fraCompound): one line per compound with its
// quantity and measurement, typed into the grid's cells while the window's Save button shows;
// the compound and the measurement are picked from their masters. The compound's list stands
// over the window's name list (listArea), the measurement's over the grid's Compound column.
class MedicineComposition final : public QFrame
{
    Q_OBJECT

public:
    MedicineComposition(QWidget *form, QWidget *listArea);

    // Reads the two pick lists; once, when the window opens.
    void fillLists(const QSqlDatabase &db);
    // The heading row and one empty line.
    void setGrid();
    // The stored lines as lines 1 to n, numbered 1 to n, and one empty line after them.
    void getMedicineCompound(const QList<CompositionLine> &stored);
    // Puts what the open box holds into its cell and closes it.
    void closeEditor();
    // The first line whose compound has text but no compound code (chosen from no list).
    std::optional<int> lineWithoutCompound() const;
    // The lines to store: those with a compound code, SlNo their row in the grid.
    QList<CompositionLine> lines() const;
    // Lets the boxes see their keys before the window does.
    void watchKeys();

    platform::ui::FlexGrid *grid() const { return msgCompound; }

private:
    QRect overListArea() const;
    QRect overCompoundColumn() const;

    QWidget *m_form;
    QWidget *m_listArea;
    platform::ui::FlexGrid *msgCompound;
    kit::EntryGrid *m_entry;
};

} // namespace masters
