/*
 * Finds objects of a report template by name and changes their text, visibility, top or right end,
 * so that a layout reads as a sequence of such calls on one Report.
 */
#include "report_steps.h"

#include <core/registry/report_layouts.h>
#include <core/session/globals.h>
#include <platform/reportengine/report.h>

using namespace Qt::StringLiterals;
using namespace platform::reportengine;

namespace reports {

bool isGiven(const QString &text)
{
    return !text.trimmed().isEmpty();
}

void setText(Report &report, const QString &name, const QString &text)
{
    report.object(name).setText(text);
}

void show(Report &report, const QStringList &names, bool shown)
{
    for (const auto &name : names)
        report.object(name).setSuppressed(!shown);
}

void moveTop(Report &report, const QString &name, int top)
{
    report.object(name).setTop(top);
}

void cutRules(Report &report, int cut)
{
    if (cut == 0)
        return;
    // The cut is taken from the rule's present right end, so a second call shortens it again: a
    // right of 9000 with a cut of 200 gives 8800, then 8600.
    for (int i = 1; i <= 4; ++i) {
        Object rule = report.object(u"linGridRule"_s + QString::number(i));
        rule.setRight(rule.right() - cut);
    }
}

void setReportHeading(Report &report,
                      const QString &addressLine,
                      const core::ReportLayouts &edition)
{
    report.object(u"txtCompanyName"_s).setText(core::globals().gstrCName);
    report.object(u"txtAddress"_s).setText(addressLine);
    if (edition.showsLogo)
        report.object(u"pctLogo"_s).setSuppressed(false);
}

} // namespace reports
