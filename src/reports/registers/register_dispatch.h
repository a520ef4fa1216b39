#pragma once

#include "register_layouts.h"

#include <QString>

#include <optional>

// Which layout the register windows run for a report type and edition, and the titles they
// set before it.
namespace reports {

// The register window over crptOutdoorRegister and the category register window over
// crptOutdoorRegisterCategory: one window, two templates and two dispatch tables.
enum class RegisterWindowKind { Register, Category };

struct RegisterDispatch
{
    // The report title the window sets, with the hospital's name, before the layout runs; the
    // period follows it directly where it joins the heading. Empty: the layout sets both.
    QString title;
    bool joinsHeading = false;
    RegisterLayoutFn layout = nullptr;
};

// The window's row for the report type in the edition; none for a type it does not lay out.
std::optional<RegisterDispatch>
registerDispatch(RegisterWindowKind kind, int type, const core::Edition &edition);

} // namespace reports
