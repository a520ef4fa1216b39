#pragma once

#include "collection_store.h"

#include <core/calc/day_totals.h>
#include <reports/engine/definition.h>

#include <QList>

// The statements of the outdoor reports: the bill lines of a period as the day-wise reports read
// them (the bill header and its lines of the current financial year, with the visit's
// particulars and the line's name), the bill headers and consultation receipts summed by day,
// and the register of the visits.
namespace reports::collections {

// The tables a desk keeps its visits, bill headers and lines in.
enum class BillTables {
    Outdoor,      // the outdoor desk's
    Consultation, // the consultation desk's
    Dental,       // the dental desk's
    Lab,          // the lab desk's
};

// The lines a report reads: the typed lines of the classes given (none: every line, typed or
// not), of the desk's tables.
struct BillLineQuery
{
    QList<core::OutdoorTotal> classes;
    BillTables tables = BillTables::Outdoor;
};

// Fields: BillSerial (the numeric serial), SnoYear, DayKey, DateText, SlNo, TypeCode, ProcCode,
// ProcFees, BillDiscount (the header's discount above 0 on the bill's first line, else 0),
// FirstLine (1 on the bill's first line, else 0), BillFees (the header's), ConsultFee and
// RegistrationFee (ProcFees of a doctor's visit or registration-fee line, else 0),
// Salutation, PatientName, Sex, Age, AgePeriod, Add1, Add2, Add3, LineName (by the line's type:
// a procedure, investigation, doctor or vaccination name, or "REGISTRATION FEES"), Lab, ECG,
// Sonography (the investigation's marks), ProcName (the procedure master's name whatever the
// type), UserName, RefDoctor. Ordered by the numeric serial, then the line number; the rows
// come in print order through the indexes.
FeederQuery outdoorBillLinesQuery(const BillLineQuery &query, const CollectionPeriod &period);

// The consultation receipts of any year over the period: DayKey, DateText, RegFees, ConFees, in
// serial order.
FeederQuery consultationReceiptsQuery(const CollectionPeriod &period);

// The bill headers of the current year over the period: DayKey, DateText, BillFees, by day.
FeederQuery billHeadersByDayQuery(BillTables tables, const CollectionPeriod &period);

// The visits of the period in any year, each with the fee of its bill header: Serial, Name,
// DayKey, DateText, Age, AgePeriod, Address, Fee and, but for the lab's, DiseaseName; by day.
// The outdoor visit's header is found by its visit code, else by serial in its year; the lab
// visit's by its visit code and date. Its rows come in print order through the indexes.
FeederQuery visitRegisterQuery(BillTables tables, const CollectionPeriod &period);

} // namespace reports::collections
