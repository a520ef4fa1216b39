#include "frmSearchResult.h"

#include "search_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/entry/window_placement.h>
#include <kit/window_opening.h>
#include <platform/ui/background.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace views {

namespace {

enum ResultColumn {
    colSrNo,
    colSerial, // a visit's yearly serial, a stay's registration number
    colDate,
    colIpdNo,
    colIpdDate,
    colName,
    colAge,
    colAddress,
    colWard,
    colCode, // the visit's or stay's code, out of sight
    colYear, // its financial year, out of sight
    resultColumns
};

// The name as the result shows it: in the Hindi font without the salutation, the relative's
// name after "   @  "; else the salutation, the name and "   F/H: " before the relative's.
QString nameCell(const core::Patient &patient, bool hindiNames)
{
    const bool relative = !patient.fhName.trimmed().isEmpty();
    if (hindiNames)
        return patient.name + (relative ? u"   @  "_s + patient.fhName : QString());
    return patient.salutation + u' ' + patient.name
           + (relative ? u"   F/H: "_s + patient.fhName : QString());
}

QString ageCell(const core::Patient &patient)
{
    return patient.age + u' ' + patient.agePeriod;
}

QString addressCell(const core::Patient &patient)
{
    return patient.add1 + u' ' + patient.add2;
}

} // namespace

frmSearchResult::frmSearchResult(QWidget *parent)
    : QWidget(parent)
    , msgSearch(ui::named(new FlexGrid, u"msgSearch"_s))
    , cmdShow(ui::commandButton(tr("&Show"), u"cmdShow"_s, QStyle::SP_DesktopIcon))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmSearchResult"_s);
    setWindowTitle(tr("Search Result"));
    msgSearch->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgSearch, 1);
    layout->addLayout(ui::buttonRow({cmdShow, cmdClose}));
    // A row opens by a double click alone where the result lists the wards.
    cmdShow->setVisible(!core::currentEdition().searchResultWards);
    msgSearch->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(cmdShow, &QPushButton::clicked, this, &frmSearchResult::cmdShow_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    connect(msgSearch, &QTableWidget::cellDoubleClicked, this, &frmSearchResult::cmdShow_Click);
    setGrid();
    resize(minimumSizeHint().width(), 420);
    msgSearch->setFocus();
}

frmSearchResult::~frmSearchResult()
{
    ui::giveBackFreedMemory(); // once the rows below have gone
}

void frmSearchResult::setGrid()
{
    const core::Edition &edition = core::currentEdition();
    const int ipdWidth = edition.searchResultHidesIpd ? 0 : 1000;
    const std::pair<const char *, int> columns[resultColumns] = {
        {"Sr. No", 400},
        {"Sr. No Year", 1000},
        {"Date", 1000},
        {"IPD No", ipdWidth},
        {"IPD Date", ipdWidth},
        {"Patient Name", 3500},
        {"Age", 1000},
        {"Address", 2000},
        {"Ward", edition.searchResultWards ? 400 : 0},
        {"", 0},
        {"", 0}};
    msgSearch->setRows(1);
    m_lastIpdNo = 0;
    msgSearch->setCols(resultColumns);
    msgSearch->setFixedRows(1);
    msgSearch->setFixedCols(1);
    for (int col = 0; col < resultColumns; ++col) {
        msgSearch->setTextMatrix(0, col, tr(columns[col].first));
        msgSearch->setColWidth(col, columns[col].second);
    }
    showColumnsWhole();
}

// The dates, ages, addresses and wards shown whole, and every column in the window.
void frmSearchResult::showColumnsWhole(int fromRow)
{
    for (const int col :
         {int(colDate), int(colIpdDate), int(colAge), int(colAddress), int(colWard)})
        msgSearch->widenToText(col, fromRow);
    msgSearch->setMinimumWidth(msgSearch->wholeColumnsWidth());
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->resize(frame->sizeHint().width(), frame->height());
}

void frmSearchResult::setHindiFont()
{
    const QString font = core::globals().gstrHindiFontName.trimmed();
    if (font.isEmpty())
        return;
    for (int row = 1; row < msgSearch->Rows(); ++row) {
        for (const int col : {int(colName), int(colAddress)}) {
            if (QTableWidgetItem *cell = msgSearch->item(row, col))
                cell->setFont(QFont(font, 12));
        }
    }
}

int frmSearchResult::appendRow(const QStringList &cells, const QString &code, const QString &year)
{
    const int row = msgSearch->Rows();
    msgSearch->setRows(row + 1);
    msgSearch->setTextMatrix(row, colSrNo, QString::number(row));
    for (int col = colSerial; col <= colWard && col - colSerial < cells.size(); ++col)
        msgSearch->setTextMatrix(row, col, cells.at(col - colSerial));
    msgSearch->setTextMatrix(row, colCode, code);
    msgSearch->setTextMatrix(row, colYear, year);
    return row;
}

// The first row found is current, so that Show takes it at once and the arrows move from it
// among the rows, off the fixed column of their numbers.
void frmSearchResult::makeFirstRowCurrent()
{
    if (msgSearch->Row() < 1 && msgSearch->Rows() > 1)
        msgSearch->setCurrentCell(1, colSerial);
}

int frmSearchResult::foundRows() const
{
    return msgSearch->Rows() - 1;
}

void frmSearchResult::addVisits(const QList<FoundVisit> &visits, bool hindiNames)
{
    const int first = msgSearch->Rows();
    for (const FoundVisit &visit : visits) {
        appendRow({visit.serial,
                   visit.date,
                   QString(),
                   QString(),
                   nameCell(visit.named, hindiNames),
                   ageCell(visit.own),
                   addressCell(visit.own)},
                  visit.visitCode,
                  visit.year);
    }
    showColumnsWhole(first);
    makeFirstRowCurrent();
}

void frmSearchResult::addStays(const QList<FoundStay> &stays, bool hindiNames, bool dischargeDate)
{
    const bool wards = core::currentEdition().searchResultWards;
    const int first = msgSearch->Rows();
    double &before = m_lastIpdNo;
    for (const FoundStay &stay : stays) {
        const double ipdNo = core::Val(stay.ipdNo);
        appendRow({stay.regNo,
                   dischargeDate ? stay.discharged : QString(),
                   stay.ipdNo,
                   stay.admitted,
                   ipdNo != before ? nameCell(stay.patient, hindiNames) : QString(),
                   ageCell(stay.patient),
                   addressCell(stay.patient),
                   wards ? stay.ward : QString()},
                  stay.code,
                  stay.year);
        before = ipdNo;
    }
    showColumnsWhole(first);
    makeFirstRowCurrent();
}

void frmSearchResult::cmdShow_Click()
{
    const int row = msgSearch->Row();
    if (row < 1)
        return;
    if (core::Val(msgSearch->TextMatrix(row, colIpdNo)) > 0)
        openStay(row);
    else if (core::Val(msgSearch->TextMatrix(row, colSerial)) > 0)
        openVisit(row);
}

// The stay in the modal admission window, by its own code, IPD number and year; until that
// window is part of the program, in the admission window.
void frmSearchResult::openStay(int row)
{
    core::OpenFor stay;
    stay.patientCode = msgSearch->TextMatrix(row, colCode);
    stay.ipdNo = msgSearch->TextMatrix(row, colIpdNo);
    stay.year = msgSearch->TextMatrix(row, colYear);
    stay.direct = true;
    const core::WindowEntry *modal = core::windowRegistry().find(u"frmMIndoorPatient"_s);
    if (modal && modal->built())
        kit::openWindowAndWait(u"frmMIndoorPatient"_s, stay);
    else
        core::openWindow(u"frmIndoorPatient"_s, stay);
}

// The visit in the outdoor desk, by its own code, serial and year.
void frmSearchResult::openVisit(int row)
{
    core::OpenFor visit;
    visit.patientCode = msgSearch->TextMatrix(row, colCode);
    visit.documentNo = msgSearch->TextMatrix(row, colSerial);
    visit.year = msgSearch->TextMatrix(row, colYear);
    visit.direct = true;
    core::openWindow(u"frmOutDoorAll"_s, visit);
}

} // namespace views
