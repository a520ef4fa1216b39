/*
 * Codes all visits of a day in one grid. fillGrid reads the day into the rows and keeps the codes
 * as read in m_loadedCodes; cmdSave_Click compares each row with that list and sends only the
 * differences to saveDiseaseCodes. setForm switches between choosing a date and editing, and the
 * two exclude each other, so the rows are not reloaded by a date change during an edit. The list
 * must stay in step with the grid: its entry n belongs to row FixedRows() + n.
 */
#include "frmEnterDiseaseCode.h"

#include "disease_store.h"

#include <core/session/globals.h>
#include <kit/date_box.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/entry_grid.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFont>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

namespace {

// The order must match markColumns, which is indexed by position. The last two columns have no
// heading and no width: they carry the patient and disease codes that saving needs.
enum MarkColumn { colName, colOpdNo, colDisease, colPatientCode, colDiseaseCode };

// clang-format off
const ui::GridColumn markColumns[] = {
    {u"Name", 2500, Qt::AlignLeft},
    {u"OPD No.", 1000, Qt::AlignLeft},
    {u"Disease", 5500, Qt::AlignLeft},
    {u"", 0, Qt::AlignLeft},
    {u"", 0, Qt::AlignLeft},
};
// clang-format on

constexpr int hindiGridPoints = 14;

} // namespace

frmEnterDiseaseCode::frmEnterDiseaseCode(QWidget *parent)
    : QWidget(parent)
    , fraSelect(ui::named(new QGroupBox, u"fraSelect"_s))
    , dtpDate(ui::named(new kit::DateBox, u"dtpDate"_s))
    , fraMarks(ui::named(new QGroupBox(tr("Disease")), u"fraMarks"_s))
    , msgMarks(ui::named(new ui::FlexGrid, u"msgMarks"_s))
    , cmdEdit(ui::commandButton(tr("&Edit"), u"cmdEdit"_s, QStyle::SP_FileDialogDetailedView))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdExit(ui::commandButton(tr("E&xit"), u"cmdExit"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmEnterDiseaseCode"_s);
    setWindowTitle(tr("Out Door Disease"));
    dtpDate->setCalendarPopup(true);
    auto *select = new QHBoxLayout(fraSelect);
    select->addWidget(new QLabel(tr("Date:")));
    select->addWidget(dtpDate);
    select->addStretch();
    msgMarks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgMarks->setSelectionMode(QAbstractItemView::SingleSelection);
    auto *marks = new QVBoxLayout(fraMarks);
    marks->addWidget(msgMarks);
    auto *commands = new QHBoxLayout;
    for (QPushButton *command : {cmdEdit, cmdSave, cmdCancel})
        commands->addWidget(command);
    commands->addStretch();
    commands->addWidget(cmdExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraSelect);
    layout->addWidget(fraMarks, 1);
    layout->addLayout(commands);

    // The only column with an entry box. The name picked shows in colDisease and its code goes to
    // the hidden colDiseaseCode, the one cmdSave_Click compares.
    kit::EntryColumn disease;
    disease.column = colDisease;
    disease.boxName = u"txtAmount"_s;
    disease.listName = u"msgHelpDisease"_s;
    disease.source = {u"Disease"_s, outdoorDiseases()};
    disease.codeColumn = colDiseaseCode;
    disease.unmatched = kit::Unmatched::TakeHighlighted;
    disease.back = kit::EntryColumn::Back::LineUp;
    m_entry = new kit::EntryGrid(this, msgMarks, colDisease, colDisease, {disease});
    // The rows are the stored visits of the day, so entry must not add one at the end.
    m_entry->setGrowsAtEnd(false);
    m_entry->setMovesOnUnfilled(true);
    m_entry->setHandlerName(u"msgMarks"_s);

    connect(cmdEdit, &QPushButton::clicked, this, &frmEnterDiseaseCode::cmdEdit_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmEnterDiseaseCode::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmEnterDiseaseCode::cmdCancel_Click);
    connect(cmdExit, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    // Choosing another date reloads the grid; this can only happen outside an edit, when fraSelect
    // is enabled.
    ui::onEditingFinished(dtpDate, [this] { fillGrid(); });

    // Needs m_entry, so it comes after the entry grid is made.
    setForm(false);
    setGrid();
    kit::widenToColumns(msgMarks);
    dtpDate->setDate(core::globals().gdtmToday);
    ui::guard(u"Form_Load"_s, [this] { m_entry->fillLists(db::connection()); });
    // Called explicitly, since the date above is set from code and not by the user finishing an
    // edit.
    fillGrid();
}

void frmEnterDiseaseCode::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centres on the first showing only; a window moved by the user and then hidden comes back
    // where it was.
    if (!m_centred) {
        m_centred = true;
        kit::CenterScreen(this);
    }
}

// Locks the date, Edit and Exit while editing and opens Save and Cancel, or the reverse. An edit
// therefore ends through Save or Cancel before the day can be changed.
void frmEnterDiseaseCode::setForm(bool editing)
{
    fraSelect->setEnabled(!editing);
    cmdEdit->setEnabled(!editing);
    cmdExit->setEnabled(!editing);
    cmdSave->setEnabled(editing);
    cmdCancel->setEnabled(editing);
    m_entry->setAlwaysEditing(editing);
    if (!editing)
        m_entry->hideBoxes();
}

// Sets the columns and then the font of each name cell. The font belongs to the cell, so fillGrid
// calls this again after its rows are filled; a cell without an item is passed over.
void frmEnterDiseaseCode::setGrid()
{
    kit::setGridColumns(msgMarks, markColumns);
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    if (hindi.isEmpty())
        return;
    for (int row = msgMarks->FixedRows(); row < msgMarks->Rows(); ++row) {
        if (QTableWidgetItem *cell = msgMarks->item(row, colName))
            cell->setFont(QFont(hindi, hindiGridPoints));
    }
}

void frmEnterDiseaseCode::fillGrid()
{
    ui::guard(u"fillGrid"_s, [this] {
        const QList<DayVisit> visits = dayVisits(db::connection(), dtpDate->date());
        // One row more than the visits, for the heading: 5 visits give 6 rows, and an empty day
        // leaves the heading alone.
        msgMarks->setRows(int(visits.size()) + 1);
        m_loadedCodes.clear();
        int row = 1;
        for (const DayVisit &visit : visits) {
            msgMarks->setTextMatrix(row, colName, visit.name);
            // The column headed OPD No. shows the registration number, not the yearly serial that
            // the rows are sorted by.
            msgMarks->setTextMatrix(row, colOpdNo, visit.regNo);
            msgMarks->setTextMatrix(row, colDisease, visit.diseaseName);
            msgMarks->setTextMatrix(row, colPatientCode, visit.patientCode);
            msgMarks->setTextMatrix(row, colDiseaseCode, visit.diseaseCode);
            // Added in the same pass as the row, which keeps the list and the grid in the same
            // order.
            m_loadedCodes << visit.diseaseCode;
            ++row;
        }
        setGrid();
    });
}

void frmEnterDiseaseCode::cmdEdit_Click()
{
    // A day without visits has nothing to edit, so the window stays in its date-choosing state.
    if (msgMarks->Rows() <= msgMarks->FixedRows())
        return;
    setForm(true);
    msgMarks->setCurrentCell(msgMarks->FixedRows(), colDisease);
    msgMarks->setFocus();
}

void frmEnterDiseaseCode::cmdSave_Click()
{
    // Comes before the comparison, because the changes are read from the grid's cells and not from
    // an open entry box.
    m_entry->commit();
    QList<DiseaseChange> changes;
    for (int row = msgMarks->FixedRows(); row < msgMarks->Rows(); ++row) {
        const QString code = msgMarks->TextMatrix(row, colDiseaseCode);
        // Row 3 with one fixed row is compared with entry 2 of the list. A disease changed and
        // then set back to its first code is no change and is not written.
        if (code != m_loadedCodes.value(row - msgMarks->FixedRows()))
            changes.append({msgMarks->TextMatrix(row, colPatientCode),
                            code,
                            msgMarks->TextMatrix(row, colName)});
    }
    // When the save fails, the window stays in editing with the entries and m_loadedCodes
    // untouched, so the same changes are found again at the next Save.
    if (!kit::saveWith(u"saveDisease"_s, [&] { saveDiseaseCodes(db::connection(), changes); }))
        return;
    // The grid is not read again after a save, so the saved codes become the new basis here.
    // Without this, the next edit would count them as changes again and could overwrite a disease
    // set elsewhere in between.
    for (const DiseaseChange &change : std::as_const(changes)) {
        for (int row = msgMarks->FixedRows(); row < msgMarks->Rows(); ++row) {
            if (msgMarks->TextMatrix(row, colPatientCode) == change.patientCode)
                m_loadedCodes[row - msgMarks->FixedRows()] = change.diseaseCode;
        }
    }
    setForm(false);
}

// Leaves editing first, which hides the entry box, and then reads the day again; the reload
// discards the entries and also shows what other workstations have saved.
void frmEnterDiseaseCode::cmdCancel_Click()
{
    setForm(false);
    fillGrid();
}

} // namespace clinical
