#include "investigation_charges_source.h"

#include "investigation_charges_store.h"

#include <core/data/master_store.h>
#include <core/text/money_sql.h>
#include <platform/db/connection.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

const QString ratesTable = u"InvestigationCharges"_s;

qsizetype columnAt(const core::MasterRowChange &change, const QString &name)
{
    for (qsizetype i = 0; i < change.columns.size(); ++i) {
        if (change.columns.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant column(const core::MasterRowChange &change, const QString &name)
{
    const qsizetype at = columnAt(change, name);
    return at < 0 ? QVariant() : change.values.at(at);
}

InvestigationRate addedRate(const core::MasterRowChange &change)
{
    return {column(change, u"DiagCode"_s).toString(),
            column(change, u"InvCode"_s).toString(),
            core::storedAmount(column(change, u"Amount"_s)),
            column(change, u"UserCode"_s).toString(),
            column(change, u"UserName"_s).toString()};
}

} // namespace

clsInvestigationChargesMsg::clsInvestigationChargesMsg(QObject *parent)
    : MasterSource(parent)
{
    m_reportNotFound = true;
    const db::Statement list = investigationListStatement();
    open(db::connection(), u"Investigation"_s, list.sql, list.values);
}

clsInvestigationCharges::clsInvestigationCharges(QObject *parent)
    : MasterSource(parent)
{
    m_moveToLastAfterAdd = true;
    const db::Statement rates = ratesStatement();
    open(db::connection(), ratesTable, rates.sql, rates.values);
}

bool clsInvestigationCharges::FindFees(const QString &strDiagCode, const QString &strInvCode)
{
    if (strDiagCode.trimmed().isEmpty() || strInvCode.trimmed().isEmpty())
        return false;
    // The new pair replaces the previous one; its row is read afresh, so that a rate another
    // workstation stored meanwhile shows.
    const db::Statement rate = rateOfPairStatement(strDiagCode, strInvCode);
    reopen(rate.sql, rate.values);
    return !isEOF();
}

QStringList clsInvestigationCharges::write(const QList<core::MasterRowChange> &changes)
{
    db::Transaction transaction(database());
    for (const auto &change : changes) {
        if (change.added) {
            addInvestigationRate(database(), addedRate(change));
            continue;
        }
        const qsizetype amount = columnAt(change, u"Amount"_s);
        if (amount < 0)
            continue; // the codes and the creator of a stored rate stay as they are
        changeInvestigationRate(database(),
                                change.asRead.value(u"DiagCode"_s).toString(),
                                change.asRead.value(u"InvCode"_s).toString(),
                                core::storedAmount(change.originals.at(amount)),
                                core::storedAmount(change.values.at(amount)));
    }
    transaction.commit();
    return {};
}

void clsInvestigationCharges::erase(const QVariantMap &asRead)
{
    deleteInvestigationRate(
        database(), asRead.value(u"DiagCode"_s).toString(), asRead.value(u"InvCode"_s).toString());
}

} // namespace masters
