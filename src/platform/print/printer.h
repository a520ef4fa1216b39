#pragma once

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;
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

enum class PrintResult { Printed, NoPrinter, Failed };

// Printing of fixed-pitch text pages and raw bytes for the dot-matrix port. The real service
// uses QPrinter; tests install a sink that writes PDF files and records what was sent.
class PrinterService
{
public:
    virtual ~PrinterService() = default;
    // Lets the user pick the printer; false when cancelled.
    virtual bool choosePrinter(QWidget *parent) = 0;
    // Prints text in a fixed-pitch font without a dialog; form feeds start new pages.
    virtual bool printText(const QString &text, const QString &documentName, bool landscape) = 0;
    // Sends bytes unchanged to the raw printer port.
    virtual bool writeRaw(const QByteArray &bytes) = 0;
    // Prints the pages without a dialog on the chosen printer, else the default one.
    virtual PrintResult printPages(const PagedDocument &document) = 0;
};

PrinterService &printer();
void setPrinter(PrinterService *service); // not owned; nullptr = the real one

// The raw port: a setting, by default LPT1 on Windows and /dev/usb/lp0 elsewhere.
QString rawPortPath();
void setRawPortPath(const QString &path);

// Renders fixed-pitch text into a PDF file; used by the PDF sink and by "save as PDF".
bool writeTextPdf(const QString &text, const QString &pdfPath, bool landscape);
// Writes the pages into a PDF file of their paper size.
bool writePagesPdf(const PagedDocument &document, const QString &pdfPath);

class QtPrinter final : public PrinterService
{
public:
    bool choosePrinter(QWidget *parent) override;
    bool printText(const QString &text, const QString &documentName, bool landscape) override;
    bool writeRaw(const QByteArray &bytes) override;
    PrintResult printPages(const PagedDocument &document) override;

private:
    QString m_printerName;
};

// For tests: keeps what was printed and sent raw, and writes each printed text (print<n>.pdf)
// and each paged document (pages<n>.pdf) as a PDF into a folder when one is given.
class RecordingPrinter final : public PrinterService
{
public:
    explicit RecordingPrinter(const QString &pdfFolder = {})
        : m_folder(pdfFolder)
    {}
    bool choosePrinter(QWidget *) override { return chooseAnswer; }
    bool printText(const QString &text, const QString &documentName, bool landscape) override;
    bool writeRaw(const QByteArray &bytes) override;
    PrintResult printPages(const PagedDocument &document) override;

    bool chooseAnswer = true;
    bool printerInstalled = true;
    QStringList printed;
    QStringList documentNames;
    QList<bool> landscapes;
    QByteArray raw;
    QStringList pagedNames;
    QList<int> pagedCounts;

private:
    QString m_folder;
};

} // namespace platform::print
