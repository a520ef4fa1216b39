#pragma once

#include <QString>

// The patient's name, age and time of day as the printed documents join them from their parts.
// Each document picks the variant it prints.
namespace core {

// "  W/O  ", "  D/O  ", "  S/O  " for Mrs., Miss., Master. and Mr. (trimmed, case ignored);
// "  S/D/W / O  " for any other salutation, the empty one included.
QString relationFromSalutation(const QString &salutation);

struct NameStyle
{
    // Between the salutation and the name: nothing ("Mr.Ram") or one blank ("Mr. Ram").
    bool blankAfterSalutation = false;
    enum class Relation {
        None,       // the salutation and the name alone
        Always,     // the relation words and the F/H name, even when that name is empty
        WithFHName, // the relation words and the F/H name, only when that name is not blank
        Slash,      // "  /  " and the F/H name, only when that name is not blank
    };
    Relation relation = Relation::None;
};

QString patientName(const QString &salutation,
                    const QString &name,
                    const QString &fhName,
                    const NameStyle &style);

// The age and its unit joined by one blank. Rounded: the number at the start of the age (0
// when there is none) to a whole number, halves to the even one ("2.5" 2, "3.5" 4, "" 0);
// otherwise the age as stored ("" gives the blank and the unit alone).
enum class AgeStyle { Rounded, AsStored };
QString ageText(const QString &age, const QString &period, AgeStyle style);

// The hour, the separator and the minute in two digits ("9:05", "22 : 03").
QString timeText(const QString &hour, const QString &minute, QStringView separator = u":");

} // namespace core
