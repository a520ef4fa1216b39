#pragma once

#include <QString>
#include <QStringList>

// The parameters of the reports whose dialogs give more than a period: each dialog's `fill`
// writes the struct of what it showed, and the report's record names the struct it reads.
namespace reports {

// No parameters beyond the period.
struct NoParameters
{};

// The rows of a master table that a selection list showed ticked when it closed, by code.
struct TickedRows
{
    QString table;
    QStringList codes;
};

// The doctors' list: consultants only.
struct DoctorListChoice
{
    bool consultantsOnly = false;
};

// The investigation rate list: the ticked centres, and each investigation's own rate first.
struct RateListChoice
{
    QStringList centres;
    bool printSelfRate = false;
};

// The head-wise income and expense reports: the ticked heads of one kind.
struct HeadChoice
{
    QStringList heads;
    bool expenseHeads = false;
};

// The age analysis: ages above 0 bound the range.
struct AgeRange
{
    double from = 0;
    double to = 0;
    QString period;   // "Years", "Months" or "Days"
    QString fromText; // the bounds as typed
    QString toText;
};

} // namespace reports
