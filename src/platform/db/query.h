#pragma once

#include "error.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <initializer_list>
#include <optional>

namespace platform::db {

// Prepares a statement; identifiers come from code only, every value is bound with '?'.
QSqlQuery prepare(const QSqlDatabase &db, const QString &sql);
void exec(QSqlQuery &query);
// Prepares, binds the values in order and executes.
QSqlQuery run(const QSqlDatabase &db, const QString &sql, const QVariantList &values = {});

// A yes/no value as stored: 0 or 1.
inline int yn(bool value) { return value ? 1 : 0; }

// Typed reads that make Null explicit.
QString text(const QSqlQuery &query, int column);            // Null -> ""
QString text(const QSqlQuery &query, const QString &column); // Null -> ""
double number(const QSqlQuery &query, int column);           // Null -> 0
double number(const QSqlQuery &query, const QString &column);
qint64 integer(const QSqlQuery &query, int column);          // Null -> 0
bool yesNo(const QSqlQuery &query, int column);              // Null -> false
bool yesNo(const QSqlQuery &query, const QString &column);
std::optional<QString> optionalText(const QSqlQuery &query, int column);

// First column of the first row, or nothing when no row.
std::optional<QVariant> scalar(const QSqlDatabase &db,
                               const QString &sql,
                               const QVariantList &values = {});

bool isPostgres(const QSqlDatabase &db);

} // namespace platform::db
