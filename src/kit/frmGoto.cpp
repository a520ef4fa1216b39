/*
 * Lets the user type a number and hands the outcome back through two public boxes. Ok ticks the
 * hidden check box, cancelling unticks it, and the close box empties the text as well, so the
 * opener has to test the tick before it reads the text.
 */
#include "frmGoto.h"

#include <kit/entry/entry_helpers.h>
#include <platform/ui/named.h>

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

frmGoto::frmGoto(QWidget *parent)
    : QDialog(parent)
    , txtGoto(ui::named(new QLineEdit, u"txtGoto"_s))
    , chkOk(ui::named(new QCheckBox, u"chkOk"_s))
    , Label1(ui::named(new QLabel(tr("Go To:")), u"Label1"_s))
    , cmdOk(ui::named(new QPushButton(tr("&Ok")), u"cmdOk"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
{
    setObjectName(u"frmGoto"_s);
    setWindowTitle(tr("Go To"));
    setWindowIcon(QApplication::windowIcon());
    filterNumberKeys(txtGoto); // only digits and the point, typed or pasted
    chkOk->setVisible(false);
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    // Otherwise Cancel would become the default button while it has the focus.
    cmdCancel->setAutoDefault(false);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(txtGoto, 0, 1);
    layout->addWidget(cmdOk, 1, 0);
    layout->addWidget(cmdCancel, 1, 1);
    layout->addWidget(chkOk, 2, 0);
    setTabOrder(txtGoto, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    txtGoto->setFocus();

    connect(cmdOk, &QPushButton::clicked, this, &frmGoto::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGoto::reject);
}

void frmGoto::cmdOk_Click()
{
    // Ticked before accept(), which ends the modal call the opener waits in. An empty text is
    // accepted too.
    chkOk->setChecked(true);
    accept();
}

void frmGoto::reject()
{
    // Esc comes here as well as Cancel; a tick from an earlier run must not survive.
    chkOk->setChecked(false);
    QDialog::reject();
}

void frmGoto::closeEvent(QCloseEvent *event)
{
    // Closed by its close box: nothing is handed back.
    txtGoto->clear();
    chkOk->setChecked(false);
    QDialog::closeEvent(event);
}

} // namespace kit
