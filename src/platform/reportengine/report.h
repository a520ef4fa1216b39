#pragma once

#include "layout.h"
#include "page.h"
#include "rows.h"
#include "template.h"

#include <QSize>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

namespace platform::reportengine {

class Report;

// A named object of a report. Settings change the report it belongs to; the pages are made
// again when next viewed, printed or exported.
class Object
{
public:
    QString name() const { return m_object->name; }
    ObjectKind kind() const { return m_object->kind; }

    QString text() const;
    void setText(const QString &text); // text objects
    int left() const { return m_object->left; }
    void setLeft(int twips); // a vertical line moves as a whole, a slanted one by its left end
    int top() const { return m_object->top; }
    void setTop(int twips);
    int width() const { return m_object->width; }
    void setWidth(int twips);
    int height() const { return m_object->height; }
    void setHeight(int twips);
    int right() const; // lines: the x of the right end
    void setRight(int twips);
    bool isSuppressed() const { return m_object->suppress; }
    void setSuppressed(bool suppressed);
    QString fontName() const;
    void setFontName(const QString &name);
    double fontSize() const;
    void setFontSize(double points);
    bool canGrow() const;
    void setCanGrow(bool canGrow);

private:
    friend class Report;
    Object(Report *report, TemplateObject *object)
        : m_report(report)
        , m_object(object)
    {}
    // The object to change, after checking that the setting belongs to its kind.
    TemplateObject &change(std::initializer_list<ObjectKind> kinds, const char *setting) const;
    void check(std::initializer_list<ObjectKind> kinds, const char *setting) const;

    Report *m_report;
    TemplateObject *m_object;
};

class ReportSection
{
public:
    QString name() const { return m_section->name; }
    bool isSuppressed() const { return m_section->suppress; }
    void setSuppressed(bool suppressed);

private:
    friend class Report;
    ReportSection(Report *report, Section *section)
        : m_report(report)
        , m_section(section)
    {}

    Report *m_report;
    Section *m_section;
};

// One report made from a template: its objects, its bound tables and its pages. Every report
// starts from the template as stored; two reports share nothing.
class Report
{
public:
    explicit Report(Template definition, Report *parent = nullptr);
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // A new report from the named template of the template folder; throws Error.
    static std::unique_ptr<Report> open(const QString &templateName);

    QString name() const { return m_template.name; }
    const Template &definition() const { return m_template; }

    // The name the document goes by: the title of its PDF and of its print job, and the file
    // name Export proposes ("Indoor Bill 123 2026-12-19"). The template's name until one is set.
    QString documentName() const { return m_documentName.isEmpty() ? name() : m_documentName; }
    bool hasDocumentName() const { return !m_documentName.isEmpty(); }
    void setDocumentName(const QString &name) { m_documentName = name.simplified(); }

    // The named object, section or subreport; a name the template lacks throws Error naming
    // the template and the object.
    Object object(const QString &name);
    ReportSection section(const QString &name);
    Report &subreport(const QString &name);
    const Report &subreport(const QString &name) const;
    bool hasObject(const QString &name) const;

    Orientation orientation() const { return m_template.orientation; }
    void setOrientation(Orientation orientation);
    PaperSize paperSize() const { return m_template.paper; }
    void setPaperSize(PaperSize size);
    QSize pageSize() const; // twips, as the pages stand

    // Copies the rows as table n (1-based) of the report. Throws Error for a table the
    // template does not have, or rows without a column the template reads from them.
    void bind(int table, Rows rows);
    const Rows &rows(int table) const;
    bool isBound(int table) const;
    // The detail rows print ordered by this column (stable); none: in the order bound.
    void setSortField(const QString &column, bool descending = false);
    QString sortField() const { return m_sortColumn; }
    bool sortDescending() const { return m_sortDescending; }
    // The columns the detail rows group on, level 1 first, in place of the template's: at most
    // as many levels as the template has (none: no group sections print). Throws Error for a
    // column the bound rows lack.
    void setGroups(const QStringList &columns);
    QStringList groups() const { return m_template.groups; }

    // The detail rows in print order with their group bounds, worked out once per change.
    const DetailOrder &detailOrder() const;
    // A summary over all the rows of a table (not of a group or page), worked out once per
    // change by `sum`.
    qint64 wholeTotal(const TemplateObject &object, const std::function<qint64()> &sum) const;
    // A summary over one group of the main report's rows, by the place its group starts: worked
    // out once per change by `sum`, so that the pages after the group's end (in any later run)
    // do not read its rows again.
    qint64 groupTotal(const TemplateObject &object,
                      int groupStart,
                      const std::function<qint64()> &sum) const;

    // A page, made when asked for (from the nearest page start known before it); the last few
    // pages asked for are kept until the next change. An empty page past the last.
    Page page(int index);
    // The number of pages: counted once after a change, laying the pages out without keeping
    // them.
    int pageCount();
    // The number of pages when it is known already (counted, or the last page was made).
    std::optional<int> knownPageCount() const { return m_pageCount; }
    // Counts on from the last page start known, laying out at most `pages` more pages: a long
    // report is counted a few pages at a time between other work. The number once known.
    std::optional<int> countPages(int pages);
    // Hands every page to `take` in order, made one at a time and not kept (printing, export).
    void forEachPage(const std::function<void(int index, const Page &page)> &take);
    // Every page, made anew: for a short report or a test's look at all of it.
    QList<Page> pages();
    // Rises with every change, so that a viewer knows when to draw again.
    quint64 revision() const { return m_revision; }
    // The objects and sections whose settings were set since the report was made (whether or
    // not a value changed), in the order first set: what a layout touched.
    QStringList touched() const { return m_touched; }

private:
    friend class Object;
    friend class ReportSection;

    void changed();
    void touch(const QString &name); // a change of the named object or section
    TemplateObject *find(const QString &name);
    const TemplateObject *find(const QString &name) const;
    [[noreturn]] void missing(const QString &name) const;
    void checkColumns(int table, const Rows &rows) const;
    QStringList columnsRead(int table) const;

    Template m_template;
    QString m_documentName;
    Report *m_parent;
    QList<std::optional<Rows>> m_rows;
    QString m_sortColumn;
    bool m_sortDescending = false;
    std::map<QString, std::unique_ptr<Report>> m_subreports; // by lower-case name
    void notePageStart(int index, const PageStart &start);
    void ensurePageCount(); // a page-count field needs the number before any page prints
    PageRun pageRun(int target);

    mutable std::optional<DetailOrder> m_order;
    mutable std::map<const TemplateObject *, qint64> m_totals;
    mutable std::map<std::pair<const TemplateObject *, int>, qint64> m_groupTotals;
    std::map<int, PageStart> m_pageStarts; // by page index
    std::optional<int> m_pageCount;
    QList<std::pair<int, Page>> m_kept; // most recent first
    quint64 m_revision = 0;
    QStringList m_touched;
};

} // namespace platform::reportengine
