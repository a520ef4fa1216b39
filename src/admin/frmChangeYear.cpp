/*
 * Lists the financial years and makes the chosen one current. The list is read once, when the
 * window is built, while the Open button is enabled or disabled anew each time the window becomes
 * active. Opening looks the selected label up in the database, applies the year found and closes
 * the window.
 */
#include "frmChangeYear.h"

#include <core/session/year_store.h>
#include <kit/entry/grid_helpers.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace admin {

frmChangeYear::frmChangeYear(QWidget *parent)
    : QDialog(parent)
    , msgCompany(ui::named(new ui::FlexGrid, u"msgCompany"_s))
    , cmdOpen(ui::named(new QPushButton(tr("&Open")), u"cmdOpen"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmChangeYear"_s);
    setWindowTitle(tr("Open"));
    msgCompany->setFixedRows(0);
    msgCompany->setCols(1);
    msgCompany->horizontalHeader()->setStretchLastSection(true);
    cmdOpen->setDefault(true);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(msgCompany);
    layout->addLayout(ui::buttonRow({cmdOpen, cmdCancel}));

    connect(cmdOpen, &QPushButton::clicked, this, &frmChangeYear::cmdOpen_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click calls the handler directly, past the button, so the button's disabled state
    // has to be tested here.
    connect(msgCompany, &QTableWidget::cellDoubleClicked, this, [this] {
        if (cmdOpen->isEnabled())
            cmdOpen_Click();
    });
    connect(msgCompany, &QTableWidget::currentCellChanged, this, [this] {
        kit::msgRowColChange(msgCompany);
    });
    Form_Load();
    Form_Activate();
}

void frmChangeYear::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Qt sends this event when activation is lost as well as gained; only the gain matters here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmChangeYear::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        const QStringList labels = yearLabels(db::connection());
        // AddItem appends, so the grid is emptied first.
        msgCompany->setRows(0);
        for (const auto &label : labels)
            msgCompany->AddItem(label);
        if (msgCompany->Rows() > 0)
            msgCompany->setCurrentCell(0, 0);
    });
}

void frmChangeYear::Form_Activate()
{
    ui::guard(u"Form_Activate"_s, [this] { cmdOpen->setEnabled(hasYears(db::connection())); });
}

void frmChangeYear::cmdOpen_Click()
{
    ui::guard(u"cmdOpen_Click"_s, [this] {
        // The row is negative when the grid has no current cell, as with an empty list.
        if (msgCompany->Row() < 0)
            return;
        // The year is found by its label at this moment. If no year answers to it, the window
        // stays open and the current year is unchanged.
        const auto year = findYear(db::connection(), msgCompany->Text());
        if (!year)
            return;
        applyYear(*year);
        accept();
    });
}

} // namespace admin
