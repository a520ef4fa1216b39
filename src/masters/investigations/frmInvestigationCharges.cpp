/*
 * Lets the user pick a diagnostic centre in one list and an investigation in the other, and shows
 * or changes the amount for that pair. A move in either list runs findFees, which loads the pair's
 * rate into the bound boxes. Modify reads the rate again and unlocks the amount, starting a new
 * row if the pair has none; Save or Cancel returns the window to viewing. m_mode decides which
 * commands act, and setForm is where it changes together with the buttons and frames.
 */
#include "frmInvestigationCharges.h"

#include "investigation_charges_source.h"

#include <core/data/master_store.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/money.h>
#include <kit/data/master_source.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <kit/number_box.h>
#include <kit/save.h>
#include <masters/list_pair.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace platform;

using namespace kit;

namespace masters {

namespace {

constexpr int feesLength = 5;
const QString caption = u"Investigation Charges"_s;

} // namespace

using namespace pairwindow;

frmInvestigationCharges::frmInvestigationCharges(QWidget *parent)
    : QWidget(parent)
    , txtFindClass(findBox(u"txtFindClass"_s))
    , msgClass(nameList(u"msgClass"_s))
    , txtFindFees(findBox(u"txtFindFees"_s))
    , msgFees(nameList(u"msgFees"_s))
    , fraDetail(ui::named(new QFrame, u"fraDetail"_s))
    , txtFees(ui::named(new NumberBox, u"txtFees"_s))
    , txtCourseCode(ui::named(new QLineEdit, u"txtCourseCode"_s))
    , txtFeesCode(ui::named(new QLineEdit, u"txtFeesCode"_s))
    , txtUserCode(ui::named(new QLineEdit, u"txtUserCode"_s))
    , txtUserName(ui::named(new QLineEdit, u"txtUserName"_s))
    , cmdModify(button(tr("&Modify"), u"cmdModify"_s, QStyle::SP_FileDialogDetailedView))
    , cmdSave(button(tr("&Save"), u"cmdSave"_s, QStyle::SP_DialogSaveButton))
    , cmdClose(button(tr("&Close"), u"cmdClose"_s, QStyle::SP_DialogCloseButton))
    , cmdCancel(button(tr("&Cancel"), u"cmdCancel"_s, QStyle::SP_DialogCancelButton))
{
    setObjectName(u"frmInvestigationCharges"_s);
    fraClass = listFrame(tr("Diagnostic Center"), u"fraClass"_s, txtFindClass, msgClass);
    fraFees = listFrame(tr("Investigation"), u"fraFees"_s, txtFindFees, msgFees);
    txtFees->setValidator(new NumberValidator(feesLength, std::nullopt, txtFees));
    kit::selectWholeTextOnFocus(txtFees);
    // The lambdas read the window's state when they are called, so the closing key's button is
    // cmdCancel during an edit and cmdClose otherwise.
    m_keys = new PairKeys(
        this,
        {txtFindClass, msgClass, txtFindFees, msgFees},
        [this] { return m_mode == Edit ? cmdCancel : cmdClose; },
        [this] {
            // setForm hides the button during an edit and from users without the right, so this
            // shortcut does nothing then. isVisibleTo asks about the button within this window and
            // does not need the window itself to be on screen.
            if (cmdModify->isVisibleTo(this))
                cmdModify_Click();
        });

    fraDetail->setFrameShape(QFrame::StyledPanel);
    auto *detail = new QHBoxLayout(fraDetail);
    detail->addWidget(new QLabel(tr("Amount(Rs.):")));
    detail->addWidget(txtFees);
    detail->addStretch();
    // These boxes are never seen; they exist so that the rate's codes and user can be bound to the
    // row just as the amount is.
    for (auto *hidden : {txtCourseCode, txtFeesCode, txtUserCode, txtUserName}) {
        hidden->setParent(fraDetail);
        hidden->hide();
    }

    auto *lists = new QHBoxLayout;
    lists->addWidget(fraClass);
    lists->addWidget(fraFees);
    auto *commands = new QHBoxLayout;
    commands->addStretch();
    for (auto *command : {cmdModify, cmdSave, cmdClose, cmdCancel})
        commands->addWidget(command);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(fraDetail);
    layout->addLayout(commands);

    connect(cmdModify, &QPushButton::clicked, this, &frmInvestigationCharges::cmdModify_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmInvestigationCharges::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmInvestigationCharges::cmdCancel_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmInvestigationCharges::cmdClose_Click);
    // Both lists share one handler, and the grid that moved is captured so that the handler knows
    // which it was.
    for (auto *grid : {msgClass, msgFees}) {
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid] {
            list_RowColChange(grid);
        });
    }
    Form_Load();
}

frmInvestigationCharges::~frmInvestigationCharges() = default;

// The sources are made first, then the rights are read, then the lists and boxes are bound.
// setForm and findFees follow outside the guard, so the window still takes its viewing state if
// something in the guard fails.
void frmInvestigationCharges::Form_Load()
{
    ui::guard(u"Form_Load"_s, [this] {
        m_centres = new kit::clsMasterMsg(this);
        m_centres->InitializeObj(u"Diagnostic"_s, db::connection());
        m_investigations = new clsInvestigationChargesMsg(this);
        m_rates = new clsInvestigationCharges(this);
        m_blnView = allowed(core::Right::View);
        m_blnAdd = allowed(core::Right::Add);
        m_blnModify = allowed(core::Right::Edit);
        m_blnDelete = allowed(core::Right::Delete);
        m_centres->bind(msgClass);
        m_investigations->bind(msgFees);
        sizeNameColumns();
        m_rates->bind(txtFees, u"Amount"_s, "number");
        m_rates->bind(txtCourseCode, u"DiagCode"_s);
        m_rates->bind(txtFeesCode, u"InvCode"_s);
        m_rates->bind(txtUserCode, u"UserCode"_s);
        m_rates->bind(txtUserName, u"UserName"_s);
    });
    // Needs m_blnModify, which decides whether the Modify button appears, so it comes after the
    // rights are read.
    setForm(View, false);
    findFees();
    // The window sees every key before its controls do.
    m_keys->watch();
    txtFindClass->setFocus();
}

// Asks for the right anew at each call, where the m_bln flags keep the answer from when the window
// opened.
bool frmInvestigationCharges::allowed(core::Right right) const
{
    bool held = false; // a right that cannot be read is not held
    ui::guard(u"allowed"_s, [&] {
        held = core::rights().may(core::governingFacility(u"frmInvestigationCharges"_s), right);
    });
    return held;
}

// The mode and the editing flag are separate arguments, and the callers must keep them in step:
// View goes with false and Edit with true.
void frmInvestigationCharges::setForm(int mode, bool editing)
{
    ui::guard(u"setForm"_s, [&] {
        cmdModify->setVisible(m_blnModify && !editing);
        cmdClose->setVisible(!editing);
        cmdSave->setVisible(editing);
        cmdCancel->setVisible(editing);
        // With both lists locked, the user cannot move to another pair while the amount of this
        // one is being typed.
        fraClass->setEnabled(!editing);
        fraFees->setEnabled(!editing);
        fraDetail->setEnabled(editing);
        switch (mode) {
        case View:
            setWindowTitle(caption + u" -View"_s);
            break;
        case Edit:
            setWindowTitle(caption + u" -Edit"_s);
            break;
        case Add:
            setWindowTitle(caption + u" -Add"_s);
            break;
        default:
            break;
        }
        m_mode = mode;
    });
}

// Returns false after telling the user and putting the cursor back in the amount; the caller then
// stops with the edit still open.
bool frmInvestigationCharges::blnSave()
{
    bool passed = true;
    ui::guard(u"blnSave"_s, [&] {
        if (!core::Money::leadingAmount(txtFees->text()).isZero())
            return;
        passed = false;
        ui::messages().show(tr("Cannot save - ") + u'\n' + tr("Fees cannot be zero"),
                            ui::applicationTitle(),
                            ui::Icon::None,
                            ui::Buttons::Ok,
                            ui::Answer::Ok);
        txtFees->setFocus();
    });
    return passed;
}

bool frmInvestigationCharges::bothListsHaveRows() const
{
    return msgClass->Rows() > 0 && msgFees->Rows() > 0;
}

// Shows the rate of the current centre and investigation, or nothing when the pair has none.
void frmInvestigationCharges::findFees()
{
    // A list may signal before the rate source exists, and a pair needs a row in each list, so
    // either lack ends the call with the boxes untouched.
    if (!m_rates || !bothListsHaveRows())
        return;
    ui::guard(u"FindFees"_s, [this] {
        if (m_rates->FindFees(currentCode(msgClass), currentCode(msgFees)))
            return;
        // The cast gives the braced list a single element type, since NumberBox and QLineEdit
        // pointers together would not deduce one.
        for (auto *box : {static_cast<QLineEdit *>(txtFees),
                          txtCourseCode,
                          txtFeesCode,
                          txtUserCode,
                          txtUserName})
            box->clear();
    });
}

void frmInvestigationCharges::Form_Activate()
{
    // A rate being typed is neither stored nor lost by coming back to the window.
    if (m_mode == View)
        findFees();
}

// Qt sends ActivationChange both when a window gains and when it loses activation; the
// isActiveWindow test keeps only the gain.
void frmInvestigationCharges::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmInvestigationCharges::list_RowColChange(ui::FlexGrid *grid)
{
    findFees();
    // The rate is refreshed even without a current row, but the row handling needs a row number of
    // zero or more.
    if (grid->Row() >= 0)
        kit::msgRowColChange(grid);
}

// Opens the current pair for editing. It goes on only from viewing, with the right held both at
// opening and now, and with a row in each list.
void frmInvestigationCharges::cmdModify_Click()
{
    if (m_mode != View || !m_blnModify || !bothListsHaveRows() || !allowed(core::Right::Edit))
        return;
    const bool started = ui::guard(u"cmdModify_Click"_s, [this] {
        findFees(); // as stored now, should another workstation have set it meanwhile
        // Not at the end means findFees found a stored rate, which is edited as it stands; the
        // lines below serve only a pair without one.
        if (!m_rates->isEOF())
            return;
        // AddNew comes before the boxes are filled, so that the codes and the user go into the new
        // row. The window still enters Edit, not Add, for such a rate.
        m_rates->AddNew();
        txtCourseCode->setText(currentCode(msgClass));
        txtFeesCode->setText(currentCode(msgFees));
        txtUserCode->setText(core::globals().gstrUserCode);
        txtUserName->setText(core::globals().gstrUserName);
        txtFees->clear();
    });
    // If reading or starting the row failed, the window stays in View with the amount locked.
    if (!started)
        return;
    // Must come before setFocus: fraDetail is disabled while viewing, and a disabled box cannot
    // take the focus.
    setForm(Edit, true);
    txtFees->setFocus();
    kit::SelectWholeText(txtFees);
}

QStringList frmInvestigationCharges::modeNames() const
{
    return {u"view"_s, u"modify"_s};
}

// Drops an edit in progress before entering the asked mode and reports whether that mode was
// reached. Asking for "modify" without the right leaves m_mode at View, so the answer is false. A
// name other than "modify" counts as view.
bool frmInvestigationCharges::enterMode(const QString &name)
{
    if (m_mode != View)
        cmdCancel_Click();
    if (name == u"modify")
        cmdModify_Click();
    return m_mode == (name == u"modify" ? Edit : View);
}

// Checks mode, right and amount in that order and stops at the first that fails. The window leaves
// Edit only after the update succeeds, so after a refusal the typed amount can be corrected or
// cancelled.
void frmInvestigationCharges::cmdSave_Click()
{
    if (m_mode != Edit)
        return;
    // The right is asked again, so that a right taken away counts at once.
    if (!m_blnModify || !allowed(core::Right::Edit)) {
        ui::messages().information(tr("You have no right to save here."));
        return;
    }
    if (!blnSave())
        return;
    // Set by the error callback so that, once saveWith has returned false, a row changed elsewhere
    // can be told from other failures. Those others end here with the edit still open.
    bool changedElsewhere = false;
    const auto told = [&changedElsewhere](const platform::Error &error) {
        changedElsewhere = core::isChangedRowRefusal(error);
        return changedElsewhere; // told once the rate shows as stored
    };
    if (!kit::saveWith(
            {}, [this] { m_rates->Update(); }, told)) {
        if (changedElsewhere)
            showChangedRate();
        return;
    }
    // The lists are enabled again before the search box gets the focus, ready for the next
    // investigation.
    setForm(View, false);
    txtFindFees->setFocus();
}

// The save was refused: another workstation changed or removed the rate since it was read. The
// window shows the rate as stored now and goes on modifying it; a rate removed ends the edit.
void frmInvestigationCharges::showChangedRate()
{
    // Replaces what was typed: if 500 was read, 600 typed and 550 stored elsewhere meanwhile, the
    // box now shows 550, and the next save starts from that.
    findFees();
    // Kept in a constant because cmdCancel_Click reads the rate again, and the message below must
    // still match what was found here.
    const bool stored = !m_rates->isEOF();
    if (stored) {
        txtFees->setFocus();
        kit::SelectWholeText(txtFees);
    } else {
        cmdCancel_Click();
    }
    ui::messages().warning(stored ? core::masterRowChangedText() : core::masterRowRemovedText());
}

void frmInvestigationCharges::cmdCancel_Click()
{
    // Guarded on its own, so that a failing Cancel does not keep the window from returning to
    // View.
    ui::guard(u"cmdCancel_Click"_s, [this] { m_rates->Cancel(); });
    setForm(View, false);
    // Reads the stored rate back, so an abandoned amount does not stay in the box; a pair without
    // a rate shows empty again.
    findFees();
    txtFindFees->setFocus();
}

void frmInvestigationCharges::cmdClose_Click()
{
    closeWindow(this);
}

void frmInvestigationCharges::sizeNameColumns()
{
    for (auto *grid : {msgClass, msgFees})
        sizeNameColumn(grid);
}

} // namespace masters
