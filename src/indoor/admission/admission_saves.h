#pragma once

#include "admission_store.h"
#include "settlement.h"

#include <reports/patient/patient_documents.h>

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
                           const StayWriting &writing = {});

// Tells the user why an admission or modification was not saved (a bed or IPD number taken
// meanwhile, the stay gone); nothing for one that was. `numbers`: the IPD numbering.
void tellAdmitResult(AdmitResult result,
                     const QString &bedName,
                     const QString &ipdNo,
                     IpdScope numbers = IpdScope::Year);

// The edition-12 admission ticket of a stay as the window shows it, its category by name.
reports::IndoorTicketValues admissionTicket(const Admission &admission, const QString &category);

// The admission window's own text of a message.
QString admissionText(const char *text);

// The final bill a window offers after a discharge when its edition does not choose one.
constexpr int standingFinalBill = 52;

// What a discharge writes where the incentive is written at every discharge and no final-bill
// number is drawn.
DischargeOptions dischargeWithIncentive(DischargeSave save, const StayWriting &writing);

// The settlement a discharge waits for, its windows opened for the patient's bed; a discharge
// saved again settles for the patient alone, since the bed he left may be another's by now.
DischargeSettlement dischargeSettlement(const Admission &admission, DischargeSave save);

// Writes the discharge of a settled account (one transaction): the reason told when nothing was
// written; else the bed maps learn of it and, where the incentive was written, the final bill
// `finalBillReport` is printed for `window` when the user asks.
bool writeDischarge(const Admission &admission,
                    const DischargeOptions &options,
                    int finalBillReport,
                    QWidget *window);

// Opens a window (the discharge ticket, the final bill) for the patient of a stay.
void openForPatient(const QString &window, const QString &patientCode);

} // namespace indoor
