/*
 * Reads a worksheet back out of an .xlsx file, which is a zip of XML parts, so that tests can
 * check what was written. The unzip program extracts the shared strings and the first sheet, and
 * one pass over the sheet then fills a map by cell address. A part that cannot be extracted comes
 * back as empty bytes, which leave its result empty.
 */
#include "xlsx.h"

#include <QProcess>
#include <QStringList>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace support {

namespace {

QByteArray unzipped(const QString &path, const QString &member)
{
    QProcess unzip;
    unzip.start(u"unzip"_s, {u"-p"_s, path, member});
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

// Keeps the strings in file order, since cells refer to them by position. A rich text has several
// t inside one si, and these are joined.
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

} // namespace

QMap<QString, SheetCell> readFirstSheet(const QString &path)
{
    const QStringList strings = sharedStrings(unzipped(path, u"xl/sharedStrings.xml"_s));
    QXmlStreamReader reader(unzipped(path, u"xl/worksheets/sheet1.xml"_s));
    QMap<QString, SheetCell> cells;
    QString address;
    QString type;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (reader.name() == u"c") {
            address = reader.attributes().value(u"r"_s).toString();
            type = reader.attributes().value(u"t"_s).toString();
            cells[address] = {};
        } else if (reader.name() == u"f") {
            // Once the cell is a formula, the v that follows with its cached result is passed
            // over.
            cells[address] = {SheetCell::Kind::Formula, reader.readElementText()};
        } else if (reader.name() == u"v" && cells[address].kind != SheetCell::Kind::Formula) {
            const QString value = reader.readElementText();
            // The value is an index here: 0 takes the first shared string, and one out of range
            // gives an empty text.
            if (type == u"s")
                cells[address] = {SheetCell::Kind::Text, strings.value(value.toInt())};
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

} // namespace support
