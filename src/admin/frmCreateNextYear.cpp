/*
 * Builds the window that adds the following financial year, checks its dates and stores it. The
 * constructor proposes the dates, but the label comes from getNextYear(), which a caller must run,
 * and find true, before showing the window, because saveNewYear() takes the label from txtYear. OK
 * then goes through the right, the date check and the save in that order, and the window closes
 * only after the last one returns true.
 */
#include "frmCreateNextYear.h"

#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/session/year_store.h>
#include <core/session/years.h>
#include <kit/date_box.h>
#include <kit/entry/save_checks.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/settings/clock.h>
#include <platform/ui/buttons.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

namespace {

// The returned picker has no parent yet; the constructor's layouts give it one. Its date format
// comes from the clock settings instead of being fixed here.
QDateEdit *datePicker(const QString &name)
{
    auto picker = ui::named(new kit::DateBox, name);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(clock::dateFormat());
    return picker;
}

} // namespace

frmCreateNextYear::frmCreateNextYear(QWidget *parent)
    : QDialog(parent)
    , fraYear(ui::named(new QFrame, u"fraYear"_s))
    , txtYear(ui::named(new QLineEdit, u"txtYear"_s))
    , dtpStartDate(datePicker(u"dtpStartDate"_s))
    , dtpEndDate(datePicker(u"dtpEndDate"_s))
    , cmdOK(ui::named(new QPushButton(tr("&Ok")), u"cmdOK"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmCreateNextYear"_s);
    setWindowTitle(tr("Create Next Year"));
    fraYear->setFrameShape(QFrame::NoFrame);
    fraYear->setEnabled(false); // the label follows from the current year
    auto yearLayout = new QFormLayout(fraYear);
    yearLayout->setContentsMargins(0, 0, 0, 0);
    yearLayout->addRow(tr("Year:"), txtYear);
    cmdOK->setDefault(true);

    auto dates = new QFormLayout;
    dates->addRow(tr("Start Date:"), dtpStartDate);
    dates->addRow(tr("End Date"), dtpEndDate);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(fraYear);
    layout->addLayout(dates);
    layout->addLayout(ui::buttonRow({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, &frmCreateNextYear::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Fills in the dates only. txtYear stays empty until getNextYear() is called.
    Form_Load();
}

void frmCreateNextYear::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        // Both proposals derive from the current year's own limits, not from today's date. The
        // user may change them, which is why blnSave() checks them again.
        dtpStartDate->setDate(nextYearStart(globals().gdtmYearStart));
        dtpEndDate->setDate(nextYearEnd(globals().gdtmYearEnd));
    });
}

bool frmCreateNextYear::getNextYear()
{
    // Starts false so that a read that fails inside the guard counts as "not free": the caller is
    // never told that a label is available when that could not be checked.
    bool free = false;
    ui::guard(u"getNextYear"_s, [this, &free] {
        const QString label = nextYearLabel(globals().gstrCurrentYear, globals().gdtmYearStart);
        // The label is written only when the year is free; otherwise txtYear keeps what it had.
        free = !yearExists(db::connection(), label);
        if (free)
            txtYear->setText(label);
    });
    return free;
}

void frmCreateNextYear::cmdOK_Click()
{
    // Every workstation shares the years: the administration right is asked again here.
    if (!mayAdminister(tr("You have no right to create the next year.")))
        return;
    // The order matters: && stops at the first false, so nothing is written while the dates are
    // refused. After either failure the window stays open with its entries.
    if (blnSave() && saveNewYear())
        accept();
}

bool frmCreateNextYear::blnSave()
{
    // The new dates are checked against both limits of the current year. When the start fails, the
    // focus goes to it even if the end failed too; the end gets the focus only when it alone is
    // wrong. The messages are shown together in one box.
    const NextYearCheck check = checkNextYearDates(
        dtpStartDate->date(), dtpEndDate->date(), globals().gdtmYearStart, globals().gdtmYearEnd);
    if (check.ok())
        return true;
    (check.startFailed ? dtpStartDate : dtpEndDate)->setFocus();
    ui::messages().notify(kit::cannotSaveText(check.messages));
    return false;
}

// True when the window may close: the year was added, or another workstation added it first.
bool frmCreateNextYear::saveNewYear()
{
    // Kept apart from the result of saveWith() because there are three outcomes: the save failed
    // (false, the window stays), the year was added, or the save ran but the year was already
    // there.
    bool added = false;
    const FinancialYear year = makeYear(txtYear->text(), dtpStartDate->date(), dtpEndDate->date());
    if (!kit::saveWith(u"saveNewYear"_s,
                       [&] { added = core::saveNewYear(db::connection(), year); }))
        return false;
    // The year may have appeared between getNextYear() and this save. That is told but still ends
    // in true, since the year now exists and there is nothing left to add.
    if (!added)
        ui::messages().notify(yearExistsText());
    return true;
}

} // namespace admin
