/*
 * Finds the layout that draws a register for a window kind, a numeric report type and an edition.
 * A static table holds one or more rows for a type, and the lookup walks it from the top until a
 * row fits both the type and the edition's outdoor setting. A row carries one answer for the
 * register window and one for the category window, and the window kind picks between them.
 */
#include "register_dispatch.h"

#include <core/registry/editions.h>

using namespace Qt::StringLiterals;

namespace reports {

namespace {

using Outdoor = core::RegisterLayouts::Outdoor;

// Filled by position in the table below, so a change in the order of the fields changes what the
// braces mean.
struct Row
{
    int type;
    std::optional<Outdoor> outdoor; // the edition's register layout; none: any edition
    RegisterDispatch registerWindow;
    RegisterDispatch categoryWindow; // no layout: the category window does not lay it out
};

// The parameters stand in another order than the fields of RegisterDispatch, where joinsHeading
// comes before the layout.
RegisterDispatch titled(const QString &title, RegisterLayoutFn layout, bool joinsHeading = false)
{
    return {title, joinsHeading, layout};
}

RegisterDispatch untitled(RegisterLayoutFn layout)
{
    return {QString(), false, layout};
}

// Rows of one type are tried in order: an edition's own layout before the one of any edition.
const QList<Row> &rows()
{
    // Gives the two windows the same answer; a type whose windows differ is written out in braces
    // instead.
    const auto both = [](int type, std::optional<Outdoor> outdoor, const RegisterDispatch &row) {
        return Row{type, outdoor, row, row};
    };
    // The analysis types share one layout and differ here in type, title and heading only.
    const auto analysis = [&](int type, const QString &title, bool joinsHeading = false) {
        return both(type, std::nullopt, titled(title, analysisLayout, joinsHeading));
    };
    static const QList<Row> table{
        both(28,
             std::nullopt,
             titled(u"Diagnostic's Investigation"_s, diagnosticInvestigationLayout)),
        analysis(102, u"Analysis - Disease Wise"_s),
        analysis(103, u"Analysis - Age Wise"_s),
        analysis(104, u"Analysis - Sex Wise"_s),
        analysis(105, u"Analysis - Address Wise"_s),
        analysis(106, u"Dr. Reffered By List "_s, true),
        both(107, std::nullopt, untitled(patientRecordCountLayout)),
        analysis(108, u"Dr. Reffered By List - Summary "_s, true),
        both(150, std::nullopt, untitled(indoorRegisterLayout)),
        both(151, Outdoor::Narrow, untitled(narrowRegisterLayout)),
        {151,
         Outdoor::Investigations,
         untitled(outdoorRegisterEdition13Layout),
         untitled(categoryOutdoorRegisterEdition13Layout)},
        both(151, std::nullopt, untitled(outdoorRegisterLayout)),
        both(153, Outdoor::Narrow, untitled(narrowRegisterLayout)),
        both(153, std::nullopt, untitled(outdoorRegisterLayout)),
        both(154, Outdoor::Narrow, untitled(narrowRegisterLayout)),
        {154,
         Outdoor::Investigations,
         untitled(labRegisterEdition13Layout),
         untitled(categoryLabRegisterEdition13Layout)},
        both(154, std::nullopt, untitled(outdoorRegisterLayout)),
        {155, std::nullopt, untitled(receiptModeRegisterLayout), {}},
        {171,
         std::nullopt,
         titled(u"Category Wise Investigation"_s, categoryWiseInvestigationLayout, true),
         titled(u"Category Wise Investigation"_s, categoryWindowInvestigationLayout, true)},
        both(172, std::nullopt, titled(u"Antenatal Cases"_s, antenatalCasesLayout, true)),
    };
    return table;
}

} // namespace

std::optional<RegisterDispatch>
registerDispatch(RegisterWindowKind kind, int type, const core::Edition &edition)
{
    for (const Row &row : rows()) {
        // In an edition set to Investigations, type 151 stops at its second row, while type 153
        // passes its Narrow row and takes the one for any edition.
        if (row.type != type || (row.outdoor && *row.outdoor != edition.registers.outdoor))
            continue;
        const RegisterDispatch &found =
            kind == RegisterWindowKind::Register ? row.registerWindow : row.categoryWindow;
        // The first fitting row is final: type 155 in the category window ends here with none.
        if (!found.layout)
            return std::nullopt;
        return found;
    }
    return std::nullopt;
}

} // namespace reports
