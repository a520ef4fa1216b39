#pragma once

#include <QString>

#include <optional>

class QLineEdit;

namespace kit {

// How a typed box of a window takes its keys, declared once per field: the master form's boxes
// and the document window's header fields are made alike.
struct BoxRules
{
    int maxLength = 0;             // at most this many characters; 0: no limit
    bool upperCase = false;        // typed letters turn to capitals
    bool numeric = false;          // only digits, "." and Backspace can be typed
    std::optional<double> maximum; // numeric: a key that would make the number larger is refused
    bool readOnly = false;         // shown, filled by the window, never typed over
    QString refused;               // characters that cannot be typed
    bool selectsOnFocus = true;    // the whole text is selected when the box gains the focus
};

// Gives the box its rules. A numeric box keeps its limit in its validator rather than in a
// maximum length, so that a longer number put there by code is shown whole.
void applyBoxRules(QLineEdit *box, const BoxRules &rules);

} // namespace kit
