/*
 * Makes address lines that are hard to compare, stores them in a table, and gives the two ways of
 * looking them up again: listedLines asks the database for the distinct ones, and matchedLine
 * finds a typed text among them in memory.
 */
#include "address_lines.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace support {

QStringList addressLines(int more, int times)
{
    QStringList lines{u"MG ROAD"_s,
                      u"mg road"_s,
                      u"Mg Road"_s,
                      u"MG ROAD "_s,
                      u"MG ROAD  "_s,
                      u""_s,
                      u"ZÜRICH"_s,
                      u"zürich"_s,
                      u"ΟΔΟΣ"_s,
                      u"οδος"_s,
                      u"12, Park Street "_s,
                      u"straße"_s,
                      u"S"_s,
                      u"ſ"_s,
                      u"𐐀 LANE"_s,
                      u"𐐨 lane"_s,
                      QString(40, u'W')};
    for (int i = 1; i <= more; ++i)
        lines << u"LANE %1"_s.arg(i);
    QStringList rows;
    // The step of 7 reaches every line once in each copy as long as the number of lines, 17 +
    // `more`, is no multiple of 7. With 17 lines the first copy takes 0, 7, 14, 4 and so on, the
    // second 1, 8, 15, 5.
    for (int copy = 0; copy < times; ++copy) {
        // Each copy in another order, so that the rows of one line lie apart.
        for (qsizetype i = 0; i < lines.size(); ++i)
            rows << lines.at((i * 7 + copy) % lines.size());
    }
    return rows;
}

void addAddressRows(const QSqlDatabase &db, const QString &table, const QStringList &lines)
{
    // The two tables name their key columns differently, and a visit's patient code gets a "P"
    // before the number: "1001" and "P1001".
    const bool visits = table == u"OutDoor";
    const QStringList columns =
        visits ? QStringList{u"SnoYear"_s, u"PatientCode"_s, u"fYear"_s, u"Add1"_s}
               : QStringList{u"IPDNo"_s, u"Code"_s, u"Year"_s, u"Add1"_s};
    QList<QVariantList> rows;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString number = QString::number(i + 1001);
        rows.append({number, visits ? u"P"_s + number : number, u"2025"_s, lines.at(i)});
    }
    db::appendRows(db, table, columns, rows);
    // The planner's count of the rows, as the server's own cleaning keeps it.
    if (db::isPostgres(db))
        db::run(db, u"ANALYZE "_s + table);
}

QStringList listedLines(const QSqlDatabase &db, const QString &table, bool withEmpty)
{
    QStringList listed;
    auto rows =
        db::run(db,
                u"SELECT DISTINCT Add1 FROM "_s + table
                    + (withEmpty ? QString() : u" WHERE Add1 <> ''"_s) + u" ORDER BY Add1"_s);
    while (rows.next())
        listed << db::text(rows, 0);
    return listed;
}

QStringList typedLines()
{
    // "lane 7" has a listed counterpart only where the rows were made with `more` of at least 7.
    return {u"mg road"_s,
            u"mg road "_s,
            u"zürich"_s,
            u"οδος"_s,
            u"12, park street "_s,
            u"lane 7"_s,
            u"new lane"_s};
}

QString matchedLine(const QStringList &listed, const QString &text)
{
    // Only case is disregarded, not blanks: "mg road " finds "MG ROAD " and not "MG ROAD". Of
    // several case variants the one listed first wins, so the order of the list decides.
    for (const QString &line : listed) {
        if (line.compare(text, Qt::CaseInsensitive) == 0)
            return line;
    }
    return text;
}

} // namespace support
