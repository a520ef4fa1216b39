#include "workbook.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace platform::spreadsheet {

namespace {

constexpr qsizetype sheetNameLength = 31;

std::function<bool(const QString &)> &opener()
{
    static std::function<bool(const QString &)> replacement;
    return replacement;
}

} // namespace

void Workbook::addSheet(const QString &name)
{
    m_sheets.append({sheetName(name), {}});
}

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
    const bool fits = !name.isEmpty() && name.size() <= sheetNameLength
                      && !name.contains(QRegularExpression(u"[\\[\\]:*?/\\\\]"_s))
                      && !name.startsWith(u'\'') && !name.endsWith(u'\'');
    if (fits && !taken(name))
        return name;
    for (qsizetype number = m_sheets.size() + 1;; ++number) {
        const QString numbered = u"Sheet"_s + QString::number(number);
        if (!taken(numbered))
            return numbered;
    }
}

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
    for (const auto &sheet : std::as_const(m_sheets)) {
        lxw_worksheet *worksheet = workbook_add_worksheet(book, sheet.name.toUtf8().constData());
        if (!worksheet) {
            failure = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (const auto &cell : sheet.cells) {
            const auto row = lxw_row_t(cell.row);
            const auto col = lxw_col_t(cell.col);
            lxw_error written = LXW_NO_ERROR;
            if (cell.value.typeId() == QMetaType::Double)
                written =
                    worksheet_write_number(worksheet, row, col, cell.value.toDouble(), nullptr);
            else
                written = worksheet_write_string(
                    worksheet, row, col, cell.value.toString().toUtf8().constData(), nullptr);
            if (written != LXW_NO_ERROR && failure == LXW_NO_ERROR)
                failure = written;
        }
    }
    const lxw_error closed = workbook_close(book); // frees the workbook in every case
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure == LXW_NO_ERROR)
        return true;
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
