#pragma once

#include <QDate>
#include <QString>

// The names printed documents go by (the title of a PDF, the file name Export proposes, a print
// job's name): what the document is, then its number and date or its period, dates written
// yyyy-MM-dd so that the files sort by them.
namespace reports {

// "Indoor Bill 123 2026-12-19"; what is missing is left out.
QString documentName(const QString &what, const QString &number, const QDate &date);
// The same from a date as the windows show it, "dd/MM/yyyy", kept as written when it is not one.
QString documentName(const QString &what, const QString &number, const QString &shownDate);
// "Outdoor Register 2026-12-01 to 2026-12-31"; a single day once.
QString periodName(const QString &what, const QDate &from, const QDate &to);

} // namespace reports
