#pragma once

#include "room_store.h"

#include <kit/data/master_source.h>

#include <optional>

namespace masters {

// The detail source of the room master: a saved room and its beds are written together, in one
// transaction, so a room never stands without the beds its range gives it.
class clsRoom final : public kit::MasterTableSource
{
    Q_OBJECT

public:
    explicit clsRoom(QObject *parent = nullptr);

    // The beds of the row the next Update writes (its code is the one drawn for a new room).
    void setBeds(const RoomBeds &beds) { m_beds = beds; }
    // Whether the last Update wrote a row, and the beds with it.
    bool bedsWritten() const { return m_written; }
    void clearWritten() { m_written = false; }

protected:
    QStringList write(const QList<core::MasterRowChange> &changes) override;

private:
    std::optional<RoomBeds> m_beds;
    bool m_written = false;
};

} // namespace masters
