#pragma once

class QLineEdit;
class QString;

namespace kit {

// The login and password boxes: at most 12 characters, no spaces (a typed space is dropped),
// the whole text selected on focus; `secret` shows "*" for each character.
void setUpLoginBox(QLineEdit *box, bool secret);

// The text of a password box, taken out of it: the box is emptied, so the returned string holds
// the text alone and wipe() zeroes it. The buffers the line edit used while the user typed are
// freed by Qt without zeroing; they are out of the program's reach.
QString takeSecret(QLineEdit *box);

} // namespace kit
