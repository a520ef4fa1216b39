/*
 * Shows the patients waiting for one doctor and opens the edition's prescription pad for a line of
 * that list. Choosing a doctor and the reload timer both lead to showAllPatients, which empties
 * the grid, fills it from the store and puts the current row back on the same visit. The Open
 * button, Enter and a double click all end in msgPatient_DblClick, which works on the grid's
 * current row. The grid itself holds the keys of each line, in two columns of no width, so no
 * separate list has to be kept in step.
 */
#include "frmSelectPatient.h"

#include "waiting_store.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <core/session/globals.h>
#include <kit/data_combo.h>
#include <kit/entry/window_placement.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace views {

namespace {

// The order must match the table of headings in setGrid, which is indexed by these values. The
// year and the visit code have no heading and no width there; they are kept for opening the pad.
enum WaitingColumn {
    waitingSr,
    waitingName,
    waitingSerial,
    waitingYear,
    waitingVisit,
    waitingColumns
};

// 60000 ms, one reload a minute.
constexpr int reloadEveryMs = 60000;

} // namespace

frmSelectPatient::frmSelectPatient(QWidget *parent)
    : QWidget(parent)
    , Label1(ui::named(new QLabel(tr("Doctor:")), u"Label1"_s))
    , dbcboDoctor(ui::named(new kit::DataCombo, u"dbcboDoctor"_s))
    , msgPatient(ui::named(new FlexGrid, u"msgPatient"_s))
    , cmdOpen(ui::commandButton(tr("&Open"), u"cmdOpen"_s, QStyle::SP_DesktopIcon))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , Timer1(ui::named(new QTimer(this), u"Timer1"_s))
{
    setObjectName(u"frmSelectPatient"_s);
    setWindowTitle(tr("Select Patient"));
    Label1->setBuddy(dbcboDoctor);
    dbcboDoctor->setMinimumWidth(300);
    msgPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgPatient->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *doctor = new QHBoxLayout;
    doctor->addWidget(Label1);
    doctor->addWidget(dbcboDoctor, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(doctor);
    layout->addWidget(msgPatient, 1);
    layout->addLayout(ui::buttonRow({cmdOpen, cmdClose}));

    setGrid();
    resize(minimumSizeHint().width(), 420);
    // Filled before boundChanged is connected below, so that filling the doctors cannot itself
    // start a load of patients.
    ui::guard(u"Form_Load"_s, [this] { dbcboDoctor->setRows(consultants(db::connection())); });
    connect(dbcboDoctor, &kit::DataCombo::boundChanged, this, [this] {
        if (!dbcboDoctor->boundText().trimmed().isEmpty())
            showAllPatients(dbcboDoctor->boundText());
    });
    connect(
        msgPatient, &QTableWidget::cellDoubleClicked, this, &frmSelectPatient::msgPatient_DblClick);
    connect(cmdOpen, &QPushButton::clicked, this, &frmSelectPatient::cmdOpen_Click);
    // Qt tells the main Return key from the keypad's Enter, so each needs its own shortcut.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter}) {
        auto *open = new QShortcut(QKeySequence(enter), msgPatient);
        // Works only while the grid itself has the focus; Enter in the doctor box or on a button
        // keeps its own meaning.
        open->setContext(Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, this, &frmSelectPatient::cmdOpen_Click);
    }
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    connect(Timer1, &QTimer::timeout, this, &frmSelectPatient::Timer1_Timer);
    Timer1->start(reloadEveryMs);
    dbcboDoctor->setFocus();
}

void frmSelectPatient::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        const std::tuple<const char *, int, Qt::Alignment> columns[waitingColumns] = {
            {"Sr.", 500, Qt::AlignRight | Qt::AlignVCenter},
            {"Patient Name", 5000, Qt::AlignLeft | Qt::AlignVCenter},
            {"Y/Sr.", 2000, Qt::AlignRight | Qt::AlignVCenter},
            {"", 0, Qt::AlignLeft},
            {"", 0, Qt::AlignLeft}};
        // Going down to no rows drops the old lines with their text; the two rows made next are
        // the heading and one blank line. hasPatients relies on that blank line having no visit
        // code.
        msgPatient->setRows(0);
        msgPatient->setRows(2);
        msgPatient->setCols(waitingColumns);
        msgPatient->setFixedRows(1);
        msgPatient->setFixedCols(0);
        for (int col = 0; col < waitingColumns; ++col) {
            const auto &[heading, width, alignment] = columns[col];
            msgPatient->setTextMatrix(0, col, tr(heading));
            msgPatient->setColWidth(col, width);
            msgPatient->setColAlignment(col, alignment);
        }
        msgPatient->setMinimumWidth(msgPatient->wholeColumnsWidth());
    });
}

void frmSelectPatient::showAllPatients(const QString &doctorCode)
{
    // Read before setGrid empties the grid. The visit code is kept, not the row number, because
    // lines move between loads: a visit on row 3 stands on row 2 once a line above it has gone.
    const QString chosen =
        msgPatient->Row() > 0 ? msgPatient->TextMatrix(msgPatient->Row(), waitingVisit) : QString();
    setGrid();
    ui::guard(u"showAllPatients"_s, [&] {
        const auto &globals = core::globals();
        const QList<WaitingLine> lines =
            waitingLines(db::connection(), doctorCode, globals.gdtmToday, globals.gstrCurrentYear);
        // Row 0 is the heading, so line n stands on row n and needs n + 1 rows: three patients
        // make four rows. The first patient takes over the blank line left by setGrid; with no
        // patients that line stays.
        for (int n = 1; n <= lines.size(); ++n) {
            const WaitingLine &line = lines.at(n - 1);
            msgPatient->setRows(n + 1);
            msgPatient->setTextMatrix(n, waitingSr, QString::number(n));
            msgPatient->setTextMatrix(n, waitingName, line.name);
            msgPatient->setTextMatrix(n, waitingSerial, line.serial);
            msgPatient->setTextMatrix(n, waitingYear, line.year);
            msgPatient->setTextMatrix(n, waitingVisit, line.visitCode);
        }
    });
    makeCurrentRow(chosen);
}

// The line of the visit that was current before a reload, else the first line: Open and Enter
// always have a patient to take while one is listed.
void frmSelectPatient::makeCurrentRow(const QString &visitCode)
{
    if (!hasPatients())
        return;
    int row = 1;
    for (int line = 1; line < msgPatient->Rows() && !visitCode.isEmpty(); ++line) {
        if (msgPatient->TextMatrix(line, waitingVisit) == visitCode) {
            row = line;
            break;
        }
    }
    msgPatient->setCurrentCell(row, waitingName);
}

bool frmSelectPatient::hasPatients() const
{
    // The row count alone does not tell, since an empty list still has its blank row 1; the visit
    // code there decides.
    return msgPatient->Rows() > 1 && !msgPatient->TextMatrix(1, waitingVisit).trimmed().isEmpty();
}

// Open (and Enter in the list): the pad for the current line, or a word that there is none.
void frmSelectPatient::cmdOpen_Click()
{
    if (hasPatients()) {
        msgPatient_DblClick();
        return;
    }
    ui::messages().notify(dbcboDoctor->boundText().trimmed().isEmpty()
                              ? tr("There is no patient to choose: choose the doctor first.")
                              : tr("There is no patient to choose: no patient waits for this "
                                   "doctor today."));
    dbcboDoctor->setFocus();
}

void frmSelectPatient::Timer1_Timer()
{
    // A tick that finds the window not active is dropped, not made up for; the next one comes a
    // full interval later.
    if (!kit::isActiveChild(this))
        return;
    const QString doctor = dbcboDoctor->boundText();
    if (!doctor.trimmed().isEmpty())
        showAllPatients(doctor);
}

// The pad of the edition, for the line's visit, year, serial and doctor, so that its save
// marks the line shown; the list is not reloaded when the pad closes.
void frmSelectPatient::msgPatient_DblClick()
{
    const int row = msgPatient->Row();
    if (row < 1)
        return;
    core::OpenFor line;
    line.patientCode = msgPatient->TextMatrix(row, waitingVisit);
    // The blank line of an empty list can be double clicked too, and has no visit to open.
    if (line.patientCode.trimmed().isEmpty())
        return;
    line.year = msgPatient->TextMatrix(row, waitingYear);
    line.documentNo = msgPatient->TextMatrix(row, waitingSerial);
    line.doctorCode = dbcboDoctor->boundText();
    kit::openWindowAndWait(core::currentEdition().prescriptionPad, line);
}

} // namespace views
