/*
 * Supplies RangeView with what is special to the list of one investigation's visits: the
 * description of the window, the rows of a range of days and the line that names the
 * investigation. Rows are read only once an investigation is chosen.
 */
#include "frmViewPatientListForInvestigation.h"

#include "range_lists.h"
#include "view_store.h"

#include <core/registry/editions.h>
#include <platform/db/connection.h>
#include <platform/ui/messages.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// Runs for the base class's constructor argument, before the window exists, so it must not use the
// window's own members.
RangeViewDescription investigationView()
{
    RangeViewDescription d;
    d.caption = frmViewPatientListForInvestigation::tr("View : Patient List For Investigation");
    d.masterTable = u"Investigation"_s;
    d.nameLabel = frmViewPatientListForInvestigation::tr("&Investigation :");
    d.nameBox = u"txtInvestigationName"_s;
    d.codeBox = u"txtInvestigationCode"_s;
    d.layout = investigationLayout();
    d.addressColumns = investigationAddressColumns;
    d.workbookStem = u"PatientListForInvestigation"_s;
    return d;
}

} // namespace

frmViewPatientListForInvestigation::frmViewPatientListForInvestigation(QWidget *parent)
    : RangeView(investigationView(), parent)
{
    setObjectName(u"frmViewPatientListForInvestigation"_s);
}

std::optional<QList<ViewRow>> frmViewPatientListForInvestigation::readRows(const QDate &from,
                                                                           const QDate &to)
{
    // std::nullopt says that nothing was read, unlike an empty list for a range without visits.
    // The code is trimmed for this test only and goes to the query as chosen.
    if (chosenCode().trimmed().isEmpty()) {
        ui::messages().notify(tr("Kindly select any investigation."));
        txtName->setFocus();
        return std::nullopt;
    }
    return investigationRows(visitsWithInvestigation(db::connection(), from, to, chosenCode()),
                             core::currentEdition().views);
}

QString frmViewPatientListForInvestigation::listLine() const
{
    return u"Investigation : "_s + txtName->text();
}

} // namespace views
