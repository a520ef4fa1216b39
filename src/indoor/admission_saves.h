#pragma once

#include "admission_store.h"

class QWidget;

namespace indoor {

// The logged-in user, the current year and the edition a save is stamped with.
SavedBy savedByLogin();

// Writes a new admission (its patient code, unless `deskCode`, and its IPD number, unless
// `ipdNoTyped`, drawn in the scope's numbering and written back) or the modification of a
// stored stay (`stored`) whose bed was `bedAtModify` as the modification began.
AdmitResult writeAdmission(Admission &admission,
                           bool stored,
                           const QString &bedAtModify,
                           bool deskCode,
                           bool ipdNoTyped,
                           IpdScope scope = IpdScope::Year);

// Tells the user why an admission or modification was not saved (a bed or IPD number taken
// meanwhile, the stay gone); nothing for one that was.
void tellAdmitResult(AdmitResult result, const QString &bedName, const QString &ipdNo);

// After an admission: the bed maps learn of it and the advance receipt is taken at once when
// the receipt window is part of the program.
void afterAdmission(const Admission &admission);

// Discharges the stay: the account settled (or its due booked, when the setting allows
// discharging without clearing it), the stay closed, the bed freed, and the final bill printed
// for `window` when the user asks. False, with the reason told, when nothing was discharged.
bool dischargeStay(const Admission &admission, QWidget *window);

// Opens a window (the discharge ticket, the final bill) for the patient of a stay.
void openForPatient(const QString &window, const QString &patientCode);

} // namespace indoor
