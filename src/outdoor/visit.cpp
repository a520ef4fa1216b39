/*
 * Picks the tables and numbering scope a desk works with, and holds the small rules that save and
 * load share. The table functions start from an empty set or from the plain one and change what
 * differs. Separately, storedLines filters the charge grid and billFees totals what is left, so
 * the filter has to run first.
 */
#include "visit.h"

#include <core/session/globals.h>

using namespace Qt::StringLiterals;

namespace outdoor {

VisitTables plainTables()
{
    VisitTables tables;
    tables.visit = u"OutDoor"_s;
    tables.header = u"OutDoorProc"_s;
    tables.lines = u"OutDoorProcBill"_s;
    tables.olderMonthly = u"OutDoorConsult"_s;
    tables.olderHeaders = u"OutDoorConsult"_s;
    return tables;
}

VisitTables labTables()
{
    VisitTables tables;
    tables.visit = u"OutDoorInvestigationOnly"_s;
    tables.header = u"OutDoorProcInvestigationOnly"_s;
    tables.lines = u"OutDoorProcBillInvestigationOnly"_s;
    return tables;
}

VisitTables consultationTables()
{
    VisitTables tables = plainTables();
    tables.visit = u"OutDoorC"_s;
    tables.header = u"OutDoorProcC"_s;
    tables.lines = u"OutDoorProcBillC"_s;
    // The set starts from the plain one, so the older receipts stay in olderMonthly and
    // olderHeaders as well.
    tables.olderYearly = {u"OutDoorConsult"_s, u"OutDoorProcC"_s};
    tables.consultation = true;
    return tables;
}

VisitTables cashReceiptTables()
{
    VisitTables tables = plainTables();
    tables.olderYearly = {u"OutDoorConsult"_s, u"OutDoorProc"_s};
    return tables;
}

VisitTables allYearsTables()
{
    VisitTables tables = plainTables();
    tables.olderYearly = {u"OutDoorConsult"_s, u"OutDoorProc"_s};
    tables.scope = YearScope::AllYears;
    return tables;
}

VisitTables dentalTables()
{
    VisitTables tables;
    tables.visit = u"DentalOutDoor"_s;
    tables.header = u"DentalOutDoorProc"_s;
    tables.lines = u"DentalOutDoorProcBill"_s;
    // Copies the header name, so it has to follow the line that sets it.
    tables.olderYearly = {tables.header};
    tables.olderHeaders = u"OutDoorConsult"_s;
    return tables;
}

SaveStamp stampFromGlobals()
{
    const auto &globals = core::globals();
    return {globals.gstrUserCode, globals.gstrUserName, globals.gstrCurrentYear};
}

QList<ChargeLine> storedLines(const QList<ChargeLine> &lines, bool blankNames)
{
    QList<ChargeLine> stored;
    for (const auto &line : lines) {
        // A description of two blanks is kept with blankNames and dropped without it.
        if (blankNames ? !line.description.isEmpty() : !line.description.trimmed().isEmpty())
            stored << line;
    }
    return stored;
}

core::Money billFees(const QList<ChargeLine> &storedLines, core::Money discount)
{
    core::Money total;
    for (const auto &line : storedLines)
        total += line.amount;
    // The discount comes off the total once: lines of 300 and 200 with a discount of 50 give 450.
    return total - discount;
}

QString lineKindName(int typeCode)
{
    switch (typeCode) {
    // Code 1 is also what the load assumes for a line stored without a type.
    case 0:
    case 1:
        return u"Procedure"_s;
    case 2:
        return u"Operative Procedure"_s;
    case 3:
        return u"Doctor's Visit"_s;
    case 4:
        return u"Investigation"_s;
    case 5:
        return u"Equipment"_s;
    case 6:
        return u"Others"_s;
    case 7:
        return u"Registration"_s;
    case 8:
        return u"OT"_s;
    case 9:
        return u"Room Charges"_s;
    case 10:
        return u"Vaccination"_s;
    case 11:
        return u"Patient Category"_s;
    case 12:
        return u"Dental"_s;
    default:
        return u"Charge"_s;
    }
}

} // namespace outdoor
