/*
 * Opens two sources over the Category table on the shared connection. One runs the master
 * statement and is set to move to the last row after an addition and to requery when a row is not
 * found; the other runs the list statement and is set to report that case.
 */
#include "category_source.h"

#include <core/data/master_store.h>
#include <platform/db/connection.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace masters {

namespace {

const QString categoryTable = u"Category"_s;

} // namespace

clsCategory::clsCategory(QObject *parent)
    : MasterSource(parent)
{
    m_moveToLastAfterAdd = true;
    m_requeryWhenNotFound = true;
    open(db::connection(), categoryTable, core::masterStatement(categoryTable, false, {}, {}), {});
}

void clsCategory::initObj(const QString &tableName, const QSqlDatabase &cn)
{
    // Opens the same kind of statement for the given table and connection; the flags set by the
    // constructor are left as they are.
    open(cn, tableName, core::masterStatement(tableName, false, {}, {}), {});
}

clsCategoryMsg::clsCategoryMsg(QObject *parent)
    : MasterSource(parent)
{
    m_reportNotFound = true;
    open(db::connection(),
         categoryTable,
         core::masterListStatement(categoryTable, false, {}, {}),
         {});
}

} // namespace masters
