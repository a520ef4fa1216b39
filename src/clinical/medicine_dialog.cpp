/*
 * Holds a prescription in widgets while it is edited and hands it back afterwards. A derived
 * dialog runs the protected constructor, which creates and wires the widgets, and must then call
 * layOut, because until then the visible ones sit in no layout. setPrescription writes the visit
 * code, days and lines into the widgets, and days and lines read them back, so no second copy can
 * drift from the screen. The outcome is the tick of the hidden chkOk, which Ok sets and reject
 * clears.
 */
#include "medicine_dialog.h"

#include "prescription_grids.h"

#include <core/registry/windows.h>
#include <kit/entry/entry_helpers.h>
#include <kit/window_opening.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace clinical {

MedicineDialog::MedicineDialog(const QString &name, QWidget *parent)
    : QDialog(parent)
    , Label15(ui::named(new QLabel(tr("Prescription for days:")), u"Label15"_s))
    , txtPrescriptionDays(ui::named(new QLineEdit, u"txtPrescriptionDays"_s))
    , msgPrescription(ui::named(new ui::FlexGrid, u"msgPrescription"_s))
    , cmdHistory(ui::commandButton(tr("&History"), u"cmdHistory"_s))
    , cmdOk(ui::commandButton(tr("&Ok"), u"cmdOk"_s, QStyle::SP_DialogOkButton))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , chkOk(ui::named(new QCheckBox, u"chkOk"_s))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
{
    setObjectName(name);
    setWindowTitle(tr("Prescription"));
    Label15->setBuddy(txtPrescriptionDays);
    // The limit counts characters and no validator is set, so days() may return text that is not a
    // number.
    txtPrescriptionDays->setMaxLength(3);
    txtPrescriptionDays->setFixedWidth(855 / ui::twipsPerPixel);
    kit::selectWholeTextOnFocus(txtPrescriptionDays);
    msgPrescription->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgPrescription->setFixedWidth(11175 / ui::twipsPerPixel);
    // These two never go through layOut, so they need the dialog as parent here to be deleted with
    // it.
    for (QWidget *hidden : std::initializer_list<QWidget *>{chkOk, txtPatientCode}) {
        hidden->setParent(this);
        hidden->hide();
    }
    // No default button: Enter belongs to the grid and its boxes.
    for (QPushButton *button : {cmdHistory, cmdOk, cmdCancel})
        button->setAutoDefault(false);
    connect(cmdHistory, &QPushButton::clicked, this, &MedicineDialog::cmdHistory_Click);
    // The tick comes before accept(), so accepted() is already true for whatever runs when the
    // dialog closes.
    connect(cmdOk, &QPushButton::clicked, this, [this] {
        chkOk->setChecked(true);
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &MedicineDialog::reject);
}

void MedicineDialog::layOut(const QList<QWidget *> &topButtons, const QList<QWidget *> &focusOrder)
{
    auto *top = new QHBoxLayout;
    top->addWidget(Label15);
    top->addWidget(txtPrescriptionDays);
    top->addStretch();
    for (QWidget *button : topButtons)
        top->addWidget(button);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(cmdHistory);
    bottom->addStretch();
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(msgPrescription);
    layout->addLayout(bottom);
    // The dialog keeps to its size hint, so it follows the grid's size and the user cannot resize
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Each neighbouring pair is chained: A, B, C gives A to B, then B to C. This comes after the
    // layouts, since setTabOrder needs widgets that share a window.
    for (qsizetype i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder.at(i - 1), focusOrder.at(i));
}

void MedicineDialog::setPrescription(const QString &visitCode,
                                     const QString &days,
                                     const QList<core::MedicineLine> &lines)
{
    txtPatientCode->setText(visitCode);
    txtPrescriptionDays->setText(days);
    // The grid only grows here. With 11 rows and 3 lines, rows 1 to 3 are written and rows 4 to 10
    // keep what they held.
    if (msgPrescription->Rows() < 1 + lines.size())
        msgPrescription->setRows(1 + int(lines.size()));
    for (int d = 0; d < lines.size(); ++d)
        setMedicineLine(msgPrescription, d + 1, lines.at(d));
}

bool MedicineDialog::accepted() const
{
    return chkOk->isChecked();
}

QString MedicineDialog::days() const
{
    return txtPrescriptionDays->text();
}

QList<core::MedicineLine> MedicineDialog::lines() const
{
    QList<core::MedicineLine> lines;
    for (int row = 1; row < msgPrescription->Rows(); ++row)
        lines.append(medicineLine(msgPrescription, row));
    return lines;
}

// Esc and the close box also end here. Clearing the tick matters when a dialog is shown again
// after an earlier Ok.
void MedicineDialog::reject()
{
    chkOk->setChecked(false);
    QDialog::reject();
}

void MedicineDialog::cmdHistory_Click()
{
    // The hidden box holds the visit code that setPrescription was given, and that code selects
    // the history.
    core::OpenFor forVisit;
    forVisit.patientCode = txtPatientCode->text();
    kit::openWindowAndWait(u"frmPrescriptionHistory"_s, forVisit);
}

} // namespace clinical
