/*
 * Answers the line questions of the bill without admission from a stateless object, some answers
 * fixed, others read from the current edition at each call.
 */
#include "bill_lines.h"

#include <core/registry/editions.h>
#include <kit/lines/offers.h>

namespace indoor {

namespace {

constexpr int otKind = 8;

class LinesOfTheBillWithoutAdmission final : public BillLines
{
public:
    bool offers(const BillLineKind &kind) const override
    {
        // Dental kinds are settled here because offeredByTheEdition refuses them in every edition.
        return kind.dental ? core::currentEdition().indoorBillChargesOnly
                           : offeredByTheEdition(kind);
    }

    QString loadedKindText(int typeCode) const override { return getTypeOfBill(typeCode); }

    core::Money
    investigationRate(const QSqlDatabase &db, const QString &code, const QString &) const override
    {
        // The centre passed in plays no part in the price.
        return kit::investigationAmount(db, code);
    }

    bool visitsTyped() const override { return false; }

    QStringList firstLines(const TypedLineKind &kind) const override
    {
        // Type code 8 takes the edition's list even when that is empty; kind.firstLines is no
        // fallback.
        return kind.typeCode == otKind ? core::currentEdition().directBillOtLines : kind.firstLines;
    }

    bool writesTeam() const override { return false; }
    bool editsTeam() const override { return false; }
};

} // namespace

std::shared_ptr<const BillLines> linesOfTheBillWithoutAdmission()
{
    return std::make_shared<LinesOfTheBillWithoutAdmission>();
}

} // namespace indoor
