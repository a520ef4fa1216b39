#pragma once

class QLineEdit;

namespace platform::ui {

// A box the window fills and the user only reads: it takes no typing, is passed over by Tab and
// is drawn on the window's own background, so that it never looks typeable. A click still puts
// the caret in it, so that its text can be selected and copied.
void showReadOnly(QLineEdit *box);

} // namespace platform::ui
