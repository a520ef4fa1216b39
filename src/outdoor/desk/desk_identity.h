#pragma once

#include <kit/DocumentWindow.h>
#include <outdoor/visit.h>
#include <platform/settings/clock.h>

#include <QTime>

// What the outdoor desk's parts share: a visit's numbers as the document kit keys them, and
// the time box's text.
namespace outdoor {

inline kit::DocumentKey keyOf(const VisitIdentity &visit)
{
    return {visit.patientCode, visit.snoYear, visit.fYear};
}

inline VisitIdentity identityOf(const kit::DocumentKey &key)
{
    return {key.code, key.number, key.year};
}

inline QString timeText(const QTime &time)
{
    return time.isValid() ? time.toString(QStringLiteral("HH:mm")) : QString();
}

inline QString nowText()
{
    return timeText(platform::clock::now().time());
}

} // namespace outdoor
