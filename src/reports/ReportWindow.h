#pragma once

#include <platform/db/condition.h>

#include <QString>
#include <QWidget>

#include <memory>

namespace platform::reportengine {
class Report;
class ReportViewer;
enum class ScratchTable;
} // namespace platform::reportengine

namespace reports {

// The frame of every report-engine window: the viewer CRViewer91 filling the window, one
// report made from the window's template on first use and kept while the window lives, and a
// build that runs once, from build() or when the window first shows (a window that is never
// shown is never activated, so showing is the trigger, not activation). After the build the
// caption is read back from the report's title. The report's document name (its PDF's title and
// file name) is what the build set, else the caption. A failed build is told in the common error
// box under the window's name (a feeder that prints at once may name itself instead), and the
// window closes without printing anything.
class ReportWindow : public QWidget
{
    Q_OBJECT

public:
    ~ReportWindow() override;

    // The window's report, made from its template on first use; throws when the template is
    // missing or unreadable.
    platform::reportengine::Report &report();

    // Builds the report unless it is built already; a failure is told under `procedure`, else
    // under the window's name. False when the build failed.
    bool build(const QString &procedure = {});
    bool isBuilt() const { return m_built; }

    // Builds when needed, then prints without a dialog on the default printer. False when
    // nothing was printed.
    bool printOut();
    // The feeders' print-at-once: builds a window that is never shown, prints it and deletes
    // it; a failed build is told under `procedure` when given. False when nothing was printed.
    static bool printHidden(ReportWindow *window, const QString &procedure = {});

    // Room for a portrait page's width at full size.
    QSize sizeHint() const override { return {860, 600}; }

protected:
    ReportWindow(const QString &formName, const QString &templateName, QWidget *parent = nullptr);

    // The window's own steps: texts, placement and visibility on the template's objects, and
    // the rows bound.
    virtual void buildReport() = 0;
    // The text object whose text becomes the caption after the build; none keeps the caption.
    void setCaptionObject(const QString &name) { m_captionObject = name; }
    // Binds as table n the rows a feeder wrote into the scratch table on the program's
    // connection, in written order unless an order is given; the window keeps them in a
    // temporary file, so a long report takes no more memory than a short one.
    void bindScratch(int table,
                     platform::reportengine::ScratchTable scratch,
                     const platform::db::SqlLiteral &orderBy = {});

    void showEvent(QShowEvent *event) override;

    platform::reportengine::ReportViewer *CRViewer91;

private:
    QString m_templateName;
    QString m_captionObject;
    std::unique_ptr<platform::reportengine::Report> m_report;
    bool m_built = false;
    bool m_failed = false;
};

} // namespace reports
