/*
 * Builds a small window whose combo box starts with nothing chosen and whose Cancel button closes
 * it; the constructor does all the work.
 */
#include "frmPrintPass.h"

#include <kit/entry/choice_lists.h>
#include <platform/ui/buttons.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace ui = platform::ui;

frmPrintPass::frmPrintPass(QWidget *parent)
    : QWidget(parent)
    , cboPass(ui::named(new QComboBox, u"cboPass"_s))
    , cmdPrint(ui::commandButton(tr("&Print"), u"cmdPrint"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s))
{
    setObjectName(u"frmPrintPass"_s);
    setWindowTitle(tr("Print Pass"));
    auto *form = new QFormLayout;
    form->addRow(ui::named(new QLabel(tr("No. of pass. to print:")), u"Label1"_s), cboPass);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::buttonRow({cmdPrint, cmdCancel}));
    kit::FillNumber(cboPass, 1, 2);
    // Qt selects the first item added to an empty combo box, so the choice is cleared after the
    // fill; clearing it earlier would not last.
    cboPass->setCurrentIndex(-1);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

} // namespace reports
