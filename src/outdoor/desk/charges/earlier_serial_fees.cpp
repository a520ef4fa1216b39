/*
 * Finds the patient's earlier visits through the old serial typed at the desk and derives free
 * lines and the registration fee from them. Both lookups start from earlierVisit(), and
 * registrationFee() takes its date from lastRegistration(). These steps are virtual, so a subclass
 * replaces one and keeps the rest. The desk is held by reference and read at each call.
 */
#include "earlier_serial_fees.h"

#include <core/calc/outdoor_fees.h>
#include <outdoor/desk/desk_host.h>

#include <QLineEdit>

namespace outdoor {

EarlierSerialFees::EarlierSerialFees(const DeskHost &desk)
    : m_desk(desk)
{}

std::optional<EarlierSerial> EarlierSerialFees::earlierVisit() const
{
    const QString serial = m_desk.controls().txtYear->text();
    // Spaces alone count as no serial, which makes it a first visit; otherwise the text goes on as
    // typed, untrimmed.
    if (serial.trimmed().isEmpty())
        return std::nullopt;
    return EarlierSerial{serial, m_desk.lookupYear()};
}

std::optional<QDate>
EarlierSerialFees::lastVisitWith(const QSqlDatabase &db, int kind, const QString &code) const
{
    const auto earlier = earlierVisit();
    return earlier ? findAllSnoDoctor(db, m_desk.tables(), *earlier, kind, code) : std::nullopt;
}

std::optional<QDate>
EarlierSerialFees::freeingConsultation(const QSqlDatabase &db, int kind, const QString &code) const
{
    return lastVisitWith(db, kind, code);
}

std::optional<QDate>
EarlierSerialFees::lastRegistration(const QSqlDatabase &db, int, const QString &code) const
{
    // The kind is ignored here: the search goes by code alone, unlike lastVisitWith().
    const auto earlier = earlierVisit();
    return earlier ? findAllSno(db, m_desk.tables(), *earlier, code) : std::nullopt;
}

core::Money EarlierSerialFees::registrationFee(const QSqlDatabase &db,
                                               int kind,
                                               const QString &code,
                                               const QTime &time,
                                               const QDate &date) const
{
    return core::registrationFeeDue(m_desk.rules().registrationFee,
                                    core::registrationFeesFromGlobals(),
                                    time,
                                    date,
                                    lastRegistration(db, kind, code));
}

std::unique_ptr<VisitFees> earlierSerialFees(const DeskHost &desk)
{
    return std::make_unique<EarlierSerialFees>(desk);
}

} // namespace outdoor
