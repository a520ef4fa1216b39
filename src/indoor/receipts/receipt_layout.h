#pragma once

#include "receipt_store.h"

#include <kit/DocumentWindow.h>

namespace indoor {

// The receipt window's uses: from the menu, browsing and printing the year's receipts of its
// kind; opened by another window for one patient, modal, without printing from the bar; and the
// final bill of a stay, which shows the patient's final statement beside the receipts of every
// year, takes none and only rewrites the one shown.
enum class ReceiptWindow { Desk, ForPatient, FinalBill };

// The facility code of a kind: T07 receipts, T08 discounts.
QString receiptFacility(ReceiptKind kind);

// The receipt window as the document kit makes it: its frames, command bar and mode table.
kit::DocumentDescription receiptDescription(ReceiptKind kind, ReceiptWindow window);

} // namespace indoor
