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

} // namespace reports
