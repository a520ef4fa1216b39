/*
 * Lists a patient's visits in a read-only grid, one row to a visit under a heading row. A
 * HistoryLayout supplies the form's name, the columns and a function that makes a visit's cells,
 * so the same dialog serves the pad's history and the free-text one. The constructor does the
 * whole loading: it shapes the grid, reads the visits and appends them one by one.
 */
#include "frmPrescriptionHistory.h"

#include "free_text/free_text_store.h"
#include "prescription_store.h"

#include <core/clinical/patient_visits.h>
#include <core/clinical/prescription_text.h>
#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// Sizes are written in twips and divided by this to give whole pixels: at 15 to the pixel, the
// grid's height of 6375 is 425 pixels and a visit row of 3000 is 200.
constexpr int twips = ui::twipsPerPixel;

// A cell's lines, broken by a carriage return, shown as lines.
QString shown(const QString &text)
{
    return QString(text).replace(core::lineBreak, u'\n');
}

} // namespace

// Chooses the pad's layout and leaves the work to the constructor below, which takes whatever
// layout it is given.
frmPrescriptionHistory::frmPrescriptionHistory(const core::OpenFor &openFor, QWidget *parent)
    : frmPrescriptionHistory(padLayout(), openFor, parent)
{}

frmPrescriptionHistory::frmPrescriptionHistory(const HistoryLayout &historyLayout,
                                               const core::OpenFor &openFor,
                                               QWidget *parent)
    : QDialog(parent)
    , m_layout(historyLayout)
    , msgHistory(ui::named(new ui::FlexGrid, u"msgHistory"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
{
    // Both names come from the layout, so the two histories count as different forms although they
    // share this class.
    setObjectName(m_layout.form);
    core::setFormName(this, m_layout.form);
    setWindowTitle(tr("History"));
    txtPatientCode->setParent(this);
    txtPatientCode->hide();
    msgHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgHistory->setWordWrap(true);
    msgHistory->setFixedHeight(6375 / twips);
    msgHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgHistory);
    layout->addLayout(ui::buttonRow({cmdOk}));
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    // Must come before the visits are read: cells are written only as far as the grid has columns.
    setGrid();
    // The patient's visits, newest first.
    ui::guard(u"cmdHistory_Click"_s, [&] {
        if (openFor.patientCode.isEmpty())
            return;
        // Each visit is filled under a guard of its own, so one that can't be read does not keep
        // the others from being listed.
        const auto visits = core::patientVisitsNewestFirst(db::connection(), openFor.patientCode);
        for (const auto &visit : visits)
            fillPatientPrescriptionDetailInMsg(visit.patientCode, visit.date());
    });
}

HistoryLayout frmPrescriptionHistory::padLayout()
{
    HistoryLayout layout;
    layout.form = u"frmPrescriptionHistory"_s;
    layout.columns = {
        {tr("Date"), 1500}, {tr("Examination"), 3000}, {tr("Medicine"), 3000}, {tr("Tests"), 3000}};
    layout.row = [](const QSqlDatabase &db,
                    const QString &visitCode,
                    const QString &visitDate) -> std::optional<QStringList> {
        const auto found =
            historyRow(db, visitCode, visitDate, core::currentEdition().typesExamination);
        if (!found)
            return std::nullopt;
        // The cells must stand in the order of the columns above. A visit for which no history row
        // is found has returned nothing and gets no row in the grid.
        return QStringList{found->date, found->examination, found->medicines, found->tests};
    };
    return layout;
}

HistoryLayout frmPrescriptionHistory::freeTextLayout()
{
    HistoryLayout layout;
    layout.form = u"frmPrescriptionHistoryOrbelle"_s;
    layout.columns = {{tr("Date"), 1500},
                      {tr("Medicine"), 3000},
                      {tr("Chief Comp."), 3000},
                      {tr("Past History"), 3000},
                      {tr("Personal Hist."), 3000},
                      {tr("Family History"), 3000},
                      {tr("Syst. Exam."), 3000},
                      {tr("Investigation"), 3000},
                      {tr("Diagnosis"), 3000},
                      {tr("Gen. Advise"), 3000}};
    // The date passed in is not used here; the cells are worked out from the visit code.
    layout.row = [](const QSqlDatabase &db, const QString &visitCode, const QString &) {
        return freeTextHistoryRow(db, visitCode);
    };
    return layout;
}

void frmPrescriptionHistory::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        const int columns = int(m_layout.columns.size());
        msgHistory->setCols(columns);
        // Row 0 is the heading, so a patient without visits still sees the column titles.
        msgHistory->setRows(1);
        msgHistory->setFixedRows(1);
        msgHistory->setFixedCols(0);
        for (int col = 0; col < columns; ++col) {
            msgHistory->setTextMatrix(0, col, m_layout.columns.at(col).first);
            msgHistory->setColWidth(col, m_layout.columns.at(col).second);
            msgHistory->setColAlignment(col, Qt::AlignLeft | Qt::AlignTop);
        }
        // As wide as the whole columns that fit the history's width: none shows cut at the
        // right edge, the others are scrolled to.
        const int frame =
            2 * msgHistory->frameWidth() + msgHistory->verticalScrollBar()->sizeHint().width();
        int shown = 0;
        for (int col = 0; col < columns; ++col) {
            const int width = msgHistory->columnWidth(col);
            // At 15 twips to the pixel the limit is 725. Columns of 100, 200, 200 and 200 pixels
            // make 700, which fits with a frame of 20; a fifth of 200 would not, and the loop
            // stops there.
            if (shown + width + frame > 10875 / twips)
                break;
            shown += width;
        }
        msgHistory->setFixedWidth(shown + frame);
    });
}

// Appends one visit at the bottom, so the order of the calls is the order shown.
void frmPrescriptionHistory::fillPatientPrescriptionDetailInMsg(const QString &patientCode,
                                                                const QString &date)
{
    ui::guard(u"fillPatientPrescriptionDetailInMsg"_s, [&] {
        const auto cells = m_layout.row(db::connection(), patientCode, date);
        if (!cells)
            return;
        // The count includes the heading, so it is also the index of the new row: with a heading
        // and two visits it is 3, and the grid grows to 4.
        const int row = msgHistory->Rows();
        msgHistory->setRows(row + 1);
        // Stops at the shorter of the two, so cells without a column are left out and columns
        // without a cell stay blank.
        for (int col = 0; col < cells->size() && col < msgHistory->Cols(); ++col)
            msgHistory->setTextMatrix(row, col, shown(cells->at(col)));
        msgHistory->setRowHeight(row, 3000 / twips);
    });
}

} // namespace clinical
