#pragma once

#include <core/data/document_key.h>

#include <QDate>
#include <QString>
#include <QTime>

#include <any>
#include <optional>

class QWidget;

namespace reports {

enum class Destination { Screen = 1, Printer = 2 };

// What every run of a report has: the values its dialog or its calling window gives, typed.
// What only some reports read (the rows ticked in a list, a choice of the dialog) travels in
// `parameters`, as the struct of the report's kind (parameters.h); a report reads only what it
// needs, the rest keeps the dialog's defaults.
struct ReportRequest
{
    int number = 0;
    Destination destination = Destination::Screen;
    int edition = 0;
    QString currentYear; // the financial year the program works in
    QDate dateFrom;
    QDate dateTo;
    QTime timeFrom;
    QTime timeTo;
    std::any parameters;       // empty: the report's defaults
    QWidget *caller = nullptr; // a document's calling window
    // The stored document a document prints, by its key and financial year; none: the calling
    // window's fields name it in the current year.
    std::optional<core::DocumentKey> document;
    // The document is kept without a financial year (the older receipt forms' receipts): it is
    // found under the empty year, and prints fixed-pitch, as no report-engine form reads it.
    bool withoutYear = false;
};

// The parameters of a request as the report's struct; its defaults when the request carries none.
template<typename Parameters>
Parameters parametersOf(const ReportRequest &request)
{
    if (const auto *given = std::any_cast<Parameters>(&request.parameters))
        return *given;
    return Parameters{};
}

} // namespace reports
