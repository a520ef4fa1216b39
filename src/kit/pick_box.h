#pragma once

#include <functional>

class QLineEdit;

namespace kit {

// A name box filled only from a pick list: every key that types a character (Esc aside) goes
// to `pick` instead of the box, and nothing can be pasted, dropped or middle-clicked into it.
void fillOnlyByPicking(QLineEdit *box, std::function<void(int &keyAscii)> pick);

} // namespace kit
