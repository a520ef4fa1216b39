/*
 * Stacks a diagnosis box and two grids, with a label above each, in a plain widget. Everything is
 * built in the constructor, and the two grids get the same shape of one heading row and one
 * heading column.
 */
#include "frmOutdoorPatient.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace views {

frmOutdoorPatient::frmOutdoorPatient(QWidget *parent)
    : QWidget(parent)
    , Label3(ui::named(new QLabel(tr("Diagnosis:")), u"Label3"_s))
    , txtDiagnosis(ui::named(new QTextEdit, u"txtDiagnosis"_s))
    , Label2(ui::named(new QLabel(tr("Tests/Investigation:")), u"Label2"_s))
    , MSFlexGrid2(ui::named(new ui::FlexGrid, u"MSFlexGrid2"_s))
    , Label1(ui::named(new QLabel(tr("Prescription:")), u"Label1"_s))
    , MSFlexGrid1(ui::named(new ui::FlexGrid, u"MSFlexGrid1"_s))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
{
    setObjectName(u"frmOutdoorPatient"_s);
    setWindowTitle(tr("Patient"));
    for (ui::FlexGrid *grid : {MSFlexGrid2, MSFlexGrid1}) {
        grid->setRows(2);
        grid->setCols(2);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }
    // Tab moves on to the next control instead of entering a tab character in the text.
    txtDiagnosis->setTabChangesFocus(true);
    txtDiagnosis->setFixedHeight(60);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addWidget(txtDiagnosis);
    layout->addWidget(Label2);
    layout->addWidget(MSFlexGrid2, 1);
    layout->addWidget(Label1);
    layout->addWidget(MSFlexGrid1, 1);
    // This box is in no layout, so nothing else would give it a parent: the call ties its lifetime
    // to the widget, and hiding it keeps it from appearing over the other controls.
    txtPatientCode->setParent(this);
    txtPatientCode->hide();
    resize(480, 420);
}

} // namespace views
