#pragma once

#include "admission_store.h"

#include <reports/patient/patient_documents.h>

class QWidget;

namespace indoor {

struct AdmissionVariant;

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
                           const StayWriting &writing = {});

// Tells the user why an admission or modification was not saved (a bed or IPD number taken
// meanwhile, the stay gone); nothing for one that was. `numbers`: the IPD numbering.
void tellAdmitResult(AdmitResult result,
                     const QString &bedName,
                     const QString &ipdNo,
                     IpdScope numbers = IpdScope::Year);

// After an admission: the bed maps learn of it and the advance receipt is taken at once when
// the receipt window is part of the program.
void afterAdmission(const Admission &admission);

// The edition-12 admission ticket of a stay as the window shows it, its category by name.
reports::IndoorTicketValues admissionTicket(const Admission &admission, const QString &category);
// Asks "Print Bill" and prints that ticket on Yes.
void offerAdmissionTicket(const Admission &admission, const QString &category);

// Discharges the stay as the window's row says: the account settled (or its due booked, when
// the setting allows discharging without clearing it), the stay closed, the bed freed, the
// incentive written, and the final bill printed for `window` when the user asks. False, with the
// reason told, when nothing was discharged.
bool dischargeStay(const Admission &admission, const AdmissionVariant &variant, QWidget *window);

// Opens a window (the discharge ticket, the final bill) for the patient of a stay.
void openForPatient(const QString &window, const QString &patientCode);

} // namespace indoor
