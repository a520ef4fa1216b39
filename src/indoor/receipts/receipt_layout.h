#pragma once

#include "receipt_store.h"

#include <kit/DocumentWindow.h>

namespace indoor {

// The receipt window's two uses: from the menu, browsing and printing the year's receipts of its
// kind; and opened by another window for one patient, modal, without printing from the bar.
enum class ReceiptWindow { Desk, ForPatient };

// The facility code of a kind: T07 receipts, T08 discounts.
QString receiptFacility(ReceiptKind kind);

// The receipt window as the document kit makes it: its frames, command bar and mode table.
kit::DocumentDescription receiptDescription(ReceiptKind kind, ReceiptWindow window);

} // namespace indoor
