#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace reports {

// The preview of one finished text report, in a fixed-pitch font without line wrapping, with
// Print (through the print dialog; landscape above 80 columns) and Close. Every report opened
// on the screen gets a window of its own.
class frmShowReport final : public QWidget
{
    Q_OBJECT

public:
    explicit frmShowReport(QWidget *parent = nullptr);

    // The report's page width in columns, which decides the orientation of the print.
    void setPageWidth(int columns) { m_pageWidth = columns; }
    int pageWidth() const { return m_pageWidth; }
    // The name the report is printed under (the print job's, the PDF's title and proposed file
    // name): the report and its period; the window's title until one is set.
    void setDocumentName(const QString &name) { m_documentName = name; }
    QString documentName() const;
    // Loads the report file as plain text; false when it cannot be read.
    bool loadFile(const QString &path);
    QString text() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cmdPrint_Click();

    QPlainTextEdit *rtReport;
    QPushButton *cmdPrint;
    QPushButton *cmdClose;
    int m_pageWidth = 0;
    QString m_documentName;
};

} // namespace reports
