/*
 * Lays a single grid over a plain widget; the constructor sets the grid's shape, and no other code
 * runs here.
 */
#include "frmOutDoorPreviousPrescriptions.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

frmOutDoorPreviousPrescriptions::frmOutDoorPreviousPrescriptions(QWidget *parent)
    : QWidget(parent)
    , msgPrescription(ui::named(new ui::FlexGrid, u"msgPrescription"_s))
{
    setObjectName(u"frmOutDoorPreviousPrescriptions"_s);
    setWindowTitle(tr("Previous Prescriptions"));
    msgPrescription->setRows(2);
    msgPrescription->setCols(2);
    msgPrescription->setFixedRows(1);
    msgPrescription->setFixedCols(1);
    // Adding the grid to this layout makes the widget its parent, so the grid, created without
    // one, is deleted with the widget.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgPrescription, 1);
    resize(480, 320);
}

} // namespace views
