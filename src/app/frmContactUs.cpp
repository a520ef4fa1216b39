/*
 * Shows a small fixed-size window of four text labels, centred at each showing and closed with
 * Esc. The constructor builds the content once; showEvent only does the placing.
 */
#include "frmContactUs.h"

#include <kit/entry/window_placement.h>
#include <platform/ui/buttons.h>
#include <platform/ui/named.h>

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

frmContactUs::frmContactUs(QWidget *parent)
    : QWidget(parent)
    , lblCompanyName(ui::named(new QLabel(tr("Hospital Management System")), u"lblCompanyName"_s))
    , lblAddress(ui::named(new QLabel(tr("Supplied and supported by your system supplier")),
                           u"lblAddress"_s))
    , lblPhone1(ui::named(new QLabel(tr("Support desk :") + u" -"_s), u"lblPhone1"_s))
    , lblPhone2(ui::named(new QLabel(tr("Installation :") + u" -"_s), u"lblPhone2"_s))
{
    setObjectName(u"frmContactUs"_s);
    setWindowTitle(tr("Contact Us"));
    QFont name = lblCompanyName->font();
    name.setBold(true);
    name.setPointSizeF(name.pointSizeF() * 1.3);
    lblCompanyName->setFont(name);
    // The labels are made without a parent; adding them to this window's layout makes them its
    // children, so they are deleted with it.
    auto layout = new QVBoxLayout(this);
    layout->addWidget(lblCompanyName);
    layout->addWidget(lblAddress);
    layout->addSpacing(8);
    layout->addWidget(lblPhone1);
    layout->addWidget(lblPhone2);
    // Taken after the last label is added, because the size hint comes from the layout: a label
    // added below this line would not enlarge the window.
    setFixedSize(sizeHint());
    // With no control of its own to take the keys, the window takes them, so that Esc reaches it.
    setFocusPolicy(Qt::StrongFocus);
    ui::closeOnEscape(this, [this] { close(); });
}

void frmContactUs::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    kit::CenterScreen(this);
}

} // namespace app
