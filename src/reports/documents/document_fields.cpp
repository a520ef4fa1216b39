/*
 * Works out which stored document a report request prints: the key and year come from the
 * request's own document when it names one, and otherwise from the window that asks, reached by
 * casting the request's caller.
 */
#include "document_fields.h"

#include <reports/engine/request.h>

#include <QWidget>

#include <stdexcept>

namespace reports {

DocumentFields callerFields(const ReportRequest &request)
{
    const auto *caller = dynamic_cast<const DocumentCaller *>(request.caller);
    if (!caller)
        throw std::runtime_error("the window that asks for the document gives no fields");
    return caller->documentFields(request.number);
}

namespace {

// The documents whose key is the patient code rather than a document number.
bool keyedByPatient(int number)
{
    return number == 10 || number == 52 || number == 170 || number == 520;
}

QString yearOr(const QString &year, const QString &current)
{
    return year.trimmed().isEmpty() ? current : year.trimmed();
}

} // namespace

DocumentTarget documentTarget(const ReportRequest &request)
{
    if (!request.document) {
        DocumentFields fields = callerFields(request);
        // The year is copied out here because the next line moves fields away.
        const QString year = yearOr(fields.year, request.currentYear);
        return {std::move(fields), year, true};
    }
    DocumentTarget made;
    if (dynamic_cast<const DocumentCaller *>(request.caller)) {
        made.fields = callerFields(request);
        made.fromWindow = true;
    }
    const core::DocumentKey &key = *request.document;
    // The request's key replaces the one the window gave; the window's other fields, such as the
    // patient, stay.
    made.fields.key = keyedByPatient(request.number) ? key.code : key.number;
    made.year = request.withoutYear ? QString(0, QChar()) : yearOr(key.year, request.currentYear);
    return made;
}

} // namespace reports
