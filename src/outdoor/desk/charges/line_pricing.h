#pragma once

#include <core/registry/outdoor_rules.h>
#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <memory>

namespace kit {
class ChargeGrid;
class EntryGrid;
struct DoctorFees;
struct EntryColumn;
struct LineFamily;
} // namespace kit

namespace outdoor {

class VisitFees;

// How the outdoor desk prices its charge lines (the row's core::ChargePricing): the fees the grid
// lets the clerk type, an investigation's price, a consultant's fee.
class LinePricing
{
public:
    virtual ~LinePricing() = default;

    // The grid's typing of items and fees.
    virtual void entryColumns(kit::EntryColumn &procedure,
                              kit::EntryColumn &amount,
                              const kit::ChargeGrid *grid) const = 0;
    // Whether the grid's own step back keeps to the items.
    virtual bool backsUpItems() const = 0;
    // The desk was cleared for the next visit.
    virtual void cleared(kit::EntryGrid *entry, const kit::ChargeGrid *grid) const = 0;
    // The investigations' family as the desk prices it.
    virtual void investigations(kit::LineFamily &family) const = 0;
    // The consultants' family as the desk picks it.
    virtual void consultants(kit::LineFamily &family) const = 0;
    // A consultant's fee at the visit, the visits before it as `fees` counts them.
    virtual core::Money consultantFee(const QSqlDatabase &db,
                                      const kit::DoctorFees &doctor,
                                      const QString &code,
                                      const QTime &time,
                                      const QDate &date,
                                      const VisitFees &fees) const = 0;
};

std::unique_ptr<LinePricing> makeLinePricing(core::ChargePricing pricing,
                                             const core::ConsultationHours &hours);

// The implementations, one a way of pricing.
std::unique_ptr<LinePricing> centreRatesPricing(const core::ConsultationHours &hours);
std::unique_ptr<LinePricing> ownAmountsPricing(const core::ConsultationHours &hours);
std::unique_ptr<LinePricing> typedFeesPricing(const core::ConsultationHours &hours);
std::unique_ptr<LinePricing> consultationPricing(const core::ConsultationHours &hours);

} // namespace outdoor
