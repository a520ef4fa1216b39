// The equipment, investigation and doctor's-visit lines of the indoor bill window.

#include "frmIndoorBill.h"
#include "variants/bill_lines.h"

#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <kit/lines/charge_grid.h>
#include <kit/lines/offers.h>
#include <kit/lines/pick_and_place.h>
#include <kit/pick/frmEquipmentQty.h>
#include <kit/pick/frmIndoorDrVisitInBill.h>
#include <platform/db/connection.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

using kit::LineRole;
using Choice = kit::ChargeGrid::Choice;

constexpr int visitKind = 3;
constexpr int investigationKind = 4;
constexpr int equipmentKind = 5;

// The first line of the kind with the code, letter case aside; -1 when there is none.
int lineOf(const kit::ChargeGrid &grid, int kind, const QString &code)
{
    for (int row = grid.firstLine(); row < grid.Rows(); ++row) {
        if (grid.kindOf(row) == kind
            && grid.cell(row, LineRole::Code).compare(code, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// The line's amount: its rate times its quantity.
void multiplyOut(kit::ChargeGrid &grid, int row, core::Money rate, double qty)
{
    grid.setCell(row, LineRole::Rate, rate.toString());
    grid.setCell(row, LineRole::Qty, core::generalFormat(qty));
    grid.setAmount(row, rate.times(qty).toString());
}

// A visit line as the dialog gave it: rate and number of visits as typed, the amount in whole
// units.
void writeVisit(kit::ChargeGrid &grid, int row, const kit::frmIndoorDrVisitInBill::Visit &visit)
{
    const core::Money amount = core::Money::leadingAmount(visit.rate).times(core::Val(visit.qty));
    grid.setCell(row, LineRole::Description, visit.doctorName);
    grid.setCell(row, LineRole::Rate, visit.rate);
    grid.setCell(row, LineRole::Qty, visit.qty);
    grid.setAmount(row, amount.toFixed(0));
    grid.setCell(row, LineRole::Code, visit.doctorCode);
    grid.setCell(row, LineRole::Centre, {});
    grid.setCell(row, LineRole::Kind, QString::number(visitKind));
}

// A family picked from a master list at the master's price, quantity 1 when new; a cancelled
// list places the lines again as they were.
kit::LineFamily pickedFamily(int kind,
                             std::function<QList<kit::Offer>(const QSqlDatabase &)> offers,
                             std::function<core::Money(const Choice &)> price)
{
    kit::LineFamily family;
    family.kind = kind;
    family.offers = std::move(offers);
    family.price = std::move(price);
    family.sweepsUntyped = true;
    family.placesOnCancel = true;
    family.ratesNew = true;
    return family;
}

} // namespace

// Equipment lines: the equipment ticked in the list of every equipment, then the quantity of each
// in the quantity dialog (after Cancel too, for the lines the bill holds). A kept line keeps its
// rate, a new one takes the master's amount; the amount is rate times quantity.
void frmIndoorBill::setEquipmentBill()
{
    const kit::LineFamily family =
        pickedFamily(equipmentKind, kit::equipmentOffers, [](const Choice &choice) {
            return kit::equipmentAmount(db::connection(), choice.code);
        });
    ui::guard(u"setEquipmentBill"_s, [&] {
        const auto picked = m_engine->pick(family);
        const QList<Choice> chosen = picked ? *picked : msgBill->linesOfKind(equipmentKind, false);
        m_engine->place(family, chosen);
        if (chosen.isEmpty())
            return;
        QList<kit::frmEquipmentQty::Item> items;
        for (const Choice &choice : chosen) {
            const int row = lineOf(*msgBill, equipmentKind, choice.code);
            items.append(
                {choice.code, choice.name, row < 0 ? u"1"_s : msgBill->cell(row, LineRole::Qty)});
        }
        kit::frmEquipmentQty dialog(this);
        dialog.setItems(items);
        dialog.exec();
        const QStringList quantities = dialog.quantities();
        for (qsizetype j = 0; j < chosen.size(); ++j) {
            const int row = lineOf(*msgBill, equipmentKind, chosen.at(j).code);
            if (row < 0)
                continue;
            multiplyOut(*msgBill,
                        row,
                        core::Money::leadingAmount(msgBill->cell(row, LineRole::Rate)),
                        core::Val(quantities.value(j)));
        }
        calculateTotal();
    });
}

// Investigation lines: investigations ticked per diagnostic centre, a line for each investigation
// at each centre. Every placing, Cancel too, prices each line afresh at its centre's rate (or,
// where the bill says so, at the investigation's own amount) and shows the centre's present
// name; a line keeps its quantity.
void frmIndoorBill::setInvestigationBill()
{
    const QString noCentre = kit::noCentresText();
    const auto rate = [lines = m_variant.lines](
                          const QSqlDatabase &db, const QString &code, const QString &centre) {
        return lines->investigationRate(db, code, centre);
    };
    kit::LineFamily family =
        pickedFamily(investigationKind, kit::investigationOffers, [rate](const Choice &choice) {
            return rate(db::connection(), choice.code, choice.centre);
        });
    family.match = kit::LineFamily::Match::CodeAndCentre;
    family.centres = kit::centreOffers;
    family.noCentres = noCentre;
    ui::guard(u"setInvestigationBill"_s, [&] {
        const auto cn = db::connection();
        if (kit::centreOffers(cn).isEmpty()) {
            ui::messages().notify(noCentre);
            return;
        }
        m_engine->run(family);
        for (int row = msgBill->firstLine(); row < msgBill->Rows(); ++row) {
            if (msgBill->kindOf(row) != investigationKind)
                continue;
            const QString centre = msgBill->cell(row, LineRole::Centre);
            msgBill->setCell(
                row, LineRole::CentreName, core::nameOfCode(cn, u"Diagnostic"_s, centre));
            multiplyOut(*msgBill,
                        row,
                        rate(cn, msgBill->cell(row, LineRole::Code), centre),
                        core::Val(msgBill->cell(row, LineRole::Qty)));
        }
        calculateTotal();
    });
}

// Doctor's visits: ticked in the list of every doctor at the doctor's fee, or, where the edition
// types visits (and the window follows it), added one by one through the visit dialog until it is
// cancelled.
void frmIndoorBill::cmdDrVisit_Click()
{
    if (!m_variant.lines->visitsTyped()) {
        setDrVisitBill();
        return;
    }
    int serial = -1; // the lines are renumbered once a visit is accepted
    for (;;) {
        kit::frmIndoorDrVisitInBill dialog(this);
        dialog.exec();
        if (!dialog.ok())
            break;
        if (serial < 0)
            serial = msgBill->ReNumberSerial();
        const int row = msgBill->appendLine(kit::ChargeGrid::Line({}, {}, {}, visitKind), ++serial);
        writeVisit(*msgBill, row, dialog.visit());
    }
    if (serial >= 0)
        calculateTotal();
}

void frmIndoorBill::setDrVisitBill()
{
    const kit::LineFamily family =
        pickedFamily(visitKind, kit::doctorOffers, [](const Choice &choice) {
            return kit::doctorFees(db::connection(), choice.code).day;
        });
    ui::guard(u"setDrVisitBill"_s, [&] { m_engine->run(family); });
}

// Where visits are typed, a double click on a visit line changes it in the visit dialog.
void frmIndoorBill::msgBill_DblClick()
{
    const int row = msgBill->Row();
    if (!m_variant.lines->visitsTyped() || row < msgBill->firstLine() || row >= msgBill->Rows()
        || msgBill->kindOf(row) != visitKind)
        return;
    kit::frmIndoorDrVisitInBill dialog(this);
    dialog.setVisit({msgBill->cell(row, LineRole::Description),
                     msgBill->cell(row, LineRole::Rate),
                     msgBill->cell(row, LineRole::Qty),
                     msgBill->cell(row, LineRole::Code)});
    dialog.exec();
    if (dialog.ok())
        writeVisit(*msgBill, row, dialog.visit());
    calculateTotal();
}

} // namespace indoor
