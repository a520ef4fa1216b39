// The lab's cash receipt desk (core::ChargePricing::TypedFees): the fee box opens on every fee cell
// entered and walks the fees, taking whatever the clerk types; the fees of the lines a pick list
// places are typed first. The procedure box opens only as the grid takes the focus on a procedure
// cell, the fee box then only on a fee the clerk may type ("N"); the procedure search is kept on
// its line and the fee box's keys type into it. New investigation lines come without a fee and
// kept ones keep theirs; a doctor's visit costs Fees from 0 to 8 and NightFees from 9, by the hour
// alone.
#include "centre_rates_pricing.h"

#include <core/calc/outdoor_fees.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>

using namespace Qt::StringLiterals;

namespace outdoor {

namespace {

class TypedFeesPricing final : public CentreRatesPricing
{
public:
    using CentreRatesPricing::CentreRatesPricing;

    void entryColumns(kit::EntryColumn &procedure,
                      kit::EntryColumn &amount,
                      const kit::ChargeGrid *grid) const override
    {
        procedure.maxLength = 50;
        procedure.backStaysOnFirstLine = true;
        procedure.arrowsCloseBox = true;
        procedure.opensOnEntry = false;
        procedure.keepsSearch = true;
        amount.maxLength = 10;
        amount.anyCharacter = true;
        amount.walksColumn = true;
        amount.back = kit::EntryColumn::Back::LineUp;
        amount.keepsSearch = true;
        amount.opensOnFocus = [grid](int row) {
            return grid->cell(row, kit::LineRole::Mark) == u"N";
        };
    }
    bool backsUpItems() const override { return true; }
    void cleared(kit::EntryGrid *entry, const kit::ChargeGrid *grid) const override
    {
        entry->startAtFirstLine(grid->col(kit::LineRole::Amount));
        entry->enterCellOnNextFocus();
    }
    void investigations(kit::LineFamily &family) const override
    {
        family.price = nullptr; // the fee is typed, and kept
        family.repricesKept = false;
    }
    core::Money consultantFee(const QSqlDatabase &,
                              const kit::DoctorFees &doctor,
                              const QString &,
                              const QTime &time,
                              const QDate &,
                              const VisitFees &) const override
    {
        return core::labDoctorVisitFee(doctor.day, doctor.night, time);
    }
};

} // namespace

std::unique_ptr<LinePricing> typedFeesPricing(const core::ConsultationHours &hours)
{
    return std::make_unique<TypedFeesPricing>(hours);
}

} // namespace outdoor
