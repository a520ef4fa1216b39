#pragma once

#include <QSqlDatabase>

namespace reports {

class PageWriter;
struct ReportDefinition;
struct ReportRequest;

// Plays a definition over the rows of its feeder, streamed one by one. When the feeder has a
// row the run is marked printed and the company block and page header come first; group lines
// print as their keys change, the closing lines after the last row. An empty value reads as an
// empty text or 0. Failures throw (the database's, the output's) and end the run.
void play(const ReportDefinition &definition,
          const ReportRequest &request,
          PageWriter &writer,
          const QSqlDatabase &db);

} // namespace reports
