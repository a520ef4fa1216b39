#pragma once

#include "consultation_store.h"

#include <optional>

namespace reports {

class PageWriter;

// The outdoor consultation bill (document 1).
void PrintOutDoorBill(PageWriter &writer, const std::optional<ConsultationBill> &bill);
// The doctor's consultation receipt (document 201), laid out as the doctor's letterhead.
void PrintDrBill(PageWriter &writer, const std::optional<DoctorReceipt> &receipt);

} // namespace reports
