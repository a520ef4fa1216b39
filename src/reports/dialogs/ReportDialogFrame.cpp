/*
 * Supplies the buttons, the run flag and the sizing that the report dialogs have in common. A
 * derived constructor calls setCriteria once and then chainFocus. Screen and Printer both lead to
 * run, while closing in whatever way leads to reject, and the flag those two leave behind is the
 * dialog's answer. The caption's width is held by a spacer that is recomputed on title changes.
 */
#include "ReportDialogFrame.h"

#include <core/session/globals.h>
#include <kit/date_box.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>
#include <platform/ui/titles_in_view.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

namespace ui = platform::ui;

constexpr int toScreen = 1;
constexpr int toPrinter = 2;

} // namespace

ReportDialogFrame::ReportDialogFrame(const QString &form, const QString &caption, QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , cmdScreen(ui::commandButton(tr("&Screen"), u"cmdScreen"_s))
    , cmdPrinter(ui::commandButton(tr("&Printer"), u"cmdPrinter"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s))
    , chkMakeReport(ui::named(new QCheckBox, u"chkMakeReport"_s))
{
    setObjectName(form);
    setWindowTitle(caption);
    setModal(true);
    // The box is never shown; it serves only as the flag that run and reject set.
    chkMakeReport->hide();
    cmdScreen->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdPrinter->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    connect(
        cmdScreen, &QPushButton::clicked, this, [this] { run(toScreen, u"cmdScreen_Click"_s); });
    connect(
        cmdPrinter, &QPushButton::clicked, this, [this] { run(toPrinter, u"cmdPrinter_Click"_s); });
    connect(cmdClose, &QPushButton::clicked, this, &ReportDialogFrame::cmdClose_Click);
}

QDateEdit *ReportDialogFrame::datePicker(const QString &name)
{
    auto *picker = ui::named(new kit::DateBox, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(platform::clock::dateFormat());
    // Starts at the session's working date, which need not be the computer's date.
    picker->setDate(core::globals().gdtmToday);
    return picker;
}

void ReportDialogFrame::setCriteria(QWidget *criteria)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a dialog of fixed size
    // A dialog without criteria passes null and gets only the buttons.
    if (criteria)
        layout->addWidget(criteria);
    layout->addLayout(ui::buttonRow({cmdScreen, cmdPrinter, cmdClose}));
    layout->addWidget(chkMakeReport);
    // The spacer has no height and only widens the dialog. It is created after the constructor set
    // the caption, so the first measurement has to be made by hand here.
    m_captionRoom = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout->addItem(m_captionRoom);
    keepRoomForTheCaption();
}

void ReportDialogFrame::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange)
        keepRoomForTheCaption();
}

void ReportDialogFrame::keepRoomForTheCaption()
{
    // The title set in the constructor arrives here through changeEvent before there is a spacer
    // or a layout.
    if (!m_captionRoom)
        return;
    const QMargins margins = layout()->contentsMargins();
    // The margins are taken off because the layout adds them again: a title of 400 with margins of
    // 9 on both sides needs a spacer of 382.
    m_captionRoom->changeSize(ui::titleWidth(this) - margins.left() - margins.right(),
                              0,
                              QSizePolicy::Fixed,
                              QSizePolicy::Fixed);
    // A layout caches its size hints and does not notice changeSize by itself; without this the
    // dialog would keep its old width.
    layout()->invalidate();
}

void ReportDialogFrame::chainFocus(const QList<QWidget *> &order)
{
    // Links neighbours in pairs, so a list of one sets no order and only takes the focus.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    if (!order.isEmpty())
        order.first()->setFocus();
}

void ReportDialogFrame::hidePrinter()
{
    cmdPrinter->hide();
}

bool ReportDialogFrame::makeReport() const
{
    return chkMakeReport->isChecked();
}

void ReportDialogFrame::run(int destination, const QString &procedure)
{
    ui::guard(procedure, [this, destination] {
        // The flag and the destination are set before hide(), which ends the modal loop. hide()
        // leaves the dialog's result code at rejected, so only the flag tells a run from a close.
        chkMakeReport->setChecked(true);
        core::globals().gintReportDestination = destination;
        hide();
    });
}

void ReportDialogFrame::cmdClose_Click()
{
    ui::guard(u"cmdClose_Click"_s, [this] { reject(); });
}

// Close, Esc and the close box of the frame: no report.
void ReportDialogFrame::reject()
{
    // Cleared before the base class hides the dialog, so the opener finds the flag off.
    chkMakeReport->setChecked(false);
    QDialog::reject();
}

} // namespace reports
