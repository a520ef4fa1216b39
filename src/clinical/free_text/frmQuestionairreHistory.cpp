/*
 * Lists a patient's visits beside a read-only questionnaire and shows the answers of whichever
 * visit is current. The constructor sets up both grids, fills the date list and loads its first
 * row. From then on each change of the current cell runs msgDate_Click, which takes the visit code
 * from the row and passes it to showQuestionairry. The question rows are filled once and reused,
 * with only the ticks and the patient block changing from visit to visit.
 */
#include "frmQuestionairreHistory.h"

#include "questionnaire_grid.h"
#include "questionnaire_store.h"
#include "tick_grid.h"
#include "visit_block.h"

#include <core/clinical/patient_visits.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/text_format.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// dateColumns is not a column but their count, 3, as it follows the last one. A new column goes
// before it.
enum DateColumn { colDateSN, colDate, colVisitCode, dateColumns };

} // namespace

// The visit code it is opened with serves only to find the patient's visits. The visit shown first
// is the top row of the list, which may be a different one.
frmQuestionairreHistory::frmQuestionairreHistory(const core::OpenFor &openFor, QWidget *parent)
    : kit::DocumentWindow(visitBlockWindow({u"view"_s, kit::DocumentWindow::View}), parent)
    , msgDate(ui::named(new ui::FlexGrid, u"msgDate"_s))
    , msgTermsAndConditions(ui::named(new ui::FlexGrid, u"msgTermsAndConditions"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , m_ticks(answerTicks(msgTermsAndConditions, this))
{
    setObjectName(u"frmQuestionairreHistory"_s);
    setWindowTitle(tr("Questionnaire - History"));
    m_ticks->setReadOnly(true);
    frame(u"fraPatientDetail"_s)->setEnabled(false);
    auto *heading = questionnaireHeading();
    msgDate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgDate->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgDate->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *lists = new QHBoxLayout;
    lists->addWidget(msgDate);
    lists->addWidget(msgTermsAndConditions, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame(u"fraPatientDetail"_s));
    layout->addWidget(heading);
    layout->addLayout(lists, 1);
    layout->addLayout(ui::buttonRow({cmdClose}));
    resize(1000, 560);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);

    fillVisitBlockLists(*this);
    control<QDateEdit>(u"dtpDate"_s)->setDate(core::globals().gdtmToday);
    // Both grids get their columns and headings before the visits are written into rows below.
    setGrid();
    // The patient's visits, newest first; the newest shows.
    ui::guard(u"cmdHistoryQuestionnaire_Click"_s, [&] {
        // This leaves only the guarded block, not the constructor: the window still opens, with an
        // empty list and no answers ticked.
        if (core::trimBlanks(openFor.patientCode).isEmpty())
            return;
        const auto visits = core::patientVisitsNewestFirst(db::connection(), openFor.patientCode);
        // One row more than the visits, for the heading: visit i stands in row i + 1.
        msgDate->setRows(int(visits.size()) + 1);
        for (int i = 0; i < visits.size(); ++i) {
            msgDate->setTextMatrix(i + 1, colDateSN, QString::number(i + 1));
            msgDate->setTextMatrix(i + 1, colDate, visits.at(i).date());
            // Kept in a column of width 0; msgDate_Click reads it to know which visit the row
            // stands for.
            msgDate->setTextMatrix(i + 1, colVisitCode, visits.at(i).patientCode);
        }
    });
    // The dates shown whole.
    msgDate->widenToText(colDate);
    // The list is fixed to its columns' width after the date column was widened, so the order of
    // these two lines matters. The questions take the rest of the window.
    msgDate->setFixedWidth(msgDate->wholeColumnsWidth());
    if (msgDate->Rows() > 1) {
        // The signal is connected only further down, so making this cell current loads nothing by
        // itself and the explicit call loads the visit once. Connected earlier, the first visit
        // would be loaded twice.
        msgDate->setCurrentCell(1, colDate);
        msgDate_Click();
    }
    // Following the current cell makes the arrow keys work as well as the mouse. A move to another
    // column of the same row also counts as a change and loads that visit again.
    connect(msgDate, &QTableWidget::currentCellChanged, this, [this] { msgDate_Click(); });
    setFormMode(View);
    msgDate->setFocus();
}

void frmQuestionairreHistory::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        msgDate->setFixedCols(0);
        msgDate->setRows(1);
        msgDate->setCols(dateColumns);
        msgDate->setFixedRows(1);
        // In the order of DateColumn; the last entry, without heading or width, is the visit code.
        const std::pair<const char *, int> columns[dateColumns] = {
            {"SN.", 400}, {"Date", 1000}, {"", 0}};
        for (int col = 0; col < dateColumns; ++col) {
            msgDate->setTextMatrix(0, col, tr(columns[col].first));
            msgDate->setColWidth(col, columns[col].second);
        }
        setQuestionGrid(msgTermsAndConditions, questionItems(db::connection()));
    });
}

// Does nothing when the list holds only its heading or when no visit row is current, since there
// is then no visit code to read.
void frmQuestionairreHistory::msgDate_Click()
{
    if (msgDate->Rows() <= 1 || msgDate->Row() < 1)
        return;
    showQuestionairry(msgDate->TextMatrix(msgDate->Row(), colVisitCode));
}

void frmQuestionairreHistory::showQuestionairry(const QString &patientCode)
{
    if (core::trimBlanks(patientCode).isEmpty())
        return;
    loadRetrying(u"showQuestionairry"_s, [&] {
        control<QLineEdit>(u"txtPatientCode"_s)->setText(patientCode);
        control<QDateEdit>(u"dtpDate"_s)->setDate(core::globals().gdtmToday);
        const auto db = db::connection();
        // The chosen visit's own particulars, serial and date.
        if (core::firstVisitOf(db, patientCode)) {
            if (const auto visit = core::visitParticulars(db, patientCode))
                showVisitBlock(*this, *visit);
        }
        // showAnswers clears each question's row before ticking it, so no tick of the visit shown
        // before is left behind.
        showAnswers(msgTermsAndConditions, m_ticks, storedAnswers(db, patientCode));
    });
}

} // namespace clinical
