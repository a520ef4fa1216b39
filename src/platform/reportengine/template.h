#pragma once

#include <platform/error.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// Report templates: one JSON file per named template in the template folder. Positions and
// sizes are twips (1/1440 inch), measured from the page's top-left margin corner; an object's
// top is measured from the top of its section.
namespace platform::reportengine {

inline constexpr int twipsPerInch = 1440;
inline constexpr int twipsPerPoint = 20;
// The family every template uses unless it names another; installed with the program's
// dependencies, so that text measures, and pages break, the same on every workstation.
inline constexpr auto defaultFontFamily = "DejaVu Sans";

// A template that cannot be read or used as asked: the message names the template.
class Error : public platform::Error
{
public:
    explicit Error(const QString &message)
        : platform::Error(-1, message)
    {}
};

enum class ObjectKind { Text, Field, Line, Picture, Summary, Subreport };
enum class Align { Left, Center, Right };
enum class SectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    ReportFooter,
    PageFooter,
};
enum class SummaryKind { Sum, Count };
enum class Scope { Report, Group1, Group2, Page };
enum class Special { None, PageNumber, PageCount };
// Detail: one printed line per row. Single: its first row. Lookup: the row whose key column
// equals a column of the detail row. Source: rows a subreport shows, not printed by the report.
enum class TableRole { Detail, Single, Lookup, Source };
enum class Orientation { Portrait, Landscape };
enum class PaperSize { A4, Custom };

struct Font
{
    QString name = QString::fromLatin1(defaultFontFamily);
    double size = 9; // points; fractions allowed
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

struct Format
{
    int decimals = -1; // -1: numbers as they are, without trailing zeros
    bool blankWhenZero = false;
};

struct Template;

struct TemplateObject
{
    QString name;
    ObjectKind kind = ObjectKind::Text;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // A line runs from (left, top) to (right, bottom).
    int right = 0;
    int bottom = 0;
    int lineWidth = 15;
    bool extendToBottom = false; // the line's lower end follows its section when it grows
    QString text;
    int table = 1; // field and summary: the table number and column they show
    QString column;
    SummaryKind summary = SummaryKind::Sum;
    Scope scope = Scope::Report;
    Special special = Special::None;
    Font font;
    Align align = Align::Left;
    bool canGrow = false;
    bool suppress = false;
    Format format;
    QString picture; // a file of the template folder
    // Subreport: its own template; its detail rows are those whose linkSubColumn equals the
    // parent's detail row's linkColumn (all rows without a link); rows come from its own
    // binding, else from the parent's table sourceTable.
    std::shared_ptr<const Template> subreport;
    QString linkColumn;
    QString linkSubColumn;
    int sourceTable = 0;
    bool hideWhenEmpty = false; // a subreport without rows prints nothing, not even its headings
};

struct Section
{
    QString name;
    SectionKind kind = SectionKind::Detail;
    int group = 0; // group headers and footers: level 1 or 2
    int height = 0;
    bool suppress = false;
    int across = 1;      // detail in columns (labels): how many side by side ...
    int acrossPitch = 0; // ... and from one's left to the next one's left
    QList<TemplateObject> objects;
};

struct Table
{
    QString name;
    TableRole role = TableRole::Detail;
    QString key;   // lookup: this table's column ...
    QString match; // ... equal to this column of the detail row
};

struct Template
{
    QString name;
    PaperSize paper = PaperSize::A4;
    int customWidth = 11906; // the user-defined paper, portrait
    int customHeight = 16838;
    Orientation orientation = Orientation::Portrait;
    int marginLeft = 360;
    int marginTop = 360;
    int marginRight = 360;
    int marginBottom = 360;
    QList<Table> tables; // at most three
    QStringList groups;  // columns of the detail table, at most two levels
    QList<Section> sections;

    int detailTable() const; // 1-based
};

// Reads a template from its JSON text; throws Error naming the template.
Template parseTemplate(const QByteArray &json, const QString &name);

// The folder of the shipped templates: the one set here (tests), else "templates" beside the
// program, else data/templates of the source tree the program was built from.
QString templateFolder();
void setTemplateFolder(const QString &folder);
QStringList shippedTemplates(); // names, without ".json"
// The named template as stored; parsed once per run. Throws Error when missing or unreadable.
Template loadTemplate(const QString &name);

} // namespace platform::reportengine
