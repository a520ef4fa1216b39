// The desk whose patients are numbered by year (core::FeeCounting::YearlyPatient): a line is free
// after the visits of the year under the patient's number, and the registration fee follows the
// same visits; a patient typed without a number is counted by the earlier serial.
#include "earlier_serial_fees.h"

#include <core/session/globals.h>
#include <outdoor/desk/desk_host.h>

#include <QLineEdit>

namespace outdoor {

namespace {

class YearlyPatientFees final : public EarlierSerialFees
{
public:
    explicit YearlyPatientFees(const DeskHost &desk)
        : EarlierSerialFees(desk)
    {}

    std::optional<QDate>
    lastVisitWith(const QSqlDatabase &db, int kind, const QString &code) const override
    {
        const QString regNo = m_desk.controls().txtRegNo->text();
        if (regNo.trimmed().isEmpty())
            return EarlierSerialFees::lastVisitWith(db, kind, code);
        const auto loaded = m_desk.loadedVisit();
        const YearlyPatient patient{
            regNo, core::globals().gstrCurrentYear, loaded ? loaded->patientCode : QString()};
        return findAllSnoDoctor(db, m_desk.tables(), patient, kind, code);
    }

protected:
    std::optional<QDate>
    lastRegistration(const QSqlDatabase &db, int kind, const QString &code) const override
    {
        return lastVisitWith(db, kind, code);
    }
};

} // namespace

std::unique_ptr<VisitFees> yearlyPatientFees(const DeskHost &desk)
{
    return std::make_unique<YearlyPatientFees>(desk);
}

} // namespace outdoor
