/*
 * Breaks a report into pages of placed objects. The Builder walks the detail rows in print order
 * and makes slices out of the sections; place() fits them on the current page, and finishPage()
 * adds the page header and footer and hands the page to the run's take(), which can end the run.
 * Subreports go through the same walk, but their slices are built into the parent's section.
 * Slices of the main report are stamped with the place and ordinal they were made at, and a run
 * can be started from such a stamp. Places, amounts and column lookups are shared through the
 * Builder's members, so one Builder serves one run.
 */
#include "layout.h"

#include "render.h"
#include "report.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

// A piece of a section as printed, which never breaks over two pages; objects stand relative
// to its top-left corner.
struct Slice
{
    int height = 0;
    QList<Placed> objects;
    int firstRow = -1; // the detail rows it prints (places in print order), if any
    int lastRow = -1;
    bool keepWithNext = false; // a group header: never the last thing on a page
    PageStart origin;          // main report: where it was made, for a page that starts with it
};

// The rows one report, or one subreport below one parent row, prints.
struct Frame
{
    // Borrowed, as detail is: the report and its rows must outlive the frame.
    const Report *report = nullptr;
    const Rows *detail = nullptr;
    // A place is a position in this list, not a row number: with rows 4, 0, 2 the place 1 is row
    // 0. Groups, page ranges and sums count in places.
    QList<int> rows;          // indices into detail, in print order
    // A level that the template does not have leaves its list empty, so the level must be known to
    // exist before a place is looked up.
    QList<int> groupStart[2]; // by place: the first place of its group, per level
    QList<int> groupEnd[2];   // by place: one past the last place of its group
};

// What a section is made for: the row its fields show, and the page's places from pageFirst up to
// but not including pageEnd. The page range is filled in for page headers and footers; elsewhere
// it is empty, and a page sum over detail rows gives 0.
struct Context
{
    const Frame *frame = nullptr;
    int place = -1; // the current row's place in frame->rows; -1: none
    int pageFirst = 0;
    int pageEnd = 0;
};

// Lines use placed.line and the other kinds placed.rect; moving both spares the callers from
// asking which kind it is.
void translate(Placed &placed, int dx, int dy)
{
    placed.rect.translate(dx, dy);
    placed.line.translate(dx, dy);
}

// Does not change the height of the slice added to, which the callers work out in their own ways.
// A slice without rows leaves the row range as it was.
void append(Slice &into, const Slice &slice, int dx, int dy)
{
    for (Placed placed : slice.objects) {
        translate(placed, dx, dy);
        into.objects << placed;
    }
    if (slice.firstRow >= 0) {
        into.firstRow =
            into.firstRow < 0 ? slice.firstRow : std::min(into.firstRow, slice.firstRow);
        into.lastRow = std::max(into.lastRow, slice.lastRow);
    }
}

// Slices stacked into one.
Slice merged(const QList<Slice> &slices)
{
    // Takes over objects, heights and the row range; keepWithNext and origin stay at their
    // defaults and have to be set by the caller where they matter.
    Slice result;
    for (const auto &slice : slices) {
        append(result, slice, 0, result.height);
        result.height += slice.height;
    }
    return result;
}

// A line of no length passes as well, which is why cut() also asks for bottom > top before it
// splits one.
bool isVerticalLine(const Placed &placed)
{
    return placed.source->kind == ObjectKind::Line && placed.line.x1() == placed.line.x2();
}

// A line may be drawn upwards, so its top is the smaller of its two ends.
int topOf(const Placed &placed)
{
    return placed.source->kind == ObjectKind::Line ? std::min(placed.line.y1(), placed.line.y2())
                                                   : placed.rect.top();
}

int bottomOf(const Placed &placed)
{
    // QRect::bottom() would be one less than top plus height and would let a cut pass through an
    // object's last twip.
    return placed.source->kind == ObjectKind::Line ? std::max(placed.line.y1(), placed.line.y2())
                                                   : placed.rect.top() + placed.rect.height();
}

// Cuts a section at the places where no object (but a vertical line) is cut through.
QList<Slice> cut(const Slice &whole, QList<int> candidates)
{
    std::sort(candidates.begin(), candidates.end());
    QList<int> bounds{0};
    for (const int y : std::as_const(candidates)) {
        // Drops repeated places and those on or outside the section's edges, so no slice comes out
        // empty between two bounds: a height of 900 with 300, 300 and 900 proposed gives slices of
        // 300 and 600. This relies on the sorting above.
        if (y <= bounds.last() || y >= whole.height)
            continue;
        const bool clear =
            std::none_of(whole.objects.cbegin(), whole.objects.cend(), [y](const Placed &placed) {
                // Both comparisons are strict: an object that ends or starts exactly at the place
                // is not cut through.
                return !isVerticalLine(placed) && topOf(placed) < y && y < bottomOf(placed);
            });
        if (clear)
            bounds << y;
    }
    bounds << whole.height;
    QList<Slice> slices;
    for (qsizetype k = 0; k + 1 < bounds.size(); ++k) {
        const int from = bounds.at(k);
        const int to = bounds.at(k + 1);
        const bool last = k + 2 == bounds.size();
        Slice slice;
        slice.height = to - from;
        for (Placed placed : whole.objects) {
            const int top = topOf(placed);
            const int bottom = bottomOf(placed);
            // A vertical line is clipped to each slice it crosses, so borders run on over a page
            // break. From 100 to 700 with a cut at 300 it becomes 100 to 300 in the first slice
            // and, after the shift, 0 to 400 in the second.
            if (isVerticalLine(placed) && bottom > top) {
                if (bottom <= from || top >= to)
                    continue;
                placed.line.setLine(
                    placed.line.x1(), std::max(top, from), placed.line.x2(), std::min(bottom, to));
            } else if (top < from || (top >= to && !last)) {
                // Other objects go whole to the slice their top lies in; the last slice also takes
                // those that start at or below the section's end, which would otherwise be lost.
                continue;
            }
            translate(placed, 0, -from);
            slice.objects << placed;
        }
        slices << slice;
    }
    if (!slices.isEmpty()) {
        // The row is counted where its first slice lands, so a row broken over two pages is not in
        // the page sums of both.
        slices.first().firstRow = whole.firstRow;
        slices.first().lastRow = whole.lastRow;
    }
    return slices;
}

// What one row adds to a summary: its amount, or one for a count of rows not blank.
qint64 summedUnits(const TemplateObject &object, const QVariant &value)
{
    // One row counts as one whole in fixed units, so counts and amounts share the same adding and
    // formatting.
    if (object.summary == SummaryKind::Count)
        return value.toString().trimmed().isEmpty() ? 0 : fixedScale;
    // A value that is no number adds nothing.
    return fixedUnits(value).value_or(0);
}

// A sum over a group of the main report's rows, gathered row by row as the run lays them out
// from the group's first place on.
struct RunningSum
{
    // Points into the template, and summary() finds the sum again by this address, so the template
    // must stay as it is during the run.
    const TemplateObject *object = nullptr;
    int level = 0;
    int column = -1;
    int from = -1; // the group's first place; -1: none begun in this run
    int next = -1; // the place after the last one gathered
    qint64 total = 0;
};

// Keeps references to the report, its template and the run, which must all outlive it. The page
// state is not reset at the end, so run() is for one call.
class Builder
{
public:
    Builder(const Report &report, const PageRun &run)
        : m_report(report)
        , m_template(report.definition())
        , m_run(run)
    {}

    std::optional<int> run();

private:
    using Emit = std::function<void(const Slice &)>;
    using PlaceMark = std::function<void(int)>;

    Frame frame(const Report &report, const Rows &detail, QList<int> rows) const;
    void generate(const Frame &frame, const Emit &out, int from = -1, const PlaceMark &mark = {});
    QList<Slice> section(const Section &section, const Context &context);
    QList<Slice> subreport(const TemplateObject &object, const Context &context);
    QString shownText(const TemplateObject &object, const Context &context);
    QVariant value(const Context &context, int table, const QString &column);
    qint64 summary(const TemplateObject &object, const Context &context);
    void startRunningSums();
    void gather(int place);
    int column(const Rows &rows, const QString &name);

    void startPage();
    void place(const Slice &slice);
    void put(const Slice &slice);
    void finishPage();
    Slice pageSections(SectionKind kind, const Context &context);

    const Report &m_report;
    const Template &m_template;
    const PageRun &m_run;
    // Keyed by the address of the rows, as is m_lookups: the tables must neither move nor change
    // while the run lasts.
    QHash<const Rows *, QHash<QString, int>> m_columns;
    QHash<const Rows *, QHash<QString, int>> m_lookups;
    QHash<const Report *, QHash<QString, QList<int>>> m_linked;
    QList<RunningSum> m_running;

    Frame m_main;
    int m_pageIndex = 0;
    bool m_stop = false;
    int m_origin = -1; // the place being generated, and the slices it made so far
    int m_ordinal = 0;
    int m_dropping = 0; // slices of the starting place that belong to earlier pages
    Page m_page;
    bool m_started = false;
    // Where the next slice goes, measured from the top of the paper. It equals m_contentTop while
    // nothing with a height stands on the page, and m_limit is both the lowest end for slices and
    // the top of the page footer.
    int m_y = 0;
    int m_contentTop = 0;
    int m_limit = 0;
    int m_pageFirst = -1;
    int m_pageLast = -1;
    QList<Slice> m_held; // group headers waiting for what follows them
};

// The answer for a column that is not there is kept too, and names that differ by case share one
// entry.
int Builder::column(const Rows &rows, const QString &name)
{
    auto &known = m_columns[&rows];
    const QString key = name.toLower();
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    const int index = rows.column(name);
    known.insert(key, index);
    return index;
}

Frame Builder::frame(const Report &report, const Rows &detail, QList<int> rows) const
{
    DetailOrder order = groupedRows(report, detail, std::move(rows));
    return Frame{&report,
                 &detail,
                 std::move(order.rows),
                 {std::move(order.groupStart[0]), std::move(order.groupStart[1])},
                 {std::move(order.groupEnd[0]), std::move(order.groupEnd[1])}};
}

// A detail column is read at the context's row, a lookup table at the row whose key matches that
// row, and another table at its first row whatever the place. Table numbers start at 1.
QVariant Builder::value(const Context &context, int table, const QString &name)
{
    const Frame &frame = *context.frame;
    const Template &definition = frame.report->definition();
    const int row = context.place >= 0 ? frame.rows.value(context.place, -1) : -1;
    if (table == definition.detailTable())
        return row < 0 ? QVariant() : frame.detail->value(row, column(*frame.detail, name));
    const Rows &rows = frame.report->rows(table);
    const Table &spec = definition.tables.at(table - 1);
    if (spec.role != TableRole::Lookup)
        return rows.value(0, column(rows, name));
    if (row < 0)
        return {};
    auto &index = m_lookups[&rows];
    if (index.isEmpty()) {
        const int key = column(rows, spec.key);
        // Runs backwards so that the first of several rows with the same key wins: for keys A, B,
        // A the entry for A is written as 2 and then overwritten with 0.
        for (qsizetype i = rows.size() - 1; i >= 0; --i)
            index.insert(rows.value(i, key).toString().trimmed(), int(i));
    }
    const QString wanted =
        frame.detail->value(row, column(*frame.detail, spec.match)).toString().trimmed();
    return rows.value(index.value(wanted, -1), column(rows, name));
}

// Settles which places are summed, from up to but not including to, and then where the total comes
// from. A table other than the detail table is summed whole, whatever the scope; a group sum with
// no current row covers nothing and gives 0.
qint64 Builder::summary(const TemplateObject &object, const Context &context)
{
    const Frame &frame = *context.frame;
    const Rows *rows = frame.detail;
    const QList<int> *places = &frame.rows;
    QList<int> order;
    int from = 0;
    int to = int(frame.rows.size());
    const bool detail = object.table == frame.report->definition().detailTable();
    const bool groupScope = object.scope == Scope::Group1 || object.scope == Scope::Group2;
    if (!detail) {
        rows = &frame.report->rows(object.table);
        order.resize(rows->size());
        std::iota(order.begin(), order.end(), 0);
        places = &order;
        to = int(order.size());
    } else if (object.scope == Scope::Page) {
        from = context.pageFirst;
        to = context.pageEnd;
    } else if (groupScope) {
        const int level = object.scope == Scope::Group1 ? 0 : 1;
        from = context.place < 0 ? 0 : frame.groupStart[level].at(context.place);
        to = context.place < 0 ? 0 : frame.groupEnd[level].at(context.place);
    }
    const int index = column(*rows, object.column);
    const auto sum = [&] {
        qint64 total = 0;
        for (int place = from; place < to; ++place)
            total += summedUnits(object, rows->value(places->at(place), index));
        return total;
    };
    // All the main report's rows, or all of another table, sum alike on every page; a group of
    // the main report's rows sums alike wherever its sum shows.
    if (!detail || (object.scope == Scope::Report && frame.report == &m_report))
        return m_report.wholeTotal(object, sum);
    if (groupScope && context.place >= 0 && frame.report == &m_report) {
        return m_report.groupTotal(object, from, [&] {
            // Gathered as this run laid the group's rows out: a long group's first rows are no
            // longer at hand by its end.
            for (const RunningSum &running : std::as_const(m_running)) {
                // The end must match too, so a sum is taken once the whole group is gathered. For
                // places 10 to 14 that is next = 15, as in the group footer; the group header
                // comes before its rows are gathered and goes on to sum().
                if (running.object == &object && running.from == from && running.next == to)
                    return running.total;
            }
            return sum();
        });
    }
    return sum();
}

// The group sums of the main report's rows that its sections show.
void Builder::startRunningSums()
{
    // Needs m_main filled in, as the column is looked up in its detail rows.
    const int levels = int(std::min<qsizetype>(m_template.groups.size(), 2));
    for (const auto &section : m_template.sections) {
        for (const auto &object : section.objects) {
            const int level = object.scope == Scope::Group1 ? 0 : 1;
            if (object.kind != ObjectKind::Summary || object.table != m_template.detailTable()
                || (object.scope != Scope::Group1 && object.scope != Scope::Group2)
                || level >= levels)
                continue;
            RunningSum running;
            running.object = &object;
            running.level = level;
            running.column = column(*m_main.detail, object.column);
            m_running << running;
        }
    }
}

// Adds the row at the place to the sums of its groups, where the run began with the group.
void Builder::gather(int place)
{
    for (RunningSum &running : m_running) {
        // A run that starts at place 12 of a group begun at 10 has not seen the group's first
        // rows. Its from is not 10, so nothing is gathered for that group, and summary() adds the
        // rows up itself.
        const int from = m_main.groupStart[running.level].at(place);
        if (from == place) {
            running.from = from;
            running.total = 0;
        } else if (running.from != from || running.next != place) {
            continue; // the run began within the group
        }
        running.total += summedUnits(*running.object,
                                     m_main.detail->value(m_main.rows.at(place), running.column));
        running.next = place + 1;
    }
}

QString Builder::shownText(const TemplateObject &object, const Context &context)
{
    switch (object.kind) {
    case ObjectKind::Text:
        return object.text;
    case ObjectKind::Field:
        if (object.special != Special::None)
            return {}; // filled in when the page is known
        return formatValue(value(context, object.table, object.column), object.format);
    case ObjectKind::Summary: {
        const qint64 units = summary(object, context);
        // Tests the sum before rounding: an amount that turns to zero only through the format's
        // decimals is still printed.
        if (object.format.blankWhenZero && units == 0)
            return {};
        return formatFixed(units, object.format.decimals);
    }
    default:
        return {};
    }
}

// Places the plain objects first, then the subreports, and stretches lines last, when the height
// is final. Comes back as one slice unless a subreport offers places to cut, so a section without
// subreports is not broken over pages, however tall it grows.
QList<Slice> Builder::section(const Section &section, const Context &context)
{
    Slice whole;
    whole.height = section.height;
    const int padding = section.height;
    QList<const TemplateObject *> subreports;
    for (const auto &object : section.objects) {
        if (object.suppress)
            continue;
        Placed placed;
        placed.source = &object;
        switch (object.kind) {
        case ObjectKind::Subreport:
            subreports << &object;
            continue;
        case ObjectKind::Line:
            placed.line = QLine(object.left, object.top, object.right, object.bottom);
            break;
        case ObjectKind::Picture:
            placed.rect = QRect(object.left, object.top, object.width, object.height);
            break;
        default: {
            placed.text = shownText(object, context);
            // Special fields are still empty at this point and must stay in the list, or
            // finishPage() would have nothing to fill in.
            if (placed.text.isEmpty() && object.special == Special::None)
                continue; // nothing to print
            int height = object.height;
            if (object.canGrow) {
                placed.wrap = true;
                height = std::max(height, wrappedHeight(object.font, object.width, placed.text));
            }
            placed.rect = QRect(object.left, object.top, object.width, height);
            // Keeps the space that the template leaves below the object. In a section 400 high, an
            // object at 100 with height 200 has 100 below it; grown to 500 it makes the section
            // 100 + 500 + 100 = 700 high.
            const int below = std::max(0, padding - object.top - object.height);
            whole.height = std::max(whole.height, object.top + height + below);
        }
        }
        whole.objects << placed;
    }

    QList<int> cuts;
    std::sort(subreports.begin(), subreports.end(), [](auto a, auto b) { return a->top < b->top; });
    for (const TemplateObject *object : std::as_const(subreports)) {
        // Starts at its top in the template: an object above it that has grown does not push it
        // down.
        int y = object->top;
        for (const Slice &slice : subreport(*object, context)) {
            // Offers a page break before each of the subreport's slices and, after the loop, below
            // the last one; cut() decides which of them can be used.
            cuts << y;
            append(whole, Slice{0, slice.objects, -1, -1, false, {}}, object->left, y);
            y += slice.height;
        }
        cuts << y;
        const int below = std::max(0, padding - object->top - object->height);
        whole.height = std::max(whole.height, y + below);
    }
    // Has to follow all growth and come before the cutting: the line must reach the final bottom,
    // and cut() must see its full length to split it. In a section grown from 400 to 700 the
    // line's end moves down by 300.
    for (auto &placed : whole.objects) {
        if (placed.source->kind == ObjectKind::Line && placed.source->extendToBottom)
            placed.line.setP2(placed.line.p2() + QPoint(0, whole.height - section.height));
    }
    // Group and report sections show a row's values too, but only detail sections count as
    // printing it; page sums and the page header's row rest on this.
    if (context.place >= 0 && section.kind == SectionKind::Detail)
        whole.firstRow = whole.lastRow = context.place;
    if (cuts.isEmpty())
        return {whole};
    return cut(whole, cuts);
}

QList<Slice> Builder::subreport(const TemplateObject &object, const Context &context)
{
    const Report &parent = *context.frame->report;
    const Report &inner = parent.subreport(object.name);
    const int own = inner.definition().detailTable();
    // Rows bound to the subreport itself come first; without them it prints from the parent's
    // table, if the object names one.
    const Rows &rows = inner.isBound(own) || object.sourceTable == 0
                           ? inner.rows(own)
                           : parent.rows(object.sourceTable);
    auto &linked = m_linked[&inner];
    // Sorted and split by link value once, then used for all parent rows. Without a link column
    // all rows are filed under the empty text, which is also the key looked up when the parent has
    // none.
    if (linked.isEmpty()) {
        const QList<int> order = sortedRows(inner, rows);
        const int key = object.linkSubColumn.isEmpty() ? -1 : rows.column(object.linkSubColumn);
        for (const int row : order)
            linked[key < 0 ? QString() : rows.value(row, key).toString().trimmed()] << row;
    }
    QString key;
    if (!object.linkColumn.isEmpty())
        key = value(context, parent.definition().detailTable(), object.linkColumn)
                  .toString()
                  .trimmed();
    // Copied out before generate() runs: a subreport inside this one may add to m_linked, which
    // can move its entries and leave the reference above dangling.
    const QList<int> subRows = linked.value(key);
    if (subRows.isEmpty() && object.hideWhenEmpty)
        return {};
    // With no rows, and the object not hidden when empty, the walk still yields the inner report's
    // header and footer.
    const Frame inside = frame(inner, rows, subRows);
    QList<Slice> slices;
    generate(inside, [&slices](const Slice &slice) {
        slices << slice;
        slices.last().firstRow = slices.last().lastRow = -1; // not rows of the page
    });
    return slices;
}

// Hands out the slices of a frame in print order. A negative from starts with the report header, a
// place starts at that row, and a from equal to the number of rows skips the loop and yields just
// the report footer. The mark is called before the slices of each place are made, with -1 for the
// header and the number of rows for the footer.
void Builder::generate(const Frame &frame, const Emit &out, int from, const PlaceMark &mark)
{
    const Template &definition = frame.report->definition();
    const int count = int(frame.rows.size());
    const int levels = int(definition.groups.size());
    const Section *acrossSection = nullptr;
    QList<Slice> batch;
    const auto flush = [&] {
        if (batch.isEmpty())
            return;
        Slice row;
        // Sets the gathered records side by side, one pitch apart: with a pitch of 3000 they stand
        // at 0, 3000 and 6000, and the row is as high as its tallest record.
        for (qsizetype i = 0; i < batch.size(); ++i) {
            append(row, batch.at(i), int(i) * acrossSection->acrossPitch, 0);
            row.height = std::max(row.height, batch.at(i).height);
        }
        batch.clear();
        out(row);
    };
    const auto sections = [&](SectionKind kind, int group, int place) {
        // An unfinished row of records must go out before another section follows: 7 records, 3
        // across, make rows of 3, 3 and 1.
        flush();
        for (const auto &section : definition.sections) {
            if (section.kind == kind && section.group == group && !section.suppress) {
                for (Slice slice : this->section(section, Context{&frame, place})) {
                    slice.keepWithNext = kind == SectionKind::GroupHeader;
                    out(slice);
                }
            }
        }
    };
    // The first level whose group starts (or ends) at a place; `levels` when none does.
    const auto firstBreak = [&](int place, const QList<int>(&bounds)[2], int edge) {
        // The outermost level that breaks is enough, as the levels below it break with it: their
        // keys include the ones above.
        for (int level = 0; level < levels; ++level) {
            if (bounds[level].at(place) == edge)
                return level;
        }
        return levels;
    };

    if (from < 0) {
        if (mark)
            mark(-1);
        // The header shows values of the first row, as the footer does of the last; with no rows
        // there is no current row for either.
        sections(SectionKind::ReportHeader, 0, count > 0 ? 0 : -1);
    }
    for (int place = std::max(from, 0); place < count; ++place) {
        if (m_stop)
            return;
        if (mark)
            mark(place);
        for (int level = firstBreak(place, frame.groupStart, place); level < levels; ++level)
            sections(SectionKind::GroupHeader, level + 1, place);
        for (const auto &section : definition.sections) {
            if (section.kind != SectionKind::Detail || section.suppress)
                continue;
            const QList<Slice> slices = this->section(section, Context{&frame, place});
            if (section.across <= 1) {
                flush();
                for (const Slice &slice : slices)
                    out(slice);
                continue;
            }
            // Records of another section must not share a row, since the pitch is taken from
            // acrossSection when the row is flushed.
            if (acrossSection != &section)
                flush();
            acrossSection = &section;
            batch << merged(slices);
            if (batch.size() == section.across)
                flush();
        }
        // After the row's details and before its group footers, which show the finished sums.
        // Subreport rows are kept out, as the running sums belong to the main report.
        if (&frame == &m_main)
            gather(place);
        // Footers close from the innermost group outwards, the reverse of the headers.
        for (int level = levels - 1; level >= firstBreak(place, frame.groupEnd, place + 1); --level)
            sections(SectionKind::GroupFooter, level + 1, place);
    }
    if (m_stop)
        return;
    // Before the mark, so that a last unfinished row is stamped with its own place and not with
    // the footer's.
    flush();
    if (mark)
        mark(count);
    sections(SectionKind::ReportFooter, 0, count > 0 ? count - 1 : -1);
    flush();
}

Slice Builder::pageSections(SectionKind kind, const Context &context)
{
    QList<Slice> slices;
    for (const auto &section : m_template.sections) {
        if (section.kind == kind && !section.suppress)
            slices << merged(this->section(section, context));
    }
    return merged(slices);
}

void Builder::startPage()
{
    m_page = Page();
    m_started = true;
    int header = 0;
    int footer = 0;
    for (const auto &section : m_template.sections) {
        if (section.suppress)
            continue;
        // Header and footer are reserved at their template heights, because their contents depend
        // on the page's rows and are made when the page is finished.
        header += section.kind == SectionKind::PageHeader ? section.height : 0;
        footer += section.kind == SectionKind::PageFooter ? section.height : 0;
    }
    m_contentTop = m_y = m_template.marginTop + header;
    m_limit = m_report.pageSize().height() - m_template.marginBottom - footer;
    m_pageFirst = m_pageLast = -1;
}

void Builder::place(const Slice &slice)
{
    // Group headers wait here, several if groups are nested, until a slice that may end a page
    // follows them.
    if (slice.keepWithNext) {
        m_held << slice;
        return;
    }
    if (!m_started)
        startPage();
    // The waiting headers and the slice are measured together: with 600 left, a header of 400 and
    // a row of 300 both go to the next page.
    int height = slice.height;
    for (const Slice &held : std::as_const(m_held))
        height += held.height;
    // The second test lets a slice taller than the page go on an empty page; without it a page
    // with no body would be finished first.
    if (m_y + height > m_limit && m_y > m_contentTop) {
        // Told while the old page is still the current one, hence the + 1. The next page starts
        // with the first waiting header, if there is one, so its stamp is the one to pass on.
        if (m_run.note)
            m_run.note(m_pageIndex + 1, m_held.isEmpty() ? slice.origin : m_held.first().origin);
        finishPage();
        if (m_stop)
            return;
        startPage();
    }
    const QList<Slice> held = std::exchange(m_held, {});
    for (const Slice &header : held)
        put(header);
    put(slice);
}

void Builder::put(const Slice &slice)
{
    // Pages before keepFrom are measured but not collected: the position and the row range below
    // still move on, so the breaks fall in the same places.
    if (m_pageIndex >= m_run.keepFrom) {
        for (Placed placed : slice.objects) {
            translate(placed, m_template.marginLeft, m_y);
            m_page.objects << placed;
        }
    }
    if (slice.firstRow >= 0) {
        m_pageFirst = m_pageFirst < 0 ? slice.firstRow : m_pageFirst;
        m_pageLast = slice.lastRow;
    }
    m_y += slice.height;
}

void Builder::finishPage()
{
    m_started = false;
    const int index = m_pageIndex++;
    // Pages that are not kept skip their header and footer and are not offered to take(), so the
    // run cannot be stopped at them.
    if (index < m_run.keepFrom)
        return;
    // A page with places 12 to 19 has first 12 and end 20: its header shows row 12, its footer row
    // 19, and page sums cover all eight. A page without detail rows has no current row and an
    // empty range.
    const bool rows = m_pageFirst >= 0;
    const int first = rows ? m_pageFirst : 0;
    const int end = rows ? m_pageLast + 1 : 0;
    const Slice header =
        pageSections(SectionKind::PageHeader, {&m_main, rows ? first : -1, first, end});
    const Slice footer =
        pageSections(SectionKind::PageFooter, {&m_main, rows ? end - 1 : -1, first, end});
    Slice page;
    append(page, header, m_template.marginLeft, m_template.marginTop);
    append(page, footer, m_template.marginLeft, m_limit);
    m_page.objects = page.objects + m_page.objects;
    const QString number = QString::number(index + 1);
    const QString count = m_run.pageCount ? QString::number(*m_run.pageCount) : QString();
    // Done on the finished list, so page numbers inside subreports and group sections are filled
    // in as well. A page count that the run was not given prints as nothing.
    for (auto &placed : m_page.objects) {
        if (placed.source->special == Special::PageNumber)
            placed.text = number;
        else if (placed.source->special == Special::PageCount)
            placed.text = count;
    }
    if (!m_run.take(index, std::exchange(m_page, Page())))
        m_stop = true;
}

// Gives the number of the page after the last one, which is the page count as pages are numbered
// from 0, or nothing when take() ended the run earlier. A refusal of the very last page still
// returns the number.
std::optional<int> Builder::run()
{
    const Rows &detail = m_report.rows(m_template.detailTable());
    const DetailOrder &order = m_report.detailOrder();
    m_main = Frame{&m_report, &detail, order.rows, {}, {}};
    for (int level = 0; level < 2; ++level) {
        m_main.groupStart[level] = order.groupStart[level];
        m_main.groupEnd[level] = order.groupEnd[level];
    }
    startRunningSums();
    // A run that starts later in the report goes on with the numbering of the whole.
    m_pageIndex = m_run.from;
    m_dropping = m_run.start.skip;
    const auto out = [this](const Slice &made) {
        Slice slice = made;
        slice.origin = {m_origin, m_ordinal++};
        // The starting place is generated anew from its first slice. For a start at place 12 with
        // 2 to skip, two slices are dropped and the third opens the page; the ordinal counts the
        // dropped ones, so stamps agree with those of a run from the beginning.
        if (m_dropping > 0) {
            --m_dropping;
            return;
        }
        place(slice);
    };
    const auto mark = [this](int place) {
        m_origin = place;
        m_ordinal = 0;
    };
    generate(m_main, out, m_run.start.origin, mark);
    if (m_stop)
        return std::nullopt;
    // Group headers that nothing followed are still waiting; an empty slice brings them onto a
    // page.
    if (!m_held.isEmpty())
        place(Slice{});
    if (m_stop)
        return std::nullopt;
    // A report that made no slices still gets one page, with its page header and footer.
    if (!m_started)
        startPage();
    finishPage();
    return m_pageIndex;
}

} // namespace

// Gives row numbers in print order, which is the order of the rows themselves when no sort field
// is set or the rows do not have it.
QList<int> sortedRows(const Report &report, const Rows &detail)
{
    QList<int> order(detail.size());
    std::iota(order.begin(), order.end(), 0);
    const int by = report.sortField().isEmpty() ? -1 : detail.column(report.sortField());
    if (by < 0)
        return order;
    // The sort keys read once, not at every comparison.
    struct Key
    {
        std::optional<qint64> number;
        QString text;
    };
    QList<Key> keys;
    keys.reserve(detail.size());
    for (qsizetype row = 0; row < detail.size(); ++row) {
        const QVariant value = detail.value(row, by);
        // Texts are compared as texts even when they hold digits, so "10" comes before "9"; values
        // of other types compare by amount if both have one.
        const bool number = value.metaType().id() != QMetaType::QString;
        keys << Key{number ? fixedUnits(value) : std::nullopt, value.toString()};
    }
    const auto less = [&keys](int a, int b) {
        const Key &left = keys.at(a);
        const Key &right = keys.at(b);
        if (left.number && right.number)
            return *left.number < *right.number;
        return left.text.compare(right.text, Qt::CaseInsensitive) < 0;
    };
    // Rows with equal keys keep their order both ways: descending swaps the arguments of the
    // comparison, where reversing the result would turn equal rows round.
    if (report.sortDescending())
        std::stable_sort(order.begin(), order.end(), [&less](int a, int b) { return less(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), less);
    return order;
}

// Does not sort: a group is a run of neighbouring rows with equal keys, and a key that comes back
// later starts a new group. Keys A, A, B, A give starts 0, 0, 2, 3 and ends 2, 2, 3, 4.
DetailOrder groupedRows(const Report &report, const Rows &detail, QList<int> rows)
{
    DetailOrder result{std::move(rows), {}, {}};
    const QStringList &groups = report.definition().groups;
    const qsizetype count = result.rows.size();
    for (qsizetype level = 0; level < std::min<qsizetype>(groups.size(), 2); ++level) {
        QList<int> keys; // the columns this level breaks on: its own and those above it
        // Without the keys above, ward 1 of one town followed by ward 1 of the next would run on
        // as one group.
        for (qsizetype above = 0; above <= level; ++above)
            keys << detail.column(groups.at(above));
        const auto key = [&](qsizetype place) {
            QStringList parts;
            for (const int column : std::as_const(keys))
                parts << detail.value(result.rows.at(place), column).toString();
            return parts;
        };
        QList<int> &start = result.groupStart[level];
        QList<int> &end = result.groupEnd[level];
        start.resize(count);
        end.resize(count);
        QStringList previous;
        for (qsizetype place = 0; place < count; ++place) {
            QStringList current = key(place);
            start[place] = place > 0 && current == previous ? start.at(place - 1) : int(place);
            previous = std::move(current);
        }
        // Goes backwards because a place inside a group copies its end from the place after it.
        for (qsizetype place = count - 1; place >= 0; --place) {
            const bool last = place + 1 == count || start.at(place + 1) != start.at(place);
            end[place] = last ? int(place) + 1 : end.at(place + 1);
        }
    }
    return result;
}

std::optional<int> layoutPages(const Report &report, const PageRun &run)
{
    return Builder(report, run).run();
}

// Suppressed sections and objects are looked at too, so the answer can be true for a count that no
// page shows.
bool printsPageCount(const Report &report)
{
    for (const auto &section : report.definition().sections) {
        for (const auto &object : section.objects) {
            if (object.special == Special::PageCount)
                return true;
        }
    }
    return false;
}

} // namespace platform::reportengine
