#pragma once

#include <core/registry/outdoor_rules.h>
#include <core/text/money.h>

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

#include <memory>
#include <optional>

namespace outdoor {

class DeskHost;

// How the outdoor desk's fees follow the patient's earlier visits (the row's core::FeeCounting):
// which earlier visit frees a line of the same kind and item, and the registration fee due.
class VisitFees
{
public:
    virtual ~VisitFees() = default;

    // The patient's latest earlier visit that makes a line of the kind and code free; nothing
    // when none does.
    virtual std::optional<QDate>
    lastVisitWith(const QSqlDatabase &db, int kind, const QString &code) const = 0;
    // The same for a consultation; nothing where a repeated consultation is charged every time.
    virtual std::optional<QDate>
    freeingConsultation(const QSqlDatabase &db, int kind, const QString &code) const = 0;
    // The registration-fee line's amount, the newest line of the kind having the code.
    virtual core::Money registrationFee(const QSqlDatabase &db,
                                        int kind,
                                        const QString &code,
                                        const QTime &time,
                                        const QDate &date) const = 0;
};

// The fees of the desk; `desk` outlives them.
std::unique_ptr<VisitFees> makeVisitFees(core::FeeCounting fees, const DeskHost &desk);

// The implementations, one a way of counting the earlier visits.
std::unique_ptr<VisitFees> earlierSerialFees(const DeskHost &desk);
std::unique_ptr<VisitFees> everyVisitChargedFees(const DeskHost &desk);
std::unique_ptr<VisitFees> consultationBandFees(const DeskHost &desk);
std::unique_ptr<VisitFees> seriesFees(const DeskHost &desk);
std::unique_ptr<VisitFees> yearlyPatientFees(const DeskHost &desk);

} // namespace outdoor
