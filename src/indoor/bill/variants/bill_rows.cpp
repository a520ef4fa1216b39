#include "bill_lines.h"
#include "bill_opening.h"
#include "bill_patient.h"
#include "bill_printing.h"

#include <indoor/bill/bill_layout.h>

using namespace Qt::StringLiterals;

// The table of bill windows: each window's row, its layout data and its behaviours.
namespace indoor {

const QList<BillVariant> &billVariants()
{
    static const QList<BillVariant> variants = [] {
        using Print = BillVariant::Print;
        BillVariant entry;
        entry.form = u"frmIndoorBill"_s;
        entry.opening = openedFromTheMenuOrABed();
        entry.patient = patientInTheBed();
        entry.lines = linesOfTheEntryBill();
        entry.printing = printedAsReport();

        // The bill without admission registers the patient typed into it in the bill's own save.
        BillVariant direct;
        direct.form = u"frmIndoorBillWithoutAdmission"_s;
        direct.openInModify = QStringList{u"fraRoomNo"_s};
        direct.editionDateInModify = true;
        direct.checksJoined = true;
        direct.opening = openedFromTheMenuOrABed();
        direct.patient = patientTypedIntoTheBill();
        direct.lines = linesOfTheBillWithoutAdmission();
        direct.printing = printedByTheEngine();

        // The statement view of one bill, opened by the patient's statements: the entry window
        // for that bill alone, Print in every mode.
        BillVariant statement = entry;
        statement.form = u"frmIndoorBillDirect"_s;
        statement.print = Print::Always;
        statement.fixedFrames = QStringList{u"fraBillNo"_s, u"fraRoomNo"_s};
        statement.opening = openedForOneBill();

        // The older bill window: the entry window numbered over every year, with lines of its
        // own and no Print command.
        BillVariant older = entry;
        older.form = u"frmMIndoorBill"_s;
        older.print = Print::AfterSave;
        older.numbering = BillScope::AllYears;
        older.lines = linesOfTheOlderBill();
        return QList<BillVariant>{entry, direct, statement, older};
    }();
    return variants;
}

const BillVariant &billVariant(const QString &form)
{
    for (const BillVariant &variant : billVariants()) {
        if (variant.form == form)
            return variant;
    }
    return billVariants().constFirst();
}

} // namespace indoor
