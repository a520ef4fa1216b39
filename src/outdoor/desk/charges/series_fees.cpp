// The doctor's consultation desk (core::FeeCounting::Series): the patient's series of visits (by
// its first visit's code) keeps a paid registration fee valid, and the fee is worked out by the
// edition's consultation time bands.
#include "earlier_serial_fees.h"

#include <core/calc/outdoor_fees.h>
#include <core/registry/editions.h>
#include <outdoor/desk/desk_host.h>

#include <QLineEdit>

namespace outdoor {

namespace {

class SeriesFees final : public EarlierSerialFees
{
public:
    explicit SeriesFees(const DeskHost &desk)
        : EarlierSerialFees(desk)
    {}

    core::Money registrationFee(const QSqlDatabase &db,
                                int,
                                const QString &code,
                                const QTime &time,
                                const QDate &date) const override
    {
        const auto loaded = m_desk.loadedVisit();
        const VisitSeries series{m_desk.controls().txtOldPatientCode->text(),
                                 loaded ? loaded->patientCode : QString()};
        return core::consultationRegistrationFeeDue(
            core::currentEdition().consultation.registrationFee,
            core::registrationFeesFromGlobals(),
            time,
            date,
            findAllSno(db, m_desk.tables(), series, code));
    }
};

} // namespace

std::unique_ptr<VisitFees> seriesFees(const DeskHost &desk)
{
    return std::make_unique<SeriesFees>(desk);
}

} // namespace outdoor
