#pragma once

#include <QString>

// The control strings of the dot-matrix printer (ESC/P) that report lines carry. The result is
// text whose characters are the bytes to send (all below 128); for output that does not go raw
// to the printer every code is the empty text, so one line builder serves every destination.
namespace core {

// "CO"/"COF" condensed, "DW"/"DWF" double width, "DH"/"DHF" double height, "SO"/"SOF",
// "EO"/"EOF", "BO"/"BOF" emphasized, "UO"/"UOF" underline, "E" form feed, "PRE" graphics
// table and upper control codes. Case is ignored; an unknown code gives the empty text.
QString PrnCtrl(const QString &code, bool printer);

} // namespace core
