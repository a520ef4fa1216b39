#pragma once

#include "line_pricing.h"

namespace outdoor {

// The general desk's way (core::ChargePricing::CentreRates): only a procedure typed by name whose
// fee is not fixed may have its fee typed over; an investigation costs its centre's rate, read
// again for a line still chosen; a consultant costs the day or night fee by the edition's hours,
// nothing within the validity of an earlier consultation with the doctor (as the desk's fees
// count the earlier visits). The other ways change the steps they need.
class CentreRatesPricing : public LinePricing
{
public:
    explicit CentreRatesPricing(const core::ConsultationHours &hours);

    void entryColumns(kit::EntryColumn &procedure,
                      kit::EntryColumn &amount,
                      const kit::ChargeGrid *grid) const override;
    bool backsUpItems() const override { return false; }
    void cleared(kit::EntryGrid *entry, const kit::ChargeGrid *grid) const override;
    void investigations(kit::LineFamily &family) const override;
    void consultants(kit::LineFamily &family) const override;
    core::Money consultantFee(const QSqlDatabase &db,
                              const kit::DoctorFees &doctor,
                              const QString &code,
                              const QTime &time,
                              const QDate &date,
                              const VisitFees &fees) const override;

protected:
    const core::ConsultationHours m_hours;
};

} // namespace outdoor
