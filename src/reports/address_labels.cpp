/*
 * Fills the label report for one kind of address: setForm() stores the kind and starts the build,
 * which calls buildReport() to bind the rows as table 1.
 */
#include "address_labels.h"

#include <platform/db/connection.h>
#include <platform/reportengine/report.h>
#include <platform/reportengine/rows.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace reports {

frmRptTrevascoRestaurant::frmRptTrevascoRestaurant(QWidget *parent)
    : ReportWindow(u"frmRptTrevascoRestaurant"_s, u"crptTrevascoRestaurant"_s, parent)
{
    setWindowTitle(u"Address  - Label"_s);
}

void frmRptTrevascoRestaurant::setForm(LabelKind kind)
{
    // Stored first, because buildReport() reads the kind while build() runs.
    m_kind = kind;
    build();
}

void frmRptTrevascoRestaurant::buildReport()
{
    report().bind(1, addressLabels(db::connection(), m_kind));
}

} // namespace reports
