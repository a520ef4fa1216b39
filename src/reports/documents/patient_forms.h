#pragma once

#include "admission_store.h"
#include "document_fields.h"

#include <QSqlDatabase>

namespace reports {

class PageWriter;

// The entry pass letter (document 170): the admission record for the ward from the admission
// window's boxes, then the pass that lets the patient's visitor in.
void PrintEntryPass(PageWriter &writer,
                    const DocumentFields &window,
                    const std::optional<Admission> &admission);

// The doctors' unit and the patient category of an outdoor visit.
struct VisitUnit
{
    QString unitName;
    QString categoryName;
};
// The visit of that serial number in the financial year, and the category its first bill line
// names; throws when either is missing.
VisitUnit readVisitUnit(const QSqlDatabase &db, double serial, const QString &year);

// The requisition for free medicines (document 301) for an outdoor patient, from the desk's
// boxes and the visit's unit and category.
void ReportRequisitionForFreeMedicine(PageWriter &writer,
                                      const DocumentFields &desk,
                                      const VisitUnit &unit);

} // namespace reports
