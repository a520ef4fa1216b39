#pragma once

#include <platform/error.h>

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace platform::print {

// Pages that their maker draws in twips (1/1440 inch): the report engine's documents.
struct PagedDocument
{
    QString name;
    QSizeF paper; // portrait width and height, twips
    bool landscape = false;
    int pageCount = 0;
    std::function<void(QPainter &, int page)> paintPage; // the painter's unit is one twip
};

// A failure to print, with the number and description the common error box shows.
class PrintError : public platform::Error
{
public:
    static constexpr int printerError = 482;      // "Printer error"
    static constexpr int deviceUnavailable = 68;  // "Device unavailable"
    static constexpr int noPrinterInstalled = -2; // no printer to print on at all

    using platform::Error::Error;
    bool noPrinter() const { return number() == noPrinterInstalled; }
};

// Printing of fixed-pitch text pages and raw bytes for the dot-matrix port. The real service
// uses QPrinter; tests install a sink that writes PDF files and records what was sent. Every
// printing call throws PrintError when nothing (or not everything) was printed.
class PrinterService
{
public:
    virtual ~PrinterService() = default;
    // Lets the user pick the printer, or a PDF file (proposed under the document's name in the
    // home folder); false when cancelled.
    virtual bool choosePrinter(QWidget *parent, const QString &documentName) = 0;
    // Prints text in a fixed-pitch font without a dialog; form feeds start new pages.
    virtual void printText(const QString &text, const QString &documentName, bool landscape) = 0;
    // Sends one job of bytes unchanged to this workstation's raw printer port (raw_port.h).
    virtual void writeRaw(const QByteArray &bytes, const QString &jobName) = 0;
    // Prints the pages without a dialog on the chosen printer, else the default one.
    virtual void printPages(const PagedDocument &document) = 0;
};

PrinterService &printer();
void setPrinter(PrinterService *service); // not owned; nullptr = the real one

// The PDF files are their owner's alone from their first byte, and carry their texts as typed in
// their text layer (pdf_text.h).
// Renders fixed-pitch text into a PDF file titled as given; used by the PDF sink and by "save as
// PDF".
bool writeTextPdf(const QString &text,
                  const QString &pdfPath,
                  bool landscape,
                  const QString &title = {});
// Writes the pages into a PDF file of their paper size, titled with the document's name.
bool writePagesPdf(const PagedDocument &document, const QString &pdfPath);
// The file a PDF of the document is proposed as: its name made a safe file name, in the home
// folder.
QString proposedPdfFile(const QString &documentName);
// Readies the printer for the print dialog: the job named for the document, and "Print to File"
// proposing its PDF file; the printer it prints on is left as it is.
void proposePdfFile(QPrinter &device, const QString &documentName);

class QtPrinter final : public PrinterService
{
public:
    bool choosePrinter(QWidget *parent, const QString &documentName) override;
    void printText(const QString &text, const QString &documentName, bool landscape) override;
    void writeRaw(const QByteArray &bytes, const QString &jobName) override;
    void printPages(const PagedDocument &document) override;

private:
    QString takePdfFile();

    QString m_printerName;
    QString m_pdfFile;
};

// For tests: keeps what was printed and sent raw, and writes each printed text (print<n>.pdf)
// and each paged document (pages<n>.pdf) as a PDF into a folder when one is given.
class RecordingPrinter final : public PrinterService
{
public:
    explicit RecordingPrinter(const QString &pdfFolder = {})
        : m_folder(pdfFolder)
    {}
    bool choosePrinter(QWidget *, const QString &documentName) override
    {
        chosenFor << documentName;
        return chooseAnswer;
    }
    void printText(const QString &text, const QString &documentName, bool landscape) override;
    void writeRaw(const QByteArray &bytes, const QString &jobName) override;
    void printPages(const PagedDocument &document) override;

    bool chooseAnswer = true;
    QStringList chosenFor; // the documents the printer was chosen for
    bool printerInstalled = true;
    QStringList printed;
    QStringList documentNames;
    QList<bool> landscapes;
    QByteArray raw;
    QStringList rawJobNames;
    QStringList pagedNames;
    QList<int> pagedCounts;

private:
    QString m_folder;
};

} // namespace platform::print
