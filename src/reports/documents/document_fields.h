#pragma once

#include <core/data/patient.h>

#include <QDate>
#include <QString>

namespace reports {

struct ReportRequest;

// What a printed document takes from the window that asks for it, as the window shows it. A
// window fills what the document of the number reads; the rest stays empty.
struct DocumentFields
{
    // The document's key as typed: the visit's serial number (documents 1, 2, 33, 201, 211,
    // 301), the bill or refund number (31, 206), the receipt number (32) or the patient code
    // (10, 52, 170, 520).
    QString key;
    // The document's financial year: the year of the record the window shows; empty: the
    // current year.
    QString year;
    // The indoor receipt (32) printed as the receipt of its amount; false: of its discount.
    bool receipt = true;
    // The visit date (2, 33, 211, 301), the discharge date (52, 520) or the admission date (170).
    QDate date;
    // The patient as the window shows it: the wide outdoor bill, the entry pass and the
    // requisition print these instead of the stored visit.
    QString referredBy;
    core::Patient patient;
    QString ipdNo;
    QString regNo;
    QString cardNo;
    QString category;
    QString admissionTime;
    QString provisionalDiagnosis;
    QString result;
};

// The interface a window implements to print its documents with one call after its save:
//   class frmOutDoorAll : public QWidget, public reports::DocumentCaller
//   ... reports::PrintReport(2, this);
class DocumentCaller
{
public:
    virtual ~DocumentCaller() = default;
    virtual DocumentFields documentFields(int reportNumber) const = 0;
};

// The fields of the window that asked for the request's document; throws when the window
// gives none.
DocumentFields callerFields(const ReportRequest &request);

// The stored document a request prints: the request's key and year when it names one (with the
// fields of the window that asked, when it gives them); otherwise the window's fields name it,
// in the year they give or the current year.
struct DocumentTarget
{
    DocumentFields fields;
    QString year;
    bool fromWindow = false;
};
DocumentTarget documentTarget(const ReportRequest &request);

} // namespace reports
