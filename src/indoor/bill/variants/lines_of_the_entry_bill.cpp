/*
 * Sets the line rules of a bill that writes its operating team: the edition decides which kinds
 * are offered and whether visits are typed in a dialog, and the investigation rate is looked up by
 * code and centre.
 */
#include "bill_lines.h"

#include <core/calc/rates_store.h>
#include <core/registry/editions.h>

namespace indoor {

namespace {

class LinesOfTheEntryBill final : public BillLines
{
public:
    bool offers(const BillLineKind &kind) const override { return offeredByTheEdition(kind); }
    QString loadedKindText(int typeCode) const override { return getTypeOfBill(typeCode); }

    core::Money investigationRate(const QSqlDatabase &db,
                                  const QString &code,
                                  const QString &centre) const override
    {
        return core::getInvRate(db, code, centre);
    }

    bool visitsTyped() const override { return core::currentEdition().indoorBillVisitsByDialog; }
    QStringList firstLines(const TypedLineKind &kind) const override { return kind.firstLines; }
    bool writesTeam() const override { return true; }
    // Hangs on the edition while writesTeam does not, so an edition can have the team written
    // without letting it be edited.
    bool editsTeam() const override { return core::currentEdition().indoorBillOperatingTeam; }
};

} // namespace

std::shared_ptr<const BillLines> linesOfTheEntryBill()
{
    return std::make_shared<LinesOfTheEntryBill>();
}

} // namespace indoor
