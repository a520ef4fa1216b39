#pragma once

#include "admission_store.h"

#include <kit/DocumentWindow.h>
#include <kit/document/field_binding.h>

namespace indoor {

// The admission window's modes beyond the kit's view, modify and new entry.
constexpr int dischargeMode = 4;

// What the admission window states for the conditional rows of its mode table.
namespace stay {
inline const QString discharged = QStringLiteral("discharged"); // the stay shown was discharged
// No stay was taken up for modification or discharge.
inline const QString newEntry = QStringLiteral("new entry");
// Opened by the bed map's Admit: the ward and bed stay as given.
inline const QString directAdmit = QStringLiteral("direct admission");
// While the bed map's Discharge prepares the window.
inline const QString directDischarge = QStringLiteral("direct discharge");
} // namespace stay

// The admission window as the document-window kit makes it: its frames and fields, its command
// bar and the truth table of admission, modification, discharge and browsing.
kit::DocumentDescription admissionDescription();

// The fields bound to the admission record: the patient's (which an outdoor visit also fills)
// and the stay's. The names of codes (disease, doctors, users) and the ward are the window's.
const kit::FieldBinding<Admission> &patientFields();
const kit::FieldBinding<Admission> &stayFields();
// The discharge's date and time: shown with the stay (a date only when the stay has one), read
// only while a discharge is saved.
const kit::FieldBinding<Admission> &dischargeFields();

} // namespace indoor
