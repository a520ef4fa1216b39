/*
 * Fills and prices the charge grid of the desk. Typed lines go through a kit::EntryGrid, whose
 * callbacks look up the procedure's fee and recount the total. Picked lines go through a
 * kit::PickAndPlace engine, which is given a LineFamily saying what is offered, how it is priced
 * and which lines are swept. Procedures, investigations and vaccines use the engine's single run;
 * consultants and categories pick and place in separate steps, because the registration fee line
 * depends on the lines just placed. Rules, pricing, fees, date and time come from the PassContext.
 */
#include "charge_passes.h"

#include "charges/line_pricing.h"
#include "charges/visit_fees.h"

#include <core/calc/outdoor_fees.h>
#include <core/calc/rates_store.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/text/conversions.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QKeyEvent>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The kind number tells the grid's lines apart: a pass finds, places and removes lines by it. Kind
// 0, which has no constant here, is a line typed by name.
constexpr int procedureKind = 1;
constexpr int consultationKind = 3;
constexpr int investigationKind = 4;
constexpr int registrationKind = 7;
constexpr int vaccinationKind = 10;
constexpr int categoryKind = 11;

} // namespace

// The order matters: both columns are completed first, then the entry grid is made from copies of
// them, then the event filters are installed on the boxes found by name.
ChargePasses::ChargePasses(kit::ChargeGrid *grid, const PassContext &context, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_context(context)
{
    using kit::LineRole;
    kit::EntryColumn procedure;
    procedure.column = grid->col(LineRole::Description);
    procedure.boxName = u"txtProcedure"_s;
    procedure.listName = u"msgHelpProcedure"_s;
    procedure.source = {u"HProc"_s};
    // A typed line always names a procedure of the master: the one the list highlights as the box
    // is left, whatever letters were typed after it.
    procedure.unmatched = kit::Unmatched::TakeHighlightedPastEsc;
    procedure.codeColumn = grid->col(LineRole::Code);
    procedure.changed = [this](int row) { procedureTyped(row); };
    if (!context.rules.typesProcedures) // the grid's keys still move and add the empty line
        procedure.editable = [](int) { return false; };
    kit::EntryColumn amount;
    amount.column = grid->col(LineRole::Amount);
    amount.kind = kit::EntryColumn::Kind::Value;
    amount.boxName = u"txtAmount"_s;
    context.pricing->entryColumns(procedure, amount, grid);
    // Set after the pricing has had its turn with the columns, so the recount stands whatever the
    // pricing assigned here.
    amount.changed = [this](int) { m_context.calculateTotal(); };
    m_entry = new kit::EntryGrid(
        context.desk, grid, procedure.column, amount.column, {procedure, amount});
    // Where the desk's pricing or its row says so, the grid's own step back keeps to the items.
    m_entry->setBacksUpFirstColumn(context.pricing->backsUpItems() || context.rules.backsUpItems);
    m_engine = new kit::PickAndPlace(
        grid, context.desk, [this] { m_context.calculateTotal(); }, this);
    connect(grid, &QTableWidget::cellDoubleClicked, this, &ChargePasses::msgProcedure_DblClick);
    grid->installEventFilter(this);
    // A key pressed in an open box goes to that box and not to the grid, so F2 has to be watched
    // on each of them. A box that is not found is passed over.
    for (const kit::EntryColumn &column : {procedure, amount}) {
        if (auto *box = context.desk->findChild<QWidget *>(column.boxName))
            box->installEventFilter(this);
    }
    // The totals follow the fee as it is typed.
    connect(m_entry, &kit::EntryGrid::shownTextChanged, this, [this](int column) {
        if (column == m_grid->col(kit::LineRole::Amount))
            m_context.calculateTotal();
    });
}

// The grid's total with the current row's amount taken as it is being typed, before the box hands
// it to the cell. With no current line it is the plain total.
core::Money ChargePasses::shownTotal() const
{
    core::Money total = m_grid->total();
    const int row = m_grid->Row();
    if (row < 1)
        return total;
    const QString shown = m_entry->shownText(row, m_grid->col(kit::LineRole::Amount));
    if (shown != m_grid->cell(row, kit::LineRole::Amount)) // its box open, typed into
        total += core::Money::fromDouble(core::Val(shown)) - m_grid->amountOf(row);
    return total;
}

// Makes a plain F2 on a line do what a double click does, and consumes the key. With a modifier
// held, or with no line current, the key goes on to the widget as usual.
bool ChargePasses::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier && m_grid->Row() >= 1) {
            msgProcedure_DblClick(m_grid->Row());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// Runs when the procedure column of a line has changed. The code decides, not the text: with a
// code the fee and the fixed-rate mark (Y or N) are looked up again, replacing an amount typed
// before; without one both are emptied.
void ChargePasses::procedureTyped(int row)
{
    const QString code = m_grid->cell(row, kit::LineRole::Code).trimmed();
    ui::guard(u"msgProcedure_LeaveCell"_s, [&] {
        const auto cn = db::connection();
        const bool known = !code.isEmpty();
        m_grid->setAmount(row, known ? kit::procedureFee(cn, code).toString() : QString());
        m_grid->setCell(row,
                        kit::LineRole::Mark,
                        !known                                 ? QString()
                        : kit::procedureHasFixedRate(cn, code) ? u"Y"_s
                                                               : u"N"_s);
    });
    m_context.calculateTotal();
}

// Asks for a new amount only while the desk is editing and only on lines bearing the letter the
// rules name. An empty letter switches this off; without that test it would match each line whose
// letter cell is empty.
void ChargePasses::msgProcedure_DblClick(int row)
{
    const auto &rules = m_context.rules;
    if (row < 1 || rules.repricedLetter.isEmpty() || !m_context.editing()
        || m_grid->cell(row, kit::LineRole::Letter) != rules.repricedLetter)
        return;
    reprice(row, rules.repricePrompt);
}

// The way in for families that need nothing between picking and placing. The family is adapted
// here, so callers pass it as they built it; the recount is left to the callback the engine got in
// the constructor.
void ChargePasses::run(const QString &name, const kit::LineFamily &family)
{
    const kit::LineFamily placed = asTheDeskPicks(family);
    ui::guard(name, [&] { m_engine->run(placed); });
}

// Adapts a copy of the family to the desk's rules. Only a family that sweeps untyped lines has its
// sweeping narrowed, so one that sweeps none stays that way. Adapting a family twice gives the
// same result as once.
kit::LineFamily ChargePasses::asTheDeskPicks(kit::LineFamily family) const
{
    if (m_context.rules.typedLines == core::TypedLines::Kept && family.sweepsUntyped) {
        family.sweepsUntyped = false; // the empty ones alone go
        family.sweepsEmptyUntyped = true;
    }
    family.placesOnCancel = m_context.rules.cancelledPick == core::CancelledPick::PlacesAgain;
    return family;
}

void ChargePasses::setProcedureBill()
{
    kit::LineFamily procedures;
    procedures.kind = procedureKind;
    procedures.offers = kit::procedureOffers;
    procedures.sweepsUntyped = true;
    // The same fee lookup as in procedureTyped, so a picked procedure and a typed one start from
    // the same amount.
    procedures.price = [](const Choice &choice) {
        return kit::procedureFee(db::connection(), choice.code);
    };
    run(u"setProcedureBill"_s, procedures);
}

void ChargePasses::setInvestigationBill()
{
    kit::LineFamily investigations;
    investigations.kind = investigationKind;
    // The same investigation at two centres counts as two different lines.
    investigations.match = kit::LineFamily::Match::CodeAndCentre;
    investigations.offers = kit::investigationOffers;
    investigations.centres = kit::centreOffers;
    investigations.noCentres = kit::noCentresText();
    investigations.sweepsUntyped = true;
    investigations.repricesKept = true; // a line still chosen takes the centre's current rate
    investigations.mark = u"0"_s;
    // Comes after the settings above so that the pricing has the last word on them; no price is
    // set in this method itself.
    m_context.pricing->investigations(investigations);
    run(u"setInvestigationBill"_s, investigations);
}

// Picks first, then checks the time, then prices and places, so an invalid time leaves before
// anything is placed. An empty choice is not a cancel: it goes on to placeWithRegistrationFee,
// which removes the consultation lines.
void ChargePasses::setDrVisitBill()
{
    ui::guard(u"setDrVisitBill"_s, [this] {
        const auto cn = db::connection();
        kit::LineFamily consultants;
        consultants.kind = consultationKind;
        consultants.caption = tr("Consult");
        consultants.offers = kit::consultantOffers;
        consultants.sweepsUntyped = true;
        consultants.mark = u"0"_s;
        m_context.pricing->consultants(consultants);
        // Must come before the pick: it sets placesOnCancel, which decides below whether a cancel
        // ends the pass or places the held lines again.
        consultants = asTheDeskPicks(consultants);
        // Where a cancelled pick list places, Cancel places the lines again with the doctors
        // they hold.
        auto chosen = m_engine->pick(consultants);
        if (!chosen && consultants.placesOnCancel)
            chosen = m_grid->linesOfKind(consultationKind, false);
        if (!chosen)
            return;
        const QTime time = m_context.visitTime();
        if (!time.isValid()) { // the fees follow the hour of the visit
            ui::messages().notify(tr("Invalid Time"));
            return;
        }
        const QDate date = m_context.visitDate();
        // The lambda refers to locals of this block, so the family must not be kept beyond it.
        consultants.price = [&](const Choice &choice) {
            return m_context.pricing->consultantFee(
                cn, kit::doctorFees(cn, choice.code), choice.code, time, date, *m_context.fees);
        };
        placeWithRegistrationFee(consultants, *chosen, time);
    });
}

// Unlike the consultant pass, a cancelled list falls back on the lines held whatever the rules say
// about cancelling.
void ChargePasses::setPatientCategory()
{
    ui::guard(u"setPatientCategory"_s, [this] {
        const auto cn = db::connection();
        kit::LineFamily categories = categoryFamily();
        // No window writes the categories: an empty list says where they come from.
        if (categories.offers(cn).isEmpty()) {
            ui::messages().notify(
                tr("There are no patient categories to choose from. They come with the database: "
                   "the system's administrator adds each as a row of the table OutDoorCategory "
                   "(Code, Name, Fees, CardNo, PrintFreeForm)."));
            return;
        }
        // Cancel places again what the bill holds.
        const QList<Choice> chosen =
            m_engine->pick(categories).value_or(m_grid->linesOfKind(categoryKind, false));
        const QDate date = m_context.visitDate();
        const double validDays = core::registrationFeesFromGlobals().validDays;
        // A category is free while its last visit is still within the valid days. With 30 valid
        // days and a last visit 10 days ago the line costs nothing; with no earlier visit found it
        // costs the category's fee.
        categories.price = [&](const Choice &choice) {
            const auto last = m_context.fees->lastVisitWith(cn, categoryKind, choice.code);
            return last && core::withinValidity(date, *last, validDays)
                       ? core::Money()
                       : kit::categoryFee(cn, choice.code);
        };
        placeWithRegistrationFee(categories, chosen, m_context.visitTime());
    });
}

// Places the chosen lines, then brings the registration fee line into step with them. When nothing
// is chosen, the registration fee goes together with the family's lines.
void ChargePasses::placeWithRegistrationFee(const kit::LineFamily &family,
                                            const QList<Choice> &chosen,
                                            const QTime &time)
{
    const QList<Choice> added = m_engine->place(family, chosen);
    if (chosen.isEmpty()) {
        QList<int> kinds{family.kind, registrationKind};
        if (!family.sweepsEmptyUntyped) // lines typed by name stay where the family keeps them
            kinds << 0;
        m_grid->removeKinds(kinds);
    } else {
        // The newest line of the family decides, also when none was added now.
        const QList<Choice> lines = m_grid->linesOfKind(family.kind, false);
        // If the bill holds A and B and C is added, C sets the fee; if nothing is added, B does.
        // With no line of the family left the code is empty.
        const QString code = !added.isEmpty()  ? added.last().code
                             : lines.isEmpty() ? QString()
                                               : lines.last().code;
        placeRegistrationFee(family.kind, code, time);
    }
    m_context.calculateTotal();
}

// Keeps an existing registration line and only changes its amount, even down to zero; a new line
// is added only for a positive fee. A line of 100 whose fee becomes 0 thus stays on the bill at 0.
void ChargePasses::placeRegistrationFee(int kind, const QString &code, const QTime &time)
{
    const core::Money fee =
        m_context.fees->registrationFee(db::connection(), kind, code, time, m_context.visitDate());
    bool present = false;
    for (int row = m_grid->firstLine(); row < m_grid->Rows(); ++row) {
        if (m_grid->kindOf(row) != registrationKind)
            continue;
        present = true;
        if (m_grid->amountOf(row) != fee)
            m_grid->setAmount(row, fee.toString());
    }
    if (!present && fee.isPositive()) { // the running serial, not raised again
        m_grid->appendLine({tr("Registration Fees"), fee, u"0"_s, registrationKind, {}, u"0"_s},
                           m_grid->ReNumberSerial());
    }
}

// Does not ask for untyped lines to be swept, so asTheDeskPicks leaves its sweeping alone.
void ChargePasses::setVaccineBill()
{
    kit::LineFamily vaccines;
    vaccines.kind = vaccinationKind;
    vaccines.caption = tr("Vaccination");
    vaccines.offers = kit::vaccineOffers;
    vaccines.mark = u"0"_s;
    vaccines.price = [](const Choice &choice) {
        return kit::vaccineAmount(db::connection(), choice.code);
    };
    run(u"setVaccineBill"_s, vaccines);
}

// Shared by the pick list and by the category taken from a registration. It is already adapted to
// the desk's rules but has no price: the caller sets one before placing.
kit::LineFamily ChargePasses::categoryFamily() const
{
    kit::LineFamily categories;
    categories.kind = categoryKind;
    categories.caption = tr("Category");
    categories.offers = kit::categoryOffers;
    categories.sweepsUntyped = true;
    categories.mark = u"0"_s;
    categories.placesFirstOnly = true; // one category a visit
    return asTheDeskPicks(categories);
}

// Places a category without a pick list. Its fee is waived when the old patient code was last
// charged within the valid days; the registration fee is not worked out here.
void ChargePasses::placeRegisteredCategory(const ChargeLine &category,
                                           const QString &oldPatientCode)
{
    ui::guard(u"getRegData"_s, [&] {
        const auto cn = db::connection();
        core::Money amount = kit::categoryFee(cn, category.code);
        // A category that costs nothing needs no search for an earlier charge.
        if (amount.isPositive()) {
            const auto last = getLastChargedDate(
                cn, m_context.tables(), oldPatientCode, core::globals().gstrCurrentYear);
            if (last
                && core::withinValidity(
                    m_context.visitDate(), *last, core::registrationFeesFromGlobals().validDays))
                amount = {};
        }
        kit::LineFamily categories = categoryFamily();
        categories.price = [amount](const Choice &) { return amount; };
        m_engine->place(categories, {{category.code, category.description, {}}});
    });
}

// The grid gets the focus back and the total is recounted whichever answer is given.
void ChargePasses::removeCurrentLine()
{
    if (ui::messages().confirm(tr("Are you sure you want to remove"), ui::Answer::No))
        m_grid->removeLine(m_grid->Row());
    m_grid->setFocus();
    m_context.calculateTotal();
}

void ChargePasses::reprice(int row, const QString &prompt)
{
    const auto answer = ui::messages().input(prompt, tr("Hospital"), {});
    // Cancel and a blank answer both keep the old amount; a typed 0 is not blank and sets the line
    // to zero.
    if (!answer || answer->trimmed().isEmpty())
        return;
    m_grid->setAmount(row, core::Money::fromDouble(core::Val(answer->trimmed())).toFixed2());
    m_context.calculateTotal();
}

} // namespace outdoor
