/*
 * Lists lab visits over a range of days, for one client or for all, on top of the shared range
 * frame. Showing and printing both read the visits with the dates, client and order set at that
 * moment, so a print can differ from the grid if the options were changed after the last Show.
 * Printing passes its lines to the report through a scratch table, which must be filled and
 * committed before the report window is created.
 */
#include "frmViewClient.h"

#include "range_lists.h"
#include "view_store.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/db/transaction.h>
#include <platform/reportengine/scratch.h>
#include <platform/settings/clock.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <reports/layouts/frmRptcrptList.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// The client of a visit row of the grid.
constexpr int clientColumn = 9;

// A free function has no tr of its own, so the texts are translated through the window's class.
RangeViewDescription clientView()
{
    RangeViewDescription d;
    d.caption = frmViewClient::tr("View Client");
    d.masterTable = u"Client"_s;
    d.nameLabel = frmViewClient::tr("C&lient :");
    d.nameBox = u"txtClientName"_s;
    d.codeBox = u"txtClientCode"_s;
    d.layout = clientLayout();
    d.addressColumns = clientAddressColumns;
    d.workbookStem = u"ViewClient"_s;
    return d;
}

} // namespace

frmViewClient::frmViewClient(QWidget *parent)
    : RangeView(clientView(), parent)
    , chkOrderByClient(ui::named(new QCheckBox(tr("Or&der By Client")), u"chkOrderByClient"_s))
    , cmdPrint(ui::named(new QPushButton(tr("&Print")), u"cmdPrint"_s))
{
    setObjectName(u"frmViewClient"_s);
    // The options row ends in a stretch; inserting before that last item keeps the check box next
    // to the other options.
    optionsRow()->insertWidget(optionsRow()->count() - 1, chkOrderByClient);
    // Placed by the position of the Excel button, which gives the order Show, Print, Excel, Close.
    commandsRow()->insertWidget(commandsRow()->indexOf(cmdExcel), cmdPrint);
    connect(cmdPrint, &QPushButton::clicked, this, &frmViewClient::cmdPrint_Click);
    // Has to come after chkOrderByClient is created, as the listing reads it through readRows.
    cmdShow_Click(); // today's lab visits of every client
}

std::optional<QList<ViewRow>> frmViewClient::readRows(const QDate &from, const QDate &to)
{
    // An empty chosen code stands for no client picked, and visits of all clients are then read.
    return clientRows(
        labVisits(db::connection(), from, to, chosenCode(), chkOrderByClient->isChecked()),
        core::currentEdition().views);
}

// The client of the first listed visit, also when every client's visits are listed.
QString frmViewClient::listLine() const
{
    // Row 0 holds the headings, so row 1 is the first visit.
    return u"Client : "_s + msgOutdoor->TextMatrix(1, clientColumn);
}

// The visits of the range read afresh into the report's lines, all written or none, and the
// list report shown on them.
void frmViewClient::cmdPrint_Click()
{
    // Taken once, so the lines, the heading and the report's period speak of the same days.
    const QDate from = dtpDateFrom->date();
    const QDate to = dtpDateTo->date();
    const bool written = ui::guard(u"cmdPrint_Click"_s, [&] {
        const auto cn = db::connection();
        // The visits are read before the transaction starts, so a failed read leaves the scratch
        // table as it was.
        const auto lines =
            clientPrintLines(labVisits(cn, from, to, chosenCode(), chkOrderByClient->isChecked()));
        db::Transaction transaction(cn);
        // Lines from an earlier print would otherwise be listed along with the new ones. Emptying
        // and appending share one transaction, so neither takes effect without the other.
        reportengine::emptyScratch(cn, reportengine::ScratchTable::Fields);
        reportengine::appendScratch(cn, reportengine::ScratchTable::Fields, lines);
        transaction.commit();
    });
    // No report is opened when the lines were not written, since it would list something other
    // than the chosen range.
    if (!written)
        return;
    reports::ListMembers members;
    members.intReportType = 151;
    members.strDate = clock::formatDate(core::globals().gdtmToday);
    members.strTime = clock::now().toString(u"HH:mm"_s);
    if (core::currentEdition().views.clientPrintSubheading)
        members.strSubHeading = txtName->text();
    members.strHeading = from.toString(u"dd/MM/yyyy"_s) + u"  To "_s + to.toString(u"dd/MM/yyyy"_s);
    members.periodFrom = from;
    members.periodTo = to;
    kit::showWindow(new reports::frmRptcrptList(members));
}

} // namespace views
