/*
 * Runs an edit window for one table from a description: a searchable name list on the left, one
 * row's fields on the right, and commands to add, modify, delete and save. Two sources read the
 * same table, m_list behind the list and m_primary behind the fields; when the list changes row,
 * its code is looked up in m_primary and the row is shown. Form_Load must follow construction,
 * since it opens the sources and reads the rights. setForm switches between viewing and editing:
 * add and modify start from View, and a save or a cancel returns there. The description must hold
 * line-edit fields with index 0, the code, and 1, the name.
 */
#include "MasterForm.h"

#include "box_rules.h"
#include "master_form_store.h"
#include "memo_box.h"
#include "number_box.h"
#include "save.h"

#include <core/data/master_store.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/data/master_source.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/entry/tab_order.h>
#include <kit/entry/unsaved_typing.h>
#include <kit/entry/window_placement.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/db/serial.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace core;

namespace kit {

namespace {

constexpr int findBoxLength = 35;
// The width is given in twips (1440 to the inch) and turned into pixels here.
constexpr int nameListWidth = 4000 / platform::ui::twipsPerPixel;
// These two positions must match the order in which the list source fills its columns: listText
// reads the first, listCode the second.
constexpr int nameColumn = 0;
constexpr int codeColumn = 1;

QPushButton *button(const QString &caption, const QString &name, QStyle::StandardPixmap picture)
{
    return ui::commandButton(caption, name, picture);
}

} // namespace

// The base of the other field makers: each starts from this one, directly or through checkField,
// and changes only what differs, so a default set here reaches them all.
MasterField textField(int index, const QString &column, const QString &caption, int maxLength)
{
    MasterField field;
    field.index = index;
    field.column = column;
    field.caption = caption;
    field.maxLength = maxLength;
    return field;
}

// Both settings are needed: the kind picks the NumberBox and the "number" property it is bound
// through, while numeric goes into the box rules.
MasterField numberField(int index, const QString &column, const QString &caption, int maxLength)
{
    MasterField field = textField(index, column, caption, maxLength);
    field.kind = MasterField::Kind::Number;
    field.numeric = true;
    return field;
}

MasterField checkField(int index, const QString &column, const QString &caption)
{
    MasterField field = textField(index, column, caption, 0);
    field.kind = MasterField::Kind::Check;
    return field;
}

MasterField hiddenText(int index, const QString &column, int maxLength)
{
    MasterField field = textField(index, column, {}, maxLength);
    field.hidden = true;
    return field;
}

MasterField hiddenCheck(int index, const QString &column)
{
    MasterField field = checkField(index, column, {});
    field.hidden = true;
    return field;
}

MasterField memoField(int index, const QString &column, const QString &caption, int maxLength)
{
    MasterField field = textField(index, column, caption, maxLength);
    field.kind = MasterField::Kind::Memo;
    return field;
}

// Builds the object name of a numbered control, so that "txtFields" with index 3 becomes
// "txtFields(3)". Line edits and memos share the name txtFields, so an index must not be used by
// one of each.
QString MasterForm::arrayName(const QString &array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

// Members are initialised in the order the class declares them, not in the order written here.
// fraDetail has to be declared before m_detailLayout, and txtFind and msgName before m_typeAhead,
// because the later ones are built from the earlier. No data is read yet; the sources are set in
// Form_Load.
MasterForm::MasterForm(const MasterDescription &description, QWidget *parent)
    : QWidget(parent)
    , m_description(description)
    , fraName(ui::named(new QFrame, u"fraName"_s))
    , txtFind(ui::named(new QLineEdit, u"txtFind"_s))
    , msgName(ui::named(new ui::FlexGrid, u"msgName"_s))
    , fraDetail(ui::named(new QFrame, u"fraDetail"_s))
    , m_detailLayout(new QFormLayout(fraDetail))
    , cmdAdd(button(tr("&Add"), u"cmdAdd"_s, QStyle::SP_FileIcon))
    , cmdModify(button(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdDelete(button(tr("&Delete"), u"cmdDelete"_s, QStyle::SP_TrashIcon))
    , cmdSave(button(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdCancel(button(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
    , cmdClose(button(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , m_typeAhead(new kit::TypeAhead(txtFind, msgName, nameColumn, this))
{
    txtFind->setMaxLength(findBoxLength);
    msgName->setFocusPolicy(Qt::NoFocus); // a click selects a row and the typing stays in the box
    msgName->setSelectionBehavior(QAbstractItemView::SelectRows);
    fraName->setFrameShape(QFrame::StyledPanel);
    fraName->setMinimumWidth(nameListWidth);
    fraDetail->setFrameShape(QFrame::StyledPanel);

    auto *names = new QVBoxLayout(fraName);
    names->addWidget(txtFind);
    names->addWidget(msgName);
    for (const auto &field : m_description.fields)
        buildField(field);
    // The options come after the fields because their row number counts the rows that the fields
    // have made. With four rows, row 2 puts the options before the third field, while 4 or a
    // negative number puts them at the end. Hidden fields make no row and are not counted; a field
    // with visible off still has one and is.
    if (m_description.options) {
        const MasterOptions &options = *m_description.options;
        m_options = new kit::OptionChoice(options, this);
        m_options->chooseForAdd(); // what an empty list shows
        if (options.row < 0 || options.row >= m_detailLayout->rowCount())
            m_detailLayout->addRow(options.caption, m_options->row());
        else
            m_detailLayout->insertRow(options.row, options.caption, m_options->row());
    }

    auto *commands = new QHBoxLayout;
    for (auto *command : {cmdAdd, cmdModify, cmdDelete, cmdSave, cmdCancel})
        commands->addWidget(command);
    commands->addStretch();
    commands->addWidget(cmdClose);
    m_detailSide = new QVBoxLayout;
    m_detailSide->addWidget(fraDetail, 1);
    if (m_description.navigationBar)
        m_detailSide->addWidget(navigationBar());
    m_detailSide->addLayout(commands);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(fraName);
    layout->addLayout(m_detailSide, 1);

    connect(cmdAdd, &QPushButton::clicked, this, &MasterForm::cmdAdd_Click);
    connect(cmdModify, &QPushButton::clicked, this, &MasterForm::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &MasterForm::cmdDelete_Click);
    connect(cmdSave, &QPushButton::clicked, this, &MasterForm::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &MasterForm::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &MasterForm::cmdClose_Click);
    // This can fire before Form_Load has set the sources, which is why the handler returns while
    // m_primary is null.
    connect(msgName, &QTableWidget::currentCellChanged, this, &MasterForm::msgName_RowColChange);
}

MasterForm::~MasterForm() = default;

QWidget *MasterForm::navigationBar()
{
    auto *bar = new QWidget;
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    lblStatus = ui::named(new QLabel, u"lblStatus"_s);
    // Makes one browsing button. The move is kept as a member pointer and m_primary is looked up
    // at the click, because the bar is built in the constructor, before there is a source. Each
    // button also goes into m_steps, through which setForm disables browsing during an edit.
    const auto step =
        [this](const QString &caption, const QString &name, void (kit::MasterSource::*move)()) {
            auto *command = ui::commandButton(caption, name);
            m_steps << command;
            connect(command, &QPushButton::clicked, this, [this, move] {
                ui::guard(u"cmdMove_Click"_s, [&] {
                    (m_primary->*move)();
                    showRow();
                });
            });
            return command;
        };
    row->addWidget(step(u"|<"_s, u"cmdFirst"_s, &kit::MasterSource::MoveFirst));
    row->addWidget(step(u"<"_s, u"cmdPrevious"_s, &kit::MasterSource::MovePrevious));
    row->addWidget(lblStatus, 1);
    row->addWidget(step(u">"_s, u"cmdNext"_s, &kit::MasterSource::MoveNext));
    row->addWidget(step(u">|"_s, u"cmdLast"_s, &kit::MasterSource::MoveLast));
    return bar;
}

// "Record: " and the detail's position; nothing while there is no record to count.
void MasterForm::showPosition()
{
    // lblStatus exists only when the description asks for the navigation bar, so this does nothing
    // in a window without one.
    if (!lblStatus || !m_primary)
        return;
    const int position = m_primary->AbsolutePosition();
    lblStatus->setText(position > 0 ? tr("Record: ") + QString::number(position) : QString());
}

// Makes the control for one field, files it by index in the map of its kind, and gives it a row in
// the detail form. The rest of the class reaches the control through that index, so an index used
// twice within one map would replace the earlier entry.
void MasterForm::buildField(const MasterField &field)
{
    QWidget *control = nullptr;
    if (field.kind == MasterField::Kind::Check) {
        auto *check = ui::named(new QCheckBox, arrayName(u"chkFields"_s, field.index));
        m_chkFields.insert(field.index, check);
        control = check;
    } else if (field.kind == MasterField::Kind::Memo) {
        auto *memo = ui::named(new MemoBox, arrayName(u"txtFields"_s, field.index));
        memo->setMaxLength(field.maxLength);
        memo->setUpperCase(field.upperCase);
        memo->setReadOnly(field.readOnly);
        m_memoFields.insert(field.index, memo);
        control = memo;
    } else {
        QLineEdit *box = field.kind == MasterField::Kind::Number ? new NumberBox : new QLineEdit;
        ui::named(box, arrayName(u"txtFields"_s, field.index));
        BoxRules rules;
        rules.maxLength = field.hidden ? 0 : field.maxLength; // code fills the hidden boxes
        rules.upperCase = field.upperCase;
        rules.numeric = field.numeric;
        rules.maximum = field.maximum;
        rules.readOnly = field.readOnly;
        rules.refused = field.refused;
        applyBoxRules(box, rules);
        m_txtFields.insert(field.index, box);
        control = box;
    }
    // A hidden field gets no label and no row, so no layout will adopt its control. It is given
    // fraDetail as parent by hand, which owns it and lets findChildren reach it, and it still
    // carries its column's value.
    if (field.hidden) {
        control->setParent(fraDetail);
        control->hide();
        return;
    }
    auto *label = new QLabel(field.caption);
    if (!field.labelName.isEmpty())
        label->setObjectName(field.labelName);
    // With text before or after it, the control sits inside a wrapper, and the form layout knows
    // only that wrapper. Both the row and its visibility therefore go by shown, not by control.
    QWidget *shown = control;
    if (!field.before.isEmpty() || !field.after.isEmpty()) {
        shown = new QWidget;
        auto *row = new QHBoxLayout(shown);
        row->setContentsMargins(0, 0, 0, 0);
        if (!field.before.isEmpty())
            row->addWidget(new QLabel(field.before));
        row->addWidget(control, 1);
        if (!field.after.isEmpty())
            row->addWidget(new QLabel(field.after));
    }
    m_detailLayout->addRow(label, shown);
    m_detailLayout->setRowVisible(shown, field.visible);
}

// Both sources get the same table and condition, so that a code picked in the list can be found
// again in the detail source.
void MasterForm::openSources(const QSqlDatabase &cn)
{
    auto *detail = new kit::clsMaster(this);
    detail->InitializeObj(m_description.table, cn, false, m_description.condition);
    auto *list = new kit::clsMasterMsg(this);
    list->InitializeObj(m_description.table, cn, false, m_description.condition);
    setSources(detail, list);
}

void MasterForm::setSources(kit::MasterSource *detail, kit::MasterSource *list)
{
    m_primary = detail;
    m_list = list;
}

// Brings the window to life once its controls exist: opens the sources, reads the rights, binds
// the fields, then enters view mode. The steps after the guard run even if the load failed;
// m_primary may then still be null, which msgName_RowColChange and showPosition allow for.
void MasterForm::Form_Load()
{
    m_typing = new kit::UnsavedTyping(this); // every control of the window exists by now
    ui::guard(u"Form_Load"_s, [this] {
        openSources(db::connection());
        const bool view = allowed(core::Right::View);
        const bool add = m_description.offersAdd && allowed(core::Right::Add);
        const bool modify = m_description.offersModify && allowed(core::Right::Edit);
        const bool remove = m_description.offersDelete && allowed(core::Right::Delete);
        // Each kind is bound through the property that holds its value: "plainText" for a memo,
        // "number" for a number box, and the source's default for check boxes and plain text.
        if (m_description.bindsDetail) {
            for (const auto &field : m_description.fields) {
                if (field.kind == MasterField::Kind::Check)
                    m_primary->bind(chkField(field.index), field.column);
                else if (field.kind == MasterField::Kind::Memo)
                    m_primary->bind(memoBox(field.index), field.column, "plainText");
                else if (field.kind == MasterField::Kind::Number)
                    m_primary->bind(txtField(field.index), field.column, "number");
                else
                    m_primary->bind(txtField(field.index), field.column);
            }
        }
        m_list->bind(msgName);
        sizeNameColumn();
        connect(m_primary, &kit::MasterSource::MoveComplete, this, &MasterForm::showPosition);
        showPosition();
        // The rights reach the members only at the end, so a load that fails partway leaves the
        // members as they were and setForm offers commands by those.
        m_blnView = view;
        m_blnAdd = add;
        m_blnModify = modify;
        m_blnDelete = remove;
    });
    setForm(View, false);
    msgName_RowColChange();
    // The key filter is put only on controls that exist at this moment, so a control created later
    // would not pass its keys through Form_KeyDown.
    watchKeys();
    // A master's own controls (a pick box, a list, a grid) take their turn where they stand.
    kit::followLayoutTabOrder(this);
    txtFind->setFocus();
}

// Asks for one right on the description's facility; a description without a facility needs no
// right at all. The commands call this again in addition to the m_bln flags, which hold what was
// read at load and decide which buttons are offered.
bool MasterForm::allowed(core::Right right) const
{
    if (m_description.facility.isEmpty())
        return true;
    bool held = false; // a right that cannot be read is not held
    ui::guard(u"allowed"_s, [&] { held = core::rights().may(m_description.facility, right); });
    return held;
}

void MasterForm::watchKeys()
{
    // The window sees every key before its controls do.
    installEventFilter(this);
    for (auto *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

// Gives the text of a line edit or a memo. Any other index, such as that of a check box, gives an
// empty string.
QString MasterForm::fieldText(int index) const
{
    if (const QLineEdit *box = txtField(index))
        return box->text();
    if (const QPlainTextEdit *memo = memoBox(index))
        return memo->toPlainText();
    return {};
}

void MasterForm::addBelowDetail(QWidget *part, int stretch)
{
    // Position 0 is fraDetail, so the first part goes to 1, the second to 2, and so on. Parts keep
    // the order in which they were added and stay above the navigation bar and the command row.
    m_detailSide->insertWidget(1 + m_partsBelowDetail++, part, stretch);
}

void MasterForm::sizeNameColumn()
{
    // Only the display is narrowed: the code column still holds its text, and listCode reads the
    // code of the selected row from it.
    msgName->showFirstColumnOnly(); // the name, and the code kept with it
}

// Puts buttons, frames, title and m_mode in line with one another. Mode and editing are separate
// arguments, and the caller must pair them: View with false, Add or Modify with true. Just one of
// the two sides is enabled at a time, so the list cannot change row under an edit.
void MasterForm::setForm(int mode, bool editing)
{
    ui::guard(u"setForm"_s, [&] {
        if (m_typing)
            m_typing->setEditing(editing);
        // The buttons that go are hidden before those that come are shown: with both sets
        // shown at once the window would widen for good.
        if (editing) {
            applyRights(editing);
            cmdClose->setVisible(false);
            cmdSave->setVisible(true);
            cmdCancel->setVisible(true);
        } else {
            cmdSave->setVisible(false);
            cmdCancel->setVisible(false);
            applyRights(editing);
            cmdClose->setVisible(true);
        }
        // Esc clicks whichever button is stored here, so it cancels during an edit and closes the
        // window otherwise.
        m_escapeButton = editing ? cmdCancel : cmdClose;
        fraName->setEnabled(!editing);
        fraDetail->setEnabled(editing);
        for (auto *step : std::as_const(m_steps))
            step->setEnabled(!editing);
        switch (mode) {
        case View:
            setWindowTitle(m_description.caption + u" -View"_s);
            break;
        case Modify:
            setWindowTitle(m_description.caption + u" -Edit"_s);
            break;
        case Add:
            setWindowTitle(m_description.caption + u" -Add"_s);
            break;
        default:
            break;
        }
        m_mode = mode;
    });
}

QStringList MasterForm::modeNames() const
{
    return {u"view"_s, u"add"_s, u"modify"_s};
}

// Any edit in progress is cancelled first, without a question, because the commands act only from
// View. They return silently when a right is missing or there is no row to modify, so success is
// judged by the mode reached. A name other than "add" or "modify" counts as view.
bool MasterForm::enterMode(const QString &name)
{
    if (m_mode != View)
        cmdCancel_Click();
    if (name == u"add")
        cmdAdd_Click();
    else if (name == u"modify")
        cmdModify_Click();
    const int wanted = name == u"add" ? Add : name == u"modify" ? Modify : View;
    return m_mode == wanted;
}

// A refused command is either hidden or shown greyed, as the description chooses, but a refused
// Delete is hidden in both cases. For example, without the add right and with hidesRefusedCommands
// off, cmdAdd stays visible but disabled in view mode. During an edit all three are hidden.
void MasterForm::applyRights(bool editing)
{
    const std::pair<QPushButton *, bool> commands[] = {
        {cmdAdd, m_blnAdd}, {cmdModify, m_blnModify}, {cmdDelete, m_blnDelete}};
    for (const auto &[command, offered] : commands) {
        if (m_description.hidesRefusedCommands || command == cmdDelete) {
            command->setVisible(offered && !editing);
        } else {
            command->setVisible(!editing);
            command->setEnabled(offered);
        }
    }
}

// The serial expected next for the table's Code column, as text for the code box. It is worked out
// when Add is pressed, ahead of the save.
QString MasterForm::getNextCode() const
{
    return QString::number(db::expectedSerial(db::connection(), m_description.table, u"Code"_s));
}

QString MasterForm::listCode() const
{
    if (msgName->Rows() == 0 || msgName->Row() < 0)
        return {};
    return msgName->TextMatrix(msgName->Row(), codeColumn);
}

QString MasterForm::listText() const
{
    if (msgName->Rows() == 0 || msgName->Row() < 0)
        return {};
    return msgName->TextMatrix(msgName->Row(), nameColumn);
}

// Finds the row by name and then calls the row handler directly: Qt signals a cell change only
// when the current cell really changes, and the detail must be brought up even if the list already
// stands on that row.
void MasterForm::moveListTo(const QString &text)
{
    kit::searchDescription(text, msgName, nameColumn);
    msgName_RowColChange();
}

// Looks for an exact match of the code, unlike moveListTo, which goes by name. Returns false and
// leaves the list where it was when no row has the code.
bool MasterForm::moveListToCode(const QString &code)
{
    for (int row = 0; row < msgName->Rows(); ++row) {
        if (msgName->TextMatrix(row, codeColumn) == code) {
            msgName->setRow(row);
            msgName_RowColChange();
            return true;
        }
    }
    return false;
}

void MasterForm::startNewRow()
{
    m_primary->AddNew();
}

void MasterForm::writeRow()
{
    m_primary->Update();
}

void MasterForm::cancelRow()
{
    m_primary->Cancel();
}

void MasterForm::deleteRow(const QString &code)
{
    // Delete takes no argument, so the source has to be put on the row first. Despite its name,
    // FindName is given a code here.
    m_primary->FindName(code);
    m_primary->Delete();
}

// Sets one field's starting value for a new row. Index 0 is skipped because cmdAdd_Click has
// already put the new code there. A field marked Keep is left alone, with two exceptions: a check
// box on the Tag column is always unticked, and a hidden or read-only UserCode or UserName box is
// always rewritten, with the current user if stampsUser is set and with nothing otherwise.
void MasterForm::fillForAdd(const MasterField &field)
{
    if (field.index == 0)
        return;
    if (field.kind == MasterField::Kind::Check) {
        QCheckBox *check = chkField(field.index);
        if (field.column.compare(u"Tag"_s, Qt::CaseInsensitive) == 0)
            check->setChecked(false);
        else if (field.onAdd != MasterField::OnAdd::Keep)
            check->setChecked(field.onAdd == MasterField::OnAdd::Tick);
        return;
    }
    if (field.kind == MasterField::Kind::Memo) {
        if (field.onAdd != MasterField::OnAdd::Keep)
            memoBox(field.index)->clear();
        return;
    }
    QLineEdit *box = txtField(field.index);
    const bool stamp = field.hidden || field.readOnly; // a box the user types is never stamped
    const bool stamped = m_description.stampsUser;
    if (stamp && field.column.compare(u"UserCode"_s, Qt::CaseInsensitive) == 0)
        box->setText(stamped ? core::globals().gstrUserCode : QString());
    else if (stamp && field.column.compare(u"UserName"_s, Qt::CaseInsensitive) == 0)
        box->setText(stamped ? core::globals().gstrUserName : QString());
    else if (field.onAdd != MasterField::OnAdd::Keep)
        box->clear();
}

void MasterForm::cmdAdd_Click()
{
    if (m_mode != View || !m_blnAdd || !allowed(core::Right::Add))
        return;
    ui::guard(u"cmdAdd_Click"_s, [this] {
        const QString code = getNextCode(); // first, so that a failure leaves no new row behind
        // Kept so that a cancel can bring the list back to the row it stood on before the add.
        m_remembered = listText();
        startNewRow();
        txtField(0)->setText(code);
        for (const auto &field : m_description.fields)
            fillForAdd(field);
        if (m_options)
            m_options->chooseForAdd();
        newRow();
        m_blnAdding = true;
        // The form is switched before the focus moves, because fraDetail is disabled in view mode
        // and a disabled control cannot take the focus.
        setForm(Add, true);
        if (lblStatus && m_description.navigationBarTellsAdding)
            lblStatus->setText(tr("Add record"));
        entryStart()->setFocus();
    });
}

void MasterForm::cmdModify_Click()
{
    if (m_mode != View || !m_blnModify || msgName->Rows() == 0 || !allowed(core::Right::Edit))
        return;
    // Remembers the name as stored, before it can be edited, for cmdCancel_Click to return to.
    m_remembered = listText();
    setForm(Modify, true);
    if (isVisible())
        entryStart()->setFocus();
}

QWidget *MasterForm::entryStart() const
{
    return txtField(1);
}

void MasterForm::cmdDelete_Click()
{
    if (m_mode != View || !m_blnDelete || msgName->Rows() == 0 || !allowed(core::Right::Delete))
        return;
    if (!ui::messages().confirm(tr("Are you sure, Delete"), ui::Answer::No))
        return;
    // The code is taken from the list while the deleted row is still selected, and only then is
    // the list read again. If the delete does not go through, the list and the detail are left as
    // they are.
    if (!deleteWith({}, [this] {
            deleteRow(listCode());
            m_list->Requery();
        }))
        return;
    sizeNameColumn();
    msgName_RowColChange();
}

// Runs the checks of a save and gathers the failures in findings instead of stopping at the first;
// true means the save may go on. cmdSave_Click calls it before the write, and again when the write
// is refused for a duplicate value.
bool MasterForm::blnSave()
{
    Findings findings;
    ui::guard(u"blnSave"_s, [&] {
        if (txtField(0)->text().isEmpty())
            findings.fail(tr("Code cannot be blank"), txtField(0));
        checkName(findings);
        for (const auto &field : m_description.fields) {
            // Check boxes are neither line edits nor memos, so they are passed over here.
            QWidget *box = txtField(field.index);
            if (!box)
                box = memoBox(field.index);
            if (!box)
                continue;
            const QString text = fieldText(field.index);
            // With requiredTrimmed, three spaces count as blank and are refused; without it they
            // pass, and only an empty box fails.
            const bool blank = field.requiredTrimmed ? text.trimmed().isEmpty() : text.isEmpty();
            if (!field.requiredMessage.isEmpty() && blank)
                findings.fail(field.requiredMessage, box);
            if (!field.nonZeroMessage.isEmpty() && core::Val(text) == 0.0)
                findings.fail(field.nonZeroMessage, box);
        }
        // The uniqueness lookups have a loop of their own, after the blank and zero checks on
        // every field.
        for (const auto &field : m_description.fields) {
            if (field.unique && txtField(field.index))
                checkUnique(field, *field.unique, findings);
        }
        checkOwnRules(findings);
    });
    return findings.report();
}

void MasterForm::checkName(Findings &findings)
{
    QLineEdit *name = txtField(1);
    if (name->text().isEmpty()) // blanks alone count as a name
        findings.fail(m_description.blankNameMessage.isEmpty() ? tr("Name cannot be blank")
                                                               : m_description.blankNameMessage,
                      name);
    // The rule for the name belongs to the description rather than to the field, so the field with
    // index 1 is searched out to supply its column.
    if (!m_description.uniqueName)
        return;
    for (const auto &field : m_description.fields) {
        if (field.index == 1)
            checkUnique(field, *m_description.uniqueName, findings);
    }
}

// Fails the field when another row already holds its value. An empty box is not looked up unless
// the rule says evenWhenBlank. When row 7 is being modified, its own code 7 is passed along and
// its unchanged value is not held against it; in an add the own code is empty.
void MasterForm::checkUnique(const MasterField &field,
                             const UniqueNameRule &rule,
                             Findings &findings)
{
    QLineEdit *box = txtField(field.index);
    if (box->text().isEmpty() && !rule.evenWhenBlank)
        return;
    bool taken = true; // a lookup that fails refuses the value rather than calling it free
    ui::guard(rule.procedure, [&] {
        // A row being modified may keep its own value; a new row has no row of its own yet.
        const QString own = m_mode == Modify ? txtField(0)->text() : QString();
        taken = isTaken(field, box->text(), own);
    });
    if (taken)
        findings.fail(rule.message, box);
}

bool MasterForm::isTaken(const MasterField &field, const QString &value, const QString &ownCode)
{
    return valueTaken(db::connection(), m_description.table, field.column, value, ownCode);
}

// Saves in a fixed order: mode and rights, checks, write, then a refresh of detail and list and
// the return to view mode. A return before the refresh leaves the window in its edit mode with the
// entry still there, except when the row turns out to have been removed elsewhere.
void MasterForm::cmdSave_Click()
{
    if (m_mode != Add && m_mode != Modify)
        return;
    // The rights are asked again at every command, so that a right taken away counts at once.
    const bool permitted = m_mode == Add ? m_blnAdd && allowed(core::Right::Add)
                                         : m_blnModify && allowed(core::Right::Edit);
    if (!permitted) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    // The checks and the write tell a server out of reach, or a lock another workstation holds,
    // once, as the save's failure.
    std::optional<ui::GuardedSteps> saving(std::in_place, ui::GuardedSteps::Save{unsavedNote()});
    if (!blnSave())
        return;
    // From here on the name as typed is the one to return to, since after a rename the old name
    // would no longer be found in the list.
    m_remembered = txtField(1)->text();
    bool changedElsewhere = false;
    // A value taken at another workstation since the rules were checked is told by its rule; a
    // row changed there since it was read is shown as stored, then told.
    const auto told = [this, &changedElsewhere](const platform::Error &error) {
        // The changed-row case is decided first and needs no second check. For a unique violation
        // blnSave runs again, now able to see the other workstation's value, and if it reports a
        // failure the refusal counts as told. If it finds nothing, the result is false.
        changedElsewhere = core::isChangedRowRefusal(error);
        const auto *refused = dynamic_cast<const db::Error *>(&error);
        return changedElsewhere || (refused && refused->isUniqueViolation() && !blnSave());
    };
    if (!saveWith(
            {},
            [this] {
                // The options go into their check boxes first, then beforeWrite has its turn, and
                // only then is the row written, so that the write takes in what both have set.
                writeOptions();
                beforeWrite();
                writeRow();
            },
            told)) {
        if (changedElsewhere)
            showChangedRow();
        return;
    }
    // The save's guard ends before the refresh, because the row is stored by now and a failure to
    // read again is not a failure to save.
    saving.reset();
    // What other workstations saved in the row shows beside this one's own change.
    ui::guard(u"cmdSave_Click"_s, [this] { m_primary->readAgain(); });
    ui::guard(u"cmdSave_Click"_s, [this] {
        m_list->Requery();
        sizeNameColumn();
        // View mode comes before the move and the focus: setForm enables fraName again, and
        // txtFind inside it could not take the focus while disabled.
        setForm(View, false);
        moveListTo(m_remembered);
        txtFind->setFocus();
    });
    editEnded(true);
}

// The save was refused: another workstation changed or removed the row since it was read. The
// window shows the row as stored now, with what was typed where nothing changed meanwhile, and
// goes on modifying it; a row removed leaves the list and the window returns to view mode.
void MasterForm::showChangedRow()
{
    // The code is read before readAgain can refill the boxes, so that the list can be put back on
    // the same row.
    const QString code = txtField(0)->text();
    bool stored = false;
    const bool read = ui::guard(u"cmdSave_Click"_s, [&] {
        stored = m_primary->readAgain();
        {
            const QSignalBlocker quiet(msgName); // the detail stays on the row being modified
            m_list->Requery();
        }
        sizeNameColumn();
        // Reading the list again may have lost its place, so it is moved back by code, which also
        // shows the row. If the list does not hold that code, the detail is shown directly.
        if (stored && !moveListToCode(code))
            showRow();
        if (stored)
            m_remembered = listText();
    });
    if (!read)
        return; // told by the guard; the window goes on modifying what was typed
    // With the row gone there is nothing left to modify, so the edit is cancelled before the
    // message is shown.
    if (!stored)
        cmdCancel_Click();
    ui::messages().warning(stored ? core::masterRowChangedText() : core::masterRowRemovedText());
}

void MasterForm::cmdCancel_Click()
{
    // Every step runs, whatever became of the one before.
    ui::guard(u"cmdCancel_Click"_s, [this] { cancelRow(); });
    setForm(View, false);
    ui::guard(u"cmdCancel_Click"_s, [this] { moveListTo(m_remembered); });
    txtFind->setFocus();
    editEnded(false);
}

void MasterForm::cmdClose_Click()
{
    kit::closeFormWindow(this);
}

// Brings the detail to the list's selected row. It runs on the list's signal and is also called
// directly after moves that may not raise one. It does nothing without a source, without rows or
// without a selection, so the detail then keeps what it showed.
void MasterForm::msgName_RowColChange()
{
    if (!m_primary || msgName->Rows() == 0 || msgName->Row() < 0)
        return;
    ui::guard(u"msgName_RowColChange"_s, [this] {
        m_primary->FindName(listCode());
        kit::msgRowColChange(msgName);
        showRow();
    });
}

// Shows the row the detail source stands on. The choice of options is derived from the check boxes
// named by each option's flag, which must hold the row's values by now; rowShown comes last and
// can rely on both.
void MasterForm::showRow()
{
    if (m_options) {
        QList<bool> flags;
        for (const MasterOption &option : m_description.options->options)
            flags << chkField(option.flag)->isChecked();
        m_options->show(flags);
    }
    rowShown();
}

// The reverse of showRow: flag i of the choice goes to the check box named by option i, so both
// lists must keep the same order and length.
void MasterForm::writeOptions()
{
    if (!m_options)
        return;
    const QList<bool> flags = m_options->flags();
    const QList<MasterOption> &options = m_description.options->options;
    for (qsizetype i = 0; i < options.size(); ++i)
        chkField(options.at(i).flag)->setChecked(flags.at(i));
}

// Handles a key in the find box; true means the key is used up and the box never sees it. Enter is
// swallowed without effect. Backspace and printable characters go to the type-ahead, and the
// detail then follows the list. Code 65, "A", is taken that way, while code 9 lies below 32 and is
// left to the box.
bool MasterForm::txtFind_KeyPress(int keyAscii)
{
    if (keyAscii == kit::keyEnter)
        return true;
    if (keyAscii != kit::keyBackspace && (keyAscii < 32 || !QChar(char16_t(keyAscii)).isPrint()))
        return false;
    m_typeAhead->keyPress(keyAscii);
    msgName_RowColChange();
    return true;
}

// Handles the keys that act on the whole window, whichever control has the focus; true means the
// key goes no further. Esc is used up even when its button is not shown. Up and Down count only in
// view mode with rows in the list, so during an edit they stay with the field.
bool MasterForm::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inFindBox)
{
    if (key == Qt::Key_Escape) {
        if (m_escapeButton && m_escapeButton->isVisibleTo(this))
            m_escapeButton->click();
        return true;
    }
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || m_mode != View || msgName->Rows() == 0)
        return false;
    // The arrows are not window keys when Ctrl alone is held, or when the description stops them
    // after an add and one has been started. Ctrl+Down in the find box then moves the list only if
    // arrowsStopAfterAdd is set; from another control it is left to that control.
    const bool windowKeys =
        modifiers != Qt::ControlModifier && !(m_description.arrowsStopAfterAdd && m_blnAdding);
    if (!windowKeys) {
        if (!inFindBox || !m_description.arrowsStopAfterAdd)
            return false;
        // The find box's own arrows: the list moves one row, quietly at either end.
        kit::GoUpOrDownInMsg(msgName, key);
        return true;
    }
    // The list moves and the detail follows it; at either end a beep and no move.
    const int before = msgName->Row();
    kit::GoUpOrDownInMsg(msgName, key);
    // An unchanged row number is how the end of the list is recognised.
    if (msgName->Row() == before)
        ui::messages().beep();
    return true;
}

bool MasterForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The window's keys are tried first, so Esc and the arrows it uses never reach the find box's
    // own handling. Only key presses are examined; other events take the usual path.
    if (Form_KeyDown(key->key(), key->modifiers(), watched == txtFind))
        return true;
    if (watched == txtFind)
        return txtFind_KeyPress(kit::keyAscii(key));
    return false;
}

} // namespace kit
