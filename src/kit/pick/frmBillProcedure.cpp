/*
 * Builds a modal list whose items are addressed purely by their position, so an opener that keeps
 * codes of its own must keep them in the order of its AddItem calls. The answer outlives the
 * closing of the window in the hidden chkOKCancel: accept() and reject() set it before handing
 * over to QDialog, and accepted() reads it back.
 */
#include "frmBillProcedure.h"

#include "pick_keys.h"

#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

frmBillProcedure::frmBillProcedure(QWidget *parent)
    : QDialog(parent)
    , lstProcedure(ui::named(new QListWidget, u"lstProcedure"_s))
    , cmdOK(ui::named(new QPushButton(tr("&OK")), u"cmdOK"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
    , chkOKCancel(ui::named(new QCheckBox, u"chkOKCancel"_s))
{
    setObjectName(u"frmBillProcedure"_s);
    setWindowTitle(tr("Procedure Bill"));
    resize(9000 / ui::twipsPerPixel, 6000 / ui::twipsPerPixel);
    lstProcedure->setSelectionMode(QAbstractItemView::MultiSelection);
    lstProcedure->setFlow(QListView::TopToBottom); // the items flow in columns
    lstProcedure->setWrapping(true);
    lstProcedure->setResizeMode(QListView::Adjust); // each column as wide as its longest name
    chkOKCancel->hide();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lstProcedure, 1);
    layout->addWidget(chkOKCancel);
    layout->addWidget(ui::okCancelRow(cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, &frmBillProcedure::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBillProcedure::reject);
    lstProcedure->setFocus();
}

void frmBillProcedure::AddItem(const QString &text)
{
    lstProcedure->addItem(text);
}

void frmBillProcedure::setSelected(int position, bool selected)
{
    // QListWidget::item() gives null for a position outside the list, so marking such a position
    // does nothing and isSelected() answers false for it.
    if (auto *item = lstProcedure->item(position))
        item->setSelected(selected);
}

bool frmBillProcedure::isSelected(int position) const
{
    const auto *item = lstProcedure->item(position);
    return item && item->isSelected();
}

int frmBillProcedure::ListCount() const
{
    return lstProcedure->count();
}

int frmBillProcedure::SelCount() const
{
    return int(lstProcedure->selectedItems().size());
}

bool frmBillProcedure::accepted() const
{
    return chkOKCancel->isChecked();
}

void frmBillProcedure::accept()
{
    // The tick is set before the base call, which closes the dialog and emits its signals, so
    // whoever reacts to these already reads the right answer.
    chkOKCancel->setChecked(true);
    QDialog::accept();
}

void frmBillProcedure::keyPressEvent(QKeyEvent *event)
{
    // The helper runs ahead of QDialog's handler because Enter there can press the default button
    // and close the dialog; a choice made after that would come too late for the opener.
    takeCurrentOnEnter(event, lstProcedure, SelCount());
    QDialog::keyPressEvent(event);
}

void frmBillProcedure::reject()
{
    chkOKCancel->setChecked(false);
    QDialog::reject();
}

} // namespace kit
