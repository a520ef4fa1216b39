#pragma once

#include <platform/db/condition.h>
#include <platform/reportengine/grid.h>
#include <platform/reportengine/template.h>

#include <QString>
#include <QStringList>

#include <optional>

namespace core {
struct Edition;
}

// The layouts of the register templates: each is one row of values, which the register window
// applies to its report in the same steps (the grid by applyGrid, the titles, the orientation,
// the subreport and the summaries, the group key and the rows bound).
namespace reports {

// What a layout reads of its window and of the session.
struct RegisterContext
{
    int type = 0;        // the report type
    QString heading;     // the period as the feeder formats it
    QString companyName; // the hospital's name
    QString currentYear; // the label of the current financial year
    const core::Edition *edition = nullptr;
};

struct RegisterLayout
{
    platform::reportengine::GridLayout grid; // margin, right end and the twelve slots
    std::optional<platform::reportengine::Orientation> orientation; // none: the template's
    bool titleWidths = true;          // both titles as wide as the right end
    bool logo = true;                 // the logo shown in the editions that print one
    bool bindFirst = false;           // the rows bound before the grid is laid out
    platform::db::SqlLiteral orderBy; // the rows' order (ties in written order)
    QStringList groups;               // the group key: the column whose change closes a group
    bool subreport = false;           // the investigation summary of table 2 shown
    std::optional<bool> summaries;    // the two summary lines shown, hidden or left alone
    // Titles the layout sets itself, with its binding steps; none: as the window set them.
    std::optional<QString> companyTitle;
    std::optional<QString> reportTitle;
};

using RegisterLayoutFn = RegisterLayout (*)(const RegisterContext &);

// The wide outdoor, lab and lab outdoor register.
RegisterLayout outdoorRegisterLayout(const RegisterContext &context);
// The narrow outdoor, lab and lab outdoor register of the edition that has it.
RegisterLayout narrowRegisterLayout(const RegisterContext &context);
// The indoor register, bound first.
RegisterLayout indoorRegisterLayout(const RegisterContext &context);
// The portrait outdoor and lab outdoor registers with the investigations of each visit.
RegisterLayout outdoorRegisterEdition13Layout(const RegisterContext &context);
RegisterLayout labRegisterEdition13Layout(const RegisterContext &context);
// The category window's own versions of the two.
RegisterLayout categoryOutdoorRegisterEdition13Layout(const RegisterContext &context);
RegisterLayout categoryLabRegisterEdition13Layout(const RegisterContext &context);
// The outdoor register by mode of receipt.
RegisterLayout receiptModeRegisterLayout(const RegisterContext &context);
// The monthly outdoor and indoor counts of the financial year.
RegisterLayout patientRecordCountLayout(const RegisterContext &context);
// The analyses of outdoor visits and the referral lists.
RegisterLayout analysisLayout(const RegisterContext &context);
// The diagnostic centres' investigations.
RegisterLayout diagnosticInvestigationLayout(const RegisterContext &context);
// The category-wise investigations, in the register window and in the category window.
RegisterLayout categoryWiseInvestigationLayout(const RegisterContext &context);
RegisterLayout categoryWindowInvestigationLayout(const RegisterContext &context);
// The antenatal cases.
RegisterLayout antenatalCasesLayout(const RegisterContext &context);

} // namespace reports
