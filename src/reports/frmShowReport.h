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
};

} // namespace reports
