/*
 * Shows the admitted patients in a grid under a find box. The headings sit in a grid of their own
 * above the rows, and setGrid must give both grids their columns before FillPatient writes to
 * them. Key presses in the find box are caught by eventFilter and passed to the type-ahead helper,
 * which works on the row grid, as neither grid takes the focus. The rows are read again on
 * activation, noticed either through the MDI area's signal or through a change event.
 */
#include "frmSearchIndoorPatient.h"

#include "search_store.h"

#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using platform::ui::FlexGrid;

namespace views {

namespace {

// The order is shared with the heading table in setGrid and the cell array in FillPatient, so a
// column is added or moved in all three places. finderColumns comes last and so equals the number
// of columns, 6, which sizes both arrays.
enum FinderColumn {
    finderSl,
    finderPatient,
    finderRelative,
    finderWard,
    finderAddress,
    finderStay,
    finderColumns
};

} // namespace

frmSearchIndoorPatient::frmSearchIndoorPatient(QWidget *parent)
    : QWidget(parent)
    , txtPatientName(ui::named(new QLineEdit, u"txtPatientName"_s))
    , msgPatientH(ui::named(new FlexGrid, u"msgPatientH"_s))
    , msgPatient(ui::named(new FlexGrid, u"msgPatient"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , m_typeAhead(new kit::TypeAhead(txtPatientName, msgPatient, finderPatient, this))
{
    setObjectName(u"frmSearchIndoorPatient"_s);
    setWindowTitle(tr("Search"));
    msgPatientH->setFocusPolicy(Qt::NoFocus);
    // Both grids keep a vertical bar, needed or not, so that it takes the same width from each and
    // the headings stay above their columns.
    msgPatientH->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgPatientH->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgPatient->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    msgPatient->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgPatient->setFocusPolicy(Qt::NoFocus); // the find box moves it
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(txtPatientName);
    layout->addSpacing(6);
    layout->addWidget(msgPatientH);
    layout->addWidget(msgPatient, 1);
    layout->addSpacing(6);
    layout->addLayout(ui::buttonRow({cmdClose}));
    txtPatientName->installEventFilter(this);
    // The find text is forgotten 2 seconds after the last key, and the box emptied.
    connect(m_typeAhead->timer(), &QTimer::timeout, txtPatientName, &QLineEdit::clear);
    connect(cmdClose, &QPushButton::clicked, this, [this] { kit::closeWindow(this); });
    // setGrid goes first: the resize below uses the minimum widths it sets, and FillPatient needs
    // its columns.
    setGrid();
    resize(minimumSizeHint().width(), 420);
    FillPatient();
    txtPatientName->setFocus();
}

void frmSearchIndoorPatient::setGrid()
{
    ui::guard(u"setGrid"_s, [this] {
        const std::pair<const char *, int> columns[finderColumns] = {{"Sl", 600},
                                                                     {"Patient", 3000},
                                                                     {"F/H Name", 2000},
                                                                     {"Ward", 1000},
                                                                     {"Address", 3500},
                                                                     {"", 0}};
        msgPatientH->setRows(2);
        msgPatientH->setCols(finderColumns);
        msgPatientH->setFixedRows(1);
        msgPatientH->setFixedCols(0);
        msgPatient->setRows(0);
        msgPatient->setCols(finderColumns);
        msgPatient->setFixedRows(0);
        msgPatient->setFixedCols(0);
        for (int col = 0; col < finderColumns; ++col) {
            msgPatientH->setTextMatrix(0, col, tr(columns[col].first));
            msgPatientH->setColWidth(col, columns[col].second);
            // The width is read back from the heading grid instead of the table, so the two grids
            // agree on whatever width the heading grid settled on.
            msgPatient->setColWidth(col, msgPatientH->ColWidth(col));
        }
        msgPatientH->setMinimumWidth(msgPatientH->wholeColumnsWidth());
        msgPatient->setMinimumWidth(msgPatient->wholeColumnsWidth());
        // Only the heading row of the heading grid shows.
        msgPatientH->setFixedHeight(msgPatientH->rowHeight(0) + 2 * msgPatientH->frameWidth());
    });
}

void frmSearchIndoorPatient::FillPatient()
{
    ui::guard(u"FillPatient"_s, [this] {
        // The patients are read before the old rows are dropped, so a read that throws leaves the
        // previous list standing.
        const QList<AdmittedPatient> patients = admittedPatients(db::connection());
        msgPatient->setRows(0);
        msgPatient->setRows(int(patients.size()));
        for (int row = 0; row < patients.size(); ++row) {
            const AdmittedPatient &patient = patients.at(row);
            // Cells follow the order of FinderColumn. The first is a running number from 1, not
            // stored data; the last, the code, lands in the column of width 0 and so is kept with
            // the row without being seen.
            const QString cells[finderColumns] = {QString::number(row + 1),
                                                  patient.name,
                                                  patient.fhName,
                                                  patient.ward,
                                                  patient.address,
                                                  patient.code};
            for (int col = 0; col < finderColumns; ++col)
                msgPatient->setTextMatrix(row, col, cells[col]);
        }
    });
}

// Returning true keeps a key from the find box. Other keys go to the type-ahead helper, whose
// answer decides whether the box still receives them.
bool frmSearchIndoorPatient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPatientName && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true; // Enter does nothing
        if (key->key() == Qt::Key_Escape) {
            kit::hideWindow(this); // it stays loaded, with its list
            return true;
        }
        return m_typeAhead->findBoxKey(key->key(), kit::keyAscii(key));
    }
    return QWidget::eventFilter(watched, event);
}

// Each time the window becomes the active one, the list is read again.
void frmSearchIndoorPatient::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The frame is looked up here and not in the constructor, because the window has to be placed
    // in an MDI area first. Without a frame the flag stays false and the next show tries again;
    // once connected, further shows must not connect twice, or one activation would read the list
    // twice.
    auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget());
    if (m_followsArea || !frame || !frame->mdiArea())
        return;
    m_followsArea = true;
    connect(
        frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow *sub) {
            // The signal comes for any subwindow, and with null when none is active, so the
            // comparison picks out this window's own frame.
            if (sub == frame)
                FillPatient();
        });
}

void frmSearchIndoorPatient::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Qt sends this event on losing activation as well as on gaining it, hence the second test.
    if (event->type() == QEvent::ActivationChange && kit::isActiveChild(this))
        FillPatient();
}

} // namespace views
