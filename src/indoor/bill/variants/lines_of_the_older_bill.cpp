/*
 * Sets the line rules of a bill that neither writes nor edits an operating team; offers and visits
 * follow the edition.
 */
#include "bill_lines.h"

#include <core/registry/editions.h>
#include <kit/lines/offers.h>

namespace indoor {

namespace {

constexpr int dentalKind = 12;

class LinesOfTheOlderBill final : public BillLines
{
public:
    bool offers(const BillLineKind &kind) const override { return offeredByTheEdition(kind); }

    QString loadedKindText(int typeCode) const override
    {
        // Code 12 gives empty text without asking getTypeOfBill; 11 or 13 still goes through it.
        return typeCode == dentalKind ? QString() : getTypeOfBill(typeCode);
    }

    core::Money
    investigationRate(const QSqlDatabase &db, const QString &code, const QString &) const override
    {
        // The centre plays no part here, so the same code is asked for in the same way at every
        // centre.
        return kit::investigationAmount(db, code);
    }

    bool visitsTyped() const override { return core::currentEdition().indoorBillVisitsByDialog; }
    QStringList firstLines(const TypedLineKind &kind) const override { return kind.firstLines; }
    bool writesTeam() const override { return false; }
    bool editsTeam() const override { return false; }
};

} // namespace

std::shared_ptr<const BillLines> linesOfTheOlderBill()
{
    return std::make_shared<LinesOfTheOlderBill>();
}

} // namespace indoor
