#pragma once

#include "admission_store.h"

#include <kit/DocumentWindow.h>
#include <kit/document/field_binding.h>

namespace indoor {

// The admission window's modes beyond the kit's view, modify and new entry.
constexpr int dischargeMode = 4;

// The admission window as the document-window kit makes it: its frames and fields, its command
// bar and the truth table of admission, modification, discharge and browsing.
kit::DocumentDescription admissionDescription();

// The fields bound to the admission record: the patient's (which an outdoor visit also fills)
// and the stay's. The names of codes (disease, doctors, users) and the ward are the window's.
const kit::FieldBinding<Admission> &patientFields();
const kit::FieldBinding<Admission> &stayFields();

} // namespace indoor
