#pragma once

#include <reports/engine/page_header.h>

#include <QList>
#include <QPair>

namespace reports {

// The page headers of the numbers whose records are not built yet: one table of the plain
// entries and the few entries built by hand. Each belongs to a pending catalogue row.
QList<QPair<int, HeaderEntry>> pageHeaderTable();

// The headers of the printed documents, whose opening lines follow the edition.
QList<QPair<int, HeaderEntry>> documentHeaders();

// Title centred, the period or its first date centred, rule, the heads, rule.
HeaderEntry periodHeading(
    int width, const QString &title, Period period, const QList<Piece> &heads, bool lastBar = true);

// Title, period, rule, the bill's heads, rule, the lines' heads, rule: the day-wise details
// whose rows print the bill and then its lines.
HeaderEntry billAndLinesHeader(const QString &title);
// The day-wise procedure list: the bill's heads over the procedure heads.
HeaderEntry procedureDetailHeader();
// The day-wise outdoor summary, or in the unit editions the columns of their categories.
HeaderEntry outdoorSummaryHeader();
// The unit editions' daily IPD report and unit-wise IPD report; other editions: no header.
HeaderEntry dailyIpdHeader();
HeaderEntry unitWiseIpdHeader();
// The indoor register, two lines a stay in the unit editions; the day-wise indoor bill detail.
HeaderEntry indoorRegisterHeader();
HeaderEntry indoorBillDetailHeader();

} // namespace reports
