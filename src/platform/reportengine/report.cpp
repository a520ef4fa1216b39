/*
 * Holds one report's own copy of a template with the rows bound to it, and makes pages from both
 * on request. Setters that affect the pages end in changed(), which drops what was worked out and
 * passes the change up to the parent report. Row order, totals and page starts are worked out
 * again when next needed. Page requests build a PageRun, hand it to layoutPages and keep the page
 * starts and count that come back, so that a later run can begin near its target. Object and
 * ReportSection handles point into the report's template and must not outlive the report.
 */
#include "report.h"

#include "layout.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

namespace {

// A4 in twips, 1440 to the inch: 210 mm / 25.4 * 1440 = 11905.5 and 297 mm / 25.4 * 1440 =
// 16837.8, both rounded up.
constexpr int a4Width = 11906;
constexpr int a4Height = 16838;

QString kindName(ObjectKind kind)
{
    // Indexed by the enum's value, so the names must stand in the order of ObjectKind, one for
    // each kind.
    static const char *const names[] = {
        "a text", "a field", "a line", "a picture", "a summary", "a subreport"};
    return QLatin1String(names[int(kind)]);
}

// The kinds that have a box (a width and a height), and those that print text.
constexpr std::initializer_list<ObjectKind> boxed{ObjectKind::Text,
                                                  ObjectKind::Field,
                                                  ObjectKind::Picture,
                                                  ObjectKind::Summary,
                                                  ObjectKind::Subreport};
constexpr std::initializer_list<ObjectKind> printing{
    ObjectKind::Text, ObjectKind::Field, ObjectKind::Summary};

bool isVertical(const TemplateObject &line)
{
    return line.left == line.right;
}

} // namespace

// Getters call this as well as setters, so even reading a setting that the kind lacks throws:
// asking a line for its font ends in "... is a line and has no font."
void Object::check(std::initializer_list<ObjectKind> kinds, const char *setting) const
{
    if (std::find(kinds.begin(), kinds.end(), m_object->kind) == kinds.end()) {
        throw Error(u"Report template %1: %2 is %3 and has no %4."_s.arg(
            m_report->name(), m_object->name, kindName(m_object->kind), QLatin1String(setting)));
    }
}

// The check comes before touch(), so a refused setting leaves the cached pages and the touched
// list as they were. The caller writes the value after the caches are dropped, which works because
// they are refilled on request.
TemplateObject &Object::change(std::initializer_list<ObjectKind> kinds, const char *setting) const
{
    check(kinds, setting);
    m_report->touch(m_object->name);
    return *m_object;
}

QString Object::text() const
{
    check({ObjectKind::Text}, "text");
    return m_object->text;
}

void Object::setText(const QString &text)
{
    change({ObjectKind::Text}, "text").text = text;
}

void Object::setLeft(int twips)
{
    m_report->touch(m_object->name);
    // Tested before left is overwritten, as the test compares left with right. A line from 500 to
    // 500 set to 800 becomes 800 to 800; one from 500 to 900 becomes 800 to 900.
    if (m_object->kind == ObjectKind::Line && isVertical(*m_object))
        m_object->right = twips;
    m_object->left = twips;
}

void Object::setTop(int twips)
{
    m_report->touch(m_object->name);
    // Shifts the bottom by the same distance to keep the line's height: top 100 and bottom 300 set
    // to 150 gives bottom 350. It needs the old top, so it must run before the assignment below.
    if (m_object->kind == ObjectKind::Line)
        m_object->bottom += twips - m_object->top;
    m_object->top = twips;
}

void Object::setWidth(int twips)
{
    change(boxed, "width").width = twips;
}

void Object::setHeight(int twips)
{
    change(boxed, "height").height = twips;
}

int Object::right() const
{
    check({ObjectKind::Line}, "right end");
    return m_object->right;
}

void Object::setRight(int twips)
{
    change({ObjectKind::Line}, "right end").right = twips;
}

void Object::setSuppressed(bool suppressed)
{
    m_report->touch(m_object->name);
    m_object->suppress = suppressed;
}

QString Object::fontName() const
{
    check(printing, "font");
    return m_object->font.name;
}

void Object::setFontName(const QString &name)
{
    change(printing, "font").font.name = name;
}

double Object::fontSize() const
{
    check(printing, "font");
    return m_object->font.size;
}

void Object::setFontSize(double points)
{
    // Tested before the kind and before anything is dropped, so a size of zero or less gives this
    // error for a line too.
    if (points <= 0) {
        throw Error(u"Report template %1: %2 cannot take a font size of %3."_s.arg(
            m_report->name(), m_object->name, QString::number(points)));
    }
    change(printing, "font").font.size = points;
}

bool Object::canGrow() const
{
    check(printing, "can-grow setting");
    return m_object->canGrow;
}

void Object::setCanGrow(bool canGrow)
{
    change(printing, "can-grow setting").canGrow = canGrow;
}

void ReportSection::setSuppressed(bool suppressed)
{
    // Sections go into the same touched list as objects, under their own names.
    m_report->touch(m_section->name);
    m_section->suppress = suppressed;
}

// Relies on m_template being declared before m_rows: the row list gets one unbound entry for each
// table of the template already moved in. The parameter is moved from by then, so the body reads
// m_template.
Report::Report(Template definition, Report *parent)
    : m_template(std::move(definition))
    , m_parent(parent)
    , m_rows(m_template.tables.size())
{
    for (auto &section : m_template.sections) {
        for (auto &object : section.objects) {
            if (object.kind != ObjectKind::Subreport)
                continue;
            // A copy, so that settings made on the subreport do not reach the parent's definition.
            // The path in its name, such as Bill/Totals, tells in error messages which subreport
            // is meant. The constructor called below does the same for subreports nested deeper.
            Template inner = *object.subreport;
            inner.name = m_template.name + u'/' + object.name;
            m_subreports[object.name.toLower()] = std::make_unique<Report>(std::move(inner), this);
        }
    }
}

Report::~Report() = default;

std::unique_ptr<Report> Report::open(const QString &templateName)
{
    return std::make_unique<Report>(loadTemplate(templateName));
}

// Gives the first match in section order, as a pointer into m_template. The totals are keyed by
// such object addresses, so the sections and objects must stay where they are while handles or
// totals exist.
TemplateObject *Report::find(const QString &name)
{
    for (auto &section : m_template.sections) {
        for (auto &object : section.objects) {
            if (object.name.compare(name, Qt::CaseInsensitive) == 0)
                return &object;
        }
    }
    return nullptr;
}

const TemplateObject *Report::find(const QString &name) const
{
    // Casting const away is harmless here because the other find() only looks; it saves a second
    // copy of the loop.
    return const_cast<Report *>(this)->find(name);
}

// Does not return, which lets callers use their result straight after it and lets section() end
// without a return statement. Sections and subreports that are not found are reported here as
// well.
void Report::missing(const QString &name) const
{
    throw Error(u"Report template %1 has no object %2."_s.arg(m_template.name, name));
}

Object Report::object(const QString &name)
{
    TemplateObject *found = find(name);
    if (!found)
        missing(name);
    return Object(this, found);
}

ReportSection Report::section(const QString &name)
{
    for (auto &section : m_template.sections) {
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return ReportSection(this, &section);
    }
    missing(name);
}

Report &Report::subreport(const QString &name)
{
    // The constructor stored the keys in lower case, so the lookup has to lower the name too.
    const auto found = m_subreports.find(name.toLower());
    if (found == m_subreports.end())
        missing(name);
    return *found->second;
}

const Report &Report::subreport(const QString &name) const
{
    return const_cast<Report *>(this)->subreport(name);
}

bool Report::hasObject(const QString &name) const
{
    return find(name) != nullptr;
}

void Report::setOrientation(Orientation orientation)
{
    // Calls changed() and not touch(): a page setting belongs to no named object, so it does not
    // show in touched().
    changed();
    m_template.orientation = orientation;
}

void Report::setPaperSize(PaperSize size)
{
    changed();
    m_template.paper = size;
}

QSize Report::pageSize() const
{
    const bool a4 = m_template.paper == PaperSize::A4;
    // Sizes are held as portrait and swapped for landscape, custom sizes included: A4 landscape is
    // 16838 by 11906.
    const QSize portrait(a4 ? a4Width : m_template.customWidth,
                         a4 ? a4Height : m_template.customHeight);
    return m_template.orientation == Orientation::Portrait ? portrait : portrait.transposed();
}

void Report::bind(int table, Rows rows)
{
    if (table < 1 || table > m_template.tables.size()) {
        throw Error(u"Report template %1 has no table %2."_s.arg(m_template.name).arg(table));
    }
    // The table number is checked first because columnsRead() indexes with it. Both checks precede
    // changed(), so rows that are refused leave the earlier rows and pages in place.
    checkColumns(table, rows);
    changed();
    m_rows[table - 1] = std::move(rows);
}

const Rows &Report::rows(int table) const
{
    // A shared empty table gives callers a valid reference when the table is unbound or out of
    // range. It looks the same as a bound table without rows; isBound() tells them apart.
    static const Rows none;
    if (table < 1 || table > m_rows.size() || !m_rows.at(table - 1))
        return none;
    return *m_rows.at(table - 1);
}

bool Report::isBound(int table) const
{
    return table >= 1 && table <= m_rows.size() && m_rows.at(table - 1).has_value();
}

const DetailOrder &Report::detailOrder() const
{
    if (!m_order) {
        const Rows &detail = rows(m_template.detailTable());
        // Rows are sorted first and the sorted order is then grouped. The reference returned is
        // good until the next change.
        m_order = groupedRows(*this, detail, sortedRows(*this, detail));
    }
    return *m_order;
}

qint64 Report::wholeTotal(const TemplateObject &object, const std::function<qint64()> &sum) const
{
    // Looked up by the object's address, not by its value, so a total of 0 counts as known and is
    // not summed again.
    const auto known = m_totals.find(&object);
    if (known != m_totals.end())
        return known->second;
    const qint64 total = sum();
    m_totals.emplace(&object, total);
    return total;
}

qint64 Report::groupTotal(const TemplateObject &object,
                          int groupStart,
                          const std::function<qint64()> &sum) const
{
    // One summary object has an entry for each group: groups starting at 0 and 12 give two.
    // Summaries of nested groups that start at the same place differ by address.
    const std::pair key{&object, groupStart};
    const auto known = m_groupTotals.find(key);
    if (known != m_groupTotals.end())
        return known->second;
    const qint64 total = sum();
    m_groupTotals.emplace(key, total);
    return total;
}

void Report::setSortField(const QString &column, bool descending)
{
    const Rows &detail = rows(m_template.detailTable());
    // Before rows are bound there are no columns to compare, so the name is accepted here and
    // tested by checkColumns() at bind.
    if (!detail.columns.isEmpty() && detail.column(column) < 0) {
        throw Error(u"Report template %1: the detail rows have no column %2 to sort by."_s.arg(
            m_template.name, column));
    }
    changed();
    m_sortColumn = column;
    m_sortDescending = descending;
}

void Report::setGroups(const QStringList &columns)
{
    // The highest group number among the sections sets how many levels can print: sections
    // numbered 0, 1 and 2 allow two columns. The template's current groups may allow more.
    int levels = 0;
    for (const auto &section : std::as_const(m_template.sections))
        levels = std::max(levels, section.group);
    if (columns.size() > std::max<qsizetype>(levels, m_template.groups.size())) {
        throw Error(u"Report template %1 has no group sections for %2 levels."_s.arg(
            m_template.name, QString::number(columns.size())));
    }
    const Rows &detail = rows(m_template.detailTable());
    // All columns are tested before any is stored, so one wrong name leaves the old grouping
    // whole.
    for (const auto &column : columns) {
        if (!detail.columns.isEmpty() && detail.column(column) < 0) {
            throw Error(u"Report template %1: the detail rows have no column %2 to group on."_s.arg(
                m_template.name, column));
        }
    }
    changed();
    m_template.groups = columns;
}

namespace {

// With 4 kept, asking for pages 0 to 4 in turn drops page 0.
constexpr qsizetype keptPages = 4;

bool printsAcross(const Template &definition)
{
    for (const auto &section : definition.sections) {
        if (section.across > 1)
            return true;
    }
    return false;
}

} // namespace

void Report::notePageStart(int index, const PageStart &start)
{
    // Labels printed across start their pages in the middle of a row of labels: only the first
    // page's start is sure.
    if (!printsAcross(m_template))
        m_pageStarts.emplace(index, start);
}

void Report::ensurePageCount()
{
    // The counting run notes page starts on its way, so the run that follows it can begin close to
    // its page.
    if (!m_pageCount && printsPageCount(*this))
        pageCount();
}

// A run from the last page start known at or before the target.
PageRun Report::pageRun(int target)
{
    PageRun run;
    // upper_bound gives the first start after the target, so the one before it is the nearest
    // usable. With starts known for pages 0, 1, 2 and 5, a target of 4 begins at page 2. With none
    // known the run keeps its defaults.
    const auto start = m_pageStarts.upper_bound(target);
    if (start != m_pageStarts.begin()) {
        const auto known = std::prev(start);
        run.from = known->first;
        run.start = known->second;
    }
    // Pages between from and the target still have to be laid out, but take is meant for pages
    // from here on; page() relies on that when it accepts the first page handed over.
    run.keepFrom = target;
    run.pageCount = m_pageCount;
    run.note = [this](int index, const PageStart &at) { notePageStart(index, at); };
    return run;
}

Page Report::page(int index)
{
    for (const auto &kept : std::as_const(m_kept)) {
        if (kept.first == index)
            return kept.second;
    }
    if (index < 0 || (m_pageCount && index >= *m_pageCount))
        return {};
    // Must come before pageRun(), which copies m_pageCount into the run.
    ensurePageCount();
    PageRun run = pageRun(index);
    Page made;
    run.take = [&made](int, Page &&page) {
        made = std::move(page);
        // Returning false ends the run, as the one page wanted has been made.
        return false;
    };
    // Stored only when the run gives a count, so that a run stopped early does not wipe out a
    // count already known.
    if (const auto count = layoutPages(*this, run))
        m_pageCount = count;
    m_kept.prepend({index, made});
    if (m_kept.size() > keptPages)
        m_kept.removeLast();
    return made;
}

int Report::pageCount()
{
    if (!m_pageCount) {
        // The largest int as target picks the last page start known and lies beyond any real page,
        // so no page needs to be handed over. The run must reach the end of the report, since the
        // count is read without a test below.
        PageRun run = pageRun(std::numeric_limits<int>::max());
        run.take = [](int, Page &&) { return true; };
        m_pageCount = layoutPages(*this, run);
    }
    return *m_pageCount;
}

std::optional<int> Report::countPages(int pages)
{
    // Without stored page starts each short run would begin again at the first page and get no
    // further, so such reports are counted in one go.
    if (m_pageCount || printsAcross(m_template)) // labels across: only the first start is sure
        return pageCount();
    PageRun run = pageRun(std::numeric_limits<int>::max());
    // With page 20 as the last start known and 5 pages asked for, pages 20 to 24 are passed and
    // the first page handed over, 25, stops the run. At least 1 is used, so that zero or less
    // still moves on.
    run.keepFrom = run.from + std::max(pages, 1);
    run.take = [](int, Page &&) { return false; };
    if (const auto count = layoutPages(*this, run))
        m_pageCount = count;
    return m_pageCount;
}

void Report::forEachPage(const std::function<void(int, const Page &)> &take)
{
    ensurePageCount();
    PageRun run = pageRun(0);
    // The callback must not change the report: changed() would clear the count, and the assignment
    // after the run would put back the count of the old layout.
    run.take = [&take](int index, Page &&page) {
        take(index, page);
        return true;
    };
    m_pageCount = layoutPages(*this, run);
}

QList<Page> Report::pages()
{
    QList<Page> pages;
    forEachPage([&pages](int, const Page &page) { pages << page; });
    return pages;
}

void Report::touch(const QString &name)
{
    changed();
    if (!m_touched.contains(name))
        m_touched << name;
}

// Goes up through the parents because a subreport prints on their pages; their revisions rise too.
// Bound rows and the touched list stay.
void Report::changed()
{
    ++m_revision;
    m_pageStarts.clear();
    m_pageCount.reset();
    m_kept.clear();
    m_order.reset();
    m_totals.clear();
    // The keys hold group starts, which mean other rows once the sort, the grouping or the rows
    // change, so old sums would be taken for new groups.
    m_groupTotals.clear();
    if (m_parent)
        m_parent->changed();
}

// The columns that the template reads from table n: shown, summed, grouped on, sorted by,
// looked up or linked on, here and in the subreports that take their rows from it.
QStringList Report::columnsRead(int table) const
{
    QStringList columns;
    const bool detail = table == m_template.detailTable();
    if (detail) {
        columns << m_template.groups;
        if (!m_sortColumn.isEmpty())
            columns << m_sortColumn;
    }
    // A lookup joins two tables: its match column is read from the detail rows, its key from its
    // own. With match ItemCode and key Code, the detail rows need ItemCode and the lookup rows
    // need Code.
    for (const auto &other : m_template.tables) {
        if (other.role == TableRole::Lookup && detail)
            columns << other.match;
    }
    const Table &own = m_template.tables.at(table - 1);
    if (own.role == TableRole::Lookup)
        columns << own.key;
    for (const auto &section : m_template.sections) {
        for (const auto &object : section.objects) {
            // A field with a special value takes nothing from a column, so it asks nothing of the
            // rows.
            const bool shows =
                object.kind == ObjectKind::Summary
                || (object.kind == ObjectKind::Field && object.special == Special::None);
            if (shows && object.table == table)
                columns << object.column;
            if (object.kind != ObjectKind::Subreport)
                continue;
            if (detail && !object.linkColumn.isEmpty())
                columns << object.linkColumn;
            if (object.sourceTable == table) {
                // Asks the live subreport and not its stored definition, so groups and a sort
                // field set on it count. The entry exists because the constructor made one for
                // each subreport object.
                const Report &inner = *m_subreports.at(object.name.toLower());
                columns << inner.columnsRead(inner.definition().detailTable());
                if (!object.linkSubColumn.isEmpty())
                    columns << object.linkSubColumn;
            }
        }
    }
    // A column read in several places appears several times, which does no harm to a test for
    // presence.
    return columns;
}

void Report::checkColumns(int table, const Rows &rows) const
{
    if (rows.columns.isEmpty()) // rows of nothing: an empty table
        return;
    QStringList read = columnsRead(table);
    if (m_parent) { // a subreport's own rows carry its link column
        for (const auto &section : m_parent->m_template.sections) {
            for (const auto &object : section.objects) {
                // The link column is named in the parent's object, which this report's own
                // template does not show; the object is found by comparing report addresses.
                if (object.kind == ObjectKind::Subreport
                    && m_parent->m_subreports.at(object.name.toLower()).get() == this
                    && table == m_template.detailTable() && !object.linkSubColumn.isEmpty()) {
                    read << object.linkSubColumn;
                }
            }
        }
    }
    for (const auto &column : std::as_const(read)) {
        if (rows.column(column) < 0) {
            throw Error(u"Report template %1: the rows bound as table %2 have no column %3."_s.arg(
                m_template.name, QString::number(table), column));
        }
    }
}

} // namespace platform::reportengine
