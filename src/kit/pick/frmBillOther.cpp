/*
 * Edits lines of a description and an amount, and on request the doctors of an operation. The
 * opener fills the grid with preload() or propose() before the dialog runs and reads it with
 * typedLines() afterwards; lines start at row 1. The Doctors button runs two dialogs in turn,
 * assistants and then main doctors, and works out the main doctors' share from the typed amounts,
 * the assistants' amounts and the commission of the patient's referring doctor. The patient code
 * must be set before that for the commission to be found.
 */
#include "frmBillOther.h"

#include "frmOperationAssistantDoctor.h"

#include <core/calc/operation_share.h>
#include <core/data/lookups.h>
#include <core/text/conversions.h>
#include <kit/lines/entry_grid.h>
#include <kit/lines/operation_team.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QLineEdit>
#include <QPushButton>

#include <optional>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// These are indexes into the column list the constructor hands to LineDialog, so both must keep
// the same order.
enum LineCol { lineDescription, lineAmount };

using TeamDoctor = frmOperationAssistantDoctor::Doctor;

// The doctors of a team grid whose flag column holds "True", named from the master.
QList<TeamDoctor> flagged(const ui::FlexGrid *grid, int flagColumn)
{
    QList<TeamDoctor> doctors;
    const auto cn = db::connection();
    for (int row = 0; row < grid->Rows(); ++row) {
        // The team grids have no heading row, so rows count from 0 here, unlike in the line grid.
        if (grid->TextMatrix(row, flagColumn) != u"True")
            continue;
        const QString code = grid->TextMatrix(row, team::doctorColumn);
        doctors.append(
            {code,
             core::orEmpty::searchInConnection(u"Doctor"_s, cn, u"Code"_s, code, u"Name"_s)
                 .toString(),
             grid->TextMatrix(row, team::shareColumn)});
    }
    return doctors;
}

// One step of the team: the dialog under the caption, filled from the grid's doctors of the
// kind (or opening on Add when the grid has none); after OK the grid holds the dialog's doctors
// and the step gives them; after Cancel the grid stays and the step gives nothing.
std::optional<QList<TeamDoctor>>
teamStep(QWidget *parent, const QString &caption, ui::FlexGrid *grid, bool assistants)
{
    frmOperationAssistantDoctor dialog(parent);
    dialog.setWindowTitle(caption);
    if (grid->Rows() == 0)
        dialog.cmdAddDoctor_Click();
    else
        dialog.setDoctors(flagged(grid, assistants ? team::assistantColumn : team::mainColumn));
    dialog.exec();
    // Nothing returned means Cancel. An OK with no doctors left gives an empty list instead, and
    // empties the grid.
    if (!dialog.accepted())
        return std::nullopt;
    QList<TeamDoctor> chosen;
    // The grid is rebuilt whole, so doctors removed in the dialog disappear from it.
    grid->setRows(0);
    for (const auto &[row, doctor] : dialog.doctors()) {
        const int at = grid->Rows();
        grid->setRows(at + 1);
        // The serial follows the doctor's row in the dialog, not its place in this grid: doctors
        // from rows 0 and 2 get serials 1 and 3.
        grid->setTextMatrix(at, team::serialColumn, QString::number(row + 1));
        // Exactly one of the two flags is true. flagged() picks by that flag when the step is
        // opened again.
        grid->setTextMatrix(at, team::assistantColumn, team::truth(assistants));
        grid->setTextMatrix(at, team::mainColumn, team::truth(!assistants));
        grid->setTextMatrix(at, team::shareColumn, doctor.amount);
        grid->setTextMatrix(at, team::doctorColumn, doctor.code);
        chosen << doctor;
    }
    return chosen;
}

} // namespace

frmBillOther::frmBillOther(QWidget *parent)
    : frmBillOther(u"frmBillOther"_s, tr("Other Bill"), u"msgOther"_s, parent)
{}

frmBillOther::frmBillOther(const QString &name,
                           const QString &caption,
                           const QString &gridName,
                           QWidget *parent)
    : LineDialog(name,
                 caption,
                 gridName,
                 {{u"Description", 4100, Qt::AlignLeft | Qt::AlignTop},
                  {u"Amount", 1200, Qt::AlignRight | Qt::AlignTop}},
                 {lineDescription, lineAmount},
                 parent)
    , cmdDoctors(ui::commandButton(tr("&Doctors"), u"cmdDoctors"_s))
    , txtPatientCode(ui::named(new QLineEdit, u"txtPatientCode"_s))
    , msgDoctor(team::grid(u"msgDoctor"_s))
    , msgAsstDoctor(team::grid(u"msgAsstDoctor"_s))
{
    EntryColumn description;
    description.column = lineDescription;
    description.kind = EntryColumn::Kind::Text;
    description.boxName = u"txtDescription"_s;
    description.maxLength = 50;
    description.back = EntryColumn::Back::LineUp;
    typeInto({description, amountColumn(lineAmount)});
    layOut({cmdDoctors}, {txtPatientCode, msgDoctor, msgAsstDoctor}, true);
    // Stays hidden unless the opener calls showDoctors().
    cmdDoctors->hide();
    connect(cmdDoctors, &QPushButton::clicked, this, &frmBillOther::cmdDoctors_Click);
}

// Each pass adds a row at the end but writes row k, and the two agree only if the grid starts with
// row 0 alone: two lines then fill rows 1 and 2. Call it once, on a fresh editor.
void frmBillOther::preload(const QList<TypedLine> &lines)
{
    ui::FlexGrid *grid = lineGrid();
    for (qsizetype k = 1; k <= lines.size(); ++k) {
        grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(int(k), lineDescription, lines.at(k - 1).description);
        grid->setTextMatrix(int(k), lineAmount, lines.at(k - 1).amount);
    }
}

void frmBillOther::propose(const QStringList &descriptions)
{
    ui::FlexGrid *grid = lineGrid();
    // Row 1 is made if it is missing and takes the first description, so the loop adds rows from
    // the second one on. Three descriptions on a fresh grid give four rows, counting row 0. Amount
    // cells are not written.
    if (grid->Rows() < 2)
        grid->setRows(2);
    for (qsizetype k = 1; k <= descriptions.size(); ++k) {
        if (k > 1)
            grid->setRows(grid->Rows() + 1);
        grid->setTextMatrix(int(k), lineDescription, descriptions.at(k - 1));
    }
}

// Blank rows are returned too: lineNotKept relies on entry i being row i + 1, so nothing may be
// skipped here.
QList<TypedLine> frmBillOther::typedLines() const
{
    const ui::FlexGrid *grid = lineGrid();
    QList<TypedLine> lines;
    for (int row = 1; row < grid->Rows(); ++row)
        lines.append({grid->TextMatrix(row, lineDescription), grid->TextMatrix(row, lineAmount)});
    return lines;
}

void frmBillOther::setPatientCode(const QString &patientCode)
{
    txtPatientCode->setText(patientCode);
}

void frmBillOther::showDoctors()
{
    cmdDoctors->show();
}

// Cancel in the assistants' step does not end the run, and the main doctors' step follows. Cancel
// in that second step ends it before a share is written.
void frmBillOther::cmdDoctors_Click()
{
    ui::guard(u"cmdDoctors_Click"_s, [this] {
        core::Money assistants;
        if (const auto chosen = teamStep(this, tr("Assistant Doctor"), msgAsstDoctor, true)) {
            for (const TeamDoctor &doctor : *chosen)
                assistants += core::Money::leadingAmount(doctor.amount);
        }
        const core::Money operation = getOperationAmount();
        const double percent = getRefCommissionPercent();
        const auto mains = teamStep(this, tr("Main Doctor"), msgDoctor, false);
        if (!mains)
            return;
        // The share is worked out for the number of main doctors chosen, and the same figure goes
        // into each of their rows, over the amount the dialog gave. With no main doctor the count
        // passed is 0 and the loop below has no row to write.
        const core::Money share =
            core::mainDoctorShare(operation, assistants, percent, int(mains->size()));
        for (int row = 0; row < msgDoctor->Rows(); ++row)
            msgDoctor->setTextMatrix(row, team::shareColumn, share.toString());
    });
}

// Sums every line, whether or not it has a description: amounts of 100 and 50 give 150. It reads
// the grid as it stands, so amounts typed before the button is pressed are included.
core::Money frmBillOther::getOperationAmount() const
{
    const ui::FlexGrid *grid = lineGrid();
    core::Money sum;
    for (int row = 1; row < grid->Rows(); ++row)
        sum += core::Money::leadingAmount(grid->TextMatrix(row, lineAmount));
    return sum;
}

// Goes from the patient's row in Indoor to the code in RefCode, and from there to Comm of that
// doctor. The result starts at 0 outside the guarded block and stays 0 when no patient code was
// set.
double frmBillOther::getRefCommissionPercent() const
{
    double percent = 0;
    ui::guard(u"getRefCommissionPercent"_s, [&] {
        const QString patientCode = txtPatientCode->text().trimmed();
        if (patientCode.isEmpty())
            return;
        const auto cn = db::connection();
        const QString refCode =
            core::searchInConnection(u"Indoor"_s, cn, u"Code"_s, patientCode, u"RefCode"_s)
                .toString();
        percent = core::Val(
            core::searchInConnection(u"Doctor"_s, cn, u"Code"_s, refCode, u"Comm"_s).toString());
    });
    return percent;
}

// Differs from its base only in the names of dialog and grid and in the caption; lines, check and
// doctors work as there.
frmBillDental::frmBillDental(QWidget *parent)
    : frmBillOther(u"frmBillDental"_s, tr("Dental Bill"), u"msgDental"_s, parent)
{}

} // namespace kit
