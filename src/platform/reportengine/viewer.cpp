/*
 * Shows a report one page at a time in a scroll area and keeps the buttons, page label and page
 * size in step with it. Page and zoom changes go through updateControls and then update, which
 * makes PageView's paintEvent fetch the current page from the report. While the number of pages is
 * unknown, updateControls runs a timer whose countOn steps count a few pages between events; the
 * first paint reports back through pagePainted so that counting does not delay it. The report is a
 * bare pointer used by paints and timer steps, so it must stay alive until setReport replaces it.
 */
#include "viewer.h"

#include "output.h"
#include "render.h"
#include "report.h"

#include <platform/ui/child_mnemonics.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace platform::reportengine {

// The page itself, drawn at the viewer's zoom.
class PageView : public QWidget
{
public:
    explicit PageView(ReportViewer *viewer)
        : m_viewer(viewer)
    {
        setAutoFillBackground(false);
    }

    // Page size at the zoom, in pixels.
    QSize pageSize() const
    {
        const Report *report = m_viewer->report();
        if (!report)
            return {};
        // At 96 dpi and zoom 1.0 a twip is 96 / 1440 = 0.0667 pixels, so an A4 page 11906 twips
        // wide comes to 793.7 and is rounded to 794.
        const double scale = this->scale();
        const QSize twips = report->pageSize();
        return QSize(int(std::lround(twips.width() * scale)),
                     int(std::lround(twips.height() * scale)));
    }
    QSize sizeHint() const override { return pageSize(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        Report *report = m_viewer->report();
        if (!report)
            return;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const Page page = report->page(m_viewer->currentPage());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        // From here on the painter works in twips, so zoom and screen resolution are dealt with in
        // this one place.
        painter.scale(scale(), scale());
        paintPage(painter, page);
        // Called after the drawing, because it may start the counting timer at once.
        m_viewer->pagePainted();
    }

private:
    double scale() const { return m_viewer->zoom() * logicalDpiX() / twipsPerInch; }

    ReportViewer *m_viewer;
};

namespace {

QToolButton *toolButton(const QString &text, QStyle::StandardPixmap icon, const QString &name)
{
    auto *button = ui::named(new QToolButton, name);
    button->setText(text);
    button->setToolTip(ui::shownCaption(text)); // a tip shows no letter's mark
    button->setIcon(button->style()->standardIcon(icon));
    // A tool button shows only its icon by default, so the caption is seen as the tip unless the
    // style is changed, as the constructor does for three of them.
    button->setAutoRaise(true);
    return button;
}

// How long counting waits for the first page to be drawn before it begins without it.
constexpr int countingWaitMs = 100;

} // namespace

// The widgets are made without a parent: the layouts and the scroll area take them over further
// down. PageView gets the viewer while it is still being built, which works because its
// constructor only stores the pointer.
ReportViewer::ReportViewer(QWidget *parent)
    : QWidget(parent)
    , m_view(new PageView(this))
    , m_scroll(new QScrollArea)
    , m_first(toolButton(u"First page"_s, QStyle::SP_MediaSkipBackward, u"firstPage"_s))
    , m_previous(toolButton(u"Previous page"_s, QStyle::SP_MediaSeekBackward, u"previousPage"_s))
    , m_next(toolButton(u"Next page"_s, QStyle::SP_MediaSeekForward, u"nextPage"_s))
    , m_last(toolButton(u"Last page"_s, QStyle::SP_MediaSkipForward, u"lastPage"_s))
    , m_pageLabel(ui::named(new QLabel, u"pageLabel"_s))
    , m_zoomBox(ui::named(new QComboBox, u"zoom"_s))
    , m_print(toolButton(u"&Print"_s, QStyle::SP_FileIcon, u"print"_s))
    , m_export(toolButton(u"&Export to PDF"_s, QStyle::SP_FileIcon, u"exportPdf"_s))
    , m_close(toolButton(u"&Close"_s, QStyle::SP_DialogCloseButton, u"cmdClose"_s))
    , m_counting(new QTimer(this))
{
    m_counting->setInterval(0);
    connect(m_counting, &QTimer::timeout, this, &ReportViewer::countOn);
    for (QToolButton *button : {m_print, m_export, m_close})
        button->setToolButtonStyle(Qt::ToolButtonTextOnly); // no standard icon says it
    // Room for four-digit numbers is kept from the start, so the buttons after the label do not
    // move as its text changes.
    m_pageLabel->setMinimumWidth(
        m_pageLabel->fontMetrics().horizontalAdvance(u"Page 0000 of 0000"_s));
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_previous->setShortcut(QKeySequence::MoveToPreviousPage);
    m_next->setShortcut(QKeySequence::MoveToNextPage);
    for (const int percent : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(u"%1%"_s.arg(percent), percent / 100.0);
    // Entry 2 is 100%, matching the starting value of m_zoom. The change signal is connected only
    // later, so filling the box does not call setZoom.
    m_zoomBox->setCurrentIndex(2);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 2, 4, 2);
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_first, m_previous, m_pageLabel, m_next, m_last, m_zoomBox, m_print, m_export}) {
        bar->addWidget(control);
    }
    bar->addStretch();
    bar->addWidget(m_close);

    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QToolButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QToolButton::clicked, this, [this] { showPage(m_page + 1); });
    // This counts the pages at once instead of waiting for the timer. With no pages it passes -1,
    // which showPage raises to 0.
    connect(m_last, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this] {
        setZoom(m_zoomBox->currentData().toDouble());
    });
    connect(m_print, &QToolButton::clicked, this, &ReportViewer::printReport);
    connect(m_export, &QToolButton::clicked, this, &ReportViewer::exportPdf);
    connect(m_close, &QToolButton::clicked, this, &ReportViewer::closeRequested);
    updateControls();
}

// m_painted is not reset here, so the wait for a first paint happens once in the viewer's life,
// not once for each report.
void ReportViewer::setReport(Report *report)
{
    m_report = report;
    m_page = 0;
    refresh();
}

void ReportViewer::viewReport()
{
    m_page = 0;
    refresh();
}

void ReportViewer::refresh()
{
    // A hidden viewer leaves its controls as they are; showEvent brings them up to date.
    if (isVisible())
        updateControls();
    m_view->update();
}

int ReportViewer::pageCount() const
{
    return m_report ? m_report->pageCount() : 0;
}

// Takes any index and brings it into range. If a report has 3 pages not yet counted, asking for
// index 3 makes the report look for that page, the count becomes known as 3, and m_page falls back
// to 2. The inner max keeps m_page at 0 for a report without pages.
void ReportViewer::showPage(int index)
{
    m_page = std::max(index, 0);
    if (m_report && m_page > 0 && !m_report->knownPageCount())
        m_report->page(m_page); // a page past the last tells the number of pages
    if (m_report && m_report->knownPageCount())
        m_page = std::min(m_page, std::max(*m_report->knownPageCount() - 1, 0));
    updateControls();
    m_view->update();
}

void ReportViewer::setZoom(double factor)
{
    m_zoom = std::clamp(factor, 0.1, 8.0);
    updateControls();
    m_view->update();
}

void ReportViewer::setPrintCaption(const QString &caption)
{
    m_print->setText(caption);
    m_print->setToolTip(ui::shownCaption(caption));
}

void ReportViewer::printReport()
{
    if (m_report)
        printReportWithDialog(*m_report, this);
}

void ReportViewer::exportPdf()
{
    if (m_report)
        reportengine::exportReportPdf(*m_report);
}

// The widget already counts as visible here, so updateControls now asks the report for its page
// count and starts counting if there is none yet.
void ReportViewer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateControls();
}

// Pages are made here, when the viewer shows, not when the report is handed over; the count
// follows.
void ReportViewer::updateControls()
{
    // Three cases: no value means still counting, 0 means no pages, no report or a hidden viewer,
    // and anything else is the real count. The hidden case gives 0 so that the timer is not
    // started for a viewer nobody sees.
    const std::optional<int> known =
        isVisible() && m_report ? m_report->knownPageCount() : std::optional<int>(0);
    const int count = known.value_or(0);
    if (known)
        m_page = std::clamp(m_page, 0, std::max(count - 1, 0));
    if (!known)
        m_pageLabel->setText(u"Page %1 of ..."_s.arg(m_page + 1));
    else
        m_pageLabel->setText(count ? u"Page %1 of %2"_s.arg(m_page + 1).arg(count) : QString());
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    // While the count is unknown there may be a next page, so both buttons stay enabled and
    // showPage corrects a step too far.
    m_next->setEnabled(!known || m_page + 1 < count);
    m_last->setEnabled(!known || m_page + 1 < count);
    m_print->setEnabled(m_report);
    m_export->setEnabled(m_report);
    // The scroll area does not resize its widget by itself, so a new zoom or report takes effect
    // on the page's size only here.
    m_view->resize(m_view->pageSize());
    // Counting waits for the first page to be drawn (or, where no paint comes, a moment).
    if (!known && !m_counting->isActive())
        m_counting->start(m_painted ? 0 : countingWaitMs);
}

// Only the first paint matters. If the timer is still in its 100 ms wait, restarting it with 0
// ends the wait early.
void ReportViewer::pagePainted()
{
    if (m_painted)
        return;
    m_painted = true;
    if (m_counting->isActive())
        m_counting->start(0);
}

void ReportViewer::countOn()
{
    // A few pages a step: each step stays well within a keystroke's time.
    constexpr int pagesPerStep = 8;
    // A start with countingWaitMs leaves that interval on the timer; without this reset each later
    // step would also wait 100 ms.
    m_counting->setInterval(0);
    // Stopping comes before updateControls, which fills in the total. Hiding the viewer also ends
    // the counting, and showEvent takes it up again.
    if (!m_report || !isVisible() || m_report->countPages(pagesPerStep)) {
        m_counting->stop();
        updateControls();
    }
}

} // namespace platform::reportengine
