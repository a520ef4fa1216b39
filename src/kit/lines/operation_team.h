#pragma once

#include <core/text/money.h>

#include <QString>

namespace platform::ui {
class FlexGrid;
}

// The operating team of an operation as the bill windows and their line editor keep it: two
// grids out of sight, main doctors and assistants, one doctor a row from row 0.
namespace kit::team {

inline constexpr int columns = 8;
inline constexpr int serialColumn = 0;    // a number nothing reads
inline constexpr int assistantColumn = 4; // "True" for an assistant, else "False"
inline constexpr int mainColumn = 5;      // "True" for a main doctor, else "False"
inline constexpr int shareColumn = 6;     // the doctor's amount as text
inline constexpr int doctorColumn = 7;    // the doctor's code

// An empty team grid of that name, hidden.
platform::ui::FlexGrid *grid(const QString &name);
// Makes `to` a copy of `from`, row for row, every column.
void copy(const platform::ui::FlexGrid *from, platform::ui::FlexGrid *to);
// "True" or "False".
QString truth(bool value);

} // namespace kit::team
