#pragma once

#include <core/clinical/patient_visits.h>
#include <kit/DocumentWindow.h>

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The block of one outdoor visit at the top of the free-text prescription, the questionnaire
// and their histories: display only, filled from one visit's OutDoor row.
namespace clinical {

// The frame fraPatientDetail: "Sr. No", "Reg. No" (lblRegNo), "Date:", "Age:" with its unit and
// "Sex:" on the first line; "Name:" with the salutation and "F/H Name:" on the second; the visit's
// code in the hidden txtPatientCode.
kit::HeaderFrame visitBlockFrame();
// A window of the block and one mode (no rights govern these windows).
kit::DocumentDescription visitBlockWindow(const kit::NamedMode &mode);
// Fills the block's fixed lists (salutation, age unit and sex), none of them chosen.
void fillVisitBlockLists(QWidget &window);

// Shows the visit in the window's block: the sex "Female" for a stored F or f and "Male" for any
// other; "CC-" and the registration number under "Reg. No", or both emptied when the visit has
// no registration.
void showVisitBlock(QWidget &window, const core::VisitParticulars &visit);

// The particulars of the first visit of the visit's patient; nothing when the visit has no bill
// header or its first visit no OutDoor row.
std::optional<core::VisitParticulars> firstVisitParticulars(const QSqlDatabase &db,
                                                            const QString &visitCode);

// Runs a loader once more when the database lost its connection or gave up waiting for a lock;
// any failure after that shows the common error box under the procedure's name. What was filled
// before the failure stays. False when the loader failed.
bool loadRetrying(const QString &procedure, const std::function<void()> &load);

} // namespace clinical
