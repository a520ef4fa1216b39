/*
 * Runs a line family from its pick list to the grid. A run picks first: the offers are read, those
 * the grid already holds are ticked, and the dialog's ticks come back as choices. Placing then
 * turns the family's settings into the grid's own and hands both over. A missing result means
 * cancelled, while an empty list means that nothing was chosen, and the two must stay apart.
 */
#include "pick_and_place.h"

#include <kit/entry/focus_kept.h>
#include <kit/pick/frmBillInvestigation.h>
#include <kit/pick/frmBillProcedure.h>
#include <platform/db/connection.h>
#include <platform/ui/messages.h>

#include <QWidget>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

using Choice = ChargeGrid::Choice;

// Codes match whatever their case, so a line with "ab1" ticks the offer "AB1".
bool heldCode(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

PickAndPlace::PickAndPlace(ChargeGrid *grid,
                           QWidget *dialogParent,
                           std::function<void()> changed,
                           QObject *parent)
    : QObject(parent)
    , m_grid(grid)
    , m_dialogParent(dialogParent)
    , m_changed(std::move(changed))
{}

// The pick lists belong to the top window, not to a window of the work area, whose own Alt
// letters would otherwise match beside the lists' "&OK". Asked at each pick: the window is put
// into the work area after it is made.
QWidget *PickAndPlace::dialogOwner() const
{
    return m_dialogParent ? m_dialogParent->window() : nullptr;
}

std::optional<QList<Choice>> PickAndPlace::pick(const LineFamily &family)
{
    const auto db = db::connection();
    if (family.match == LineFamily::Match::CodeAndCentre)
        return pickByCentre(family, db);
    const QList<Offer> offers = family.offers(db);
    // No offers give an empty choice here, not a cancel, so a run still goes on to place it.
    if (family.soleOfferTaken && offers.size() < 2) {
        QList<Choice> sole;
        for (const Offer &offer : offers)
            sole.append({offer.code, offer.name, {}});
        return sole;
    }
    const QList<Choice> current = m_grid->linesOfKind(family.kind, false);
    const FocusKept focus;
    frmBillProcedure dialog(dialogOwner());
    if (!family.caption.isEmpty())
        dialog.setWindowTitle(family.caption);
    // Row i of the dialog stands for offers[i]. The ticks are read back by the same index, so the
    // list must not be reordered between the two loops.
    for (qsizetype i = 0; i < offers.size(); ++i) {
        dialog.AddItem(offers.at(i).name);
        const bool held = std::any_of(current.cbegin(), current.cend(), [&](const Choice &line) {
            return heldCode(line.code, offers.at(i).code);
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

std::optional<QList<Choice>> PickAndPlace::pickByCentre(const LineFamily &family,
                                                        const QSqlDatabase &db)
{
    const QList<Offer> centres = family.centres(db);
    if (centres.isEmpty()) {
        ui::messages().notify(family.noCentres);
        return std::nullopt;
    }
    const QList<Offer> offers = family.offers(db);
    const QList<Choice> current = m_grid->linesOfKind(family.kind, true);
    const FocusKept focus;
    frmBillInvestigation dialog(dialogOwner());
    if (!family.caption.isEmpty())
        dialog.setWindowTitle(family.caption);
    // Starts at 1 because the dialog is used as having its first list already: three centres need
    // two more.
    for (qsizetype k = 1; k < centres.size(); ++k)
        dialog.addList();
    for (qsizetype r = 0; r < offers.size(); ++r) {
        for (qsizetype k = 0; k < centres.size(); ++k) {
            dialog.AddItem(int(k + 1), offers.at(r).name);
            // Both code and centre must match: a line for a test at one centre leaves the same
            // test unticked in another centre's list.
            const bool held = std::any_of(current.cbegin(), current.cend(), [&](const Choice &c) {
                return heldCode(c.code, offers.at(r).code)
                       && heldCode(c.centre, centres.at(k).code);
            });
            // The dialog numbers its lists from 1 but their rows from 0, hence k + 1 beside a
            // plain r.
            dialog.setSelected(int(k + 1), int(r), held);
        }
    }
    dialog.exec();
    if (!dialog.accepted())
        return std::nullopt;
    // In the order of the rows' names and, for one row, of the centres'.
    QList<Choice> chosen;
    for (qsizetype r = 0; r < offers.size(); ++r) {
        for (qsizetype k = 0; k < centres.size(); ++k) {
            if (dialog.isSelected(int(k + 1), int(r)))
                chosen.append({offers.at(r).code, offers.at(r).name, centres.at(k).code});
        }
    }
    return chosen;
}

// Every placing goes through here, so a new setting of LineFamily that the grid needs must be
// copied here too. The callback may be empty; when set, it runs after the grid has changed, even
// if no line was added.
QList<Choice> PickAndPlace::place(const LineFamily &family, const QList<Choice> &chosen)
{
    ChargeGrid::Placing placing;
    placing.kind = family.kind;
    placing.byCentre = family.match == LineFamily::Match::CodeAndCentre;
    placing.byPosition = family.match == LineFamily::Match::Position;
    placing.sweepsUntyped = family.sweepsUntyped;
    placing.sweepsEmptyUntyped = family.sweepsEmptyUntyped;
    placing.repricesKept = family.repricesKept;
    placing.mark = family.mark;
    placing.ratesNew = family.ratesNew;
    placing.price = family.price;
    placing.placesFirstOnly = family.placesFirstOnly;
    const QList<Choice> added = m_grid->place(chosen, placing);
    if (m_changed)
        m_changed();
    return added;
}

bool PickAndPlace::run(const LineFamily &family)
{
    // With no centre to pick at nothing is offered: the message says so, and the lines stay.
    if (family.match == LineFamily::Match::CodeAndCentre
        && family.centres(db::connection()).isEmpty()) {
        ui::messages().notify(family.noCentres);
        return false;
    }
    const auto chosen = pick(family);
    if (chosen) {
        place(family, *chosen);
        return true;
    }
    // The lines now in the grid serve as the choice, so the ticks changed in the cancelled dialog
    // are dropped. The result is still false, although the grid may have been swept and the
    // callback has run.
    if (family.placesOnCancel)
        place(family,
              m_grid->linesOfKind(family.kind, family.match == LineFamily::Match::CodeAndCentre));
    return false;
}

} // namespace kit
