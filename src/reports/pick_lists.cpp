#include "pick_lists.h"

#include "collections/analysis_reports.h"

#include <platform/db/query.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

namespace {

// Empties the list and writes a row per distinct value of the source column: the running number
// (as text where the list keeps text codes), the value, no tick and the list's blank spares.
void refillDistinct(const QSqlDatabase &db,
                    const QString &list,
                    const QString &source,
                    const QString &column,
                    bool textCodes,
                    int blankSpares)
{
    db::Transaction transaction(db);
    db::run(db, u"DELETE FROM "_s + list);
    auto read = db::run(db,
                        u"SELECT v FROM (SELECT DISTINCT %1 AS v FROM %2) d"
                        " ORDER BY CASE WHEN v IS NULL THEN 0 ELSE 1 END, v"_s.arg(column, source));
    QVariantList values;
    while (read.next())
        values << read.value(0);
    QString columns = u"Code, Name, Tag"_s;
    QString marks = u"?, ?, ?"_s;
    for (int spare = 1; spare <= blankSpares; ++spare) {
        columns += u", Spare"_s + QString::number(spare);
        marks += u", ?"_s;
    }
    auto insert = db::prepare(db, u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(list, columns, marks));
    int code = 0;
    for (const QVariant &value : std::as_const(values)) {
        ++code;
        insert.addBindValue(textCodes ? QVariant(QString::number(code)) : QVariant(code));
        insert.addBindValue(value);
        insert.addBindValue(db::yn(false));
        for (int spare = 1; spare <= blankSpares; ++spare)
            insert.addBindValue(u" "_s);
        db::exec(insert);
    }
    transaction.commit();
}

} // namespace

void FillAnalysisAddress(const QSqlDatabase &db)
{
    collections::FillAnalysisAddress(db, u"OutDoor"_s, u"DataForAnalysisAddress"_s);
}

QString addressListTable(AddressColumn column)
{
    switch (column) {
    case AddressColumn::Area:
        return u"MAddressBookArea"_s;
    case AddressColumn::City:
        return u"MAddressBookCity"_s;
    case AddressColumn::State:
        return u"MAddressBookState"_s;
    }
    return {};
}

void refillAddressList(const QSqlDatabase &db, AddressColumn column)
{
    static const QString columns[] = {u"Add3"_s, u"City"_s, u"State"_s};
    refillDistinct(db, addressListTable(column), u"Address"_s, columns[int(column)], false, 0);
}

} // namespace reports
