#pragma once

#include "bill_store.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <kit/DocumentWindow.h>

// What the indoor bill window is made of: its header, modes and commands, and the kinds of line
// a bill holds with the buttons that add them.
namespace indoor {

// A kind of bill line (its TypeCode) and the button that adds such lines.
struct BillLineKind
{
    int typeCode = 0;
    QString button;           // the command's name
    QString caption;          // the command's caption
    QString placedText;       // the type column of a line as it is placed
    bool chargesOnly = false; // in the editions that bill room, OT, other and registration lines
    bool allEditions = false; // shown whatever the edition
    bool dental = false;      // only in the windows that bill dental lines
};

// The nine kinds in the order of their buttons, left to right.
const QList<BillLineKind> &billLineKinds();
// The kind of that type code; nullptr for an unknown one.
const BillLineKind *billLineKind(int typeCode);
// The type column of a line of the kind as it is placed; empty for an unknown kind.
QString placedKindText(int typeCode);

// A kind of line typed in the line editor rather than picked: its set procedure (the name its
// errors are shown under), the editor's caption (empty: the editor's own) and the lines proposed
// when the bill has no line of the kind (none: nothing proposed).
struct TypedLineKind
{
    int typeCode = 0;
    QString procedure;
    QString editorCaption;
    QStringList firstLines;
    bool dentalEditor = false; // typed in the dental charges' editor
};

// Other charges, operative procedures, registration fees, OT, room and dental charges.
const QList<TypedLineKind> &typedLineKinds();

// One window made of the indoor bill, and what sets it apart from the entry window (frmIndoorBill,
// the row whose members all stand at their defaults but its name).
struct BillVariant
{
    enum class Print {
        ViewOnly, // the Print command in view; Save asks to print
        Always,   // the Print command in every mode; Save asks to print
        AfterSave // no Print command; Save asks to print
    };
    QString form;
    // The patient is typed into the window's own frame and registered with the bill (his stay);
    // otherwise he is the patient in the bed chosen.
    bool typedPatient = false;
    bool everyBed = false; // the bed list offers every bed, whatever its state; else the occupied
    // An investigation costs its master's amount at every centre; else the centre's rate.
    bool masterInvestigationRate = false;
    bool editionVisits = true;   // visits entered as the edition says; else ticked in the doctors
    bool operatingTeam = true;   // operations carry their team where the edition keeps one
    bool dentalLines = false;    // dental lines where the bill takes charges only
    bool editionOtLines = false; // a bill without OT lines is offered the edition's
    bool editionDateInModify = false; // the edition may open the bill date in Modify
    Print print = Print::ViewOnly;
    // Printed by the report engine; Save's question defaults to No and Print asks nothing.
    bool printsByEngine = false;
    // Opened for one bill by the statements: the bed and the number stay closed in every mode,
    // and Save, Cancel and Close close the window.
    bool statementView = false;
    BillScope numbering = BillScope::Year; // new numbers and browsing; loading keeps to a year
    // The bill's failed checks are joined by line breaks, none after the last.
    bool checksJoined = false;
    // The type column of a stored line once its bill is loaded.
    QString (*loadedKindText)(int typeCode) = &getTypeOfBill;
};

// The windows of the indoor bill, the entry window first.
const QList<BillVariant> &billVariants();
// The row of the form; the entry window's for a form without one.
const BillVariant &billVariant(const QString &form);

kit::DocumentDescription billDescription(const BillVariant &variant);

} // namespace indoor
