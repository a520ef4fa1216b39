#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform::print {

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
};

PrinterService &printer();
void setPrinter(PrinterService *service); // not owned; nullptr = the real one

// The raw port: a setting, by default LPT1 on Windows and /dev/usb/lp0 elsewhere.
QString rawPortPath();
void setRawPortPath(const QString &path);

// Renders fixed-pitch text into a PDF file; used by the PDF sink and by "save as PDF".
bool writeTextPdf(const QString &text, const QString &pdfPath, bool landscape);

class QtPrinter final : public PrinterService
{
public:
    bool choosePrinter(QWidget *parent) override;
    bool printText(const QString &text, const QString &documentName, bool landscape) override;
    bool writeRaw(const QByteArray &bytes) override;

private:
    QString m_printerName;
};

// For tests: keeps what was printed and sent raw, and writes each printed text as a PDF into
// a folder when one is given.
class RecordingPrinter final : public PrinterService
{
public:
    explicit RecordingPrinter(const QString &pdfFolder = {})
        : m_folder(pdfFolder)
    {}
    bool choosePrinter(QWidget *) override { return chooseAnswer; }
    bool printText(const QString &text, const QString &documentName, bool landscape) override;
    bool writeRaw(const QByteArray &bytes) override;

    bool chooseAnswer = true;
    QStringList printed;
    QStringList documentNames;
    QList<bool> landscapes;
    QByteArray raw;

private:
    QString m_folder;
};

} // namespace platform::print
