#pragma once

#include <core/registry/outdoor_rules.h>
#include <kit/lines/charge_grid.h>
#include <outdoor/charge_store.h>

#include <QObject>
#include <QSqlDatabase>
#include <QTime>

#include <functional>
#include <optional>

class QWidget;

namespace kit {
class EntryGrid;
class PickAndPlace;
struct LineFamily;
} // namespace kit

namespace outdoor {

class LinePricing;
class VisitFees;

// What the charge passes take from the desk they serve.
struct PassContext
{
    QWidget *desk = nullptr; // the pick lists' parent
    std::function<VisitTables()> tables;
    std::function<QTime()> visitTime; // invalid while the time box holds no time
    std::function<QDate()> visitDate;
    std::function<void()> calculateTotal;
    std::function<bool()> editing; // the desk takes new lines and prices
    // The lines' prices and the fees that follow the patient's earlier visits; the desk's.
    const LinePricing *pricing = nullptr;
    const VisitFees *fees = nullptr;
    // The desk's row: its re-pricing letter, the typing of procedures into the grid, and how the
    // pick lists treat the lines typed by name and a Cancel.
    core::OutdoorRules rules;
};

// The charge lines of an outdoor desk: its line families (consultants, procedures,
// investigations by centre, vaccines) placed through the kit's pick-and-place engine, each
// bringing the grid's lines of its kind in line with what is ticked (Cancel leaves the lines as
// they were); the consultation's fees and registration fee, which follow the patient's earlier
// visits; a procedure typed by name into the grid, with its master's fee; removing a line;
// re-pricing a line by its letter (a double click, in the editions that allow it).
class ChargePasses final : public QObject
{
    Q_OBJECT

public:
    // The boxes and lists of the typing into the grid are made as children of the desk.
    ChargePasses(kit::ChargeGrid *grid, const PassContext &context, QObject *parent);

    kit::EntryGrid *entry() const { return m_entry; }
    // The lines' total as the grid shows them, the fee being typed as its box holds it.
    core::Money shownTotal() const;
    void setDrVisitBill();
    void setProcedureBill();
    void setInvestigationBill();
    void setVaccineBill();
    // The patient category: one a visit (the first ticked), free within the validity days of
    // the patient's earlier visit with it, then the registration-fee line.
    void setPatientCategory();
    // A returning patient's category (the line of the patient's first visit of the year) placed
    // as the category pass places it: no second line of it, and free within the validity days of
    // the patient's last charged visit of the year.
    void placeRegisteredCategory(const ChargeLine &category, const QString &oldPatientCode);
    // Takes the current line out after asking, and gives the grid the focus.
    void removeCurrentLine();
    // Asks the amount of the line and writes it with two decimals; an empty answer changes
    // nothing.
    void reprice(int row, const QString &prompt);

protected:
    // F2 on a line (in the grid or its typing boxes) does what a double click on it does.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Choice = kit::ChargeGrid::Choice;

    void run(const QString &name, const kit::LineFamily &family);
    // The family as the desk's pick lists treat it: where the desk keeps the lines typed by name
    // only the empty ones go; where a cancelled pick list places, Cancel places the family's lines
    // again.
    kit::LineFamily asTheDeskPicks(kit::LineFamily family) const;
    kit::LineFamily categoryFamily() const;
    // The family's lines as chosen, then the registration-fee line that follows them: worked
    // out again when there is one, added when it is due; nothing chosen takes out the family's
    // lines, the registration fee and the empty lines.
    void placeWithRegistrationFee(const kit::LineFamily &family,
                                  const QList<Choice> &chosen,
                                  const QTime &time);
    void placeRegistrationFee(int kind, const QString &code, const QTime &time);
    void procedureTyped(int row);
    void msgProcedure_DblClick(int row);

    kit::ChargeGrid *m_grid;
    PassContext m_context;
    kit::EntryGrid *m_entry;
    kit::PickAndPlace *m_engine;
};

} // namespace outdoor
