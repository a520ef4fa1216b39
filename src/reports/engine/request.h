#pragma once

#include <core/data/document_key.h>

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

class QWidget;

namespace reports {

enum class Destination { Screen = 1, Printer = 2 };

// What a report is run for: the values its dialog or its calling window gives, typed. A report
// reads only what it needs; the rest keeps the dialog's defaults.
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
    bool consultantsOnly = false; // the doctors' list: consultants only
    bool printSelfRate = false;   // the rate list: each investigation's own rate first
    bool expenseHeads = false;    // income and expense dialogs: the expense heads
    QString analysisTable;        // the analysis dialog's listed table
    double ageFrom = 0;           // the age analysis: ages above 0 bound the range
    double ageTo = 0;
    QString agePeriod;         // "Years", "Months" or "Days"
    QWidget *caller = nullptr; // a document's calling window
    // The stored document a document prints, by its key and financial year; none: the calling
    // window's fields name it in the current year.
    std::optional<core::DocumentKey> document;
};

} // namespace reports
