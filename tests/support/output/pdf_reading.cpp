/*
 * Reads a PDF through the command-line tools pdftotext, pdftoppm and pdfinfo, each started and
 * awaited by run(). pdfPicture() gives a page as an image, in which inkBands() finds the rows with
 * ink and tallStrokes() the vertical lines within such a band.
 */
#include "pdf_reading.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace support {

namespace {

// On failure the result is the reason in brackets, not an empty text; a caller that must tell the
// two apart passes ok.
QString run(const QString &tool, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(tool, arguments);
    const bool ran = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                     && process.exitCode() == 0;
    if (ok)
        *ok = ran;
    if (!ran)
        return u"(%1 failed: %2 %3)"_s.arg(
            tool, process.errorString(), QString::fromUtf8(process.readAllStandardError()));
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool ink(QRgb pixel)
{
    // A grey of 127 is ink, 128 is paper.
    return qGray(pixel) < 128;
}

} // namespace

QString pdfText(const QString &path, bool layout)
{
    QStringList arguments;
    if (layout)
        arguments << u"-layout"_s;
    return run(u"pdftotext"_s, arguments << path << u"-"_s);
}

QImage pdfPicture(const QString &path, int page, int dpi)
{
    QTemporaryDir dir;
    const QString stem = QDir(dir.path()).filePath(u"page"_s);
    bool ok = false;
    run(u"pdftoppm"_s,
        {u"-png"_s,
         u"-r"_s,
         QString::number(dpi),
         u"-f"_s,
         QString::number(page),
         u"-l"_s,
         QString::number(page),
         u"-singlefile"_s,
         path,
         stem},
        &ok);
    // With -singlefile the tool adds only ".png" to the stem, no page number. The image is loaded
    // before the temporary folder goes.
    return ok ? QImage(stem + u".png"_s).convertToFormat(QImage::Format_RGB32) : QImage();
}

QString pdfTitle(const QString &path)
{
    const QString info = run(u"pdfinfo"_s, {path});
    for (const QString &line : info.split(u'\n')) {
        if (line.startsWith(u"Title:"_s))
            return line.mid(6).trimmed();
    }
    return {};
}

QList<QRect> inkBands(const QImage &picture)
{
    QList<QRect> bands;
    int top = -1;
    // Goes one row past the bottom, where nothing is inked, to close a band touching the edge. Ink
    // in rows 3 to 5 gives top 3, height 3.
    for (int y = 0; y <= picture.height(); ++y) {
        bool inked = false;
        for (int x = 0; y < picture.height() && x < picture.width() && !inked; ++x)
            inked = ink(picture.pixel(x, y));
        if (inked && top < 0)
            top = y;
        if (!inked && top >= 0) {
            bands << QRect(0, top, picture.width(), y - top);
            top = -1;
        }
    }
    return bands;
}

QList<int> tallStrokes(const QImage &picture, const QRect &band, int height)
{
    QList<int> strokes;
    bool inStroke = false;
    for (int x = band.left(); x <= band.right(); ++x) {
        int run = 0;
        int longest = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            // One light pixel starts the count again: runs of 3 and 4 do not make a height of 5.
            run = ink(picture.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const bool tall = longest >= height;
        // Neighbouring tall columns are one stroke, told by its left edge: columns 10 to 12 give
        // 10.
        if (tall && !inStroke)
            strokes << x;
        inStroke = tall;
    }
    return strokes;
}

} // namespace support
