/*
 * Turns the JSON description of a report into a checked Template and keeps the loaded ones in
 * memory. loadTemplate finds the file and passes its bytes to parseTemplate, which hands the root
 * object to a Reader. The Reader works from the outside in, through tables, groups, sections and
 * objects, because each step is checked against what was read before it. A subreport goes through
 * the same body() with a Reader of its own, so it can hold further subreports. Any fault throws an
 * Error, and no partly read template is returned or cached.
 */
#include "template.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

// Table numbers count from 1 throughout: with the roles lookup, detail the answer is 2. The 1 at
// the end serves a template without a detail table, which Reader::tables does not let through.
int Template::detailTable() const
{
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (tables.at(i).role == TableRole::Detail)
            return int(i) + 1;
    }
    return 1;
}

namespace {

// Pairs of the word used in the JSON and the value it stands for. The lists are constants at
// namespace scope, so the arrays behind them last as long as the program.
template<typename T>
using Names = std::initializer_list<std::pair<const char *, T>>;

const Names<ObjectKind> objectKinds{{"text", ObjectKind::Text},
                                    {"field", ObjectKind::Field},
                                    {"line", ObjectKind::Line},
                                    {"picture", ObjectKind::Picture},
                                    {"summary", ObjectKind::Summary},
                                    {"subreport", ObjectKind::Subreport}};
const Names<SectionKind> sectionKinds{{"reportHeader", SectionKind::ReportHeader},
                                      {"pageHeader", SectionKind::PageHeader},
                                      {"groupHeader", SectionKind::GroupHeader},
                                      {"detail", SectionKind::Detail},
                                      {"groupFooter", SectionKind::GroupFooter},
                                      {"reportFooter", SectionKind::ReportFooter},
                                      {"pageFooter", SectionKind::PageFooter}};
const Names<Align> aligns{
    {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
const Names<SummaryKind> summaries{{"sum", SummaryKind::Sum}, {"count", SummaryKind::Count}};
const Names<Scope> scopes{{"report", Scope::Report},
                          {"group1", Scope::Group1},
                          {"group2", Scope::Group2},
                          {"page", Scope::Page}};
// Special::None has no word here; an object gets it by leaving "special" out.
const Names<Special> specials{{"pageNumber", Special::PageNumber},
                              {"pageCount", Special::PageCount}};
const Names<TableRole> roles{{"detail", TableRole::Detail},
                             {"single", TableRole::Single},
                             {"lookup", TableRole::Lookup},
                             {"source", TableRole::Source}};
const Names<Orientation> orientations{{"portrait", Orientation::Portrait},
                                      {"landscape", Orientation::Landscape}};

// Reads one template; every fault names the template and what is wrong.
class Reader
{
public:
    explicit Reader(QString name)
        : m_name(std::move(name))
    {}

    Template read(const QJsonObject &root);

private:
    // Being noreturn, it lets choice() end in a call to fail() without a return value after it.
    [[noreturn]] void fail(const QString &what) const
    {
        throw Error(u"Report template %1: %2"_s.arg(m_name, what));
    }
    void checkKeys(const QJsonObject &object,
                   std::initializer_list<const char *> allowed,
                   const QString &where) const;
    int whole(const QJsonObject &object, const char *key, int fallback, const QString &where) const;
    template<typename T>
    T choice(const QJsonObject &object,
             const char *key,
             const Names<T> &names,
             T fallback,
             const QString &where) const;
    Font font(const QJsonValue &value, Font font, const QString &where) const;
    Template body(const QJsonObject &root, const Font &font);
    QList<Table> tables(const QJsonArray &array) const;
    Section section(const QJsonObject &object, const Template &owner, const Font &font);
    TemplateObject object(const QJsonObject &object, const Template &owner, const Font &font);
    void checkColumn(const Template &owner, int table, const QString &what) const;

    // Used in messages and as the template's name; for a subreport it is the outer name, a slash
    // and the object's name.
    QString m_name;
};

// Refuses any key outside the list, so that a misspelt setting is reported instead of quietly
// taking its default. Keys are compared with regard to case. An empty object passes, which is what
// an absent optional part becomes through toObject().
void Reader::checkKeys(const QJsonObject &object,
                       std::initializer_list<const char *> allowed,
                       const QString &where) const
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char *key : allowed)
            known = known || it.key() == QLatin1String(key);
        if (!known)
            fail(u"%1 has an unknown setting \"%2\""_s.arg(where, it.key()));
    }
}

// Gives the fallback only when the key is absent; a null or a text counts as given and fails. The
// fallback itself is not checked. Besides measures it also reads counts, table numbers and
// decimals, so the same range of -32768 to 65535 holds for them.
int Reader::whole(const QJsonObject &object,
                  const char *key,
                  int fallback,
                  const QString &where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    // A fraction is caught by the trip through int: 12.5 becomes 12, which is not equal to 12.5.
    const double number = value.toDouble(-1e9);
    if (!value.isDouble() || number != double(int(number)) || number < -32768 || number > 65535)
        fail(u"%1: \"%2\" must be a whole number of twips"_s.arg(where, QLatin1String(key)));
    return int(number);
}

template<typename T>
T Reader::choice(const QJsonObject &object,
                 const char *key,
                 const Names<T> &names,
                 T fallback,
                 const QString &where) const
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined())
        return fallback;
    // A value that is not a string reads as an empty text, matches none of the words and so ends
    // in the failure below.
    for (const auto &[text, meaning] : names) {
        if (value.toString() == QLatin1String(text))
            return meaning;
    }
    // The value is wrapped in an array because a JSON document holds an array or an object, not a
    // bare value; the message therefore shows it in brackets, as in ["middle"].
    fail(u"%1: \"%2\" cannot be %3"_s.arg(
        where,
        QLatin1String(key),
        QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact))));
}

// The font passed in is the one inherited, and only the settings given replace its parts: a bold
// font of size 10 with {"size": 8} becomes bold of size 8. Template, subreport and object fonts
// are layered this way. A part of the wrong JSON type keeps the inherited value.
Font Reader::font(const QJsonValue &value, Font font, const QString &where) const
{
    if (value.isUndefined())
        return font;
    const QJsonObject object = value.toObject();
    checkKeys(object, {"name", "size", "bold", "italic", "underline"}, where + u" font"_s);
    font.name = object.value("name"_L1).toString(font.name);
    font.size = object.value("size"_L1).toDouble(font.size);
    if (font.size <= 0)
        fail(where + u": the font size must be above 0"_s);
    font.bold = object.value("bold"_L1).toBool(font.bold);
    font.italic = object.value("italic"_L1).toBool(font.italic);
    font.underline = object.value("underline"_L1).toBool(font.underline);
    return font;
}

// Reads a whole report: the page settings are added to what body() returns. Since body() starts a
// new Template, it must run before any of them is set.
Template Reader::read(const QJsonObject &root)
{
    checkKeys(root,
              {"paper", "orientation", "margins", "font", "tables", "groups", "sections"},
              u"the template"_s);
    const Font defaultFont = font(root.value("font"_L1), Font(), u"the template"_s);
    Template result = body(root, defaultFont);

    const QJsonObject paper = root.value("paper"_L1).toObject();
    checkKeys(paper, {"size", "width", "height"}, u"paper"_s);
    const QString size = paper.value("size"_L1).toString(u"A4"_s);
    if (size != u"A4"_s && size != u"custom"_s)
        fail(u"paper size %1 is neither A4 nor custom"_s.arg(size));
    result.paper = size == u"A4"_s ? PaperSize::A4 : PaperSize::Custom;
    // Width and height are read for A4 as well, so a bad number there fails whatever the size.
    // Absent measures and margins keep the values a new Template starts with.
    result.customWidth = whole(paper, "width", result.customWidth, u"paper"_s);
    result.customHeight = whole(paper, "height", result.customHeight, u"paper"_s);
    result.orientation =
        choice(root, "orientation", orientations, Orientation::Portrait, u"the template"_s);
    const QJsonObject margins = root.value("margins"_L1).toObject();
    checkKeys(margins, {"left", "top", "right", "bottom"}, u"margins"_s);
    result.marginLeft = whole(margins, "left", result.marginLeft, u"margins"_s);
    result.marginTop = whole(margins, "top", result.marginTop, u"margins"_s);
    result.marginRight = whole(margins, "right", result.marginRight, u"margins"_s);
    result.marginBottom = whole(margins, "bottom", result.marginBottom, u"margins"_s);
    return result;
}

// Tables, groups and sections: what a report and a subreport have alike.
Template Reader::body(const QJsonObject &root, const Font &font)
{
    Template result;
    result.name = m_name;
    // Tables come first, then groups, then sections: the group check needs the detail table, and
    // sections and objects are checked against both lists through the half-filled result.
    result.tables = tables(root.value("tables"_L1).toArray());
    for (const auto &group : root.value("groups"_L1).toArray())
        result.groups << group.toString();
    if (result.groups.size() > 2)
        fail(u"it groups on more than two levels"_s);
    // Groups are tied to the table that drives the detail, whatever its position in the list.
    for (const auto &group : std::as_const(result.groups))
        checkColumn(result, result.detailTable(), u"group column \"%1\""_s.arg(group));

    // Sections and objects share one set of names, compared in lower case, so a section "Total"
    // and an object "total" clash. A subreport is read by its own call with its own set, so its
    // names may repeat those of the outer report.
    QSet<QString> names;
    for (const auto &value : root.value("sections"_L1).toArray()) {
        Section section = this->section(value.toObject(), result, font);
        if (names.contains(section.name.toLower()))
            fail(u"the name %1 is used twice"_s.arg(section.name));
        names.insert(section.name.toLower());
        for (const auto &object : std::as_const(section.objects)) {
            if (names.contains(object.name.toLower()))
                fail(u"the name %1 is used twice"_s.arg(object.name));
            names.insert(object.name.toLower());
        }
        result.sections << section;
    }
    return result;
}

// Reads the table list and makes sure that exactly one table drives the detail, which
// detailTable() and the group check build on.
QList<Table> Reader::tables(const QJsonArray &array) const
{
    QList<Table> result;
    for (const auto &value : array) {
        const QJsonObject object = value.toObject();
        // Numbered from 1, as objects refer to tables in their "table" and "source" settings.
        const QString where = u"table %1"_s.arg(result.size() + 1);
        checkKeys(object, {"name", "role", "key", "match"}, where);
        Table table;
        table.name = object.value("name"_L1).toString();
        // A table without a role counts as detail, so a single table needs none, while two tables
        // both without one fail the count below.
        table.role = choice(object, "role", roles, TableRole::Detail, where);
        table.key = object.value("key"_L1).toString();
        table.match = object.value("match"_L1).toString();
        if (table.role == TableRole::Lookup && (table.key.isEmpty() || table.match.isEmpty()))
            fail(where + u" looks rows up without a key and a match"_s);
        result << table;
    }
    // A template that lists no tables gets one detail table, so table number 1 exists in every
    // template that passes.
    if (result.isEmpty())
        result << Table{u"table1"_s, TableRole::Detail, {}, {}};
    if (result.size() > 3)
        fail(u"it has more than three tables"_s);
    int details = 0;
    for (const auto &table : std::as_const(result))
        details += table.role == TableRole::Detail ? 1 : 0;
    if (details != 1)
        fail(u"exactly one table must drive the detail"_s);
    return result;
}

// Reads one section with its objects. The owner must already hold its tables and groups, because
// the checks here and in object() compare against them.
Section Reader::section(const QJsonObject &object, const Template &owner, const Font &font)
{
    Section section;
    section.name = object.value("name"_L1).toString();
    const QString where = u"section "_s + section.name;
    checkKeys(object, {"name", "kind", "group", "height", "suppress", "across", "objects"}, where);
    if (section.name.isEmpty())
        fail(u"a section has no name"_s);
    section.kind = choice(object, "kind", sectionKinds, SectionKind::Detail, where);
    section.group = whole(object, "group", 0, where);
    // An absent "group" reads as 0 and so fails for a group header or footer. With two groups, 1
    // and 2 pass; for other kinds of section the number is kept unchecked.
    if ((section.kind == SectionKind::GroupHeader || section.kind == SectionKind::GroupFooter)
        && (section.group < 1 || section.group > owner.groups.size())) {
        fail(where + u" belongs to no group of the template"_s);
    }
    section.height = whole(object, "height", 0, where);
    section.suppress = object.value("suppress"_L1).toBool();
    // Without "across" the section keeps its own defaults. When it is given, the section must be a
    // detail section, even with a count of 1.
    if (object.contains("across"_L1)) {
        const QJsonObject across = object.value("across"_L1).toObject();
        checkKeys(across, {"count", "pitch"}, where + u" across"_s);
        section.across = whole(across, "count", 1, where);
        section.acrossPitch = whole(across, "pitch", 0, where);
        if (section.kind != SectionKind::Detail || section.across < 1)
            fail(where + u": only a detail section prints across, one or more times"_s);
    }
    const bool pageSection =
        section.kind == SectionKind::PageHeader || section.kind == SectionKind::PageFooter;
    // The page scope is checked here and not in object(), which does not know the kind of section
    // it reads for. The check goes by scope alone, whatever the type of the object.
    for (const auto &value : object.value("objects"_L1).toArray()) {
        section.objects << this->object(value.toObject(), owner, font);
        if (section.objects.last().scope == Scope::Page && !pageSection)
            fail(section.objects.last().name + u" sums a page outside a page header or footer"_s);
    }
    return section;
}

// Reads one object of any type. All the settings are read whatever the type, so a bad value fails
// even where the type has no use for it; the checks that depend on the type follow afterwards.
TemplateObject Reader::object(const QJsonObject &object, const Template &owner, const Font &font)
{
    TemplateObject result;
    result.name = object.value("name"_L1).toString();
    const QString where = u"object "_s + result.name;
    checkKeys(object,
              {"name",     "type",          "left",    "top",       "width",
               "height",   "right",         "bottom",  "lineWidth", "extendToBottom",
               "text",     "table",         "column",  "summary",   "scope",
               "special",  "font",          "align",   "canGrow",   "suppress",
               "decimals", "blankWhenZero", "picture", "subreport", "link",
               "source",   "hideWhenEmpty"},
              where);
    // Letters, digits and underscores, not starting with a digit. An absent name reads as empty
    // and fails here too, so every object that passes has a name for messages.
    static const QRegularExpression plainName(u"^[A-Za-z_][A-Za-z0-9_]*$"_s);
    if (!plainName.match(result.name).hasMatch())
        fail(u"an object's name \"%1\" is not a plain name"_s.arg(result.name));
    result.kind = choice(object, "type", objectKinds, ObjectKind::Text, where);
    result.left = whole(object, "left", 0, where);
    result.top = whole(object, "top", 0, where);
    result.width = whole(object, "width", 0, where);
    result.height = whole(object, "height", 0, where);
    // The far end defaults to the near one, so a line needs only the coordinate that differs: left
    // 100, top 50 and bottom 400 give right 100, a vertical line.
    result.right = whole(object, "right", result.left, where);
    result.bottom = whole(object, "bottom", result.top, where);
    result.lineWidth = whole(object, "lineWidth", result.lineWidth, where);
    result.extendToBottom = object.value("extendToBottom"_L1).toBool();
    result.text = object.value("text"_L1).toString();
    // Defaults to the first table, which need not be the one that drives the detail.
    result.table = whole(object, "table", 1, where);
    result.column = object.value("column"_L1).toString();
    result.summary = choice(object, "summary", summaries, SummaryKind::Sum, where);
    result.scope = choice(object, "scope", scopes, Scope::Report, where);
    result.special = choice(object, "special", specials, Special::None, where);
    result.font = this->font(object.value("font"_L1), font, where);
    result.align = choice(object, "align", aligns, Align::Left, where);
    result.canGrow = object.value("canGrow"_L1).toBool();
    result.suppress = object.value("suppress"_L1).toBool();
    // The default of -1 asks for no fixed number of decimals, as formatFixed takes it.
    result.format.decimals = whole(object, "decimals", -1, where);
    result.format.blankWhenZero = object.value("blankWhenZero"_L1).toBool();
    result.picture = object.value("picture"_L1).toString();

    // A field that prints a page number or page count reads no table, so its table number is left
    // unchecked, as it is for texts, lines, pictures and subreports.
    const bool showsColumn =
        result.kind == ObjectKind::Summary
        || (result.kind == ObjectKind::Field && result.special == Special::None);
    if (showsColumn)
        checkColumn(owner, result.table, where);
    // Group2 needs two groups: in a template with one, Group1 passes and Group2 fails.
    if ((result.scope == Scope::Group1 && owner.groups.isEmpty())
        || (result.scope == Scope::Group2 && owner.groups.size() < 2)) {
        fail(where + u" sums over a group the template does not have"_s);
    }
    // A subreport has no paper, orientation or margins of its own: those keys are refused, and its
    // Template keeps the defaults for them.
    if (result.kind == ObjectKind::Subreport) {
        const QJsonObject sub = object.value("subreport"_L1).toObject();
        checkKeys(sub, {"font", "tables", "groups", "sections"}, where);
        const QJsonObject link = object.value("link"_L1).toObject();
        checkKeys(link, {"column", "subColumn"}, where + u" link"_s);
        result.linkColumn = link.value("column"_L1).toString();
        result.linkSubColumn = link.value("subColumn"_L1).toString();
        // 0, the default, names no table of the outer report; 1 and up count its tables, and the
        // range check below lets both through.
        result.sourceTable = whole(object, "source", 0, where);
        result.hideWhenEmpty = object.value("hideWhenEmpty"_L1).toBool();
        if (result.sourceTable < 0 || result.sourceTable > owner.tables.size())
            fail(where + u" takes its rows from a table the template does not have"_s);
        // The two link columns form a pair, so both are given or neither; the comparison fails
        // when just one is empty.
        if (result.linkColumn.isEmpty() != result.linkSubColumn.isEmpty())
            fail(where + u" is linked by one column only"_s);
        // The inner reader's name makes faults traceable: object Sub1 in template Report is
        // reported as Report/Sub1. The inner font starts from the font of the enclosing report,
        // not from the one set on this object. Copies of the outer Template share the one finished
        // subreport, which is const for that reason.
        Reader inner(m_name + u'/' + result.name);
        result.subreport = std::make_shared<const Template>(
            inner.body(sub, inner.font(sub.value("font"_L1), font, where)));
    }
    return result;
}

// Checks the table number only, from 1 to the number of tables; whether the table has the column
// is not looked at here.
void Reader::checkColumn(const Template &owner, int table, const QString &what) const
{
    if (table < 1 || table > owner.tables.size())
        fail(u"%1 reads table %2, which the template does not have"_s.arg(what).arg(table));
}

// Returned by reference so that setTemplateFolder can write to it. A static inside a function is
// made on first use, so it does not depend on the order in which globals are initialized.
QString &folderSetting()
{
    static QString folder;
    return folder;
}

// Parsed templates by the full path of their file, so equal names in different folders stay apart.
QHash<QString, Template> &cache()
{
    static QHash<QString, Template> templates;
    return templates;
}

} // namespace

// Parses a template from bytes without touching the cache. Valid JSON whose root is not an object,
// such as an array, is refused as well.
Template parseTemplate(const QByteArray &json, const QString &name)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        throw Error(u"Report template %1 is not readable: %2 at character %3"_s.arg(
            name, error.errorString(), QString::number(error.offset)));
    }
    return Reader(name).read(document.object());
}

// Looks in three places in turn: the folder set by setTemplateFolder, a "templates" folder beside
// the program, and the path compiled in. A folder that was set is taken as it is, without a check
// that it exists.
QString templateFolder()
{
    if (!folderSetting().isEmpty())
        return folderSetting();
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(u"templates"_s);
    if (QFileInfo(beside).isDir())
        return beside;
    return QStringLiteral(HOSPITAL_SOURCE_TEMPLATES);
}

// An empty folder brings back the search in templateFolder(). Clearing the cache makes the next
// load read its file again; templates already handed out are copies and stay as they are.
void setTemplateFolder(const QString &folder)
{
    folderSetting() = folder;
    cache().clear();
}

// The names come sorted and without the .json ending; a folder that does not exist gives an empty
// list.
QStringList shippedTemplates()
{
    QStringList names;
    const auto files = QDir(templateFolder()).entryInfoList({u"*.json"_s}, QDir::Files, QDir::Name);
    for (const auto &file : files)
        names << file.completeBaseName();
    return names;
}

Template loadTemplate(const QString &name)
{
    // With no dots or slashes allowed, a name cannot lead to a file outside the template folder.
    static const QRegularExpression plainName(u"^[A-Za-z0-9_]+$"_s);
    if (!plainName.match(name).hasMatch())
        throw Error(u"\"%1\" is not the name of a report template."_s.arg(name));
    const QString path = QDir(templateFolder()).filePath(name + u".json"_s);
    // A file changed on disk after its first load is not noticed until setTemplateFolder clears
    // the cache.
    const auto cached = cache().constFind(path);
    if (cached != cache().cend())
        return *cached;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(
            u"Report template %1 is missing (%2)."_s.arg(name, QDir::toNativeSeparators(path)));
    Template result = parseTemplate(file.readAll(), name);
    // Reached only when parsing succeeded, so a faulty file is read and reported anew at each
    // call.
    cache().insert(path, result);
    return result;
}

} // namespace platform::reportengine
