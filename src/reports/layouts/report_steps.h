#pragma once

#include <QString>
#include <QStringList>

namespace core {
struct ReportLayouts;
}
namespace platform::reportengine {
class Report;
}

// The small steps the report-engine layouts take on a template's objects.
namespace reports {

// A member handed over with anything but blanks in it.
bool isGiven(const QString &text);

void setText(platform::reportengine::Report &report, const QString &name, const QString &text);
// Shows (or hides) the named objects.
void show(platform::reportengine::Report &report, const QStringList &names, bool shown = true);
void moveTop(platform::reportengine::Report &report, const QString &name, int top);
// The right ends of the first four horizontal rules pulled in; a cut of 0 touches nothing.
void cutRules(platform::reportengine::Report &report, int cut);

// The hospital's name, the address line given and, in the editions that print one, the logo.
void setReportHeading(platform::reportengine::Report &report,
                      const QString &addressLine,
                      const core::ReportLayouts &edition);

} // namespace reports
