/*
 * Builds the pieces of a report definition: columns, lines and feeder queries. The column
 * functions go through make and then set the odd member with copyWith, so each result is a new
 * value and the chained calls never alter their original.
 */
#include "definition.h"

#include "copy_with.h"

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// Members not set here keep their defaults: a bar after the column, level -1 and no blanking.
Column make(Column::Source source, const QString &name, int width, Form form)
{
    Column column;
    column.source = source;
    column.name = name;
    column.width = width;
    column.form = form;
    return column;
}

} // namespace

Column Column::noBar() const
{
    return copyWith(*this, &Column::bar, false);
}

Column Column::blankIfZero() const
{
    return copyWith(*this, &Column::blankWhenZero, true);
}

Column Column::blankIfNull() const
{
    return copyWith(*this, &Column::blankWhenNull, true);
}

Column Column::lower() const
{
    return copyWith(*this, &Column::lowerCase, true);
}

Column field(const QString &name, int width, Form form)
{
    return make(Column::Source::Field, name, width, form);
}

Column serial(int width, Form form)
{
    return make(Column::Source::Serial, {}, width, form);
}

Column literal(const QString &text, int width, Form form)
{
    // The text travels in the name member, which for a literal is what gets printed.
    return make(Column::Source::Literal, text, width, form);
}

Column blank(int width)
{
    return literal(QString(), width);
}

Column sum(const QString &field, int width, int level)
{
    return copyWith(make(Column::Source::Sum, field, width, Form::Amount), &Column::level, level);
}

Column groups(int level, int width)
{
    return copyWith(make(Column::Source::Groups, {}, width, Form::Whole), &Column::level, level);
}

Column groupsWithin(int level, int width)
{
    return copyWith(
        make(Column::Source::GroupsWithin, {}, width, Form::Whole), &Column::level, level);
}

Column computed(const std::function<QVariant(const RunView &)> &value, int width, Form form)
{
    // copyWith deduces one type from both the member and the value, so the parameter must be
    // exactly the std::function type of compute.
    return copyWith(make(Column::Source::Computed, {}, width, form), &Column::compute, value);
}

Line Line::onlyWhen(const std::function<bool(const RunView &)> &condition) const
{
    // A second call replaces the earlier condition; the two are not combined.
    return copyWith(*this, &Line::when, condition);
}

Line line(const QList<Column> &columns)
{
    return {Line::Kind::Columns, columns, {}};
}

Line ruleLine()
{
    return {Line::Kind::Rule, {}, {}};
}

Line blankLine()
{
    return {Line::Kind::Blank, {}, {}};
}

QString inList(qsizetype count)
{
    if (count == 0)
        return u"(NULL)"_s;
    // A count of 3 gives "(?, ?, ?)", so the query must bind exactly that many values. The count
    // must not be negative.
    QStringList marks(count, u"?"_s);
    return u'(' + marks.join(u", "_s) + u')';
}

Feeder fixedQuery(const QString &sql)
{
    // The text is captured by value, so the feeder stays usable after the caller's string is gone.
    // The request is ignored.
    return [sql](const ReportRequest &) { return FeederQuery{sql, {}}; };
}

Feeder fixedQuery(const FeederQuery &query)
{
    return [query](const ReportRequest &) { return query; };
}

} // namespace reports
