/*
 * Statements and queries run on whatever platform::db::connection() gives at the call, so a test's
 * database has to be open first.
 */
#include "older_rows.h"

#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <support/widgets.h>

#include <QLineEdit>
#include <QSqlRecord>
#include <QStringList>
#include <QTest>

namespace older {

void run(const QString &sql, const QVariantList &values)
{
    platform::db::run(platform::db::connection(), sql, values);
}

QString rows(const QString &sql, const QVariantList &values)
{
    auto query = platform::db::run(platform::db::connection(), sql, values);
    QStringList found;
    // Two rows 1,A and 2,B give "1|A", a line break and "2|B"; no rows give an empty string.
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << query.value(i).toString();
        found << columns.join(u'|');
    }
    return found.join(u'\n');
}

QLineEdit *box(QWidget &form, const QString &name)
{
    return support::child<QLineEdit>(form, name);
}

void showActive(QWidget &form)
{
    form.show();
    form.activateWindow();
    // A failed QVERIFY leaves this helper alone; the calling test runs on.
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace older
