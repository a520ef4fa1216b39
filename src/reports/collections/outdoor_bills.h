#pragma once

#include <core/calc/day_totals.h>
#include <reports/engine/definition.h>

#include <QList>

// The outdoor bill lines of a period as the day-wise reports read them: the bill header and
// its lines of the current financial year, with the visit's particulars and the line's name.
namespace reports::collections {

// The lines a report reads: those of the classes given (none: every line).
struct BillLineQuery
{
    QList<core::OutdoorTotal> classes;
};

// Fields: BillSerial (the numeric serial), SnoYear, DayKey, DateText, SlNo, TypeCode, ProcCode,
// ProcFees, BillDiscount (the header's discount above 0 on the bill's first line, else 0),
// Salutation, PatientName, Sex, Age, AgePeriod, Add1, Add2, Add3, LineName (by the line's type:
// a procedure, investigation, doctor or vaccination name, or "REGISTRATION FEES"), Lab, ECG,
// Sonography (the investigation's marks), ProcName (the procedure master's name whatever the
// type), UserName, RefDoctor. Ordered by the numeric serial,
// then the line number.
Feeder outdoorBillLines(const BillLineQuery &query);

// The SQL condition on b.TypeCode of the lines of the classes; empty for none.
QString lineTypeCondition(const QList<core::OutdoorTotal> &classes);

} // namespace reports::collections
