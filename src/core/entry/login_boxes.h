#pragma once

class QLineEdit;

namespace core {

// The login and password boxes: at most 12 characters, no spaces (a typed space is dropped),
// the whole text selected on focus; `secret` shows "*" for each character.
void setUpLoginBox(QLineEdit *box, bool secret);

} // namespace core
