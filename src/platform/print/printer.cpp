#include "printer.h"

#include "raw_port.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

PrinterService *&installed()
{
    static PrinterService *service = nullptr;
    return service;
}

// Paints the text page by page (form feed = new page) in the fixed-pitch font.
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
    const QRect page = painter.viewport();
    const QStringList pages = text.split(u'\f');
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0 && !device.newPage())
            return false;
        int y = lineHeight;
        for (QString line : pages.at(p).split(u'\n')) {
            line.remove(u'\r');
            if (y > page.height()) {
                if (!device.newPage())
                    return false;
                y = lineHeight;
            }
            painter.drawText(0, y, line);
            y += lineHeight;
        }
    }
    return painter.end();
}

// Paints the document on full pages of its paper, scaled from twips to the device.
bool paintPages(QPrinter &device, const PagedDocument &document)
{
    const QPageSize size(document.paper / 1440.0, QPageSize::Inch);
    device.setFullPage(true);
    device.setPageLayout(QPageLayout(
        size, document.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const double scale = device.resolution() / 1440.0;
    for (int page = 0; page < document.pageCount; ++page) {
        if (page > 0 && !device.newPage())
            return false;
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

} // namespace

PrinterService &printer()
{
    static QtPrinter real;
    return installed() ? *installed() : real;
}

void setPrinter(PrinterService *service)
{
    installed() = service;
}

bool writeTextPdf(const QString &text, const QString &pdfPath, bool landscape)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(pdfPath);
    device.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return paintText(device, text);
}

bool writePagesPdf(const PagedDocument &document, const QString &pdfPath)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(pdfPath);
    device.setDocName(document.name);
    return paintPages(device, document);
}

bool QtPrinter::choosePrinter(QWidget *parent)
{
    QPrinter device;
    QPrintDialog dialog(&device, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (device.outputFormat() == QPrinter::PdfFormat) {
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
    QString file;
    file.swap(m_pdfFile);
    return file;
}

void QtPrinter::printText(const QString &text, const QString &documentName, bool landscape)
{
    if (const QString file = takePdfFile(); !file.isEmpty()) {
        if (!writeTextPdf(text, file, landscape))
            throw fileNotWritten(file);
        return;
    }
    if (m_printerName.isEmpty() && QPrinterInfo::defaultPrinter().isNull())
        throw noPrinter();
    QPrinter device(QPrinter::HighResolution);
    if (!m_printerName.isEmpty())
        device.setPrinterName(m_printerName);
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
    sendRawJob(rawPortPath(), bytes, jobName);
}

void RecordingPrinter::printText(const QString &text, const QString &documentName, bool landscape)
{
    if (!printerInstalled)
        throw noPrinter();
    printed << text;
    documentNames << documentName;
    landscapes << landscape;
    if (!m_folder.isEmpty()
        && !writeTextPdf(
            text, QDir(m_folder).filePath(u"print%1.pdf"_s.arg(printed.size())), landscape))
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
    raw += bytes;
    rawJobNames << jobName;
}

} // namespace platform::print
