/*
 * Shows one day's records in a single grid, one list at a time, and opens the prescription of a
 * listed visit. A click on a radio button stores its list number in intViewType, and loadDay then
 * lays the grid out for that list, reads the rows of the picked date and fills them in. Leaving
 * the date picker runs loadDay again with the list kept. Layout and rows both follow the current
 * edition's view rules and must be asked for with the same list number.
 */
#include "frmViewPatient.h"

#include "day_lists.h"
#include "view_grid.h"
#include "view_window.h"

#include <core/registry/editions.h>
#include <core/registry/windows.h>
#include <kit/window_opening.h>
#include <platform/db/connection.h>
#include <platform/ui/busy_cursor.h>
#include <platform/ui/buttons.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

namespace {

// The hidden column of a listed visit's own code.
constexpr int visitCodeColumn = 6;

// The button is made without a parent and gets the window as its parent through the layouts. With
// all eight under one parent Qt keeps them exclusive, though they stand in two rows.
QRadioButton *option(const QString &caption, const QString &name)
{
    return ui::named(new QRadioButton(caption), name);
}

} // namespace

frmViewPatient::frmViewPatient(QWidget *parent)
    : QWidget(parent)
    , dtpDate(viewDate(u"dtpDate"_s))
    , optOutdoor(option(tr("&Outdoor"), u"optOutdoor"_s))
    , optOutdoorDiscount(option(tr("Outdoor &Discount"), u"optOutdoorDiscount"_s))
    , optOutdoorRefund(option(tr("Outdoor &Refund"), u"optOutdoorRefund"_s))
    , optIndoorBill(option(tr("Indoor &Bill"), u"optIndoorBill"_s))
    , optIndoorReceipts(option(tr("Indoor R&eceipts"), u"optIndoorReceipts"_s))
    , optIndoor(option(tr("&Indoor"), u"optIndoor"_s))
    , optIndoorDiscount(option(tr("Indoor Di&scount"), u"optIndoorDiscount"_s))
    , optIndoorRefund(option(tr("Indoor Re&fund"), u"optIndoorRefund"_s))
    , msgOutdoor(ui::named(new ViewGrid, u"msgOutdoor"_s))
    , cmdShowPrescription(ui::named(new QPushButton(tr("&Prescription")), u"cmdShowPrescription"_s))
    , cmdClose(closeButton())
{
    setObjectName(u"frmViewPatient"_s);
    setWindowTitle(tr("View Patient"));

    auto *dateLabel = new QLabel(tr("D&ate:"));
    dateLabel->setBuddy(dtpDate);
    auto *outdoor = new QHBoxLayout;
    outdoor->addWidget(dateLabel);
    outdoor->addWidget(dtpDate);
    outdoor->addSpacing(12);
    for (QRadioButton *button : {optOutdoor, optOutdoorDiscount, optOutdoorRefund})
        outdoor->addWidget(button);
    outdoor->addStretch();
    auto *indoor = new QHBoxLayout;
    for (QRadioButton *button :
         {optIndoorBill, optIndoorReceipts, optIndoor, optIndoorDiscount, optIndoorRefund})
        indoor->addWidget(button);
    indoor->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(outdoor);
    layout->addLayout(indoor);
    layout->addWidget(msgOutdoor, 1);
    layout->addLayout(ui::buttonRow({cmdShowPrescription, cmdClose}));
    // All the layouts are measured beforehand, so that the widest list sets the grid's minimum
    // width. The loop needs the list numbers to run without a gap from OutdoorVisits to
    // IndoorReceipts.
    QList<ViewLayout> layouts;
    for (int list = OutdoorVisits; list <= IndoorReceipts; ++list)
        layouts << dayListLayout(list, core::currentEdition().views);
    msgOutdoor->makeRoomFor(layouts);

    const std::pair<QRadioButton *, int> options[] = {
        {optOutdoor, OutdoorVisits},
        {optOutdoorRefund, OutdoorRefunds},
        {optOutdoorDiscount, OutdoorDiscounts},
        {optIndoor, IndoorStays},
        {optIndoorRefund, IndoorRefunds},
        {optIndoorDiscount, IndoorDiscounts},
        {optIndoorBill, IndoorBills},
        {optIndoorReceipts, IndoorReceipts},
    };
    for (const auto &option : options) {
        const int list = option.second;
        // A click on the button already chosen is sent as well, and reads the day again. The list
        // number is captured by value because option ends with the loop.
        connect(option.first, &QRadioButton::clicked, this, [this, list] { option_Click(list); });
    }
    dtpDate->installEventFilter(this);
    connect(cmdShowPrescription,
            &QPushButton::clicked,
            this,
            &frmViewPatient::cmdShowPrescription_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmViewPatient::cmdClose_Click);
    // Comes last because it loads the first list at once, which needs the grid, the date picker
    // and the buttons in place.
    Form_Load();
}

// The window opens on today's outdoor visits; the edition decides whether a listed visit's
// prescription can be shown and whether the other lists are offered.
void frmViewPatient::Form_Load()
{
    const core::ViewRules &rules = core::currentEdition().views;
    cmdShowPrescription->setVisible(!rules.prescriptionForm.isEmpty());
    if (rules.outdoorListOnly) {
        for (QRadioButton *button : {optOutdoor,
                                     optOutdoorDiscount,
                                     optOutdoorRefund,
                                     optIndoorBill,
                                     optIndoorReceipts,
                                     optIndoor,
                                     optIndoorDiscount,
                                     optIndoorRefund})
            button->hide();
    }
    // Checked even when the buttons are hidden, since cmdShowPrescription_Click asks this button
    // which list is shown. setChecked sends no clicked signal, so the list is loaded by the call
    // below.
    optOutdoor->setChecked(true);
    option_Click(OutdoorVisits);
}

// The date picker's LostFocus: the list shown is read again for the date.
bool frmViewPatient::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == dtpDate && platform::ui::leftInItsWindow(watched, event))
        loadDay();
    // The event is only watched: the base class's answer lets it go on to the picker.
    return QWidget::eventFilter(watched, event);
}

void frmViewPatient::setGrid()
{
    msgOutdoor->setGrid(dayListLayout(intViewType, core::currentEdition().views));
}

void frmViewPatient::option_Click(int viewType)
{
    intViewType = viewType;
    loadDay();
}

// The day loader: the list chosen, read afresh for the picked date, with its total.
void frmViewPatient::loadDay()
{
    // Laid out before the read, which throws the last list away. When the day has no rows, or the
    // read throws before fill is called, the headings stand alone instead of another day's rows.
    setGrid();
    if (intViewType == 0)
        return;
    // Gathered outside the guarded step, so that the message below opens after the busy cursor has
    // gone with the lambda.
    QStringList problems;
    ui::guard(u"loadDay"_s, [&] {
        const ui::BusyCursor busy;
        msgOutdoor->fill(dayListRows(db::connection(),
                                     intViewType,
                                     dtpDate->date(),
                                     core::currentEdition().views,
                                     &problems));
    });
    if (!problems.isEmpty())
        ui::messages().information(
            tr("The account of these stays cannot be worked out, so their amounts are left "
               "out:\n%1")
                .arg(problems.join(u'\n')));
}

// The prescription of the visit on the current row of the outdoor list, by the visit's own code
// (rows of a second doctor and the total row have none).
void frmViewPatient::cmdShowPrescription_Click()
{
    // The chosen button is tested because visitCodeColumn is meant for the outdoor visits list
    // alone; row 0 is the heading.
    const int row = msgOutdoor->Row();
    if (!optOutdoor->isChecked() || row < 1 || row >= msgOutdoor->Rows())
        return;
    core::OpenFor openFor;
    openFor.patientCode = msgOutdoor->TextMatrix(row, visitCodeColumn);
    if (openFor.patientCode.isEmpty())
        return;
    kit::openWindowAndWait(core::currentEdition().views.prescriptionForm, openFor);
}

void frmViewPatient::cmdClose_Click()
{
    closeView(this);
}

} // namespace views
