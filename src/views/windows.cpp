#include "windows.h"

#include "history/frmOutDoorPreviousPrescriptions.h"
#include "history/frmOutdoorPatient.h"
#include "history/frmTestResultAnalysis.h"
#include "search/frmSearchIndoorPatient.h"
#include "search/frmSearchPatient.h"
#include "search/frmSearchResult.h"
#include "selection/frmSelectPatient.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace views {

void registerWindows(WindowRegistry &registry)
{
    // The two patient searches, a new one at each use: Search under its code, the Enquiry open
    // to every user. Each search opens a new result window, whose rows open the desk (T01) or
    // the admission window (T04) under their own codes.
    const auto search = [](const SearchDialogRules &rules) {
        return [&rules](const OpenFor &) -> QWidget * { return new frmSearchPatient(rules); };
    };
    registry.add(u"frmSearchPatient"_s, search(generalSearch()), u"T17"_s);
    registry.add(u"frmSearchPatientBrisvane"_s, search(enquirySearch()));
    registry.add(u"frmSearchResult"_s, factory<frmSearchResult>());
    // The doctor's waiting list, a new one each time, each with its own doctor.
    registry.add(u"frmSelectPatient"_s, factory<frmSelectPatient>());
    // The course of a patient's check-up or test results, opened by the prescription pad.
    registry.add(u"frmTestResultAnalysis"_s, factory<frmTestResultAnalysis>()).modal();
    // Opened by no command.
    registry.add(u"frmSearchIndoorPatient"_s, factory<frmSearchIndoorPatient>());
    registry.add(u"frmOutDoorPreviousPrescriptions"_s, factory<frmOutDoorPreviousPrescriptions>());
    registry.add(u"frmOutdoorPatient"_s, factory<frmOutdoorPatient>());
    // Known by name; their windows are not part of the program yet.
    for (const auto form :
         {u"frmViewPatient", u"frmViewClient", u"frmViewPatientListForInvestigation"})
        registry.planned(QString::fromUtf16(form)).ownPosition();
}

} // namespace views
