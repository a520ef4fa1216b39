#pragma once

#include <core/text/money.h>
#include <platform/reportengine/scratch.h>

#include <QList>
#include <QString>

#include <optional>

// The lines of a receipt as the report-engine receipts print them: one row per charge line of a
// printed kind, numbered by a counter that every line read raises (a line of another kind leaves
// a gap), then the discount and refund rows, then blank rows up to the receipt's length.
namespace reports {

using platform::reportengine::ScratchLine;

struct ReceiptLine
{
    std::optional<int> typeCode; // none: typed by name
    QString name;                // the item's name (the doctor's on a consultation)
    core::Money amount;
};

// What a printed kind prints as its particular.
enum class Particular {
    Name,             // the item's name
    Consultation,     // "Con.: Dr." and the doctor's name
    RegistrationFees, // "Registration Fees"
};

struct PrintedKind
{
    std::optional<int> typeCode; // none: a line without a type
    Particular particular = Particular::Name;
};

// A blank row: its texts from Col1 on, and its amount (none: not written).
struct FillerRow
{
    QStringList texts;
    std::optional<double> amount;
};

struct ReceiptRowOptions
{
    // Procedure (1 and a line without a type), vaccination (10), investigation (4) by name,
    // consultation (3) and registration fee (7).
    QList<PrintedKind> kinds = outdoorKinds();
    // Blank rows while the counter is below this (0: none).
    int padTo = 0;
    FillerRow filler = outdoorFiller();

    static QList<PrintedKind> outdoorKinds();
    static FillerRow outdoorFiller(); // "  " in Col1 to Col3, no amount
};

// The rows of a receipt: the lines, a "Discount" row when the discount is above 0, a row each
// for the refunds (also "Discount", as the old receipts printed them), then the blank rows;
// the discount and refund rows raise the counter. Deducted amounts are negative.
QList<ScratchLine> receiptRows(const QList<ReceiptLine> &lines,
                               const std::optional<core::Money> &discount,
                               const QList<core::Money> &refunds,
                               const ReceiptRowOptions &options);

// Appends blank rows while the counter is below `padTo`, raising it for each; gives the counter.
int padRows(QList<ScratchLine> &rows, int counter, int padTo, const FillerRow &filler);

// A numbered row: the number, the text and the amount.
ScratchLine numberedRow(int number, const QString &text, core::Money amount);
// An unnumbered row ("  " in Col1).
ScratchLine summaryRow(const QString &text, core::Money amount);

} // namespace reports
