/*
 * Reads the first worksheet of an .xlsx file without a spreadsheet library: the unzip tool writes
 * out one member of the archive at a time, and a stream reader walks its XML. Cells refer to
 * shared texts and formats by index, so readFirstSheet loads both lists before the sheet itself.
 * readFirstSheetMerges needs only the formats, to give each merged range the alignment of its
 * first cell.
 */
#include "xlsx.h"

#include <QDate>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace support {

namespace {

QByteArray unzipped(const QString &path, const QString &member)
{
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-p"_s, path, member});
    // A tool that does not start, takes over 30 seconds or exits with an error gives empty bytes.
    // The XML reader stops at once on those, so the callers end up with empty lists and cells
    // rather than an error.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

QStringList sharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    QString current;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == u"si")
            current.clear();
        else if (reader.isStartElement() && reader.name() == u"t")
            current += reader.readElementText();
        else if (reader.isEndElement() && reader.name() == u"si")
            strings << current;
    }
    return strings;
}

// One cell format of the workbook: whether it shows a number as a date, and its alignment.
struct CellStyle
{
    bool date = false;
    QString horizontal = u"general"_s;
    QString vertical = u"bottom"_s;
};

bool isDateFormat(int id, const QMap<int, QString> &codes)
{
    // These are built-in date and time formats, which a workbook can use by number without writing
    // out a code for them.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    QString code = codes.value(id);
    // Quoted text and bracketed parts go first, as their letters are no date fields: "[Red]0.00"
    // becomes "0.00" and stays a number, while "[$-409]dd/mm/yyyy" keeps its day and year.
    code.remove(QRegularExpression(u"\"[^\"]*\"|\\[[^\\]]*\\]"_s));
    // The letter m is not looked for, since it also stands for minutes: a custom "hh:mm" does not
    // count as a date.
    return code.contains(QRegularExpression(u"[dy]"_s, QRegularExpression::CaseInsensitiveOption));
}

// The cell formats in the order the cells' "s" attribute counts them.
QList<CellStyle> cellStyles(const QByteArray &xml)
{
    QMap<int, QString> codes;
    QList<CellStyle> styles;
    // "xf" elements also stand under "cellStyleXfs", which the cells' index does not count; taking
    // those in would shift every style.
    bool inCellXfs = false;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"cellXfs")
            inCellXfs = false;
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"numFmt") {
            codes.insert(attributes.value(u"numFmtId"_s).toInt(),
                         attributes.value(u"formatCode"_s).toString());
        } else if (reader.name() == u"cellXfs") {
            inCellXfs = true;
        } else if (inCellXfs && reader.name() == u"xf") {
            CellStyle style;
            // The custom codes are known by now because the styles part lists its number formats
            // ahead of the cell formats.
            style.date = isDateFormat(attributes.value(u"numFmtId"_s).toInt(), codes);
            styles.append(style);
        } else if (inCellXfs && reader.name() == u"alignment" && !styles.isEmpty()) {
            // The alignment is a child of its "xf", so it belongs to the style added last; an
            // attribute that is not given keeps the default.
            if (attributes.hasAttribute(u"horizontal"_s))
                styles.last().horizontal = attributes.value(u"horizontal"_s).toString();
            if (attributes.hasAttribute(u"vertical"_s))
                styles.last().vertical = attributes.value(u"vertical"_s).toString();
        }
    }
    return styles;
}

QString dateText(const QString &serial)
{
    // Day 0 is 30 December 1899, which makes serials from 61 (1 March 1900) agree with
    // spreadsheets, whose calendar has a 29 February 1900. So 46188 gives "15/06/2026"; the cast
    // drops a time of day, and 46188.75 gives the same.
    return QDate(1899, 12, 30).addDays(qint64(serial.toDouble())).toString(u"dd/MM/yyyy"_s);
}

} // namespace

QMap<QString, SheetCell> readFirstSheet(const QString &path)
{
    const QStringList strings = sharedStrings(unzipped(path, u"xl/sharedStrings.xml"_s));
    const QList<CellStyle> styles = cellStyles(unzipped(path, u"xl/styles.xml"_s));
    QXmlStreamReader reader(unzipped(path, u"xl/worksheets/sheet1.xml"_s));
    QMap<QString, SheetCell> cells;
    QString address;
    QString type;
    CellStyle style;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"c") {
            address = reader.attributes().value(u"r"_s).toString();
            type = reader.attributes().value(u"t"_s).toString();
            // A cell without an "s" attribute reads as index 0, the first format; an index beyond
            // the list gives the default style.
            style = styles.value(reader.attributes().value(u"s"_s).toInt());
            // The cell is entered before its content is read, so one that has only a format is
            // still in the map, as Other with an empty value.
            cells[address] = {};
        } else if (reader.name() == u"f") {
            // The formula comes before its stored result in the cell, and the test on the "v"
            // branch then keeps that result from replacing it.
            cells[address] = {SheetCell::Kind::Formula, reader.readElementText()};
        } else if (reader.name() == u"v" && cells[address].kind != SheetCell::Kind::Formula) {
            const QString value = reader.readElementText();
            // For this type the value is not the text but its position in the shared strings.
            if (type == u"s")
                cells[address] = {SheetCell::Kind::Text, strings.value(value.toInt())};
            else if ((type.isEmpty() || type == u"n") && style.date)
                cells[address] = {SheetCell::Kind::Date, dateText(value)};
            else if (type.isEmpty() || type == u"n")
                cells[address] = {SheetCell::Kind::Number, value};
            else
                cells[address] = {SheetCell::Kind::Other, value};
        } else if (reader.name() == u"t" && type == u"inlineStr") {
            cells[address] = {SheetCell::Kind::Text, reader.readElementText()};
        }
    }
    return cells;
}

QList<SheetMerge> readFirstSheetMerges(const QString &path)
{
    const QList<CellStyle> styles = cellStyles(unzipped(path, u"xl/styles.xml"_s));
    // The sheet lists its cells before its merged ranges, so the styles are all collected when the
    // first range is read.
    QHash<QString, CellStyle> styleAt;
    QList<SheetMerge> merges;
    QXmlStreamReader reader(unzipped(path, u"xl/worksheets/sheet1.xml"_s));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        const auto attributes = reader.attributes();
        if (reader.name() == u"c") {
            styleAt.insert(attributes.value(u"r"_s).toString(),
                           styles.value(attributes.value(u"s"_s).toInt()));
        } else if (reader.name() == u"mergeCell") {
            const QString range = attributes.value(u"ref"_s).toString();
            // The part before the colon is the first cell, "A1" of "A1:G1". If the sheet does not
            // store that cell, the defaults "general" and "bottom" apply.
            const CellStyle first = styleAt.value(range.section(u':', 0, 0));
            merges.append({range, first.horizontal, first.vertical});
        }
    }
    return merges;
}

} // namespace support
