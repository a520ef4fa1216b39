/*
 * Prints plain text and paged documents, on a printer or into a PDF file. paintText and paintPages
 * do the drawing for both, and writePdf adds what only a file needs: privacy, the text layer and
 * cleaning up after a failure. printer() gives the service that setPrinter installed, or else a
 * QtPrinter. QtPrinter remembers what choosePrinter was told until printing, and RecordingPrinter
 * keeps the jobs in lists. The painting functions report failure by false, which the services turn
 * into a thrown PrintError.
 */
#include "printer.h"

#include "fixed_pitch.h"
#include "pdf_text.h"
#include "raw_port.h"

#include <platform/settings/home.h>
#include <platform/ui/keys_back.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

// Returns a reference to the pointer, so that setPrinter can assign through it; null means that no
// service is installed.
PrinterService *&installed()
{
    static PrinterService *service = nullptr;
    return service;
}

// Paints the text page by page (form feed = new page) in the fixed-pitch font, each line on the
// grid of its columns.
bool paintText(QPrinter &device, const QString &text)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont font(u"DejaVu Sans Mono"_s);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSizeF(9);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    // Measured for the device, not the screen, so that the cell is in the units that drawGridLine
    // paints in.
    const qreal cell = QFontMetricsF(font, &device).horizontalAdvance(u' ');
    const QRect page = painter.viewport();
    // An empty text still gives one page, and a form feed at the very end gives a blank last page.
    const QStringList pages = text.split(u'\f');
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        // y is the baseline, so the first line stands one line height below the top edge.
        int y = lineHeight;
        for (QString line : pages.at(p).split(u'\n')) {
            line.remove(u'\r');
            // Long pages flow onto new ones: with a height of 1000 and lines of 120, eight lines
            // fit (the last at 960) and the ninth, at 1080, opens a page.
            if (y > page.height()) {
                if (!device.newPage())
                    return false;
                y = lineHeight;
            }
            drawGridLine(painter, QPointF(0, y), line, cell);
            y += lineHeight;
        }
    }
    return painter.end();
}

// Paints the document on full pages of its paper, scaled from twips to the device.
bool paintPages(QPrinter &device, const PagedDocument &document)
{
    // There are 1440 twips in an inch, so paper of 12240 by 15840 is 8.5 by 11 inches.
    const QPageSize size(document.paper / 1440.0, QPageSize::Inch);
    // The origin is the corner of the paper, not of a printable area. This and the layout are set
    // before painting begins, so that they hold from the first page.
    device.setFullPage(true);
    device.setPageLayout(QPageLayout(
        size, document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // At 600 dots to the inch the scale is about 0.417, and 1440 twips come to 600 dots.
    const double scale = device.resolution() / 1440.0;
    for (int page = 0; page < document.pageCount; ++page) {
        if (page > 0 && !device.newPage())
            return false;
        // Keeps the scale, and whatever paintPage sets on the painter, from carrying over to the
        // next page.
        painter.save();
        painter.scale(scale, scale);
        document.paintPage(painter, page);
        painter.restore();
    }
    return painter.end();
}

PrintError printerError()
{
    return PrintError(PrintError::printerError, u"Printer error"_s);
}

PrintError noPrinter()
{
    return PrintError(PrintError::noPrinterInstalled,
                      u"No printer is installed on this computer, so the report was not printed. "
                      u"Add a printer, then print the report again."_s);
}

PrintError fileNotWritten(const QString &path)
{
    return PrintError(PrintError::printerError,
                      u"The file %1 could not be written, so the report was not printed."_s.arg(
                          QDir::toNativeSeparators(path)));
}

// Gives the PDF file Qt wrote the text layer that its marked texts need.
bool addTextLayer(const QString &pdfPath, const PdfTextLayer &layer)
{
    QFile file(pdfPath);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = file.size();
    // An empty file cannot be mapped and is refused here.
    const uchar *bytes = size > 0 ? file.map(0, size) : nullptr;
    if (!bytes)
        return false;
    // The file is both source and target, so the new version is built in memory first; if it
    // cannot be made, the file stays as Qt wrote it.
    QByteArray layered;
    QBuffer out(&layered);
    out.open(QIODevice::WriteOnly);
    const bool rewritten = layer.write(QByteArrayView(bytes, size), out);
    // The mapping goes before the file is written, because the bytes would change under it and
    // Windows does not shorten a mapped file.
    file.unmap(const_cast<uchar *>(bytes));
    // The resize comes last and cuts off the old file's tail when the new one is shorter.
    return rewritten && file.seek(0) && file.write(layered) == layered.size()
           && file.resize(layered.size());
}

// Paints the pages into a PDF file that is its owner's alone from its first byte (Qt writes
// into the file made private beforehand), then gives it its text layer.
bool writePdf(const QString &pdfPath,
              const QString &title,
              const std::function<void(QPrinter &)> &setUp,
              const std::function<bool(QPrinter &)> &paint)
{
    // Tells whether the file was made here: after a failure only such a file is removed, not one
    // that was there before.
    bool made = false;
    if (!settings::preparePrivateFile(pdfPath, &made))
        return false;
    bool written = false;
    {
        // The device lives in a block of its own, so that it has let go of the file before the
        // file may be removed.
        QPrinter device(QPrinter::HighResolution);
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(pdfPath);
        device.setDocName(title);
        setUp(device);
        // Must exist before painting starts, since drawText looks it up by the device.
        const PdfTextLayer layer(&device);
        // The order matters: painting ends the file and fills the layer, and only then can the
        // layer be tested and the file reopened. Without marked texts the file stays as it is.
        written = paint(device) && (layer.isEmpty() || addTextLayer(pdfPath, layer));
    }
    if (!written && made)
        QFile::remove(pdfPath);
    return written;
}

} // namespace

PrinterService &printer()
{
    static QtPrinter real;
    return installed() ? *installed() : real;
}

void setPrinter(PrinterService *service)
{
    // The pointer is only kept, not owned: the service must live as long as it is installed.
    // nullptr brings QtPrinter back.
    installed() = service;
}

QString proposedPdfFile(const QString &documentName)
{
    return QDir(settings::home()).filePath(settings::safeFileName(documentName) + u".pdf"_s);
}

bool writeTextPdf(const QString &text, const QString &pdfPath, bool landscape, const QString &title)
{
    return writePdf(
        pdfPath,
        title,
        [landscape](QPrinter &device) {
            device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        },
        [&text](QPrinter &device) { return paintText(device, text); });
}

// Nothing to set up, because paintPages sets paper and orientation itself.
bool writePagesPdf(const PagedDocument &document, const QString &pdfPath)
{
    return writePdf(
        pdfPath,
        document.name,
        [](QPrinter &) {},
        [&document](QPrinter &device) { return paintPages(device, document); });
}

void proposePdfFile(QPrinter &device, const QString &documentName)
{
    if (documentName.isEmpty())
        return;
    // A file name ending in .pdf turns the printer into a PDF writer; the format it had comes
    // back with the name kept, so that the dialog still offers the printer first.
    const QPrinter::OutputFormat format = device.outputFormat();
    device.setDocName(documentName);
    device.setOutputFileName(proposedPdfFile(documentName));
    // Has to follow setOutputFileName, which would change the format again.
    device.setOutputFormat(format);
}

bool QtPrinter::choosePrinter(QWidget *parent, const QString &documentName)
{
    // Closed, the dialog (and its question whether to overwrite a file) leaves the keys with no
    // window.
    const ui::KeysBack keysBack;
    QPrinter device;
    proposePdfFile(device, documentName);
    QPrintDialog dialog(&device, parent);
    // Cancelled, the earlier choice of printer or file stays as it was.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (device.outputFormat() == QPrinter::PdfFormat) {
        // m_printerName is left alone, so the print after this one goes to the printer chosen
        // earlier.
        m_pdfFile = device.outputFileName(); // "Print to File": no printer is needed
        return true;
    }
    m_pdfFile.clear();
    m_printerName = device.printerName();
    return true;
}

// A file chosen in the print dialog takes the next print alone.
QString QtPrinter::takePdfFile()
{
    // The swap empties the member as it is read, so even a write that fails uses up the choice,
    // and the next print goes to the printer.
    QString file;
    file.swap(m_pdfFile);
    return file;
}

void QtPrinter::printText(const QString &text, const QString &documentName, bool landscape)
{
    if (const QString file = takePdfFile(); !file.isEmpty()) {
        if (!writeTextPdf(text, file, landscape, documentName))
            throw fileNotWritten(file);
        return;
    }
    // An empty name stands for the default printer, so it is an error only when there is no
    // default either.
    if (m_printerName.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
        throw noPrinter();
    QPrinter device(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        device.setPrinterName(m_printerName);
    // Catches a chosen printer that is no longer there.
    if (!device.isValid())
        throw noPrinter();
    device.setDocName(documentName);
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!paintText(device, text))
        throw printerError();
}

void QtPrinter::printPages(const PagedDocument &document)
{
    if (const QString file = takePdfFile(); !file.isEmpty()) {
        if (!writePagesPdf(document, file))
            throw fileNotWritten(file);
        return;
    }
    if (m_printerName.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
        throw noPrinter();
    // No orientation is set here, unlike in printText: paintPages takes it from the document.
    QPrinter device(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        device.setPrinterName(m_printerName);
    if (!device.isValid())
        throw noPrinter();
    device.setDocName(document.name);
    if (!paintPages(device, document))
        throw printerError();
}

void QtPrinter::writeRaw(const QByteArray &bytes, const QString &jobName)
{
    // Goes to the raw port, whatever printer or file was chosen in the dialog.
    sendRawJob(rawPortPath(), bytes, jobName);
}

void RecordingPrinter::printText(const QString &text, const QString &documentName, bool landscape)
{
    if (!printerInstalled)
        throw noPrinter();
    // Recorded before the PDF is written, so a job whose file fails is still listed, and the first
    // file is print1.pdf. One place in the three lists is one job.
    printed << text;
    documentNames << documentName;
    landscapes << landscape;
    if (!m_folder.isEmpty()
        && !writeTextPdf(text,
                         QDir(m_folder).filePath(u"print%1.pdf"_s.arg(printed.size())),
                         landscape,
                         documentName))
        throw printerError();
}

void RecordingPrinter::printPages(const PagedDocument &document)
{
    if (!printerInstalled)
        throw noPrinter();
    pagedNames << document.name;
    pagedCounts << document.pageCount;
    if (!m_folder.isEmpty()
        && !writePagesPdf(document,
                          QDir(m_folder).filePath(u"pages%1.pdf"_s.arg(pagedNames.size()))))
        throw printerError();
}

void RecordingPrinter::writeRaw(const QByteArray &bytes, const QString &jobName)
{
    // The bytes of all jobs run together in one array, and printerInstalled is not asked.
    raw += bytes;
    rawJobNames << jobName;
}

} // namespace platform::print
