#pragma once

#include "visit_fees.h"

#include <outdoor/charge_store.h>

namespace outdoor {

// The general desk's way (core::FeeCounting::EarlierSerial): the old serial typed with its year
// names the patient's first visit, and the earlier visits are the patient's bills that carry it,
// in every financial year; a line of its kind and item within the validity days of the newest of
// them is free, and the registration fee follows the edition's rule. The other ways change the
// steps they need.
class EarlierSerialFees : public VisitFees
{
public:
    explicit EarlierSerialFees(const DeskHost &desk);

    std::optional<QDate>
    lastVisitWith(const QSqlDatabase &db, int kind, const QString &code) const override;
    std::optional<QDate>
    freeingConsultation(const QSqlDatabase &db, int kind, const QString &code) const override;
    core::Money registrationFee(const QSqlDatabase &db,
                                int kind,
                                const QString &code,
                                const QTime &time,
                                const QDate &date) const override;

protected:
    // The earlier visit of a returning patient; nothing for a first visit.
    virtual std::optional<EarlierSerial> earlierVisit() const;
    // The last visit that paid a registration fee and had the doctor, for the fee's validity.
    virtual std::optional<QDate>
    lastRegistration(const QSqlDatabase &db, int kind, const QString &code) const;

    const DeskHost &m_desk;
};

} // namespace outdoor
