/*
 * Asks for the shift with two radio buttons, one already checked by the hour, and puts 1 or 2 into
 * the session globals when Ok is clicked.
 */
#include "frmShift.h"

#include "duty.h"

#include <core/session/globals.h>
#include <platform/settings/clock.h>
#include <platform/ui/named.h>

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

namespace app {

frmShift::frmShift(QWidget *parent)
    : QDialog(parent)
    , optMorning(ui::named(new QRadioButton(tr("&Chargeable")), u"optMorning"_s))
    , optEvening(ui::named(new QRadioButton(tr("&Unchargeable")), u"optEvening"_s))
    , cmdOk(ui::named(new QPushButton(tr("&Ok")), u"cmdOk"_s))
{
    setObjectName(u"frmShift"_s);
    setWindowTitle(tr("Shift"));
    setModal(true);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(optMorning);
    layout->addWidget(optEvening);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    // Enter alone accepts the preset shift.
    cmdOk->setDefault(true);
    // The clock's hour, not the working date's: a login after 20:00 is the unchargeable shift.
    (shiftAt(clock::now().time()) == 1 ? optMorning : optEvening)->setChecked(true);
    connect(cmdOk, &QPushButton::clicked, this, &frmShift::cmdOk_Click);
}

void frmShift::cmdOk_Click()
{
    // Radio buttons of one parent exclude each other and the constructor checked one, so
    // optMorning unchecked means optEvening. A dialog closed without Ok leaves gintShift as it
    // was.
    core::globals().gintShift = optMorning->isChecked() ? 1 : 2;
    accept();
}

} // namespace app
