#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QTimer;
class QToolButton;

namespace platform::reportengine {

class Report;
class PageView;

// The report viewer: one page at a time, paging, zoom, Print (with the printer dialog) and
// Export to PDF. It draws the report as it stands when a page is shown, so settings made on
// the report after it was handed over show too. Close asks the window that holds it to close.
class ReportViewer : public QWidget
{
    Q_OBJECT

public:
    explicit ReportViewer(QWidget *parent = nullptr);

    // The report shown (not owned; nullptr shows nothing).
    void setReport(Report *report);
    Report *report() const { return m_report; }
    // Shows the first page.
    void viewReport();
    // Takes up changes made to the report since it was last drawn.
    void refresh();

    int currentPage() const { return m_page; } // from 0
    // The number of pages, counted now where it is not known yet.
    int pageCount() const;
    void showPage(int index);
    double zoom() const { return m_zoom; }
    void setZoom(double factor);

    void printReport();
    void exportPdf();
    // The caption of Print, for a window whose own Print button takes the viewer's letter.
    void setPrintCaption(const QString &caption);

signals:
    // Close was pressed: the window that holds the viewer closes.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateControls();
    // The first page shows before the pages are counted: they are counted a few at a time
    // while the window goes on answering, and "of ..." is filled in once they are.
    void countOn();
    // The page view has drawn its page: counting may begin, now that it no longer holds the first
    // page back.
    void pagePainted();
    friend class PageView;

    Report *m_report = nullptr;
    int m_page = 0;
    double m_zoom = 1.0;
    PageView *m_view;
    QScrollArea *m_scroll;
    QToolButton *m_first;
    QToolButton *m_previous;
    QToolButton *m_next;
    QToolButton *m_last;
    QLabel *m_pageLabel;
    QComboBox *m_zoomBox;
    QToolButton *m_print;
    QToolButton *m_export;
    QToolButton *m_close;
    QTimer *m_counting;
    bool m_painted = false;
};

} // namespace platform::reportengine
