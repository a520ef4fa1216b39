/*
 * Runs the SQL for code lists and compositions over a given connection. readComposition() and
 * replaceComposition() are counterparts on MedicineCompound: what one writes under a medicine code
 * the other reads back in the order of SlNo. Their values are bound as parameters, while
 * readCodeNames() has to put its table and column names into the text, quoted, since names cannot
 * be bound.
 */
#include "medicine_store.h"

#include <platform/db/query.h>
#include <platform/db/schema.h>
#include <platform/db/transaction.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

QList<kit::CodeName>
readCodeNames(const QSqlDatabase &db, const QString &table, const QString &orderColumn)
{
    auto query = db::run(db,
                         u"SELECT Code, Name FROM "_s + db::quoted(table) + u" ORDER BY "_s
                             + db::quoted(orderColumn));
    QList<kit::CodeName> rows;
    while (query.next())
        rows.append({db::text(query, 0), db::text(query, 1)});
    return rows;
}

QList<CompositionLine> readComposition(const QSqlDatabase &db, const QString &medicineCode)
{
    auto query = db::run(db,
                         u"SELECT MCompoundCode, CQtyCode, Qty, Name, QtyMeasurement, SlNo"
                         u" FROM MedicineCompound WHERE MedicineCode = ? ORDER BY SlNo"_s,
                         {medicineCode});
    QList<CompositionLine> lines;
    // Read by position, so the indexes 0 to 5 must follow the order of the SELECT list.
    while (query.next())
        lines.append({db::text(query, 0),
                      db::text(query, 1),
                      db::number(query, 2),
                      db::text(query, 3),
                      db::text(query, 4),
                      int(db::integer(query, 5))});
    return lines;
}

void replaceComposition(const QSqlDatabase &db,
                        const QString &medicineCode,
                        const QList<CompositionLine> &lines)
{
    db::Transaction transaction(db);
    // Clearing first means that removed lines need no tracking, and an empty list leaves the
    // medicine without a composition.
    db::run(db, u"DELETE FROM MedicineCompound WHERE MedicineCode = ?"_s, {medicineCode});
    auto insert = db::prepare(db,
                              u"INSERT INTO MedicineCompound (MCompoundCode, MedicineCode,"
                              u" CQtyCode, Qty, Name, QtyMeasurement, SlNo)"
                              u" VALUES (?, ?, ?, ?, ?, ?, ?)"_s);
    for (const auto &line : lines) {
        // The seven values are bound by position, so their order must match the column list; a new
        // column needs a placeholder and a value here too.
        insert.addBindValue(line.compoundCode);
        insert.addBindValue(medicineCode);
        insert.addBindValue(line.measurementCode);
        insert.addBindValue(line.qty);
        insert.addBindValue(line.name);
        insert.addBindValue(line.measurement);
        insert.addBindValue(line.slNo);
        db::exec(insert);
    }
    transaction.commit();
}

} // namespace masters
