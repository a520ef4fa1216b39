#pragma once

#include "request.h"

#include <core/text/money.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlDatabase;

// A text report as data: a feeder query, the columns of its lines, its group levels and totals.
// One runner plays every definition through the page writer.
namespace reports {

class PageWriter;
class RunView;

// How a value fills its column. Only texts are cut; numbers widen the line rather than lose a
// digit.
enum class Form {
    Text,   // left-aligned, padded, cut to the width
    Left,   // left-aligned, padded, never cut
    Right,  // right-aligned as it stands, never cut
    Whole,  // the value as a whole number (halves away from zero), right-aligned
    Amount, // the value with two decimals, right-aligned
};

struct Column
{
    enum class Source { Field, Serial, Literal, Sum, Groups, GroupsWithin, Computed };
    Source source = Source::Field;
    QString name;   // the field; the literal text; the summed field
    int level = -1; // Sum and Groups: the group level, -1 for the whole report
    std::function<QVariant(const RunView &)> compute;
    int width = 0;
    Form form = Form::Text;
    bool bar = true;            // a "|" after the column
    bool blankWhenZero = false; // numbers: blanks for 0 and for an empty value
    bool blankWhenNull = false; // blanks for an empty value
    bool lowerCase = false;

    Column noBar() const;
    Column blankIfZero() const;
    Column blankIfNull() const;
    Column lower() const;
};

// A field of the feeder's row; an empty (Null) value reads as an empty text or 0.
Column field(const QString &name, int width, Form form = Form::Text);
// The number of the row: rows kept so far, from 1 (restarted by a group that says so).
Column serial(int width, Form form = Form::Whole);
Column literal(const QString &text, int width, Form form = Form::Text);
Column blank(int width);
// The fixed-point sum of a field over the group of a level, or over the report (-1).
Column sum(const QString &field, int width, int level = -1);
// The groups of a level begun so far, from 1, over the whole report.
Column groups(int level, int width);
// The groups of a level begun so far within the current group of the level above, from 1.
Column groupsWithin(int level, int width);
Column computed(const std::function<QVariant(const RunView &)> &value, int width, Form form);

struct Line
{
    enum class Kind { Columns, Rule, Blank };
    Kind kind = Kind::Columns;
    QList<Column> columns;
    std::function<bool(const RunView &)> when; // printed only when it holds; always when unset

    Line onlyWhen(const std::function<bool(const RunView &)> &condition) const;
};

Line line(const QList<Column> &columns);
Line ruleLine();
Line blankLine();

struct GroupLevel
{
    QStringList keys;    // a group runs while these fields keep their values
    QList<Line> opening; // before the first row of each group
    QList<Line> closing; // after the last row of each group, with its sums
    bool restartsSerial = false;
};

// One query with bound values; the SQL text comes from code only.
struct FeederQuery
{
    QString sql;
    QVariantList values;
    // Its rows come in print order through the indexes: the server is asked for the first soon.
    bool inIndexOrder = false;
};
using Feeder = std::function<FeederQuery(const ReportRequest &)>;
// The placeholders of an IN list of n values, "(?, ?)"; "(NULL)", which nothing equals, for none.
QString inList(qsizetype count);
Feeder fixedQuery(const QString &sql);
// The same statement for every run.
Feeder fixedQuery(const FeederQuery &query);

// Rows made in code, as a feeder's query would give them: the names of the fields (matched
// whatever their case) and each row's values in that order.
struct MadeRows
{
    QStringList fields;
    QList<QVariantList> rows;
};
// Makes the rows of a run from reads of its own; `progress`, when set, hears the number of rows
// read so far every few thousand rows, as the runner's does.
using RowMaker = std::function<MadeRows(const ReportRequest &,
                                        const QSqlDatabase &,
                                        const std::function<void(qint64 rowsRead)> &progress)>;

struct ReportDefinition
{
    Feeder feeder;
    // Set instead of `feeder`: the rows are made in code (sums the database need not sort first).
    RowMaker maker;
    // Rows that fail it print nothing and count nothing; they still make the report printed.
    std::function<bool(const RunView &)> keep;
    QList<GroupLevel> groups; // outermost first
    QList<Line> row;          // the lines of each kept row
    // An odd body instead of `row`: called once per kept row, writes its own lines.
    std::function<void(const RunView &)> body;
    QList<Line> closing; // after the last row
    QStringList sums;    // fields summed besides those the lines show
    // What comes before the first line: the company block and the page header, or the page
    // header alone.
    bool companyBlock = true;
    // The name the first company block shows; empty: the hospital's. Later pages show the
    // hospital's.
    QString firstCompanyName;
};

// What lines, conditions and bodies can read while the runner plays a definition.
class RunView
{
public:
    virtual ~RunView() = default;
    // A field of the current row; Null (an empty value) is an invalid or null QVariant.
    virtual QVariant value(const QString &field) const = 0;
    virtual core::Money sum(const QString &field, int level = -1) const = 0;
    virtual qint64 groups(int level) const = 0;
    virtual qint64 groupsWithin(int level) const = 0;
    virtual qint64 serial() const = 0;
    // True while the closing lines after the last row print.
    virtual bool atEnd() const = 0;
    virtual QString format(const QList<Column> &columns) const = 0;
    virtual PageWriter &writer() const = 0;
    virtual const ReportRequest &request() const = 0;
};

} // namespace reports
