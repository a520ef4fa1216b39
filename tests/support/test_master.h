#pragma once

#include <platform/db/query.h>
#include <platform/db/schema.h>

#include <QSqlDatabase>
#include <QStringList>

// A small master table of the common design for the shared-library tests.
namespace testmaster {

inline void declare()
{
    using namespace platform::db;
    using namespace Qt::StringLiterals;
    platform::db::declare({{u"TestMaster"_s,
                            {text(u"Code"_s, 10),
                             text(u"Name"_s, 50),
                             yesNo(u"Tag"_s),
                             number(u"Rate"_s),
                             text(u"UserCode"_s, 10),
                             text(u"UserName"_s, 50)},
                            {},
                            {{u"Code"_s, {u"Code"_s}, true}}}});
}

// Adds rows named in order with the codes 1, 2, 3...
inline void addRows(const QSqlDatabase &db, const QStringList &names, int firstCode = 1)
{
    using namespace Qt::StringLiterals;
    int code = firstCode;
    for (const auto &name : names) {
        platform::db::run(db,
                          u"INSERT INTO TestMaster (Code, Name) VALUES (?, ?)"_s,
                          {QString::number(code++), name});
    }
}

} // namespace testmaster
