#pragma once

#include <QString>

namespace outdoor {

class DeskHost;

// Steps that several of the outdoor desk's behaviours take.

// Whether the yearly serial typed is the next free one of the current year (or none is typed);
// when not, says so.
bool serialIsNext(DeskHost &desk);
// Whether the old serial's box, which a cleared desk fills with the serial a new visit expects,
// still holds the next free one: then the next monthly serial is shown too. When not, says so.
bool expectedSerialIsNext(DeskHost &desk);
// The monthly serial a new visit of the date shown expects; throws db::Error.
QString nextMonthlySerial(const DeskHost &desk);
// The same shown in its box (the save draws its own); a failure is told.
void showNextMonthlySerial(DeskHost &desk);
// A new visit's monthly serial, once shown, follows the visit's date, whose month its save counts:
// the box shows it again for the date now shown. A stored visit keeps its own.
void monthlySerialFollowsDate(DeskHost &desk);

} // namespace outdoor
