/*
 * Numbers texts by the colour they are painted in, then rewrites the finished PDF so that each
 * number turns into the text itself. drawText asks the innermost PdfTextLayer on the painter's
 * device for a number and paints with it; write() parses the file with readPdf, and spannedContent
 * finds the colours again in each page's content. The layer must live while the pages are painted,
 * and write() needs the complete file, because reading starts from its end. Content that cannot be
 * read as expected is copied as it stands, while a file that cannot be parsed makes write() return
 * false.
 */
#include "pdf_text.h"

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

// Head of this thread's chain of living layers, linked through m_outer; a layer made on one thread
// is not found from another.
thread_local PdfTextLayer *innermost = nullptr;

// A marked text's fill colour: red one step above black, green and blue its number.
constexpr int markRed = 1;
// Green and blue hold 16 bits each, so 32 bits are all a number can use.
constexpr quint32 lastMark = 0xFFFFFFFFu;

// The high half goes into green and the low half into blue: 70000 (0x11170) gives green 1 and blue
// 4464. markedColourAt puts the halves together again.
QColor markColour(quint32 number)
{
    return QColor::fromRgba64(markRed, quint16(number >> 16), quint16(number & 0xFFFF));
}

// Only opaque black in a solid pen qualifies, because spannedContent writes "0 0 0" over a mark:
// text of another colour would lose it.
bool plainBlack(const QPen &pen)
{
    return pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern
           && pen.color() == QColor(Qt::black);
}

// Draws with the pen in the text's marking colour while a layer marks the painter's device.
template<typename Draw>
void drawMarked(QPainter &painter, const QString &text, Draw draw)
{
    PdfTextLayer *layer = PdfTextLayer::of(painter.device());
    if (!layer || !plainBlack(painter.pen()) || !needsActualText(text)) {
        draw();
        return;
    }
    const quint32 number = layer->mark(text);
    // No number is left, so the text is drawn in its own black and goes without actual text.
    if (number == 0) {
        draw();
        return;
    }
    const QPen pen = painter.pen();
    // A copy, so that the pen's width and style stay as they are and only the colour differs.
    QPen marked = pen;
    marked.setColor(markColour(number));
    painter.setPen(marked);
    draw();
    painter.setPen(pen);
}

// ---- Reading the file Qt writes: a header, numbered objects, one cross-reference table.

struct XrefEntry
{
    // For a free entry this is not a place in the file but the next free object's number, which
    // write() copies unchanged.
    qsizetype offset = 0;
    QByteArray generation = "00000";
    bool used = false;
};

// The views point into the caller's bytes, which must outlive this. Entries are indexed by object
// number.
struct PdfFile
{
    QByteArrayView bytes;
    QList<XrefEntry> entries;
    QByteArrayView trailer; // from "trailer" up to "startxref"
    QList<int> order;       // the used objects in the order they stand in the file
    QList<qsizetype> ends;  // by object number: where the object's bytes end

    // Runs from "12 0 obj" up to the next object. The number must be that of a used entry: a free
    // one has no end, so callers check `used` first.
    QByteArrayView object(int number) const
    {
        const qsizetype from = entries.at(number).offset;
        return bytes.sliced(from, ends.at(number) - from);
    }
};

// Returns the line at `at` and moves `at` past its newline. The trimming also takes off a carriage
// return and the blank that ends a table entry. A last line without a newline leaves `at` at the
// end of the bytes.
QByteArrayView lineAt(QByteArrayView bytes, qsizetype &at)
{
    const qsizetype end = bytes.indexOf('\n', at);
    if (end < 0) {
        const QByteArrayView line = bytes.sliced(at);
        at = bytes.size();
        return line;
    }
    const QByteArrayView line = bytes.sliced(at, end - at);
    at = end + 1;
    return line.trimmed();
}

// Follows the way a PDF is meant to be opened: the last "startxref" gives the offset of the table,
// the table gives the objects. Anything that does not fit gives nullopt, so no object is read from
// a doubtful offset.
std::optional<PdfFile> readPdf(QByteArrayView bytes)
{
    PdfFile file{bytes, {}, {}, {}, {}};
    const qsizetype start = bytes.lastIndexOf("startxref");
    if (start < 0)
        return std::nullopt;
    // Steps over the nine characters of "startxref"; the first lineAt then drops the rest of that
    // line and the second reads the offset.
    qsizetype at = start + 9;
    bool ok = false;
    lineAt(bytes, at);
    const qsizetype xref = lineAt(bytes, at).toLongLong(&ok);
    if (!ok || xref <= 0 || xref >= start || !bytes.sliced(xref).startsWith("xref"))
        return std::nullopt;
    at = xref;
    lineAt(bytes, at);
    // The section's heading is its first object number and its count, as in "0 25". It has to
    // start at 0, because a place in `entries` is taken as the object number.
    const QList<QByteArray> section = lineAt(bytes, at).toByteArray().split(' ');
    if (section.size() != 2 || section.at(0) != "0")
        return std::nullopt;
    const int count = section.at(1).toInt(&ok);
    if (!ok || count <= 0)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        const QList<QByteArray> fields = lineAt(bytes, at).toByteArray().split(' ');
        if (fields.size() < 3)
            return std::nullopt;
        XrefEntry entry;
        entry.offset = fields.at(0).toLongLong(&ok);
        entry.generation = fields.at(1);
        entry.used = fields.at(2) == "n";
        // Objects must stand before the table, since the last one is taken to end where the table
        // begins.
        if (!ok || (entry.used && (entry.offset <= 0 || entry.offset >= xref)))
            return std::nullopt;
        file.entries.append(entry);
    }
    const qsizetype trailer = bytes.indexOf("trailer", at);
    if (trailer < 0 || trailer > start)
        return std::nullopt;
    file.trailer = bytes.sliced(trailer, start - trailer);
    for (int i = 0; i < count; ++i) {
        if (file.entries.at(i).used)
            file.order.append(i);
    }
    // The table says where objects start but not where they end, so they are sorted by place and
    // each ends where the next starts. With offsets 15, 300 and 120, the object at 120 ends at 300
    // and the one at 300 ends at the table.
    std::sort(file.order.begin(), file.order.end(), [&file](int a, int b) {
        return file.entries.at(a).offset < file.entries.at(b).offset;
    });
    file.ends = QList<qsizetype>(count, 0);
    for (qsizetype i = 0; i < file.order.size(); ++i) {
        file.ends[file.order.at(i)] =
            i + 1 < file.order.size() ? file.entries.at(file.order.at(i + 1)).offset : xref;
    }
    return file;
}

// The object's dictionary: its text before its stream, if it has one.
QByteArrayView dictionaryOf(QByteArrayView object)
{
    // The first "stream" is the one that opens the data; the one within "endstream" comes later.
    const qsizetype stream = object.indexOf("stream");
    return stream < 0 ? object : object.first(stream);
}

// The number of the object a key of the dictionary refers to ("/Key 12 0 R"); -1 when none.
int referenceOf(QByteArrayView dictionary, QByteArrayView key)
{
    const qsizetype at = dictionary.indexOf(key);
    if (at < 0)
        return -1;
    const QByteArrayView rest = dictionary.sliced(at + key.size());
    // 32 bytes are enough for two numbers and the R, and save copying the whole dictionary.
    const QList<QByteArray> words =
        rest.first(std::min<qsizetype>(rest.size(), 32)).toByteArray().simplified().split(' ');
    // Only the third word's first letter is compared, because the next token may touch it, as in
    // "R>>" or "R/Filter". A direct "/Length 345 /Filter /FlateDecode" has "/" there and gives -1.
    if (words.size() < 3 || words.at(2).left(1) != "R")
        return -1;
    bool ok = false;
    const int number = words.at(0).toInt(&ok);
    return ok ? number : -1;
}

// ---- One page's content: the marked texts' colours back to black, their text objects spanned.

struct MarkedColour
{
    qsizetype numbers = 0; // where "r g b" starts
    qsizetype op = 0;      // where "scn" or "SCN" starts
    quint32 number = 0;
    bool fill = false;
};

// Takes a colour value from 0 to 1 back to 16 bits. The decimals in the file are inexact, so it
// rounds: 0.00001526 times 65535 is 1.00006, which gives 1. Unreadable or out of range gives -1.
int channel(QByteArrayView text, bool *ok)
{
    const double value = text.toByteArray().toDouble(ok);
    return *ok && value >= 0 && value <= 1 ? int(std::lround(value * 65535)) : -1;
}

std::optional<MarkedColour> markedColourAt(QByteArrayView content, qsizetype op, quint32 marks)
{
    // On the first line no newline is found, and -1 + 1 gives the start of the content.
    const qsizetype lineStart = content.lastIndexOf('\n', op) + 1;
    const QByteArrayView line = content.sliced(lineStart, op - lineStart);
    // The words stay views into the line rather than copies, because the position of the red value
    // is worked out below from its data pointer.
    const QList<QByteArrayView> words = [&line] {
        QList<QByteArrayView> split;
        qsizetype from = 0;
        while (from < line.size()) {
            const qsizetype space = line.indexOf(' ', from);
            const qsizetype end = space < 0 ? line.size() : space;
            if (end > from)
                split.append(line.sliced(from, end - from));
            from = end + 1;
        }
        return split;
    }();
    if (words.size() < 3)
        return std::nullopt;
    bool ok = false;
    const int red = channel(words.at(words.size() - 3), &ok);
    // Ordinary black has red 0, so this one step tells a marked text from an unmarked one.
    if (red != markRed)
        return std::nullopt;
    const int green = channel(words.at(words.size() - 2), &ok);
    const int blue = ok ? channel(words.at(words.size() - 1), &ok) : -1;
    if (green < 0 || blue < 0)
        return std::nullopt;
    const quint32 number = (quint32(green) << 16) | quint32(blue);
    // A number above the count of texts was not given out by this layer, and would reach past the
    // end of `texts`.
    if (number == 0 || number > marks)
        return std::nullopt;
    MarkedColour colour;
    colour.numbers = lineStart + (words.at(words.size() - 3).data() - line.data());
    colour.op = op;
    colour.number = number;
    colour.fill = content.at(op) == 's' && line.startsWith("/CSp cs ");
    return colour;
}

// The text object Qt writes for a run of glyphs of one font: the fill colour, the state, then
// BT, the font and the glyphs, ET. The glyphs' actual text is spanned within it, from after BT
// to ET, or to the second pass of a bold that the font engine makes up, which Qt spans as no
// text of its own.
struct TextItem
{
    qsizetype begin = 0; // after "BT\n"
    qsizetype end = 0;   // at "ET\n", or at the made-up bold's own span
    quint32 number = 0;
};

// Between the colour and "BT" only lines that set a graphics state (" gs") may stand. Any other
// line means that the colour was not set for a text object directly after it, and no item is made.
std::optional<TextItem> textItemAfter(QByteArrayView content, const MarkedColour &colour)
{
    const qsizetype lineEnd = content.indexOf('\n', colour.op);
    if (lineEnd < 0)
        return std::nullopt;
    qsizetype at = lineEnd + 1;
    while (at < content.size() && !content.sliced(at).startsWith("BT\n")) {
        qsizetype next = at;
        if (!lineAt(content, next).endsWith(" gs"))
            return std::nullopt;
        at = next;
    }
    const qsizetype end = content.indexOf("ET\n", at);
    if (at >= content.size() || end < 0)
        return std::nullopt;
    qsizetype spanEnd = end;
    // The span with empty actual text is how the second pass is recognised. Where it starts its
    // own line, searching from two bytes before it skips the newline in front, so the end falls at
    // the start of the line before and leaves that line outside too.
    const qsizetype bold = content.sliced(at, end - at).indexOf("/Span << /ActualText <> >>");
    if (bold >= 0)
        spanEnd = content.lastIndexOf('\n', at + bold - 2) + 1;
    return TextItem{at + 3, spanEnd, colour.number};
}

// Text in hexadecimal UTF-16 after the byte order mark FEFF: U+0930 gives <FEFF0930>. A character
// beyond U+FFFF keeps its two surrogates. An empty text gives <>, glyphs that add nothing to what
// is read.
QByteArray actualText(const QString &text)
{
    QByteArray utf16 = text.isEmpty() ? QByteArray() : QByteArray("FEFF");
    for (const QChar c : text)
        utf16 += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return "/Span <</ActualText <" + utf16 + ">>> BDC\n";
}

// The content with its marked colours made black again and the glyphs of each marked text
// spanned with the text; empty when it holds no marked colour. A text Qt drew in several fonts
// is carried whole by the glyphs of its first font.
QByteArray spannedContent(const QByteArray &content, const QStringList &texts)
{
    QList<MarkedColour> colours;
    for (qsizetype at = content.indexOf("cn\n"); at > 0; at = content.indexOf("cn\n", at + 3)) {
        const char op = content.at(at - 1);
        if (op != 's' && op != 'S')
            continue;
        if (const auto colour = markedColourAt(content, at - 1, quint32(texts.size())))
            colours.append(*colour);
    }
    // An empty result tells rewrittenContent to leave the page's object untouched.
    if (colours.isEmpty())
        return {};
    QList<TextItem> items;
    for (const MarkedColour &colour : std::as_const(colours)) {
        if (!colour.fill)
            continue;
        const auto item = textItemAfter(content, colour);
        // Items must rise and not overlap, because copyUpTo only moves forward and a span must not
        // open within another.
        if (item && (items.isEmpty() || item->begin >= items.constLast().end))
            items.append(*item);
    }
    QByteArray result;
    result.reserve(content.size() + items.size() * 64);
    qsizetype copied = 0;
    qsizetype nextColour = 0;
    // Copies the content from where the last call stopped up to `to`, replacing the numbers of
    // each marked colour on the way: "/CSp cs 0.00001526 0 0.00003052 scn" becomes "/CSp cs 0 0 0
    // scn". `copied` and `nextColour` carry over between calls, so `to` must not go down.
    const auto copyUpTo = [&](qsizetype to) {
        while (nextColour < colours.size() && colours.at(nextColour).op < to) {
            const MarkedColour &colour = colours.at(nextColour++);
            result += QByteArrayView(content).sliced(copied, colour.numbers - copied);
            result += "0 0 0 ";
            copied = colour.op;
        }
        result += QByteArrayView(content).sliced(copied, to - copied);
        copied = to;
    };
    quint32 last = 0;
    for (const TextItem &item : std::as_const(items)) {
        copyUpTo(item.begin);
        // The same number twice in a row is one text going on in another font, and its later runs
        // get the empty text so that it is not read twice. Equal texts drawn separately have
        // different numbers and are both kept. Numbers start at 1, hence the - 1, and `last`
        // starts at 0, which is no text's number.
        result += actualText(item.number == last ? QString() : texts.at(item.number - 1));
        last = item.number;
        copyUpTo(item.end);
        result += "EMC\n";
    }
    copyUpTo(content.size());
    return result;
}

QByteArray inflated(QByteArrayView stream)
{
    // Qt's own inflater reads the expected size first; it grows its buffer when that is short.
    const qsizetype guess = std::min<qsizetype>(stream.size() * 8 + 64, 0x7FFFFFFF);
    // qUncompress expects four bytes of size, highest first, before the zlib data: for a stream of
    // 1000 bytes the guess is 8064, written 00 00 1F 80. Data that cannot be inflated gives an
    // empty array, which the caller refuses.
    QByteArray framed(4, '\0');
    framed[0] = char((guess >> 24) & 0xFF);
    framed[1] = char((guess >> 16) & 0xFF);
    framed[2] = char((guess >> 8) & 0xFF);
    framed[3] = char(guess & 0xFF);
    framed += stream;
    return qUncompress(framed);
}

QByteArray deflated(const QByteArray &content)
{
    return qCompress(content).sliced(4); // without Qt's size in front: a plain zlib stream
}

// A page's content object with its stream replaced, and its length where it stands.
struct Rewritten
{
    QByteArray object;
    int lengthObject = -1; // the indirect length's object, or -1 when the length is direct
    // The length's whole object, ready to be written; empty when the length is direct.
    QByteArray length;
};

// Besides the value, gives where its digits stand, so that they can be replaced: in "<</Length
// 345" they start at 10 and are 3 long. `at` and `size` are set only when a value is returned.
std::optional<qsizetype> directLength(QByteArrayView dictionary, qsizetype *at, qsizetype *size)
{
    const qsizetype key = dictionary.indexOf("/Length ");
    if (key < 0)
        return std::nullopt;
    qsizetype from = key + 8;
    qsizetype end = from;
    while (end < dictionary.size() && std::isdigit(uchar(dictionary.at(end))))
        ++end;
    bool ok = false;
    const qsizetype value = dictionary.sliced(from, end - from).toByteArray().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    *at = from;
    *size = end - from;
    return value;
}

// Inflates a page's content, puts in the spans, deflates it and brings its length up to date.
// nullopt means that the object is to be copied as it is.
std::optional<Rewritten> rewrittenContent(const PdfFile &file, int number, const QStringList &texts)
{
    const QByteArrayView object = file.object(number);
    const QByteArrayView dictionary = dictionaryOf(object);
    // The dictionary is as long as the object when there is no stream.
    if (dictionary.size() == object.size() || !dictionary.contains("/FlateDecode"))
        return std::nullopt;
    // "stream" is followed by a newline, or a carriage return and a newline, and the data starts
    // right after; one byte off and it would not inflate.
    qsizetype dataStart = dictionary.size() + 6; // "stream"
    if (dataStart < object.size() && object.at(dataStart) == '\r')
        ++dataStart;
    if (dataStart >= object.size() || object.at(dataStart) != '\n')
        return std::nullopt;
    ++dataStart;
    Rewritten rewritten;
    qsizetype length = -1;
    qsizetype lengthAt = 0;
    qsizetype lengthSize = 0;
    // Tried before the direct length, because directLength would read "/Length 12 0 R" as a length
    // of 12.
    rewritten.lengthObject = referenceOf(dictionary, "/Length ");
    if (rewritten.lengthObject >= 0) {
        if (rewritten.lengthObject >= file.entries.size()
            || !file.entries.at(rewritten.lengthObject).used)
            return std::nullopt;
        const QByteArrayView lengthText = file.object(rewritten.lengthObject);
        const qsizetype obj = lengthText.indexOf("obj");
        const qsizetype end = lengthText.indexOf("endobj");
        bool ok = false;
        if (obj >= 0 && end > obj)
            length = lengthText.sliced(obj + 3, end - obj - 3).trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    } else if (const auto direct = directLength(dictionary, &lengthAt, &lengthSize)) {
        length = *direct;
    }
    if (length < 0 || dataStart + length > object.size())
        return std::nullopt;
    const QByteArray content = inflated(object.sliced(dataStart, length));
    if (content.isEmpty())
        return std::nullopt;
    const QByteArray spanned = spannedContent(content, texts);
    if (spanned.isEmpty())
        return std::nullopt;
    const QByteArray stream = deflated(spanned);
    const QByteArray newLength = QByteArray::number(stream.size());
    QByteArray head = object.first(dataStart).toByteArray();
    // The dictionary starts the object, so lengthAt holds in `head` as well. It must be a copy:
    // the new length may have more or fewer digits.
    if (rewritten.lengthObject < 0)
        head.replace(lengthAt, lengthSize, newLength);
    else
        rewritten.length =
            QByteArray::number(rewritten.lengthObject) + " 0 obj\n" + newLength + "\nendobj\n";
    // What follows the old data, "endstream" and "endobj", is kept; it is found by the old length,
    // not the new one.
    rewritten.object = head + stream + object.sliced(dataStart + length).toByteArray();
    return rewritten;
}

} // namespace

// U+0300 is the first combining mark. Accented Latin letters such as U+00E9 lie below it and need
// no mark; a curly quote (U+2019) lies above and is marked as well. Surrogates count too, so
// characters beyond U+FFFF are included.
bool needsActualText(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0300)
            return true;
    }
    return false;
}

void drawText(QPainter &painter, const QPointF &baseline, const QString &text)
{
    drawMarked(painter, text, [&] { painter.drawText(baseline, text); });
}

void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    drawMarked(painter, text, [&] { painter.drawText(rect, flags, text); });
}

PdfTextLayer::PdfTextLayer(const QPaintDevice *device)
    : m_device(device)
    , m_outer(innermost)
{
    innermost = this;
}

// Puts back the layer that was innermost before, so layers must end in the reverse order of their
// making, and on the same thread, as local variables do.
PdfTextLayer::~PdfTextLayer()
{
    innermost = m_outer;
}

// Searches from the newest layer outwards, so of two layers on one device the newer takes the
// texts.
PdfTextLayer *PdfTextLayer::of(const QPaintDevice *device)
{
    for (PdfTextLayer *layer = innermost; layer; layer = layer->m_outer) {
        if (layer->m_device == device)
            return layer;
    }
    return nullptr;
}

// The number is the count after adding, so a text stands in the list at its number less one.
quint32 PdfTextLayer::mark(const QString &text)
{
    if (quint32(m_texts.size()) >= lastMark)
        return 0;
    m_texts.append(text);
    return quint32(m_texts.size());
}

// Writes the objects in their old order under their old numbers, and builds a new table because
// the replaced ones change in size. A failed write can leave part of the file in `out`, so the
// caller must not use it after false.
bool PdfTextLayer::write(QByteArrayView pdf, QIODevice &out) const
{
    const std::optional<PdfFile> file = readPdf(pdf);
    if (!file)
        return false;
    QHash<int, QByteArray> replaced;
    for (const int number : file->order) {
        // Pages are recognised by their "/Contents" reference alone; the page tree is not
        // followed.
        const int contents = referenceOf(dictionaryOf(file->object(number)), "/Contents ");
        if (contents < 0 || contents >= file->entries.size() || !file->entries.at(contents).used)
            continue;
        if (const auto rewritten = rewrittenContent(*file, contents, m_texts)) {
            replaced.insert(contents, rewritten->object);
            if (rewritten->lengthObject >= 0)
                replaced.insert(rewritten->lengthObject, rewritten->length);
        }
    }
    QList<qsizetype> offsets(file->entries.size(), 0);
    // Whatever stands before the first object, the file's header, is copied unchanged.
    const qsizetype head = file->order.isEmpty() ? 0 : file->entries.at(file->order.at(0)).offset;
    qsizetype written = 0;
    // Counts what was written, which gives the new offsets; they are right only if `out` starts
    // empty.
    const auto put = [&out, &written](QByteArrayView bytes) {
        if (out.write(bytes.data(), bytes.size()) != bytes.size())
            return false;
        written += bytes.size();
        return true;
    };
    if (!put(pdf.first(head)))
        return false;
    for (const int number : file->order) {
        offsets[number] = written;
        const auto found = replaced.constFind(number);
        if (!put(found != replaced.cend() ? QByteArrayView(*found) : file->object(number)))
            return false;
    }
    const qsizetype xref = written;
    QByteArray table = "xref\n0 " + QByteArray::number(file->entries.size()) + '\n';
    for (qsizetype i = 0; i < file->entries.size(); ++i) {
        const XrefEntry &entry = file->entries.at(i);
        // An entry must be exactly 20 bytes, as readers jump to it by its number: ten digits, a
        // blank, five digits, a blank, the letter, a blank and the newline.
        table +=
            QByteArray::number(entry.used ? offsets.at(i) : entry.offset).rightJustified(10, '0')
            + ' ' + entry.generation + (entry.used ? " n \n" : " f \n");
    }
    // The trailer still holds, because no object number and no count has changed.
    table += file->trailer;
    table += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return put(table);
}

} // namespace platform::print
