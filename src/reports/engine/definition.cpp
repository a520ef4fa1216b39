#include "definition.h"

namespace reports {

Column Column::noBar() const
{
    Column copy = *this;
    copy.bar = false;
    return copy;
}

Column Column::blankIfZero() const
{
    Column copy = *this;
    copy.blankWhenZero = true;
    return copy;
}

Column Column::blankIfNull() const
{
    Column copy = *this;
    copy.blankWhenNull = true;
    return copy;
}

Column Column::lower() const
{
    Column copy = *this;
    copy.lowerCase = true;
    return copy;
}

Column field(const QString &name, int width, Form form)
{
    Column column;
    column.name = name;
    column.width = width;
    column.form = form;
    return column;
}

Column serial(int width, Form form)
{
    Column column;
    column.source = Column::Source::Serial;
    column.width = width;
    column.form = form;
    return column;
}

Column literal(const QString &text, int width, Form form)
{
    Column column;
    column.source = Column::Source::Literal;
    column.name = text;
    column.width = width;
    column.form = form;
    return column;
}

Column blank(int width)
{
    return literal(QString(), width);
}

Column sum(const QString &field, int width, int level)
{
    Column column;
    column.source = Column::Source::Sum;
    column.name = field;
    column.level = level;
    column.width = width;
    column.form = Form::Amount;
    return column;
}

Column groups(int level, int width)
{
    Column column;
    column.source = Column::Source::Groups;
    column.level = level;
    column.width = width;
    column.form = Form::Whole;
    return column;
}

Column computed(const std::function<QVariant(const RunView &)> &value, int width, Form form)
{
    Column column;
    column.source = Column::Source::Computed;
    column.compute = value;
    column.width = width;
    column.form = form;
    return column;
}

Line Line::onlyWhen(const std::function<bool(const RunView &)> &condition) const
{
    Line copy = *this;
    copy.when = condition;
    return copy;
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

Feeder fixedQuery(const QString &sql)
{
    return [sql](const ReportRequest &) { return FeederQuery{sql, {}}; };
}

} // namespace reports
