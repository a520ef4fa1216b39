/*
 * Joins names, ages and times into the wording of printed documents. patientName builds on
 * relationFromSalutation, so the salutation decides both the start of the text and the relation
 * words. Nothing is refused: unknown or empty parts still give a text.
 */
#include "patient_texts.h"

#include "conversions.h"
#include "text_format.h"

using namespace Qt::StringLiterals;

namespace core {

QString relationFromSalutation(const QString &salutation)
{
    const QString given = trimBlanks(salutation);
    // The full stop is part of the match: "mrs." is found, but "Mrs" without it falls through to
    // the general wording.
    const auto is = [&given](const QString &item) {
        return given.compare(item, Qt::CaseInsensitive) == 0;
    };
    if (is(u"Mrs."_s))
        return u"  W/O  "_s;
    if (is(u"Miss."_s))
        return u"  D/O  "_s;
    if (is(u"Master."_s) || is(u"Mr."_s))
        return u"  S/O  "_s;
    return u"  S/D/W / O  "_s;
}

QString patientName(const QString &salutation,
                    const QString &name,
                    const QString &fhName,
                    const NameStyle &style)
{
    QString text = salutation + (style.blankAfterSalutation ? u" "_s : QString()) + name;
    // Trimming serves this test alone; the name is appended as given. With WithFHName, "Mrs.", "A"
    // and "B" give "Mrs.A  W/O  B", and a blank third part leaves "Mrs.A".
    const bool hasFHName = !fhName.trimmed().isEmpty();
    switch (style.relation) {
    case NameStyle::Relation::None:
        break;
    case NameStyle::Relation::Always:
        text += relationFromSalutation(salutation) + fhName;
        break;
    case NameStyle::Relation::WithFHName:
        if (hasFHName)
            text += relationFromSalutation(salutation) + fhName;
        break;
    case NameStyle::Relation::Slash:
        if (hasFHName)
            text += u"  /  "_s + fhName;
        break;
    }
    return text;
}

QString ageText(const QString &age, const QString &period, AgeStyle style)
{
    const QString shown =
        style == AgeStyle::Rounded ? QString::number(qint64(roundHalfEven(Val(age)))) : age;
    return shown + u' ' + period;
}

QString timeText(const QString &hour, const QString &minute, QStringView separator)
{
    // Padding first and then taking two characters turns "3" into "03" and an empty minute into
    // "00". The hour is not padded.
    return hour + separator.toString() + (u"00"_s + minute).right(2);
}

} // namespace core
