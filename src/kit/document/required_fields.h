#pragma once

#include <kit/entry/save_checks.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace kit {

// Where the failed checks of a save put the focus.
enum class CheckFocus { First, Last };

// A field a save cannot do without: blank (spaces only, no entry chosen), it fails the save with
// its message and the focus goes to `focus` (empty: the field itself). `when`, if given, tells
// whether the field is needed now.
struct RequiredField
{
    QString field;
    QString message;
    QString focus;
    std::function<bool()> when;
    bool blanksAreText = false; // only an empty text fails: spaces count as typed
    // The field may stay blank when one of these holds something (either of two will do).
    QStringList orElse = {};
};

// The checks of a save with a window's focus rule and spacing.
SaveChecks saveChecksFor(CheckFocus focus, bool blankLineBetween, bool joined);

// The checks given, with every required field under the window that is needed and blank failed,
// in order. A field the window lacks is passed by.
SaveChecks
failBlankFields(const QWidget *window, const QList<RequiredField> &required, SaveChecks checks);

// Whether the time box under the window holds a whole time "HH:MM"; when not, says `message`
// and puts the focus there. A window without the box has nothing to check.
bool timeGiven(const QWidget *window, const QString &field, const QString &message);

} // namespace kit
