#pragma once

#include <kit/data/master_source.h>

namespace masters {

// The detail source of the registration master: every column of Registration by name. A new
// registration gets its Code drawn at the save, and its ID too when the window's proposal was
// kept; an ID typed over the proposal is written as typed (the unique index refuses one that is
// taken).
class RegistrationSource final : public kit::MasterTableSource
{
    Q_OBJECT

public:
    explicit RegistrationSource(QObject *parent = nullptr);

    // The ID proposed for the row being added.
    void setProposedId(const QString &id) { m_proposedId = id; }
    // The ID the last new row was written with.
    const QString &writtenId() const { return m_writtenId; }

protected:
    QStringList write(const QList<core::MasterRowChange> &changes) override;

private:
    QString m_proposedId;
    QString m_writtenId;
};

} // namespace masters
