/*
 * Supplies SQL text and bound values for the collection statements. DateColumns joins a row's date
 * parts into a key and dayValue writes a date in the same form, so the two compare as text. Table
 * and column names go into the text itself, while dates and codes travel as bound values.
 */
#include "collection_store.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace reports::collections {

QString dayValue(const QDate &date)
{
    // Fixed width with the year first makes text order equal date order: 5 April 2024 gives
    // 20240405.
    return date.toString(u"yyyyMMdd"_s);
}

QVariantList periodValues(const CollectionPeriod &period)
{
    return {dayValue(period.from), dayValue(period.to)};
}

QVariantList codeValues(const QStringList &codes)
{
    QVariantList values;
    values.reserve(codes.size());
    for (const QString &code : codes)
        values << code;
    return values;
}

QString DateColumns::key(const QString &alias) const
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    // If one part is NULL the whole key is NULL, and the row then meets no BETWEEN.
    return prefix + year + u"||"_s + prefix + month + u"||"_s + prefix + day;
}

QString DateColumns::text(const QString &alias) const
{
    const QString prefix = alias.isEmpty() ? QString() : alias + u'.';
    return prefix + day + u"||'/'||"_s + prefix + month + u"||'/'||"_s + prefix + year;
}

QString patientText(const QString &alias)
{
    return u"COALESCE(%1.Salutation, '')||' '||COALESCE(%1.Name, '')"_s.arg(alias);
}

QString pairedVisitCode(const QString &alias,
                        const QString &serial,
                        const DateColumns &date,
                        const QString &visits)
{
    const QString row = alias + u'.';
    // COALESCE takes the first step that yields a code. An empty FYear becomes NULL and matches no
    // visit, which leaves the choice to the last step. For a row of 20240405 whose serial has
    // visits on 20230410, 20240401 and 20240501, that step takes 20240401.
    return u"COALESCE(NULLIF(%1PatientCode, ''),"
           " (SELECT o.PatientCode FROM %4 o WHERE VAL(o.SnoYear) = VAL(%1%2)"
           " AND o.FYear = NULLIF(%1FYear, '')),"
           " (SELECT o.PatientCode FROM %4 o WHERE o.SnoYear = %1%2"
           " AND o.Year||o.Month||o.Day <= %3"
           " ORDER BY o.Year||o.Month||o.Day DESC LIMIT 1))"_s.arg(
               row, serial, date.key(alias), visits);
}

QString voucherTable(VoucherBook book)
{
    return book == VoucherBook::Income ? u"Income"_s : u"Expense"_s;
}

} // namespace reports::collections
