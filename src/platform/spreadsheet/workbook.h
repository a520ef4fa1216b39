#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace platform::spreadsheet {

// A spreadsheet built in memory and written as a real .xlsx file. Every cell holds a plain value,
// a text or a number, never a formula: a text that begins with "=" stays that text.
class Workbook
{
public:
    // Adds a worksheet and makes it the one the cells go to. A name a spreadsheet cannot take
    // (empty, too long, with []:*?/\ or taken) is replaced by "Sheet" and its number.
    void addSheet(const QString &name = {});
    // Rows and columns count from 0; a sheet is added first when there is none.
    void writeText(int row, int col, const QString &text);
    void writeNumber(int row, int col, double value);
    // A date the spreadsheet keeps as a date, shown "dd/mm/yyyy"; an invalid date is left out.
    void writeDate(int row, int col, const QDate &date);
    // Merges the cells of a range into one that shows the text, aligned horizontally and
    // vertically as given (the alignment's default parts are the spreadsheet's own), without
    // wrapping, indent or shrinking.
    void mergeRange(int firstRow,
                    int firstCol,
                    int lastRow,
                    int lastCol,
                    const QString &text,
                    Qt::Alignment alignment);

    // Writes the workbook; on failure no file is left at the path and errorString() tells why.
    bool save(const QString &path);
    QString errorString() const { return m_error; }

private:
    struct Cell
    {
        int row;
        int col;
        QVariant value; // QString, double or QDate
    };
    struct Merge
    {
        int firstRow;
        int firstCol;
        int lastRow;
        int lastCol;
        QString text;
        Qt::Alignment alignment;
    };
    struct Sheet
    {
        QString name;
        QList<Cell> cells;
        QList<Merge> merges;
    };

    Sheet &current();
    QString sheetName(const QString &wanted) const;

    QList<Sheet> m_sheets;
    QString m_error;
};

// Opens a file with the desktop's default application for its type; false when none opened it.
bool openWithDesktop(const QString &path);
// Replaces what openWithDesktop does (tests record the file instead of opening it); an empty
// function returns to the desktop.
void setOpener(std::function<bool(const QString &)> opener);

} // namespace platform::spreadsheet
