/*
 * Shows and edits the findings of a chosen sub-examination. A new row in msgClass refills msgFees
 * through m_findings, and a new row in msgFees moves m_detail to that finding, whose values appear
 * in the bound boxes. Add and Modify switch the window from View to an editing mode through
 * setForm, which locks both lists; Save and Cancel switch it back and select a finding again.
 * Form_Load must create the three data objects before the handlers can do their work.
 */
#include "frmExaminationActual.h"

#include "findings_store.h"

#include <core/data/lookups.h>
#include <core/session/globals.h>
#include <kit/data/master_source.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/save_checks.h>
#include <kit/save.h>
#include <masters/list_pair.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/serial.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masters::pairwindow;

namespace masters {

namespace {

const QString caption = u"Examination Actual"_s;
const QString findingsTable = u"ExaminationActual"_s;
const QString subTable = u"ExaminationSubMaster"_s;

// The hidden boxes hold columns the user does not edit. They are in no layout, so the parent given
// here is what ties them to the window and deletes them with it.
QLineEdit *hiddenBox(const QString &name, QWidget *parent)
{
    auto *box = ui::named(new QLineEdit(parent), name);
    box->hide();
    return box;
}

} // namespace

// Members are initialised in the order of their declaration, so fraDetail must stay declared
// before the hidden boxes that take it as parent, and the find boxes and grids before the frames
// built from them.
frmExaminationActual::frmExaminationActual(QWidget *parent)
    : QWidget(parent)
    , txtFindClass(findBox(u"txtFindClass"_s))
    , msgClass(nameList(u"msgClass"_s))
    , txtFindFees(findBox(u"txtFindFees"_s))
    , msgFees(nameList(u"msgFees"_s))
    , fraDetail(ui::named(new QFrame, u"fraDetail"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , chkLeft(ui::named(new QCheckBox(tr("Left")), u"chkLeft"_s))
    , chkRight(ui::named(new QCheckBox(tr("Right")), u"chkRight"_s))
    , txtCode(hiddenBox(u"txtCode"_s, fraDetail))
    , txtExaminationCode(hiddenBox(u"txtExaminationCode"_s, fraDetail))
    , txtExaminationSubCode(hiddenBox(u"txtExaminationSubCode"_s, fraDetail))
    , txtUserName(hiddenBox(u"txtUserName"_s, fraDetail))
    , txtUserCode(hiddenBox(u"txtUserCode"_s, fraDetail))
    , cmdAdd(button(tr("&Add"), u"cmdAdd"_s, QStyle::SP_FileIcon))
    , cmdModify(button(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdSave(button(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(button(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdClose(button(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
{
    setObjectName(u"frmExaminationActual"_s);
    fraClass = listFrame(tr("Examination"), u"fraClass"_s, txtFindClass, msgClass);
    fraFees = listFrame(tr("Actual"), u"fraFees"_s, txtFindFees, msgFees);
    txtName->setMaxLength(50);
    kit::typeInCapitals(txtName);
    kit::selectWholeTextOnFocus(txtName);
    txtExaminationCode->setMaxLength(10);
    txtExaminationSubCode->setMaxLength(10);
    // The functions are called when a key is handled, so they see the mode of that moment: the
    // button they give is Close in View and Cancel during an edit.
    m_keys = new PairKeys(
        this,
        {txtFindClass, msgClass, txtFindFees, msgFees},
        [this] { return m_mode == View ? cmdClose : cmdCancel; },
        [this] {
            // Modify is hidden during an edit, so this keeps the action from starting a second
            // one. isVisibleTo asks about the button within this window and holds even while the
            // window itself is not shown.
            if (cmdModify->isVisibleTo(this))
                cmdModify_Click();
        });

    fraDetail->setFrameShape(QFrame::StyledPanel);
    auto *detail = new QFormLayout(fraDetail);
    detail->addRow(tr("Name:"), txtName);
    auto *sides = new QHBoxLayout;
    sides->addWidget(chkLeft);
    sides->addWidget(chkRight);
    sides->addStretch();
    detail->addRow(QString(), sides);

    auto *lists = new QHBoxLayout;
    lists->addWidget(fraClass);
    lists->addWidget(fraFees);
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    for (auto *command : {cmdAdd, cmdModify, cmdSave, cmdCancel, cmdClose})
        commands->addWidget(command);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(fraDetail);
    layout->addLayout(commands);

    connect(cmdAdd, &QPushButton::clicked, this, &frmExaminationActual::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &frmExaminationActual::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmExaminationActual::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmExaminationActual::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmExaminationActual::cmdClose_Click);
    // Connected before Form_Load, so these handlers can run while the data objects are still null;
    // msgClass_RowColChange tests for that.
    connect(msgClass, &QTableWidget::currentCellChanged, this, [this] { msgClass_RowColChange(); });
    connect(msgFees, &QTableWidget::currentCellChanged, this, [this] { msgFees_RowColChange(); });
    Form_Load();
}

frmExaminationActual::~frmExaminationActual() = default;

void frmExaminationActual::Form_Load()
{
    // The data objects are children of the window and are deleted with it.
    ui::guard(u"Form_Load"_s, [this] {
        const QSqlDatabase cn = db::connection();
        m_subExaminations = new kit::clsMasterMsg(this);
        m_subExaminations->InitializeObj(subTable, cn);
        m_findings = new kit::clsMasterMsg(this);
        m_findings->InitializeObj(
            findingsTable, cn, false, noFindings()); // filled per sub-examination
        // Every finding, read once; a finding it lacks is read again when asked for.
        m_detail = new kit::clsMaster(this);
        m_detail->InitializeObj(findingsTable, cn);
        // The grids are bound before their columns are sized, and the sizing is repeated whenever
        // the findings are loaded anew.
        m_subExaminations->bind(msgClass);
        m_findings->bind(msgFees);
        sizeNameColumn(msgClass);
        sizeNameColumn(msgFees);
        // Binding ties each box to a column of the current finding: moving m_detail changes the
        // boxes, and Update stores what they hold. The hidden codes are bound as well, so that
        // they are saved with the row.
        m_detail->bind(txtCode, u"Code"_s);
        m_detail->bind(txtName, u"Name"_s);
        m_detail->bind(txtExaminationCode, u"ExaminationCode"_s);
        m_detail->bind(txtExaminationSubCode, u"ExaminationSubCode"_s);
        m_detail->bind(txtUserName, u"UserName"_s);
        m_detail->bind(txtUserCode, u"UserCode"_s);
        m_detail->bind(chkLeft, u"Left"_s);
        m_detail->bind(chkRight, u"Right"_s);
    });
    // Outside the guard, so the window reaches View even when loading failed; until here m_mode is
    // 0, which is none of the modes.
    setForm(View, false);
    // Called directly to load the findings of the row that is current at the start.
    msgClass_RowColChange();
    // The window sees every key before its controls do.
    m_keys->watch();
    txtFindClass->setFocus();
}

// Sets buttons, lists, detail, title and m_mode together, so that they agree. The callers pass
// editing as false with View and true with Edit or Add; nothing here checks that the two match.
void frmExaminationActual::setForm(int mode, bool editing)
{
    ui::guard(u"setForm"_s, [&] {
        cmdAdd->setVisible(!editing);
        cmdModify->setVisible(!editing);
        cmdClose->setVisible(!editing);
        cmdSave->setVisible(editing);
        cmdCancel->setVisible(editing);
        // With the lists disabled, the user cannot choose another finding there while the boxes
        // hold unsaved input.
        fraClass->setEnabled(!editing);
        fraFees->setEnabled(!editing);
        fraDetail->setEnabled(editing);
        const QString suffix = mode == View   ? u" -View"_s
                               : mode == Edit ? u" -Edit"_s
                               : mode == Add  ? u" -Add"_s
                                              : QString();
        // A mode outside the three leaves the title as it was, though m_mode still takes the
        // value.
        if (!suffix.isEmpty())
            setWindowTitle(caption + suffix);
        m_mode = mode;
    });
}

bool frmExaminationActual::blnSave()
{
    kit::SaveChecks findings;
    ui::guard(u"blnSave"_s, [&] {
        // A name of spaces alone counts as blank; the text itself is not trimmed.
        if (txtName->text().trimmed().isEmpty())
            findings.fail(tr("Name cannot be blank"), txtName);
    });
    return findings.report();
}

// Looks up the ExaminationCode of a sub-examination so that a new finding can carry it; a null
// result becomes empty text.
QString frmExaminationActual::examinationOf(const QString &subCode) const
{
    return core::orEmpty::searchInConnection(
               subTable, db::connection(), u"Code"_s, subCode, u"ExaminationCode"_s)
        .toString();
}

// The findings of the current sub-examination.
void frmExaminationActual::msgClass_RowColChange()
{
    // Without data objects, rows or a current row there is nothing to filter by, so the detail is
    // hidden.
    if (!m_findings || msgClass->Rows() == 0 || msgClass->Row() < 0) {
        fraDetail->setVisible(false);
        return;
    }
    ui::guard(u"msgClass_RowColChange"_s, [this] {
        // The same object is set up again with a new condition, which replaces the findings of the
        // previous sub-examination in the grid.
        m_findings->InitializeObj(
            findingsTable, db::connection(), false, findingsUnder(currentCode(msgClass)));
        sizeNameColumn(msgFees);
        // Called directly, because the grid signals only when its current cell changes: the new
        // list may stand at the same row number as the old one and yet show another finding.
        if (msgFees->Rows() > 0)
            msgFees_RowColChange();
        else
            fraDetail->setVisible(false);
        kit::msgRowColChange(msgClass);
    });
}

void frmExaminationActual::msgFees_RowColChange()
{
    // msgClass is tested too, since a finding is shown only under a sub-examination.
    if (msgClass->Rows() == 0 || msgFees->Rows() == 0 || msgFees->Row() < 0) {
        fraDetail->setVisible(false);
        return;
    }
    findFees();
    kit::msgRowColChange(msgFees);
    fraDetail->setVisible(true);
}

// The detail of the current finding of the current sub-examination; nothing when it has none.
void frmExaminationActual::findFees()
{
    ui::guard(u"FindFees"_s, [this] {
        // The search value is the code from the grid, despite the method's name.
        m_detail->FindName(currentCode(msgFees));
        if (!m_detail->isEOF())
            return;
        // No row was found, so the boxes are emptied; otherwise they could go on showing the
        // previous finding under the newly selected name.
        for (auto *box : {txtCode,
                          txtName,
                          txtExaminationCode,
                          txtExaminationSubCode,
                          txtUserName,
                          txtUserCode})
            box->clear();
        chkLeft->setChecked(false);
        chkRight->setChecked(false);
    });
}

void frmExaminationActual::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // When the window becomes active again, the current finding is looked up anew. This happens
    // only in View, because during an edit it would replace what the user has typed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_mode == View
        && msgClass->Rows() > 0 && msgFees->Rows() > 0)
        findFees();
}

void frmExaminationActual::cmdAdd_Click()
{
    // A finding needs a sub-examination to belong to, so an empty left list stops here.
    if (m_mode != View || msgClass->Rows() == 0)
        return;
    const bool started = ui::guard(u"cmdAdd_Click"_s, [this] {
        // Both lookups, and the serial number after them, come before AddNew: if one fails, no new
        // row has been started and the window stays in View.
        const QString subCode = currentCode(msgClass);
        const QString examination = examinationOf(subCode);
        // The code the row is expected to get; the one it gets is drawn when it is saved.
        const qint64 next = db::expectedSerial(db::connection(), findingsTable, u"Code"_s);
        m_detail->AddNew();
        // Filled after AddNew, so that the values go into the new row and not into the finding
        // shown before.
        txtCode->setText(QString::number(next));
        txtName->clear();
        // Both codes are copied into the finding; moving the sub-examination to another
        // examination later does not change findings already stored.
        txtExaminationSubCode->setText(subCode);
        txtExaminationCode->setText(examination);
        txtUserCode->setText(core::globals().gstrUserCode);
        txtUserName->setText(core::globals().gstrUserName);
        chkLeft->setChecked(false);
        chkRight->setChecked(false);
    });
    if (!started)
        return;
    // Kept for Cancel, which goes back to this finding by name; with no current row it is empty.
    m_remembered = msgFees->Row() < 0 ? QString() : msgFees->TextMatrix(msgFees->Row(), nameColumn);
    setForm(Add, true);
    fraDetail->setVisible(true);
    txtName->setFocus();
}

void frmExaminationActual::cmdModify_Click()
{
    if (m_mode != View || msgFees->Rows() == 0)
        return;
    // Stays false when the lookup fails as well as when it finds nothing, and in both cases the
    // window stays in View.
    bool found = false;
    ui::guard(u"cmdModify_Click"_s, [&] {
        // A finding added elsewhere since the window read its rows is read now, never added
        // a second time under the same code.
        m_detail->FindName(currentCode(msgFees));
        found = !m_detail->isEOF();
    });
    if (!found)
        return;
    // The name is taken from the grid before editing starts, so a changed name in the box does not
    // affect where Cancel returns to.
    m_remembered = msgFees->TextMatrix(msgFees->Row(), nameColumn);
    setForm(Edit, true);
    txtName->setFocus();
}

void frmExaminationActual::cmdSave_Click()
{
    if (m_mode != Add && m_mode != Edit)
        return;
    // A refused check or a failed save leaves the window in its editing mode with the input still
    // in the boxes.
    if (!blnSave())
        return;
    if (!kit::saveWith({}, [this] { m_detail->Update(); }))
        return;
    // Read before the list is refilled, because the refill moves m_detail to another finding and
    // txtCode, being bound, changes with it.
    const QString saved = txtCode->text();
    setForm(View, false);
    ui::guard(u"cmdSave_Click"_s, [&] {
        msgClass_RowColChange();
        // The refilled list need not stand at the saved finding. It is looked for by code, since
        // blnSave does not keep two findings from having the same name.
        for (int row = 0; row < msgFees->Rows(); ++row) {
            if (msgFees->TextMatrix(row, codeColumn) == saved) {
                msgFees->setCurrentCell(row, nameColumn);
                break;
            }
        }
    });
    // The find box can take the focus only now that setForm has enabled the list frames again.
    txtFindFees->setFocus();
}

void frmExaminationActual::cmdCancel_Click()
{
    // Guarded apart from the steps below, so that a failure here still lets the window return to
    // View.
    ui::guard(u"cmdCancel_Click"_s, [this] { m_detail->Cancel(); });
    setForm(View, false);
    ui::guard(u"cmdCancel_Click"_s, [this] {
        kit::searchDescription(m_remembered, msgFees, nameColumn);
        // Called directly, since the search may end on the row that was already current, in which
        // case the grid sends no signal and the boxes would not be refreshed.
        msgFees_RowColChange();
    });
    txtFindFees->setFocus();
}

void frmExaminationActual::cmdClose_Click()
{
    closeWindow(this);
}

} // namespace masters
