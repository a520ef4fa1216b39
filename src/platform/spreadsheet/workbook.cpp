/*
 * Collects sheets, cells and merges in memory and turns them into an .xlsx file through
 * libxlsxwriter only when save() is called. Each write goes to the sheet added last, so one sheet
 * has to be filled before the next is begun. save() replays what was collected and keeps it, so it
 * can be called again. The opener at the end stands apart: one replaceable function for the whole
 * process that hands a file to the desktop.
 */
#include "workbook.h"

#include <QDesktopServices>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace platform::spreadsheet {

namespace {

constexpr qsizetype sheetNameLength = 31;

// The static is built on the first call, so it is ready whichever caller comes first; the
// reference lets setOpener() assign to it.
std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

// The formats a workbook's cells take, each made once per workbook as it is first needed.
class Formats
{
public:
    explicit Formats(lxw_workbook *book)
        : m_book(book)
    {}

    lxw_format *date()
    {
        if (!m_date) {
            m_date = workbook_add_format(m_book);
            format_set_num_format(m_date, "dd/mm/yyyy");
        }
        return m_date;
    }

    // The key keeps just the horizontal and vertical bits, so equal alignments share one format:
    // AlignRight | AlignVCenter gives 0x02 | 0x80 = 0x82. A direction with no matching bit stays
    // unset in the format.
    lxw_format *aligned(Qt::Alignment alignment)
    {
        const int key = int(alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
        auto found = m_aligned.constFind(key);
        if (found != m_aligned.cend())
            return *found;
        lxw_format *format = workbook_add_format(m_book);
        if (alignment & Qt::AlignLeft)
            format_set_align(format, LXW_ALIGN_LEFT);
        else if (alignment & Qt::AlignHCenter)
            format_set_align(format, LXW_ALIGN_CENTER);
        else if (alignment & Qt::AlignRight)
            format_set_align(format, LXW_ALIGN_RIGHT);
        if (alignment & Qt::AlignTop)
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        else if (alignment & Qt::AlignVCenter)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        else if (alignment & Qt::AlignBottom)
            format_set_align(format, LXW_ALIGN_VERTICAL_BOTTOM);
        m_aligned.insert(key, format);
        return format;
    }

private:
    lxw_workbook *m_book;
    lxw_format *m_date = nullptr;
    QHash<int, lxw_format *> m_aligned;
};

// The stored type picks the library call. What is neither a double nor a QDate goes out as a
// string, which the library never reads as a formula.
lxw_error writeCell(lxw_worksheet *sheet, int row, int col, const QVariant &value, Formats &formats)
{
    const auto r = lxw_row_t(row);
    const auto c = lxw_col_t(col);
    if (value.typeId() == QMetaType::Double)
        return worksheet_write_number(sheet, r, c, value.toDouble(), nullptr);
    if (value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        lxw_datetime moment{date.year(), date.month(), date.day(), 0, 0, 0};
        // A spreadsheet stores a date as a number, so without this format the cell would show a
        // count of days.
        return worksheet_write_datetime(sheet, r, c, &moment, formats.date());
    }
    return worksheet_write_string(sheet, r, c, value.toString().toUtf8().constData(), nullptr);
}

} // namespace

void Workbook::addSheet(const QString &name)
{
    m_sheets.append({sheetName(name), {}, {}});
}

// The result differs from the names of the sheets so far, ignoring case: "data" counts as taken
// after "Data".
QString Workbook::sheetName(const QString &wanted) const
{
    const auto taken = [this](const QString &name) {
        for (const auto &sheet : m_sheets) {
            if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    const QString name = wanted.trimmed();
    // The length is in UTF-16 units: 31 fits, 32 does not. An apostrophe is refused at either end
    // but allowed inside the name.
    const bool fits = !name.isEmpty() && name.size() <= sheetNameLength
                      && !name.contains(QRegularExpression(u"[\\[\\]:*?/\\\\]"_s))
                      && !name.startsWith(u'\'') && !name.endsWith(u'\'');
    if (fits && !taken(name))
        return name;
    // Counting starts at the position the new sheet will have: with "Data" and "Sheet3" present,
    // "Sheet3" is tried first, found taken, and "Sheet4" is returned.
    for (qsizetype number = m_sheets.size() + 1;; ++number) {
        const QString numbered = u"Sheet"_s + QString::number(number);
        if (!taken(numbered))
            return numbered;
    }
}

// The reference holds only until the next addSheet(), which may move the list's elements.
Workbook::Sheet &Workbook::current()
{
    if (m_sheets.isEmpty())
        addSheet();
    return m_sheets.last();
}

void Workbook::writeText(int row, int col, const QString &text)
{
    current().cells.append({row, col, text});
}

void Workbook::writeDate(int row, int col, const QDate &date)
{
    if (date.isValid())
        current().cells.append({row, col, date});
}

// The range is stored unchecked and judged in save(): libxlsxwriter refuses a range of one single
// cell, and the save then fails.
void Workbook::mergeRange(int firstRow,
                          int firstCol,
                          int lastRow,
                          int lastCol,
                          const QString &text,
                          Qt::Alignment alignment)
{
    current().merges.append({firstRow, firstCol, lastRow, lastCol, text, alignment});
}

void Workbook::writeNumber(int row, int col, double value)
{
    // A spreadsheet holds no infinite or undefined number; such a value keeps its text.
    if (!std::isfinite(value)) {
        writeText(row, col, QString::number(value));
        return;
    }
    current().cells.append({row, col, value});
}

bool Workbook::save(const QString &path)
{
    m_error.clear();
    if (m_sheets.isEmpty())
        addSheet();
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    if (!book) {
        m_error = u"The file %1 cannot be created."_s.arg(path);
        return false;
    }
    lxw_error failure = LXW_NO_ERROR;
    // The formats belong to this workbook and are freed with it, so the cache must not outlive one
    // save.
    Formats formats(book);
    for (const auto &sheet : std::as_const(m_sheets)) {
        lxw_worksheet *worksheet = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        if (!worksheet) {
            // The library returns only a null pointer here, so this code stands for the refusal.
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        // The first error is the one reported; later cells are still written but cannot replace
        // it.
        const auto keep = [&failure](lxw_error written) {
            if (written != LXW_NO_ERROR && failure == LXW_NO_ERROR)
                failure = written;
        };
        for (const auto &cell : sheet.cells)
            keep(writeCell(worksheet, cell.row, cell.col, cell.value, formats));
        // Merges come after the cells because merging writes the whole range: its text replaces a
        // cell written there before.
        for (const auto &merge : sheet.merges)
            keep(worksheet_merge_range(worksheet,
                                       lxw_row_t(merge.firstRow),
                                       lxw_col_t(merge.firstCol),
                                       lxw_row_t(merge.lastRow),
                                       lxw_col_t(merge.lastCol),
                                       merge.text.toUtf8().constData(),
                                       formats.aligned(merge.alignment)));
    }
    // The library writes the file in this call, so a path that cannot be written shows up here; an
    // earlier failure takes precedence.
    const lxw_error closed = workbook_close(book); // frees the workbook in every case
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure == LXW_NO_ERROR)
        return true;
    // Closing may have written a file that lacks the failed parts, and it must not pass for a
    // complete one.
    QFile::remove(path);
    m_error = QString::fromUtf8(lxw_strerror(failure));
    return false;
}

bool openWithDesktop(const QString &path)
{
    if (opener())
        return opener()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void setOpener(std::function<bool(const QString &)> replacement)
{
    opener() = std::move(replacement);
}

} // namespace platform::spreadsheet
