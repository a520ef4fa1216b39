/*
 * Plays a report definition: reads rows one at a time, breaks them into nested groups and prints
 * the lines through the page writer. play takes the rows from the definition's maker or its query
 * and starts a run only when there is a first row, so a report without rows writes nothing, not
 * even a header. For a kept row, Runner::run finds the outermost group whose key changed, closes
 * groups with the previous row's values, opens the new ones, and only then adds the row to the
 * sums and prints it. Columns and the definition's callbacks read the run's state through RunView.
 */
#include "runner.h"

#include "definition.h"
#include "page_writer.h"

#include <core/text/money_sql.h>
#include <core/text/text_format.h>
#include <platform/db/query.h>
#include <platform/db/row_reader.h>
#include <platform/error.h>
#include <platform/print/columns.h>

#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

// An empty text or a stored 0 is not empty here; only a null or unset value is.
bool isEmpty(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

QString textOf(const QVariant &value)
{
    return isEmpty(value) ? QString() : value.toString();
}

core::Money moneyOf(const QVariant &value)
{
    return core::storedAmount(value);
}

// The lines are made in one text each, every column written into it where it stands.
void appendBlanks(QString &line, qsizetype count)
{
    if (count > 0)
        line.resize(line.size() + count, u' ');
}

// Only Form::Text cuts: "Cardiology" in 6 columns becomes "Cardio", while the other forms keep it
// whole and push the columns after it to the right. Widths are counted in printed columns, which
// can differ from the number of code units.
void appendText(QString &line, const Column &column, const QString &shown)
{
    const QString text = column.lowerCase ? shown.toLower() : shown;
    if (column.form == Form::Text && column.width < 0) { // reported as PadString reports it
        line += core::PadString(text, column.width);
        return;
    }
    const qsizetype taken = platform::print::textColumns(text);
    switch (column.form) {
    case Form::Left:
        line += text;
        appendBlanks(line, column.width - taken);
        return;
    case Form::Right:
    case Form::Whole:
    case Form::Amount:
        appendBlanks(line, column.width - taken);
        line += text;
        return;
    case Form::Text:
        break;
    }
    // Padded, or cut to the width: where each code unit takes a column, after as many.
    if (taken < column.width) {
        line += text;
        appendBlanks(line, column.width - taken);
    } else if (taken == text.size()) {
        // The text is at least as long as the width here, and negative widths have left above, so
        // first() stays within the text.
        line += QStringView(text).first(column.width);
    } else {
        line += platform::print::leftColumns(text, column.width);
    }
}

// An amount is never cut: 7 columns of text in a width of 10 get 3 blanks before them, and a text
// wider than the column is written whole.
void appendMoney(QString &line, const Column &column, core::Money amount)
{
    if (column.blankWhenZero && amount.isZero()) {
        appendBlanks(line, column.width);
        return;
    }
    const QString text = column.form == Form::Whole ? amount.toFixed(0) : amount.toFixed2();
    appendBlanks(line, column.width - platform::print::textColumns(text));
    line += text;
}

void appendValue(QString &line, const Column &column, const QVariant &value)
{
    // Either flag blanks a null, in the text forms too. A stored 0 is blanked only in appendMoney,
    // so blankWhenZero leaves a 0 visible in a text form.
    if ((column.blankWhenNull || column.blankWhenZero) && isEmpty(value)) {
        appendBlanks(line, column.width);
        return;
    }
    switch (column.form) {
    case Form::Amount:
    case Form::Whole:
        appendMoney(line, column, moneyOf(value));
        return;
    default:
        break;
    }
    appendText(line, column, textOf(value));
}

// The rows a run plays, one at a time: a query's or rows made in code.
class Rows
{
public:
    virtual ~Rows() = default;
    virtual int indexOf(const QString &field) const = 0; // -1 when there is none
    virtual int count() const = 0;
    virtual QVariant value(int index) const = 0;
    // A run receives its rows already standing on the first one; next() leaves the current row and
    // returns false when there are no more.
    virtual bool next() = 0;
};

class QueryRows final : public Rows
{
public:
    explicit QueryRows(platform::db::RowReader &rows)
        : m_rows(rows)
    {}
    // Names match whatever their case.
    int indexOf(const QString &field) const override { return m_rows.record().indexOf(field); }
    int count() const override { return m_rows.count(); }
    QVariant value(int index) const override { return m_rows.value(index); }
    bool next() override { return m_rows.next(); }

private:
    // Not owned: play keeps the reader alive until the run is over.
    platform::db::RowReader &m_rows;
};

// Rows made in code, each let go once passed, so that a long run frees them as it goes.
class Made final : public Rows
{
public:
    explicit Made(MadeRows &&rows)
        : m_rows(std::move(rows))
    {}
    int indexOf(const QString &field) const override
    {
        for (int i = 0; i < m_rows.fields.size(); ++i) {
            if (m_rows.fields.at(i).compare(field, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    int count() const override { return int(m_rows.fields.size()); }
    // m_at must stand on a row. play starts no run on an empty list, and after the last row
    // Runner::value reads its own copy instead.
    QVariant value(int index) const override { return m_rows.rows.at(m_at).value(index); }
    bool next() override
    {
        // What later lines still need of this row has been copied to m_last by Runner::addRow.
        m_rows.rows[m_at] = {};
        return ++m_at < m_rows.rows.size();
    }

private:
    MadeRows m_rows;
    qsizetype m_at = 0;
};

// The state of a single run; play makes a new Runner each time, as the counts and the report's
// totals are not set back.
class Runner final : public RunView
{
public:
    Runner(const ReportDefinition &definition,
           const ReportRequest &request,
           PageWriter &writer,
           Rows &rows,
           const Progress &progress)
        : m_definition(definition)
        , m_progress(progress)
        , m_request(request)
        , m_writer(writer)
        , m_rows(rows)
    {
        // Comes first, because the lists below are sized by the number of sum fields.
        collectSums();
        const qsizetype levels = definition.groups.size();
        // One slot per group level and one for the whole report: two groups give slots 0 and 1,
        // and slot 2 holds the report's totals.
        m_sums = QList<QList<core::Money>>(levels + 1, QList<core::Money>(m_sumFields.size()));
        m_groupCounts = QList<qint64>(levels, 0);
        m_withinCounts = QList<qint64>(levels, 0);
        m_keys = QList<QStringList>(levels);
        for (const QString &field : std::as_const(m_sumFields))
            m_sumColumns.append(indexOf(field));
    }

    void run();

    // Closing lines read the last row of the group they close, not the row that closed it.
    QVariant value(const QString &field) const override
    {
        const int index = indexOf(field);
        // m_last keeps the column order of the rows, so one index serves both. Before the first
        // kept row it is empty and gives an unset value.
        return m_closing ? m_last.value(index) : m_rows.value(index);
    }
    core::Money sum(const QString &field, int level) const override;
    qint64 groups(int level) const override { return m_groupCounts.value(level); }
    qint64 groupsWithin(int level) const override { return m_withinCounts.value(level); }
    qint64 serial() const override { return m_serial; }
    bool atEnd() const override { return m_atEnd; }
    QString format(const QList<Column> &columns) const override;
    PageWriter &writer() const override { return m_writer; }
    const ReportRequest &request() const override { return m_request; }

private:
    int indexOf(const QString &field) const;
    void collectSums();
    void print(const QList<Line> &lines);
    QStringList keyOf(const GroupLevel &level) const;
    // True while the current row holds the key of the level's current group.
    bool keepsKey(const GroupLevel &level, const QStringList &key) const;
    void closeFrom(qsizetype level);
    void openFrom(qsizetype level);
    void addRow();
    void appendCell(QString &line, const Column &column) const;

    const ReportDefinition &m_definition;
    const Progress &m_progress;
    qint64 m_read = 0;
    const ReportRequest &m_request;
    PageWriter &m_writer;
    Rows &m_rows;
    mutable QHash<QString, int> m_indexes;
    // Known by address and length: the same name written in two places may have an entry for each,
    // both with the same index.
    struct WrittenName
    {
        const QChar *text;
        qsizetype size;
        int index;
    };
    mutable QList<WrittenName> m_written;
    // m_sumFields, m_sumColumns and the inner lists of m_sums share one order: a position means
    // the same field in all three.
    QStringList m_sumFields;
    QList<int> m_sumColumns;
    QList<QList<core::Money>> m_sums; // per level, the whole report last
    QList<qint64> m_groupCounts;
    QList<qint64> m_withinCounts; // per level, since the level above began its group
    QList<QStringList> m_keys;
    QVariantList m_last; // the values of the last kept row
    qint64 m_serial = 0;
    bool m_atEnd = false;
    bool m_closing = false;
};

int Runner::indexOf(const QString &field) const
{
    // A name whose characters are not its own (written in the program's text, as the
    // definitions' are) is first looked for where its characters stand, without hashing them.
    const bool written = !field.data_ptr().isMutable();
    if (written) {
        for (const WrittenName &name : m_written) {
            if (name.text == field.constData() && name.size == field.size()
                && QStringView(name.text, name.size) == field)
                return name.index;
        }
    }
    auto found = m_indexes.constFind(field);
    if (found == m_indexes.cend()) {
        const int index = m_rows.indexOf(field);
        if (index < 0)
            throw platform::Error(-1,
                                  u"The report reads a field its query does not give: "_s + field);
        found = m_indexes.insert(field, index);
    }
    // Reached only when the address was not in the list, so names written in the definitions add
    // entries once and not once per row.
    if (written)
        m_written.append({field.constData(), field.size(), *found});
    return *found;
}

void Runner::collectSums()
{
    // A sum that only a callback reads has to be named in the definition's own list, since the
    // search below finds just the Sum columns of the lines.
    m_sumFields = m_definition.sums;
    const auto collect = [this](const QList<Line> &lines) {
        for (const Line &line : lines) {
            for (const Column &column : line.columns) {
                if (column.source == Column::Source::Sum && !m_sumFields.contains(column.name))
                    m_sumFields.append(column.name);
            }
        }
    };
    for (const GroupLevel &level : m_definition.groups) {
        collect(level.opening);
        collect(level.closing);
    }
    collect(m_definition.row);
    collect(m_definition.closing);
}

core::Money Runner::sum(const QString &field, int level) const
{
    // With two groups, level -1 gives slot 2, the whole report. The field name must match in case
    // as well, unlike the names of row fields.
    const qsizetype slot = level < 0 ? m_sums.size() - 1 : level;
    const qsizetype index = m_sumFields.indexOf(field);
    if (index < 0 || slot >= m_sums.size())
        throw platform::Error(-1, u"The report reads a sum it does not keep: "_s + field);
    return m_sums.at(slot).at(index);
}

void Runner::appendCell(QString &line, const Column &column) const
{
    switch (column.source) {
    case Column::Source::Field:
        appendValue(line, column, value(column.name));
        return;
    case Column::Source::Serial:
        appendValue(line, column, m_serial);
        return;
    case Column::Source::Literal:
        appendText(line, column, column.name);
        return;
    case Column::Source::Sum:
        appendMoney(line, column, sum(column.name, column.level));
        return;
    case Column::Source::Groups:
        appendValue(line, column, groups(column.level));
        return;
    case Column::Source::GroupsWithin:
        appendValue(line, column, groupsWithin(column.level));
        return;
    case Column::Source::Computed:
        // The function gets this run as its view, so in a closing line it too reads the last row
        // of the group.
        appendValue(line, column, column.compute(*this));
        return;
    }
}

QString Runner::format(const QList<Column> &columns) const
{
    // Only a size to reserve: a text wider than its column still makes the line longer.
    qsizetype width = 0;
    for (const Column &column : columns)
        width += qMax(column.width, 0) + (column.bar ? 1 : 0);
    QString text;
    text.reserve(width);
    for (const Column &column : columns) {
        appendCell(text, column);
        if (column.bar)
            text += u'|';
    }
    return text;
}

void Runner::print(const QList<Line> &lines)
{
    for (const Line &line : lines) {
        if (line.when && !line.when(*this))
            continue;
        switch (line.kind) {
        case Line::Kind::Rule:
            m_writer.PrintLine(m_writer.rule());
            break;
        case Line::Kind::Blank:
            m_writer.PrintLine(QString());
            break;
        case Line::Kind::Columns:
            m_writer.PrintLine(format(line.columns));
            break;
        }
    }
}

// Keys are compared as text, so a null and an empty text belong to the same group.
QStringList Runner::keyOf(const GroupLevel &level) const
{
    QStringList key;
    for (const QString &field : level.keys)
        key.append(textOf(value(field)));
    return key;
}

// The key must come from keyOf for the same level, as it is read at each position of the level's
// fields.
bool Runner::keepsKey(const GroupLevel &level, const QStringList &key) const
{
    for (qsizetype i = 0; i < level.keys.size(); ++i) {
        if (textOf(value(level.keys.at(i))) != key.at(i))
            return false;
    }
    return true;
}

void Runner::closeFrom(qsizetype level)
{
    m_closing = true;
    // Innermost first, so a subtotal stands above the total of the group around it. A level equal
    // to the number of groups closes nothing.
    for (qsizetype i = m_definition.groups.size() - 1; i >= level; --i) {
        print(m_definition.groups.at(i).closing);
        // Cleared only after the closing lines have printed the sums. The slot of the whole report
        // lies beyond the loop and keeps its totals.
        std::fill(m_sums[i].begin(), m_sums[i].end(), core::Money());
    }
    m_closing = false;
}

void Runner::openFrom(qsizetype level)
{
    for (qsizetype i = level; i < m_definition.groups.size(); ++i) {
        const GroupLevel &group = m_definition.groups.at(i);
        m_keys[i] = keyOf(group);
        ++m_groupCounts[i];
        // The outermost group that changed goes on counting within its parent; the levels inside
        // it start again. If only level 1 changes, its count goes from 1 to 2; if level 0 changes,
        // level 1 is back at 1.
        if (i > level)
            m_withinCounts[i] = 0;
        ++m_withinCounts[i];
        // run() adds 1 after the groups are open, so the first row of the group gets number 1.
        if (group.restartsSerial)
            m_serial = 0;
        // Opening lines read the new row's fields, but its amounts are not in the sums yet.
        print(group.opening);
    }
}

void Runner::addRow()
{
    m_last.resize(m_rows.count());
    for (int i = 0; i < m_rows.count(); ++i)
        m_last[i] = m_rows.value(i);
    for (qsizetype s = 0; s < m_sumColumns.size(); ++s) {
        const core::Money amount = moneyOf(m_rows.value(m_sumColumns.at(s)));
        // Each level gets the amount directly, not from the subtotals below it, so clearing one
        // level leaves the others right: 100 and 50 in two inner groups print as 100 and 50, and
        // as 150 in the outer one.
        for (auto &levelSums : m_sums)
            levelSums[s] += amount;
    }
}

void Runner::run()
{
    m_writer.setPrinted();
    if (m_definition.companyBlock) {
        CompanyBlock first = m_writer.company();
        if (!m_definition.firstCompanyName.isEmpty())
            first.name = m_definition.firstCompanyName;
        m_writer.ReportHeader(first);
    }
    m_writer.PrintPageHeader();
    bool anyKept = false;
    do {
        if (m_progress && ++m_read % progressStep == 0)
            m_progress(m_read);
        // continue goes to the loop's condition, so the rows still move on. A row left out counts
        // for progress but touches no key, serial number, sum or m_last.
        if (m_definition.keep && !m_definition.keep(*this))
            continue;
        // The number of groups stands for "no group changed": closeFrom and openFrom then do
        // nothing.
        qsizetype changed = m_definition.groups.size();
        // No keys are stored before the first kept row, so there is nothing to compare and every
        // group opens.
        if (!anyKept) {
            changed = 0;
        } else {
            // The outermost difference decides. Going from ward A, doctor 1 to ward B, doctor 1
            // gives 0, and the doctor's group is closed and opened again although its own key is
            // the same.
            for (qsizetype i = 0; i < m_definition.groups.size(); ++i) {
                if (!keepsKey(m_definition.groups.at(i), m_keys.at(i))) {
                    changed = i;
                    break;
                }
            }
            // Must come before addRow, which replaces the previous row's values that the closing
            // lines read.
            closeFrom(changed);
        }
        openFrom(changed);
        anyKept = true;
        ++m_serial;
        addRow();
        // A body takes the place of the row's lines only; groups, serial number and sums are
        // already up to date when it runs.
        if (m_definition.body)
            m_definition.body(*this);
        else
            print(m_definition.row);
    } while (m_rows.next());
    // Set before the last groups close, so their lines can tell the end of the report from an
    // ordinary change of group.
    m_atEnd = true;
    if (anyKept)
        closeFrom(0);
    // closeFrom has cleared the flag, and no current row is left to read. If keep turned every row
    // away, these lines are still printed, with sums of zero.
    m_closing = true;
    print(m_definition.closing);
}

} // namespace

void play(const ReportDefinition &definition,
          const ReportRequest &request,
          PageWriter &writer,
          const QSqlDatabase &db,
          const Progress &progress)
{
    // A definition with a maker never runs its feeder.
    if (definition.maker) {
        MadeRows made = definition.maker(request, db, progress);
        if (made.rows.isEmpty())
            return;
        Made rows(std::move(made));
        Runner(definition, request, writer, rows, progress).run();
        return;
    }
    const FeederQuery feed = definition.feeder(request);
    // The rows as the server sends them: a long period prints from its first rows.
    platform::db::RowReader read(platform::db::stream(
        db,
        feed.sql,
        feed.values,
        feed.inIndexOrder ? platform::db::Planning::FirstRows : platform::db::Planning::AllRows));
    // Puts the reader on its first row, where run() expects it.
    if (!read.next())
        return;
    if (progress) // the wait for the first row is over
        progress(1);
    QueryRows rows(read);
    Runner(definition, request, writer, rows, progress).run();
}

} // namespace reports
