/*
 * Runs a type-ahead search over a master table and hands back one name and code. The statement is
 * loaded into the grid while the dialog is built; from then on eventFilter() takes the find box's
 * keys and sends them to the row movement, to Ok or to the search. Each of these ends in
 * msgName_RowColChange(), which copies the current row into the hidden txtCode and txtName, the
 * only place the result is kept. ShowMasterPickList() wraps the whole course for a pair of boxes:
 * seed the search, run the dialog, copy the result out.
 */
#include "frmHelpMasterList.h"

#include <core/data/list_store.h>
#include <kit/data/master_source.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace kit {

frmHelpMasterList::frmHelpMasterList(const QString &sql,
                                     const QVariantList &values,
                                     QWidget *parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , fraName(ui::named(new QFrame, u"fraName"_s))
    , txtFind(ui::named(new QLineEdit, u"txtFind"_s))
    , msgName(ui::named(new ui::FlexGrid, u"msgName"_s))
    , txtCode(ui::named(new QLineEdit, u"txtCode"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , cmdNew(ui::named(new QPushButton(tr("&Add")), u"cmdNew"_s))
    , cmdOk(ui::named(new QPushButton(tr("&Ok")), u"cmdOk"_s))
    , cmdCancel(ui::named(new QPushButton(tr("&Cancel")), u"cmdCancel"_s))
    , Timer(ui::named(new QTimer(this), u"Timer"_s))
{
    setObjectName(u"frmHelpMasterList"_s);
    setWindowTitle(QString());
    setFixedSize(3720 / ui::twipsPerPixel, 7080 / ui::twipsPerPixel);
    fraName->setFrameShape(QFrame::StyledPanel);
    msgName->setFocusPolicy(Qt::NoFocus); // typing always reaches the find box
    msgName->setFixedWidth(3255 / ui::twipsPerPixel);
    txtCode->setVisible(false);
    txtName->setVisible(false);
    cmdOk->setDefault(true);
    Timer->setInterval(2000);

    auto *frame = new QVBoxLayout(fraName);
    frame->addWidget(txtFind);
    frame->addWidget(msgName);
    frame->addWidget(txtCode);
    frame->addWidget(txtName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdNew);
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fraName);
    layout->addLayout(buttons);

    // The filter sees each key before the line edit does, which lets arrows, Enter and searched
    // characters be used up here.
    txtFind->installEventFilter(this);
    connect(
        msgName, &QTableWidget::currentCellChanged, this, &frmHelpMasterList::msgName_RowColChange);
    connect(msgName, &QTableWidget::cellDoubleClicked, this, &frmHelpMasterList::cmdOk_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmHelpMasterList::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmHelpMasterList::reject);
    connect(cmdNew, &QPushButton::clicked, this, &frmHelpMasterList::cmdNew_Click);
    // The load comes after the connections, so a change of current cell while the grid is being
    // filled already reaches the hidden boxes.
    Form_Load(sql, values);
    txtFind->setFocus();
}

void frmHelpMasterList::Form_Load(const QString &sql, const QVariantList &values)
{
    m_list = new clsHelpMasterListMsg(db::connection(), sql, values, this);
    m_list->bind(msgName);
    sizeNameColumn();
}

// Needed after every load, because the row heights depend on the names just read. The width has to
// be set before the heights are measured, as it decides where a name wraps.
void frmHelpMasterList::sizeNameColumn()
{
    // The name fills the grid; the code starts at its right edge, out of sight. A name longer
    // than the grid is wide wraps onto a second line rather than lose its end.
    msgName->setColWidth(0, msgName->width() * ui::twipsPerPixel - 50);
    msgName->setWordWrap(true);
    msgName->resizeRowsToContents();
}

void frmHelpMasterList::setListColumns(int columns)
{
    msgName->setCols(columns);
}

void frmHelpMasterList::hideAddButton()
{
    cmdNew->setVisible(false);
}

QString frmHelpMasterList::pickedCode() const
{
    return txtCode->text();
}

QString frmHelpMasterList::pickedName() const
{
    return txtName->text();
}

// Called both from eventFilter() and, before exec(), from ShowMasterPickList() with the key that
// opened the list. In that second case the dialog is not visible yet, so Enter or Esc must not try
// to close it; hence the isVisible() checks.
void frmHelpMasterList::txtFind_KeyPress(int &KeyAscii)
{
    if (KeyAscii == keyEnter) {
        if (isVisible())
            accept();
        return;
    }
    if (KeyAscii == keyEscape) {
        txtCode->clear();
        txtName->clear();
        if (isVisible())
            QDialog::reject();
        return;
    }
    strFind = findInMaster(KeyAscii, strFind, txtFind, Timer, msgName, 0);
    // Called directly because a search that ends on the same row changes no current cell, and then
    // no signal would refresh the hidden boxes.
    msgName_RowColChange();
}

// Moves the row in the list while the focus stays in the find box; the result tells eventFilter()
// whether the key was used up.
bool frmHelpMasterList::txtFind_KeyDown(int key)
{
    if (key != Qt::Key_Down && key != Qt::Key_Up)
        return false;
    GoUpOrDownInMsg(msgName, key);
    msgName_RowColChange();
    return true;
}

bool frmHelpMasterList::eventFilter(QObject *watched, QEvent *event)
{
    // The filter also watches the master window while cmdNew_Click() waits for it: hiding or
    // closing that window ends the waiting loop.
    if (watched == frmMaster && m_masterShown
        && (event->type() == QEvent::Hide || event->type() == QEvent::Close)) {
        m_masterShown->quit();
    }
    if (watched != txtFind || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (txtFind_KeyDown(key->key()))
        return true;
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        cmdOk_Click(); // the default button
        return true;
    }
    int ascii = keyAscii(key);
    // A key without a character goes on to the line edit untouched.
    if (ascii == 0)
        return false;
    txtFind_KeyPress(ascii);
    // A key set to 0 by the handler was used up; another one continues to the line edit. Esc is
    // stopped too, as the handler has already closed the dialog and QDialog would otherwise reject
    // it again.
    return ascii == 0 || ascii == keyEscape;
}

void frmHelpMasterList::msgName_RowColChange()
{
    if (msgName->Rows() == 0)
        return;
    // A current row of -1 is raised to 0, so Ok without any movement takes the first name. An
    // empty list returns above and leaves the hidden boxes as they were.
    const int row = std::max(msgName->Row(), 0);
    txtCode->setText(msgName->TextMatrix(row, 1));
    txtName->setText(msgName->TextMatrix(row, 0));
    msgRowColChange(msgName);
}

void frmHelpMasterList::cmdOk_Click()
{
    // Copies the row once more, so that Ok also works when no row change has been signalled yet.
    msgName_RowColChange();
    accept();
}

void frmHelpMasterList::reject()
{
    txtCode->clear();
    txtName->clear();
    QDialog::reject();
}

// Shows the master window and waits in a local event loop until it goes away, then reads the list
// again. frmMaster is a QPointer and is tested again after the wait, because the window may have
// been deleted meanwhile.
void frmHelpMasterList::cmdNew_Click()
{
    if (!frmMaster)
        return;
    QEventLoop shown;
    m_masterShown = &shown;
    frmMaster->installEventFilter(this);
    frmMaster->setWindowModality(Qt::ApplicationModal);
    frmMaster->show();
    // A window that is already hidden again after show() would send no further event to end the
    // loop, so the loop is entered only while the window is visible.
    if (frmMaster && frmMaster->isVisible())
        shown.exec();
    // The loop lives on this method's stack; the pointer must not outlast it, or a later hide
    // event would reach a dead object.
    m_masterShown = nullptr;
    if (frmMaster)
        frmMaster->removeEventFilter(this);
    ui::guard(u"cmdNew_Click"_s, [this] {
        m_list->Requery();
        sizeNameColumn();
    });
    txtFind->setFocus();
}

void ShowMasterPickList(int &KeyAscii,
                        const QString &table,
                        QLineEdit *codeBox,
                        QLineEdit *nameBox,
                        QWidget *masterForm,
                        const db::Condition &where,
                        const db::SqlLiteral &order,
                        const db::SqlLiteral &fields,
                        int columnCount)
{
    ui::guard(u"ShowMasterPickList"_s, [&] {
        // The condition is checked before its text goes into the statement.
        db::checkPlaceholders(where);
        frmHelpMasterList list(
            pickListStatement(table, where.sql, order, fields), where.values, nameBox->window());
        if (columnCount > 2)
            list.setListColumns(columnCount);
        // The seed must be in place before the key is handed over: with "Ra" in the name box and
        // "s" typed, the search starts from "Ra" and receives "s".
        if (!nameBox->text().trimmed().isEmpty())
            list.strFind = nameBox->text();
        list.txtFind_KeyPress(KeyAscii);
        list.frmMaster = masterForm;
        list.hideAddButton();
        list.exec();
        // The code decides, not the result of exec(): a row with a blank code counts as no choice
        // even after Ok.
        if (!list.pickedCode().trimmed().isEmpty()) {
            codeBox->setText(list.pickedCode());
            nameBox->setText(list.pickedName());
        } else {
            codeBox->clear();
            nameBox->clear();
        }
    });
    // The typing goes on where the list was opened, however the list was closed.
    if (nameBox->isVisible() && nameBox->isEnabled()) {
        nameBox->activateWindow();
        nameBox->setFocus(Qt::PopupFocusReason);
    }
    KeyAscii = 0;
}

} // namespace kit
