#pragma once

#include <QString>

class QComboBox;

// The fixed small choices every form offers in the same order: sex, age unit, salutation and
// runs of numbers. The fill procedures append (a box filled twice holds every item twice); the
// get procedures give the list position the matching fill gives an item.
namespace kit {

void fillSex(QComboBox *box);    // "Male", "Female"
void fillPeriod(QComboBox *box); // "Years", "Months", "Days"
void fillSalutation(
    QComboBox *box); // "Mrs.", "Mr.", "Miss.", "Master.", "Dr.", "B/o.", "Shri", "Smt."
// start, start + 1, ..., start + count - 1 as plain decimal text; nothing for a count below 1.
void FillNumber(QComboBox *box, int start, int count);

// A list that can be typed into, as it is left: a text equal to one of its entries (case
// ignored) takes the entry's spelling and true is returned; any other text stays unless
// `onlyKnown`, when it is cleared.
bool takeKnownEntry(QComboBox *box, bool onlyKnown);

// A list without typing shows a stored text as it was stored: the entry equal to it (trimmed,
// case ignored), no entry for a blank text, and any other text as an entry of its own that leaves
// the list once another entry, or none, is chosen; so what is read back is what was stored.
void showStoredText(QComboBox *box, const QString &stored);

// Position of one of the first six salutations (trimmed, case ignored); 0 for any other text.
int getSalutation(const QString &salutation);
// "  W/O  ", "  D/O  ", "  S/O  " for Mrs., Miss., Master. and Mr.; "  S/D/W / O  " otherwise.
QString getRelationFromSalutation(const QString &salutation);
// 0, 1, 2 for "Years", "Months", "Days" (case ignored, not trimmed); 0 otherwise.
int getPeriod(const QString &period);
// 0, 1 for "M", "F" (case ignored, not trimmed); 0 otherwise.
int getSex(const QString &sex);

} // namespace kit
