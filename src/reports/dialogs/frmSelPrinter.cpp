/*
 * Builds a small dialog of fixed size with two buttons and records the pressed one in a hidden
 * check box. Both buttons go through choose(), which sets the box and hides the dialog, so the
 * answer can still be read from the object afterwards. Closing the window by its title bar leaves
 * the box as it was, unticked in a new dialog.
 */
#include "frmSelPrinter.h"

#include <platform/ui/buttons.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace reports {

namespace ui = platform::ui;

frmSelPrinter::frmSelPrinter(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , cmdDotMatrix(ui::commandButton(tr("Dot Matrix"), u"cmdDotMatrix"_s))
    , cmdInkjet(ui::commandButton(tr("Inkjet"), u"cmdInkjet"_s))
    , chkDotMatrix(ui::named(new QCheckBox, u"chkDotMatrix"_s))
{
    setObjectName(u"frmSelPrinter"_s);
    setWindowTitle(tr("Printer"));
    chkDotMatrix->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(ui::named(new QLabel(tr("Print on printer:")), u"Label1"_s));
    layout->addLayout(ui::buttonRow({cmdDotMatrix, cmdInkjet}));
    layout->addWidget(chkDotMatrix);
    connect(cmdDotMatrix, &QPushButton::clicked, this, [this] { choose(true); });
    connect(cmdInkjet, &QPushButton::clicked, this, [this] { choose(false); });
}

void frmSelPrinter::choose(bool dotMatrix)
{
    chkDotMatrix->setChecked(dotMatrix);
    // Hiding ends a running exec() with the same result code for either button, so only the check
    // box tells them apart.
    hide();
}

} // namespace reports
