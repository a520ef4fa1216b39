/*
 * Runs the outdoor desk's window: opening, modes, clearing, totals, cancelling and browsing. What
 * differs between desks is left to the rules and to the objects the constructor makes from them
 * for arrangement, finding, patients, numbering, printing, pricing and fees. The loaded document's
 * key is the shared state: it tells a stored visit from a new one and decides the rights in View.
 * Most paths change that key or the boxes first and set the form mode after, because afterMode()
 * shows and hides controls by both.
 */
#include "frmOutDoorAll.h"

#include "charge_passes.h"
#include "desk_identity.h"
#include "desk_layout.h"

#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/rights.h>
#include <core/text/conversions.h>
#include <kit/entry/patient_block.h>
#include <kit/entry/window_placement.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/entry_grid.h>
#include <kit/pick/master_picker.h>
#include <outdoor/desk_store.h>
#include <outdoor/numbering_store.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

// Opens the desk with the current edition's rules; the other constructor takes any set of rules.
frmOutDoorAll::frmOutDoorAll(const core::OpenFor &openFor, QWidget *parent)
    : frmOutDoorAll(openFor, core::currentEdition().outdoor, parent)
{}

// The base class needs its description before the members exist, so a temporary arrangement
// supplies it and m_arrangement is made separately. m_lab reads m_labOpened, which must therefore
// be declared before it.
frmOutDoorAll::frmOutDoorAll(const core::OpenFor &openFor,
                             const core::OutdoorRules &deskRules,
                             QWidget *parent)
    : kit::DocumentWindow(makeWindowArrangement(deskRules.arrangement)->description(deskRules),
                          parent)
    , m_rules(deskRules)
    , m_arrangement(makeWindowArrangement(deskRules.arrangement))
    , m_finder(makeVisitFinder(deskRules.finding))
    , m_patients(makePatientIntake(deskRules.patients))
    , m_numbering(makeDeskNumbering(deskRules.numbering))
    , m_printing(makeDeskPrinting(deskRules.printing))
    , m_pricing(makeLinePricing(deskRules.pricing, deskRules.consultationHours))
    , m_fees(makeVisitFees(deskRules.fees, *this))
    , m_labOpened(openFor.mode == core::OpenMode::Lab)
    , m_lab(m_labOpened && deskRules.labTables)
{
    setObjectName(deskRules.formName.isEmpty() ? u"frmOutDoorAll"_s : deskRules.formName);
    if (!deskRules.formName.isEmpty())
        core::setFormName(this, deskRules.formName);
    // The order matters: controls must exist before they are laid out and connected, and
    // Form_Load() fills and clears them.
    buildWindow();
    layOutWindow();
    connectEvents();
    Form_Load();
    // Done after Form_Load(), whose clearing would otherwise wipe the visit asked for.
    if (!openFor.documentNo.isEmpty() || !openFor.patientCode.isEmpty()) {
        if (!openFor.year.isEmpty())
            txtOldYear->setText(openFor.year);
        txtNewSnoYear->setText(openFor.documentNo);
        // Close stands for Cancel on the visit the search result showed; the next visit
        // brought to the desk shows Cancel again.
        m_fromSearch = openFor.direct;
        // Without a patient code the serial must be looked up as if typed; with one, the identity
        // is complete and the visit is shown directly.
        if (openFor.patientCode.isEmpty())
            FindPatientToModify();
        else if (showStoredVisit({openFor.patientCode, openFor.documentNo, openFor.year}))
            setFormMode(View);
        m_fromSearch = false;
    }
}

frmOutDoorAll::~frmOutDoorAll() = default;

std::optional<VisitIdentity> frmOutDoorAll::loadedVisit() const
{
    if (!loadedDocument())
        return std::nullopt;
    return identityOf(*loadedDocument());
}

// Passing nullopt unloads the visit, which makes the entry on the desk a new one.
void frmOutDoorAll::setLoadedVisit(const std::optional<VisitIdentity> &visit)
{
    setLoaded(visit ? std::optional(keyOf(*visit)) : std::nullopt);
}

// A desk opened for the lab uses the lab's tables whatever its rules name; otherwise the rule
// decides, and Plain is the fallback.
VisitTables frmOutDoorAll::tables() const
{
    if (m_lab)
        return labTables();
    switch (rules().visitTables) {
    case core::VisitTableSet::EveryOfYear:
        return cashReceiptTables();
    case core::VisitTableSet::Dental:
        return dentalTables();
    case core::VisitTableSet::AllYears:
        return allYearsTables();
    case core::VisitTableSet::Consultation:
        return consultationTables();
    case core::VisitTableSet::Plain:
        break;
    }
    return plainTables();
}

bool frmOutDoorAll::numbersOverAllYears() const
{
    return tables().scope == YearScope::AllYears;
}

bool frmOutDoorAll::salutationClosed() const
{
    return rules().closedFields.contains(u"cboSalutation"_s);
}

// Desks that number over all years show the calendar year of the working date: a date in March
// 2021 gives "2021". The others show the session's current year as it is written there.
QString frmOutDoorAll::clearedYear() const
{
    return numbersOverAllYears() ? QString::number(core::globals().gdtmToday.year())
                                 : core::globals().gstrCurrentYear;
}

void frmOutDoorAll::Form_Load()
{
    // The database work is guarded as one block: after an error the rest of the block is skipped,
    // but the mode, clearing and fonts below still follow.
    ui::guard(u"Form_Load"_s, [this] {
        applyEditionCaptions();
        readRights();
        const auto cn = db::connection();
        m_block->fillLists(cn, addressLines(cn));
        fillLists(); // the religions, where the desk keeps them
        entry->fillLists(cn);
        m_refHelp->fill(cn);
        // Either picker may be null, on a desk without that box.
        for (kit::MasterPicker *help : {m_doctorHelp, m_orgHelp}) {
            if (help)
                help->fill(cn);
        }
        txtOldYear->setText(clearedYear());
        dtpDate->setDate(core::globals().gdtmToday);
        setLoaded(std::nullopt);
        mskTime->setText(nowText());
    });
    setFormMode(View);
    clearForm();
    if (rules().largeFonts) {
        for (QWidget *control : m_block->enlarged()
                                    + QList<QWidget *>{txtRemarks,
                                                       txtTotal,
                                                       txtTotalAmount,
                                                       txtDiscount,
                                                       txtNewSnoYear,
                                                       msgProcedure,
                                                       dtpDate}) {
            QFont font = control->font();
            font.setPointSize(10);
            // Sets the weight both ways: the serial and the net total become bold, and the other
            // controls lose any bold they had.
            font.setBold(control == txtNewSnoYear || control == txtTotalAmount);
            control->setFont(font);
        }
    }
    const QString hindi = core::globals().gstrHindiFontName.trimmed();
    if (rules().hindiFont && !hindi.isEmpty()) {
        for (QWidget *control : QList<QWidget *>{m_block->txtName,
                                                 m_block->txtFHName,
                                                 m_block->txtAdd1,
                                                 m_block->txtAdd2,
                                                 m_block->txtAdd3,
                                                 m_block->cboAddress}) {
            QFont font = control->font();
            font.setFamily(hindi);
            font.setPointSize(12);
            control->setFont(font);
        }
    }
    // The flag keeps the lab's rows from being laid out a second time if the form is loaded again.
    if (m_lab && !m_labLaidOut) {
        m_labLaidOut = true;
        m_block->layOutForLab(frameLayout(u"fraDetail"_s), fieldRow(u"txtName"_s));
        setTabOrder(); // the client's row stands above the name
    }
}

void frmOutDoorAll::applyEditionCaptions()
{
    setWindowTitle(m_labOpened && rules().labTables ? tr("Lab.") : rules().caption);
    m_arrangement->loaded(*this);
}

bool frmOutDoorAll::modeRight(int mode) const
{
    // In View the question is whether the visit shown may be modified, so it takes both the edit
    // right and a loaded visit.
    return mode == View ? right(core::Right::Edit) && isLoaded()
                        : kit::DocumentWindow::modeRight(mode);
}

// Adjusts the controls after the mode has set them. Later steps override earlier ones, so the
// order is part of the rules.
void frmOutDoorAll::afterMode(int mode)
{
    if (mode == View && modeRight(View)) {
        cmdClose->setVisible(m_fromSearch);
        cmdCancel->setVisible(!m_fromSearch);
        setEscapeButton(m_fromSearch ? cmdClose : cmdCancel);
    }
    m_patients->afterMode(*this, mode);
    if (rules().discount != core::DiscountShown::Hidden) {
        frame(u"fraDiscount"_s)->show();
        frame(u"fraTotal"_s)->show();
        // Else open to a modification only, by the mode rows.
        if (rules().discount == core::DiscountShown::AlwaysOpen)
            frame(u"fraDiscount"_s)->setEnabled(true);
    }
    for (const QString &name : rules().shownAlways) {
        if (auto *shown = findChild<QWidget *>(name))
            shown->show();
    }
    m_printing->afterMode(*this, mode);
    // isHidden() tells whether the button itself was hidden, so this also works before the window
    // is on screen, when isVisible() would be false for every control.
    cmdRegistrationCard->setVisible(cmdSave->isHidden());
    // Comes after the steps that show controls, so a control named in both shownAlways and leftOut
    // ends up hidden.
    for (const QString &name : rules().leftOut) {
        if (auto *left = findChild<QWidget *>(name))
            left->hide();
    }
    if (mode == View)
        entry->hideBoxes();
}

// Resets the boxes, the lines and whatever the numbering, pricing and finder remember. It does not
// unload the visit; cmdCancel_Click() does that first.
void frmOutDoorAll::clearForm()
{
    clearFields();
    // A salutation the clerk may choose gives the new visit its sex ("Mrs." a woman's); a closed
    // one is the sex's ("Mr." a man's).
    if (salutationClosed())
        m_block->salutationFollowsSex();
    else
        m_block->sexFollowsSalutation();
    entry->hideBoxes();
    msgProcedure->clearLines();
    txtOldYear->setText(clearedYear());
    m_numbering->cleared(*this);
    m_pricing->cleared(entry, msgProcedure);
    m_finder->cleared();
}

void frmOutDoorAll::calculateTotal()
{
    const core::Money total = passes->shownTotal();
    txtTotal->setText(total.toString());
    // The net amount is the total less the discount: 500 with a discount of 50 shows 450. A blank
    // discount counts as 0.
    txtTotalAmount->setText(
        (total - core::Money::fromDouble(core::Val(txtDiscount->text()))).toString());
}

bool frmOutDoorAll::discountFits()
{
    // A discount equal to the total is allowed: 500 on 500 passes, 501 does not. blnSave() asks
    // the same question, so the box and the save agree.
    return core::Money::fromDouble(core::Val(txtDiscount->text())) <= passes->shownTotal();
}

bool frmOutDoorAll::txtDiscount_Validate()
{
    if (discountFits())
        return true;
    ui::messages().notify(tr("The discount cannot be more than the total."));
    return false;
}

void frmOutDoorAll::cmdModiy_Click()
{
    // Pressed by its letter, Modify first takes the focus, so that the box left does what
    // leaving it does (and keeps the focus when its check fails) before the mode changes.
    QWidget *left = focusWidget();
    cmdModiy->setFocus(Qt::OtherFocusReason);
    if (left && left != cmdModiy && focusWidget() == left)
        return;
    setFormMode(Modify);
    if (m_block->cboSalutation->isEnabled())
        m_block->cboSalutation->setFocus();
    else
        m_block->txtName->setFocus();
}

void frmOutDoorAll::cmdCancel_Click()
{
    // Unloaded before the mode is set, because modeRight(View) asks for a loaded visit and
    // afterMode() would otherwise offer Cancel for a visit already dropped.
    setLoaded(std::nullopt);
    m_blnFound = false;
    setFormMode(View);
    clearForm();
    firstBox()->setFocus();
    m_arrangement->entryCancelled();
}

// Closes one thing at a time: an open help list first, and the window only when none is shown.
// Leaving the referring doctor's or the organisation's list empties name and code together, so no
// code stays behind without its name.
void frmOutDoorAll::cmdClose_Click()
{
    if (entry->isHelpShown()) {
        entry->hideBoxes();
        msgProcedure->setFocus();
        return;
    }
    if (m_refHelp->isShown()) {
        m_refHelp->hide();
        m_block->txtRef->clear();
        m_block->txtRefCode->clear();
        return;
    }
    if (m_orgHelp && m_orgHelp->isShown()) {
        m_orgHelp->hide();
        txtOrg->clear();
        txtOrgCode->clear();
        return;
    }
    kit::closeFormWindow(this);
}

// View is set even when the number finds nothing; nothing may then be modified unless a visit is
// loaded.
void frmOutDoorAll::browseTo(const QString &number, const QString &year)
{
    entry->hideBoxes();
    txtNewSnoYear->setText(number);
    FindPatientNo(year);
    setFormMode(View);
}

// Starts from a cancelled desk, so nothing of the former entry carries over, and returns whether
// the mode asked for was really reached.
bool frmOutDoorAll::enterDocumentMode(int mode)
{
    cmdCancel_Click();
    if (mode == NewEntry) {
        if (rules().lookUpOn == core::VisitLookUp::EnteringOldYear)
            txtOldYear_GotFocus();
        else
            FindPatientToModify(); // the serial shown is blank or the next free one
    } else if (mode == Modify) {
        // Modify needs a visit, so the last one is fetched; if none loads, the mode stays View and
        // the result is false.
        cmdLast->click();
        if (isLoaded())
            cmdModiy_Click();
    }
    // View is accepted without asking modeRight(), which would refuse an empty desk.
    return this->mode() == mode && (mode == View || modeRight(mode));
}

} // namespace outdoor
