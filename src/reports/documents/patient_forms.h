#pragma once

#include "admission_store.h"
#include "cash_bill_store.h"
#include "document_fields.h"

#include <QSqlDatabase>

namespace reports {

class PageWriter;

// The entry pass letter (document 170): the admission record for the ward from the admission
// window's boxes, then the pass that lets the patient's visitor in.
void PrintEntryPass(PageWriter &writer,
                    const DocumentFields &window,
                    const std::optional<Admission> &admission);

// The requisition for free medicines (document 301) for an outdoor patient, from the desk's
// boxes and the visit's unit and category.
void ReportRequisitionForFreeMedicine(PageWriter &writer,
                                      const DocumentFields &desk,
                                      const VisitUnit &unit);

} // namespace reports
