#pragma once

#include <kit/DocumentWindow.h>

#include <QList>
#include <QString>

// What the indoor bill window is made of: its header, modes and commands, and the kinds of line
// a bill holds with the buttons that add them.
namespace indoor {

// A kind of bill line (its TypeCode) and the button that adds such lines.
struct BillLineKind
{
    int typeCode = 0;
    QString button;     // the command's name
    QString caption;    // the command's caption
    QString placedText; // the type column of a line as it is placed
    bool chargesOnly = false; // in the editions that bill room, OT, other and registration lines
    bool allEditions = false; // shown whatever the edition
};

// The nine kinds in the order of their buttons, left to right.
const QList<BillLineKind> &billLineKinds();
// The kind of that type code; nullptr for an unknown one.
const BillLineKind *billLineKind(int typeCode);
// The type column of a line of the kind as it is placed; empty for an unknown kind.
QString placedKindText(int typeCode);

// A kind of line typed in the line editor rather than picked: its set procedure (the name its
// errors are shown under), the editor's caption (empty: the editor's own) and the first line
// proposed when the bill has no line of the kind (empty: none).
struct TypedLineKind
{
    int typeCode = 0;
    QString procedure;
    QString editorCaption;
    QString firstLine;
};

// Other charges, operative procedures, registration fees, OT and room charges.
const QList<TypedLineKind> &typedLineKinds();

kit::DocumentDescription billDescription();

} // namespace indoor
