/*
 * Lets one user's rights be viewed and edited: a user list on the left, a grid of facilities
 * against View, Add, Mod and Del, and six check boxes. Choosing a user copies the name and code
 * into two text boxes, and the hidden code then decides whose rights are read and saved. The
 * grid's cell texts are themselves the edited state; they reach the database only through Save,
 * while Cancel reads the stored rights again. The facility list and the grid rows must stay in
 * step, because whether a cell may be ticked is looked up by row number.
 */
#include "frmUserRights.h"

#include <core/session/rights.h>
#include <kit/entry/grid_helpers.h>
#include <kit/save.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace core;
using namespace kit;

using platform::ui::FlexGrid;

namespace admin {

namespace {

// The view value equals the initial value of m_mode in the class, so the two must change together.
constexpr int viewMode = 1;
constexpr int modifyMode = 2;

// The rights cells keep their marks as text and are drawn as a real tick and cross.
class RightsMarkDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the drawn text is replaced. The cell keeps its own mark, which saving and toggling
    // compare or test.
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        const QString text = value.toString();
        if (text == frmUserRights::tickMark())
            return u"\u2714"_s;
        if (text == frmUserRights::crossMark())
            return u"\u2718"_s;
        return QStyledItemDelegate::displayText(value, locale);
    }
};

Right rightOfColumn(int col)
{
    switch (col) {
    case frmUserRights::colAdd:
        return Right::Add;
    case frmUserRights::colMod:
        return Right::Edit;
    case frmUserRights::colDel:
        return Right::Delete;
    // Any column without a case of its own, colView included, gives View; callers therefore make
    // sure that the column lies between colView and colDel.
    default:
        return Right::View;
    }
}

} // namespace

QString frmUserRights::tickMark()
{
    return u"\u00FC"_s;
}

QString frmUserRights::crossMark()
{
    return u"\u00FB"_s;
}

frmUserRights::frmUserRights(QWidget *parent)
    : QDialog(parent)
    , txtFind(ui::named(new QLineEdit, u"txtFind"_s))
    , msgName(ui::named(new FlexGrid, u"msgName"_s))
    , txtName(ui::named(new QLineEdit, u"txtName"_s))
    , txtCode(ui::named(new QLineEdit, u"txtCode"_s))
    , msgRights(ui::named(new FlexGrid, u"msgRights"_s))
    , chkDischarge(ui::named(new QCheckBox(tr("Discharge")), u"chkDischarge"_s))
    , chkDischargeTicket(ui::named(new QCheckBox(tr("Discharge Ticket")), u"chkDischargeTicket"_s))
    , chkViewFinalBill(ui::named(new QCheckBox(tr("View Final Bill")), u"chkViewFinalBill"_s))
    , chkPrintFinalBill(ui::named(new QCheckBox(tr("Print Final Bill")), u"chkPrintFinalBill"_s))
    , chkViewRoomCharge(ui::named(new QCheckBox(tr("View")), u"chkViewRoomCharge"_s))
    , chkModifyRoomCharge(ui::named(new QCheckBox(tr("Modify")), u"chkModifyRoomCharge"_s))
    , cmdModify(ui::commandButton(tr("&Modify"), u"cmdModify"_s))
    , cmdSave(ui::commandButton(tr("&Save"), u"cmdSave"_s))
    , cmdCancel(ui::commandButton(tr("&Cancel"), u"cmdCancel"_s))
    , cmdClose(ui::commandButton(tr("&Close"), u"cmdClose"_s))
    , cmdAll(ui::commandButton(tr("All"), u"cmdAll"_s))
    , cmdNone(ui::commandButton(tr("None"), u"cmdNone"_s))
    , cmdSelect(ui::commandButton(tr("Select"), u"cmdSelect"_s))
    , cmdUnselect(ui::commandButton(tr("Unselect"), u"cmdUnselect"_s))
    , m_typeAhead(new TypeAhead(txtFind, msgName, 0, this))
{
    // The name must be set before setForm runs, which uses it to find the facility that governs
    // the Modify button.
    setObjectName(u"frmUserRights"_s);
    setModal(true);
    move(30 / ui::twipsPerPixel, 580 / ui::twipsPerPixel);

    msgName->setFixedRows(0);
    msgName->setCols(2);
    // Column 1 holds the user code at zero width, so a row carries its code without showing it.
    msgName->setColWidth(1, 0);
    msgName->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgName->setMaximumWidth(220);
    msgName->setColumnWidth(0, 200);
    txtName->setReadOnly(true);
    // Hidden, but not idle: this box holds the code of the user whose rights are on the screen,
    // and both reading and saving take it from here.
    txtCode->setVisible(false);

    msgRights->setItemDelegate(new RightsMarkDelegate(msgRights));
    // A selection is one unbroken block of cells, which Select and Unselect then change together.
    msgRights->setSelectionMode(QAbstractItemView::ContiguousSelection);
    msgRights->setCols(columnCount);
    msgRights->setFixedRows(1);

    auto left = new QVBoxLayout;
    left->addWidget(txtFind);
    left->addWidget(msgName, 1);
    left->addWidget(txtName);
    left->addWidget(txtCode);

    auto indoor = new QGroupBox(tr("Indoor"));
    auto indoorLayout = new QHBoxLayout(indoor);
    for (QCheckBox *box : {chkDischarge, chkDischargeTicket, chkViewFinalBill, chkPrintFinalBill})
        indoorLayout->addWidget(box);
    auto roomCharge = new QHBoxLayout;
    roomCharge->addWidget(new QLabel(tr("Room Charge:")));
    roomCharge->addWidget(chkViewRoomCharge);
    roomCharge->addWidget(chkModifyRoomCharge);
    roomCharge->addStretch();

    auto right = new QVBoxLayout;
    right->addWidget(msgRights, 1);
    right->addWidget(indoor);
    right->addLayout(roomCharge);

    auto buttons = new QHBoxLayout;
    for (QPushButton *pushButton :
         {cmdModify, cmdSave, cmdCancel, cmdClose, cmdAll, cmdNone, cmdSelect, cmdUnselect})
        buttons->addWidget(pushButton);

    auto columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    resize(760, 560);

    connect(cmdModify, &QPushButton::clicked, this, &frmUserRights::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUserRights::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdAll, &QPushButton::clicked, this, [this] { setAllRights(true); });
    connect(cmdNone, &QPushButton::clicked, this, [this] { setAllRights(false); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { setSelectedRights(true); });
    connect(cmdUnselect, &QPushButton::clicked, this, [this] { setSelectedRights(false); });
    connect(msgName, &QTableWidget::currentCellChanged, this, &frmUserRights::msgName_RowColChange);
    connect(msgRights, &QTableWidget::cellDoubleClicked, this, &frmUserRights::msgRights_DblClick);
    // Keys typed in the find box and in the user list both pass through eventFilter.
    txtFind->installEventFilter(this);
    msgName->installEventFilter(this);

    // The order matters: the facility rows must exist before a user is chosen, because choosing
    // one writes marks into them. The last call fills the marks even if setting the row signalled
    // no change.
    ui::guard(u"Form_Load"_s, [this] {
        fillUsers();
        setForm(viewMode, false);
        fillFacility();
        if (msgName->Rows() > 0)
            msgName->setRow(0);
        fillUserRights();
    });
}

QStringList frmUserRights::modeNames() const
{
    return {u"view"_s, u"modify"_s};
}

// A running edit is cancelled first, so its unsaved ticks are lost. Any name but "modify" means
// view. The result compares the mode reached with the one asked for: "modify" gives false when
// there are no users or the Modify button is disabled.
bool frmUserRights::enterMode(const QString &name)
{
    if (m_editing)
        cmdCancel_Click();
    if (name == u"modify")
        cmdModify_Click();
    return m_mode == (name == u"modify" ? modifyMode : viewMode);
}

void frmUserRights::setForm(int mode, bool editing)
{
    ui::guard(u"setForm"_s, [&] {
        m_mode = mode;
        m_editing = editing;
        setWindowTitle(tr("User Rights") + (mode == viewMode ? u" -View"_s : u" -Edit"_s));
        cmdModify->setVisible(!editing);
        cmdClose->setVisible(!editing);
        cmdSave->setVisible(editing);
        cmdCancel->setVisible(editing);
        // The user cannot be changed during an edit, since choosing another one would overwrite
        // the unsaved ticks with that user's stored rights.
        txtFind->setEnabled(!editing);
        msgName->setEnabled(!editing);
        for (QPushButton *pushButton : {cmdAll, cmdNone, cmdSelect, cmdUnselect})
            pushButton->setEnabled(editing);
        // Changing rights needs the modify right on the editor's own code.
        cmdModify->setEnabled(rights().may(governingFacility(objectName()), Right::Edit));
    });
}

void frmUserRights::fillUsers()
{
    // Without the blocker, emptying and refilling the list could run msgName_RowColChange on a
    // half-filled list. Callers choose a row themselves afterwards.
    const QSignalBlocker blocker(msgName);
    msgName->setRows(0);
    const auto users = readRightsUsers(db::connection());
    for (const auto &user : users)
        msgName->AddItem(user.name + u'\t' + user.code);
}

void frmUserRights::fillFacility()
{
    msgRights->setRows(1);
    msgRights->setColWidth(colCode, 0);
    msgRights->setColWidth(colMenu, 4900);
    msgRights->setColWidth(colView, 500);
    for (const int col : {colAdd, colMod, colDel})
        msgRights->setColWidth(col, 400);
    // One heading for each Column value, in the order of the enum; the loop reads the list by
    // column number, so a new column needs an entry here too.
    const QStringList headings{QString(), tr("Menu"), tr("View"), tr("Add"), tr("Mod"), tr("Del")};
    for (int col = 0; col < columnCount; ++col)
        msgRights->setTextMatrix(0, col, headings.at(col));

    // Facility 0 goes to grid row 1, facility 1 to row 2, and so on. rightCellOffered relies on
    // this, so the grid must not be sorted or filtered apart from the list.
    m_facilities = readFacilities(db::connection());
    for (const auto &facility : std::as_const(m_facilities))
        msgRights->AddItem(facility.Code + u'\t' + facility.Name + u"\t\t\t\t"_s);
    if (msgRights->Rows() > 1)
        msgRights->setRow(1);
}

void frmUserRights::fillUserRights()
{
    // Until a user has been chosen the code box is empty, and the first listed user stands in.
    // With no users the code stays empty.
    QString userCode = txtCode->text().trimmed();
    if (userCode.isEmpty() && msgName->Rows() > 0)
        userCode = msgName->TextMatrix(0, 1);
    const auto db = db::connection();
    const auto stored = readUserRights(db, userCode);
    for (int row = 1; row < msgRights->Rows(); ++row) {
        const auto found = stored.constFind(msgRights->TextMatrix(row, colCode));
        // A facility without a stored entry for this user is shown from a default FacilityRights.
        const FacilityRights granted = found == stored.cend() ? FacilityRights{} : *found;
        for (int col = colView; col <= colDel; ++col) {
            // Whether the facility offers the right is asked first, so a right it does not offer
            // shows the cross even when a grant is stored. Otherwise a granted right shows the
            // tick and a refused one an empty cell.
            const QString mark = !rightCellOffered(row, col)       ? crossMark()
                                 : granted.has(rightOfColumn(col)) ? tickMark()
                                                                   : QString();
            msgRights->setTextMatrix(row, col, mark);
        }
    }
    const OtherRights other = readOtherRights(db, userCode);
    chkDischarge->setChecked(other.Discharge);
    chkDischargeTicket->setChecked(other.DischargeTicket);
    chkViewFinalBill->setChecked(other.ViewFinalBill);
    chkPrintFinalBill->setChecked(other.PrintFinalBill);
    chkViewRoomCharge->setChecked(other.ViewRoomCharge);
    chkModifyRoomCharge->setChecked(other.ModifyRoomCharge);
}

bool frmUserRights::rightCellOffered(int row, int col) const
{
    // Row 0 is the heading, hence the shift by one. With 3 facilities, rows 1 to 3 can pass and
    // rows 0 and 4 give false, as do the code and menu columns, so callers may pass any cell.
    if (row < 1 || row > m_facilities.size() || col < colView || col > colDel)
        return false;
    return m_facilities.at(row - 1).offers(rightOfColumn(col));
}

QList<QCheckBox *> frmUserRights::otherBoxes() const
{
    // Used to set all six boxes at once; reading and saving name each box separately, so a new box
    // has to be added there as well.
    return {chkDischarge,
            chkDischargeTicket,
            chkViewFinalBill,
            chkPrintFinalBill,
            chkViewRoomCharge,
            chkModifyRoomCharge};
}

void frmUserRights::setAllRights(bool tick)
{
    for (int row = 1; row < msgRights->Rows(); ++row) {
        // Del is not in this list, so All and None both leave its cells as they are; they change
        // by double click or through Select and Unselect. Crossed cells are skipped.
        for (const int col : {colView, colAdd, colMod}) {
            if (rightCellOffered(row, col))
                msgRights->setTextMatrix(row, col, tick ? tickMark() : QString());
        }
    }
    for (QCheckBox *box : otherBoxes())
        box->setChecked(tick);
}

void frmUserRights::setSelectedRights(bool tick)
{
    const auto ranges = msgRights->selectedRanges();
    for (const auto &range : ranges) {
        for (int row = range.topRow(); row <= range.bottomRow(); ++row) {
            // The ranges include their last row and column and may cover the heading or the menu
            // names. A block from colMenu to colDel, for example, changes only those cells whose
            // right is offered.
            for (int col = range.leftColumn(); col <= range.rightColumn(); ++col) {
                if (rightCellOffered(row, col))
                    msgRights->setTextMatrix(row, col, tick ? tickMark() : QString());
            }
        }
    }
}

void frmUserRights::msgRights_DblClick(int row, int col)
{
    // The grid stays enabled while viewing, so that it can be scrolled and read; this test is what
    // keeps a double click from changing it then.
    if (m_mode == viewMode || !rightCellOffered(row, col))
        return;
    // Crossed cells were turned away above, so a cell here is either empty or ticked and the click
    // swaps the two.
    msgRights->setTextMatrix(
        row, col, msgRights->TextMatrix(row, col).isEmpty() ? tickMark() : QString());
}

bool frmUserRights::SaveRights()
{
    return kit::saveWith(u"SaveRights"_s, [this] {
        const QString userCode = txtCode->text().trimmed();
        if (userCode.isEmpty())
            return;
        QList<FacilityGrant> grants;
        // Every facility row is passed on, also one without any tick, so that rights taken away
        // reach the store as well as those given.
        for (int row = 1; row < msgRights->Rows(); ++row) {
            const auto granted = [&](int col) {
                // Only a tick counts as granted. A row showing tick, empty, cross, tick is saved
                // as true, false, false, true.
                return msgRights->TextMatrix(row, col) == tickMark();
            };
            grants.append({msgRights->TextMatrix(row, colCode),
                           {granted(colView), granted(colAdd), granted(colMod), granted(colDel)}});
        }
        // The six values go in by position, so their order must match that of the OtherRights
        // members.
        const OtherRights other{chkDischarge->isChecked(),
                                chkDischargeTicket->isChecked(),
                                chkViewFinalBill->isChecked(),
                                chkPrintFinalBill->isChecked(),
                                chkViewRoomCharge->isChecked(),
                                chkModifyRoomCharge->isChecked()};
        saveUserRights(db::connection(), userCode, grants, other);
    });
}

bool frmUserRights::selectUser(const QString &name)
{
    return ui::guard(u"selectUser"_s, [&] {
        searchDescription(name, msgName, 0);
        // Called directly because no change is signalled when the current row stays the same. This
        // reload is what puts the stored rights back after Cancel.
        msgName_RowColChange();
    });
}

void frmUserRights::cmdModify_Click()
{
    // Enter in the find box and enterMode come here without going through the button, so its
    // enabled state, which carries the right to edit, has to be tested again.
    if (msgName->Rows() == 0 || !cmdModify->isEnabled())
        return;
    // Save and Cancel find the user again by this name.
    m_rememberedName = txtName->text();
    setForm(modifyMode, true);
    // The first command's View is current, so that the arrows move along the rights from there.
    if (msgRights->Rows() > 1)
        msgRights->setCurrentCell(1, colView);
    msgRights->setFocus();
}

void frmUserRights::cmdSave_Click()
{
    m_rememberedName = txtName->text();
    if (!SaveRights())
        return; // nothing was stored: the ticks stay on the screen to be saved again
    // The list is read anew, which drops its current row; selectUser then goes back to the user
    // just saved and shows the rights as stored.
    ui::guard(u"cmdSave_Click"_s, [this] { fillUsers(); });
    setForm(viewMode, false);
    selectUser(m_rememberedName);
    // This must follow setForm, since the find box is disabled during an edit and a disabled
    // widget takes no focus.
    txtFind->setFocus();
}

void frmUserRights::cmdCancel_Click()
{
    // Nothing is undone cell by cell: the edit ends, and choosing the same user again overwrites
    // the ticks from the database.
    setForm(viewMode, false);
    selectUser(m_rememberedName);
    txtFind->setFocus();
}

// QDialog sends both Escape and a request to close the visible window here. During an edit either
// one only cancels the edit, and the window stays open.
void frmUserRights::reject()
{
    if (m_editing)
        cmdCancel_Click();
    else
        QDialog::reject();
}

void frmUserRights::msgName_RowColChange()
{
    const int row = msgName->Row();
    // An empty list or no current row leaves the previous user's name, code and rights on the
    // screen.
    if (msgName->Rows() == 0 || row < 0)
        return;
    ui::guard(u"msgName_RowColChange"_s, [&] {
        txtName->setText(msgName->TextMatrix(row, 0));
        // The code must be in its box before fillUserRights runs, because that reads the user from
        // there.
        txtCode->setText(msgName->TextMatrix(row, 1));
        fillUserRights();
        msgRowColChange(msgName);
    });
}

bool frmUserRights::txtFind_KeyPress(int key, int typed)
{
    // Enter starts the edit and is reported as handled in either case, so that it does not travel
    // on to the dialog and press a default button. Other keys go to the type-ahead search.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!m_editing)
            cmdModify_Click();
        return true;
    }
    return m_typeAhead->findBoxKey(key, typed);
}

bool frmUserRights::eventFilter(QObject *watched, QEvent *event)
{
    const auto findKey = [this](int key, int typed) { return txtFind_KeyPress(key, typed); };
    // The type-ahead sees each event first and calls back with keys for the find box; what it does
    // not handle goes to the dialog.
    return m_typeAhead->filterEvent(watched, event, findKey)
           || QDialog::eventFilter(watched, event);
}

} // namespace admin
