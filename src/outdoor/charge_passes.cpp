/*
 * Fills and prices the charge lines of a visit in the desk's grid, where the grid itself is the
 * record of what is held. A bill pass reads the held lines of its kind, opens a dialog with them
 * ticked, and hands the answer to the grid's place() together with a Placing that says how to
 * price a line. The consultation pass then settles the registration fee, which depends on the
 * doctor just placed. Typing a procedure, changing an amount and double-clicking a repriced line
 * work on a single row instead. Changes end in the context's calculateTotal, so the desk's total
 * follows the grid.
 */
#include "charge_passes.h"

#include <core/calc/outdoor_fees.h>
#include <core/calc/rates_store.h>
#include <core/registry/editions.h>
#include <core/text/conversions.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <kit/lines/entry_grid.h>
#include <kit/pick/frmBillInvestigation.h>
#include <kit/pick/frmBillProcedure.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace outdoor {

namespace {

// The kind tells one pass's lines from another's in the shared grid. 3 and 7 are also the TypeCode
// values findAllSno looks for in the stored lines, so they cannot be renumbered here alone.
constexpr int procedureKind = 1;
constexpr int consultationKind = 3;
constexpr int investigationKind = 4;
constexpr int registrationKind = 7;
constexpr int vaccinationKind = 10;

// Letter case does not separate codes, in line with the UPPER comparisons of the store's queries:
// "ab1" is held when "AB1" is offered.
bool sameCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

// Sets up typing straight into the grid: a description is looked up in HProc and leaves its code
// in the Code column, from which procedureTyped works out the amount and the mark that decides
// whether the amount may be typed over.
ChargePasses::ChargePasses(kit::ChargeGrid *grid, const PassContext &context, QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_context(context)
{
    kit::EntryColumn procedure;
    procedure.column = kit::ChargeGrid::Description;
    procedure.boxName = u"txtProcedure"_s;
    procedure.listName = u"msgHelpProcedure"_s;
    procedure.table = u"HProc"_s;
    procedure.codeColumn = kit::ChargeGrid::Code;
    procedure.changed = [this](int row) { procedureTyped(row); };
    kit::EntryColumn amount;
    amount.column = kit::ChargeGrid::Amount;
    amount.kind = kit::EntryColumn::Kind::Value;
    amount.boxName = u"txtAmount"_s;
    // Only a procedure typed by name whose fee is not fixed may be typed over.
    amount.editable = [this](int row) {
        return m_grid->TextMatrix(row, kit::ChargeGrid::Mark) == u"N";
    };
    amount.changed = [this](int) { m_context.calculateTotal(); };
    m_entry = new kit::EntryGrid(context.desk,
                                 grid,
                                 kit::ChargeGrid::Description,
                                 kit::ChargeGrid::Amount,
                                 {procedure, amount});
    connect(grid, &QTableWidget::cellDoubleClicked, this, &ChargePasses::msgProcedure_DblClick);
}

// Prices the row from the code the lookup left there. The mark becomes Y for a fixed rate and N
// for an open one, and N is what unlocks the amount column. A blank code empties both cells, so an
// amount from an earlier procedure cannot stay behind.
void ChargePasses::procedureTyped(int row)
{
    const QString code = m_grid->TextMatrix(row, kit::ChargeGrid::Code).trimmed();
    ui::guard(u"msgProcedure_LeaveCell"_s, [&] {
        const auto cn = db::connection();
        const bool known = !code.isEmpty();
        m_grid->setAmount(row, known ? procedureFee(cn, code).toString() : QString());
        m_grid->setTextMatrix(row,
                              kit::ChargeGrid::Mark,
                              !known                            ? QString()
                              : procedureHasFixedRate(cn, code) ? u"Y"_s
                                                                : u"N"_s);
    });
    // Needed for a blank code too, since emptying the amount changes the total.
    m_context.calculateTotal();
}

void ChargePasses::msgProcedure_DblClick(int row)
{
    // Row 0 is the heading. An edition without a repriced letter must stop here, because an empty
    // letter would otherwise match the lines whose Letter cell is blank.
    const auto &rules = core::currentEdition().outdoor;
    if (row < 1 || rules.repricedLetter.isEmpty() || !m_context.editing()
        || m_grid->TextMatrix(row, kit::ChargeGrid::Letter) != rules.repricedLetter)
        return;
    reprice(row, rules.repricePrompt);
}

// Nothing means the dialog was not accepted; an empty list means it was accepted with no item
// ticked, and callers must keep the two apart. Items answer to offers by position, so they are
// added in the order of the offers. A held line whose code is not among the offers gets no item
// and is therefore missing from the answer.
std::optional<QList<ChargePasses::Choice>>
ChargePasses::pick(const QString &caption, const QList<Offer> &offers, const QList<Choice> &current)
{
    kit::frmBillProcedure dialog(m_context.desk);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    for (qsizetype i = 0; i < offers.size(); ++i) {
        dialog.AddItem(offers.at(i).name);
        const bool held = std::any_of(current.cbegin(), current.cend(), [&](const Choice &line) {
            return sameCode(line.code, offers.at(i).code);
        });
        dialog.setSelected(int(i), held);
    }
    dialog.exec();
    if (!dialog.accepted())
        return std::nullopt;
    QList<Choice> chosen;
    for (qsizetype i = 0; i < offers.size(); ++i) {
        if (dialog.isSelected(int(i)))
            chosen.append({offers.at(i).code, offers.at(i).name, {}});
    }
    return chosen;
}

// The shared course of the procedure and vaccination passes. A dismissed dialog leaves grid and
// total as they were, while an empty choice still goes to place().
void ChargePasses::placeChosen(const QString &caption,
                               const QList<Offer> &offers,
                               const kit::ChargeGrid::Placing &placing)
{
    const auto chosen = pick(caption, offers, m_grid->linesOfKind(placing.kind, false));
    if (!chosen)
        return;
    m_grid->place(*chosen, placing);
    m_context.calculateTotal();
}

void ChargePasses::setProcedureBill()
{
    ui::guard(u"setProcedureBill"_s, [this] {
        const auto cn = db::connection();
        kit::ChargeGrid::Placing placing;
        placing.kind = procedureKind;
        placing.sweepsUntyped = true;
        placing.price = [cn](const Choice &choice) { return procedureFee(cn, choice.code); };
        placeChosen({}, procedureOffers(cn), placing);
    });
}

// Shows one list for each centre, each with all the investigations, so an item's index is the
// investigation's in every list. Lists count from 1 and items from 0: the first investigation at
// the second centre is list 2, item 0.
std::optional<QList<ChargePasses::Choice>>
ChargePasses::pickInvestigations(const QList<Offer> &centres)
{
    const QList<Offer> investigations = investigationOffers(db::connection());
    const QList<Choice> current = m_grid->linesOfKind(investigationKind, true);
    kit::frmBillInvestigation dialog(m_context.desk);
    // Starts at 1 because the first centre uses the list the dialog already has; three centres add
    // two.
    for (qsizetype k = 1; k < centres.size(); ++k)
        dialog.addList();
    for (qsizetype r = 0; r < investigations.size(); ++r) {
        for (qsizetype k = 0; k < centres.size(); ++k) {
            dialog.AddItem(int(k + 1), investigations.at(r).name);
            // Both codes must agree, since one investigation may be held at one centre and not at
            // another.
            const bool held = std::any_of(current.cbegin(), current.cend(), [&](const Choice &c) {
                return sameCode(c.code, investigations.at(r).code)
                       && sameCode(c.centre, centres.at(k).code);
            });
            dialog.setSelected(int(k + 1), int(r), held);
        }
    }
    dialog.exec();
    if (!dialog.accepted())
        return std::nullopt;
    // In the order of the investigations' names and, for one investigation, of the centres'.
    QList<Choice> chosen;
    for (qsizetype r = 0; r < investigations.size(); ++r) {
        for (qsizetype k = 0; k < centres.size(); ++k) {
            if (dialog.isSelected(int(k + 1), int(r)))
                chosen.append(
                    {investigations.at(r).code, investigations.at(r).name, centres.at(k).code});
        }
    }
    return chosen;
}

void ChargePasses::setInvestigationBill()
{
    ui::guard(u"setInvestigationBill"_s, [this] {
        const auto cn = db::connection();
        const QList<Offer> centres = centreOffers(cn);
        // Rates and lists both go by centre, so without one there is nothing to offer.
        if (centres.isEmpty()) {
            ui::messages().notify(tr("Diagnostic Center not present"));
            return;
        }
        const auto chosen = pickInvestigations(centres);
        if (!chosen)
            return;
        kit::ChargeGrid::Placing placing;
        placing.kind = investigationKind;
        placing.byCentre = true;
        placing.sweepsUntyped = true;
        placing.repricesKept = true; // a line still chosen takes the centre's current rate
        placing.mark = u"0"_s;
        placing.price = [cn](const Choice &choice) {
            return core::getInvRate(cn, choice.code, choice.centre);
        };
        m_grid->place(*chosen, placing);
        m_context.calculateTotal();
    });
}

void ChargePasses::setDrVisitBill()
{
    ui::guard(u"setDrVisitBill"_s, [this] {
        const auto cn = db::connection();
        const auto chosen =
            pick(tr("Consult"), consultantOffers(cn), m_grid->linesOfKind(consultationKind, false));
        if (!chosen)
            return;
        // Checked after the dialog but before place(), so an invalid time drops the choice and
        // leaves the grid unchanged.
        const QTime time = m_context.visitTime();
        if (!time.isValid()) { // the fees follow the hour of the visit
            ui::messages().notify(tr("Invalid Time"));
            return;
        }
        const QDate date = m_context.visitDate();
        const auto earlier = m_context.earlierVisit();
        const auto &rules = core::currentEdition().outdoor;
        const double validDays = core::registrationFeesFromGlobals().validDays;
        kit::ChargeGrid::Placing placing;
        placing.kind = consultationKind;
        placing.sweepsUntyped = true;
        placing.mark = u"0"_s;
        // Captures the locals by reference, so it may be called only while this block runs, as
        // place() does below. The earlier date is looked up for each doctor separately.
        placing.price = [&](const Choice &choice) {
            const DoctorFees fees = doctorFees(cn, choice.code);
            const auto last = earlier
                                  ? findAllSnoDoctor(cn, m_context.tables(), *earlier, choice.code)
                                  : std::nullopt;
            return core::consultationFee(
                fees.day, fees.night, rules.consultationHours, time, date, last, validDays);
        };
        const QList<Choice> added = m_grid->place(*chosen, placing);
        // With no doctor ticked the registration fee line goes as well, and the lines of kind 0
        // with it.
        if (chosen->isEmpty()) {
            m_grid->removeKinds({consultationKind, 0, registrationKind});
        } else {
            // The doctor of the newest consultation decides, also when none was added now.
            const QList<Choice> lines = m_grid->linesOfKind(consultationKind, false);
            // With D1 and D2 held and D3 newly ticked, D3 decides; with nothing new, the last
            // consultation listed does. An empty code makes findAllSno find no earlier visit.
            const QString doctor = !added.isEmpty()  ? added.last().code
                                   : lines.isEmpty() ? QString()
                                                     : lines.last().code;
            placeRegistrationFee(doctor, time);
        }
        m_context.calculateTotal();
    });
}

// Brings the registration fee line to what is due for this doctor. A line already there is kept
// and rewritten, even to zero; a new one is added only for a positive fee. So a held 100 becomes 0
// when nothing is due, while a grid without the line stays without it.
void ChargePasses::placeRegistrationFee(const QString &doctorCode, const QTime &time)
{
    const auto cn = db::connection();
    const auto earlier = m_context.earlierVisit();
    const auto last =
        earlier ? findAllSno(cn, m_context.tables(), *earlier, doctorCode) : std::nullopt;
    const core::Money fee = core::registrationFeeDue(core::currentEdition().outdoor.registrationFee,
                                                     core::registrationFeesFromGlobals(),
                                                     time,
                                                     m_context.visitDate(),
                                                     last);
    bool present = false;
    for (int row = 1; row < m_grid->Rows(); ++row) {
        if (m_grid->kindOf(row) != registrationKind)
            continue;
        present = true;
        if (m_grid->amountOf(row) != fee)
            m_grid->setAmount(row, fee.toString());
    }
    if (!present && fee.isPositive()) {
        m_grid->appendLine({tr("Registration Fees"), fee, u"0"_s, registrationKind, {}, u"0"_s},
                           m_grid->ReNumberSerial() + 1);
    }
}

void ChargePasses::setVaccineBill()
{
    ui::guard(u"setVaccineBill"_s, [this] {
        const auto cn = db::connection();
        kit::ChargeGrid::Placing placing;
        placing.kind = vaccinationKind;
        placing.mark = u"0"_s;
        placing.price = [cn](const Choice &choice) { return vaccineAmount(cn, choice.code); };
        placeChosen(tr("Vaccination"), vaccineOffers(cn), placing);
    });
}

// No is the default answer. The focus returns to the grid and the total is worked out whichever
// answer is given.
void ChargePasses::removeCurrentLine()
{
    if (ui::messages().confirm(tr("Are you sure you want to remove"), ui::Answer::No))
        m_grid->removeLine(m_grid->Row());
    m_grid->setFocus();
    m_context.calculateTotal();
}

// A dismissed or blank prompt keeps the old amount, whereas a typed 0 counts as an answer and is
// written with two decimals.
void ChargePasses::reprice(int row, const QString &prompt)
{
    const auto answer = ui::messages().input(prompt, tr("Hospital"), {});
    if (!answer || answer->trimmed().isEmpty())
        return;
    m_grid->setAmount(row, core::Money::fromDouble(core::Val(answer->trimmed())).toFixed2());
    m_context.calculateTotal();
}

} // namespace outdoor
