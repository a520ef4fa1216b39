#pragma once

#include <QMetaType>
#include <QVariant>
#include <QVariantList>

#include <libpq-fe.h>
#include <postgres_ext.h>

// The values of a result's columns, read from the text the server sends.
namespace platform::db::postgres {

// The type a column of the server's type reads as.
QMetaType columnType(Oid type);

// The value of a column of the server's type from the server's text of it.
QVariant columnValue(const char *text, Oid type);

// The values of a result's first row; none when it has no row.
QVariantList firstRowOf(const PGresult *result);

} // namespace platform::db::postgres
