#pragma once

#include <QSqlDatabase>

#include <functional>

namespace reports {

class PageWriter;
struct ReportDefinition;
struct ReportRequest;

// Plays a definition over the rows of its feeder, streamed one by one, or over the rows its
// maker makes (the maker hears the progress of its own reads). When the feeder has a
// row the run is marked printed and the company block and page header come first; group lines
// print as their keys change, the closing lines after the last row. An empty value reads as an
// empty text or 0. Failures throw (the database's, the output's) and end the run.
// `progress`, when given, hears the number of rows read every few hundred rows, so a long run
// can show how far it is and let the window repaint.
using Progress = std::function<void(qint64 rowsRead)>;
void play(const ReportDefinition &definition,
          const ReportRequest &request,
          PageWriter &writer,
          const QSqlDatabase &db,
          const Progress &progress = {});

// How many rows a run reads between two reports of its progress.
constexpr qint64 progressStep = 500;

} // namespace reports
