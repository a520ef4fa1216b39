/*
 * Reads the category names sorted by the numeric value of their codes, so 9 comes before 10, with
 * the code's text deciding ties.
 */
#include "address_book_store.h"

#include <platform/db/query.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

QStringList categoryNames(const QSqlDatabase &db)
{
    auto query = db::run(db, u"SELECT Name FROM Category ORDER BY VAL(Code), Code"_s);
    QStringList names;
    while (query.next())
        names << db::text(query, 0);
    return names;
}

} // namespace masters
