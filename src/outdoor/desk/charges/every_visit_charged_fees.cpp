// The desks numbered over every year (core::FeeCounting::EveryVisitCharged, and ConsultationBands
// for the desk on which the registration number is typed): a consultation costs the fee of the
// hour every time; the serial a new patient's visit expects names no earlier visit of the patient
// (another workstation may have saved a visit under it meanwhile). At the desk with the typed
// number the registration fee is worked out as at the consultation desk: by the edition's
// consultation time bands, neither the company's switch nor the file charge.
#include "earlier_serial_fees.h"

#include <core/calc/outdoor_fees.h>
#include <core/registry/editions.h>
#include <outdoor/desk/desk_host.h>

namespace outdoor {

namespace {

class EveryVisitChargedFees final : public EarlierSerialFees
{
public:
    EveryVisitChargedFees(const DeskHost &desk, bool consultationBands)
        : EarlierSerialFees(desk)
        , m_consultationBands(consultationBands)
    {}

    std::optional<QDate>
    freeingConsultation(const QSqlDatabase &, int, const QString &) const override
    {
        return std::nullopt;
    }

    core::Money registrationFee(const QSqlDatabase &db,
                                int kind,
                                const QString &code,
                                const QTime &time,
                                const QDate &date) const override
    {
        if (!m_consultationBands)
            return EarlierSerialFees::registrationFee(db, kind, code, time, date);
        return core::consultationRegistrationFeeDue(
            core::currentEdition().consultation.registrationFee,
            core::registrationFeesFromGlobals(),
            time,
            date,
            lastRegistration(db, kind, code));
    }

protected:
    std::optional<EarlierSerial> earlierVisit() const override
    {
        if (!m_desk.found() && !m_desk.loadedVisit())
            return std::nullopt;
        return EarlierSerialFees::earlierVisit();
    }

private:
    const bool m_consultationBands;
};

} // namespace

std::unique_ptr<VisitFees> everyVisitChargedFees(const DeskHost &desk)
{
    return std::make_unique<EveryVisitChargedFees>(desk, false);
}

std::unique_ptr<VisitFees> consultationBandFees(const DeskHost &desk)
{
    return std::make_unique<EveryVisitChargedFees>(desk, true);
}

} // namespace outdoor
