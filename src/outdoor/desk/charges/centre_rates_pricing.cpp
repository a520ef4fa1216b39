/*
 * Prices an investigation at its centre's rate and a consultant by the hour and the earlier
 * visits. For typing and investigations it only puts callbacks into the column or family it is
 * given, to be run later; a consultant's fee is worked out at once from the date that the
 * VisitFees passed in supplies.
 */
#include "centre_rates_pricing.h"

#include "visit_fees.h"

#include <core/calc/outdoor_fees.h>
#include <core/calc/rates_store.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>
#include <platform/db/connection.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

constexpr int consultantLineKind = 3;

} // namespace

CentreRatesPricing::CentreRatesPricing(const core::ConsultationHours &hours)
    : m_hours(hours)
{}

void CentreRatesPricing::entryColumns(kit::EntryColumn &,
                                      kit::EntryColumn &amount,
                                      const kit::ChargeGrid *grid) const
{
    // The callback keeps the grid pointer and reads the mark on each call, so the grid must
    // outlive the column.
    amount.editable = [grid](int row) { return grid->cell(row, kit::LineRole::Mark) == u"N"; };
}

void CentreRatesPricing::cleared(kit::EntryGrid *, const kit::ChargeGrid *) const {}

void CentreRatesPricing::investigations(kit::LineFamily &family) const
{
    // Captures nothing: code and centre come from the choice being priced, and the connection is
    // fetched anew on each call.
    family.price = [](const kit::ChargeGrid::Choice &choice) {
        return core::getInvRate(db::connection(), choice.code, choice.centre);
    };
}

void CentreRatesPricing::consultants(kit::LineFamily &) const {}

core::Money CentreRatesPricing::consultantFee(const QSqlDatabase &db,
                                              const kit::DoctorFees &doctor,
                                              const QString &code,
                                              const QTime &time,
                                              const QDate &date,
                                              const VisitFees &fees) const
{
    // The way of counting decides what frees the visit: where every visit is charged this is
    // empty, so no earlier consultation reaches the fee.
    const auto last = fees.freeingConsultation(db, consultantLineKind, code);
    return core::consultationFee(doctor.day,
                                 doctor.night,
                                 m_hours,
                                 time,
                                 date,
                                 last,
                                 core::registrationFeesFromGlobals().validDays);
}

std::unique_ptr<LinePricing> centreRatesPricing(const core::ConsultationHours &hours)
{
    return std::make_unique<CentreRatesPricing>(hours);
}

} // namespace outdoor
