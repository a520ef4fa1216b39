#pragma once

#include "bill_store.h"

#include <kit/DocumentWindow.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// What the indoor bill window is made of: its header, modes and commands, and the kinds of line
// a bill holds with the buttons that add them.
namespace indoor {

class BillLines;
class BillOpening;
class BillPatient;
class BillPrinting;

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

// One window made of the indoor bill, as a row of the table of bill windows: its layout data and
// its behaviours. A window is read whole from its row (billVariants) and the behaviours it names.
struct BillVariant
{
    enum class Print {
        ViewOnly, // the Print command in view; Save asks to print
        Always,   // the Print command in every mode; Save asks to print
        AfterSave // no Print command; Save asks to print
    };
    QString form;

    // The layout.
    Print print = Print::ViewOnly;
    // Frames closed in every mode, and frames open in Modify beside the lines.
    QStringList fixedFrames;
    QStringList openInModify;
    bool editionDateInModify = false; // the edition may open the bill date in Modify
    // The bill's failed checks are joined by line breaks, none after the last.
    bool checksJoined = false;

    BillScope numbering = BillScope::Year; // new numbers and browsing; loading keeps to a year

    // The behaviours.
    // The routes by which the window opens.
    std::shared_ptr<const BillOpening> opening;
    // How the patient is taken.
    std::shared_ptr<const BillPatient> patient;
    // How the lines are priced and offered.
    std::shared_ptr<const BillLines> lines;
    // What Save's question and the Print command print.
    std::shared_ptr<const BillPrinting> printing;
};

// The windows of the indoor bill, the entry window first.
const QList<BillVariant> &billVariants();
// The row of the form; the entry window's for a form without one.
const BillVariant &billVariant(const QString &form);

kit::DocumentDescription billDescription(const BillVariant &variant);

// A field of the bill's header; its text is not selected as it gains the focus.
kit::HeaderField billHeaderField(kit::HeaderField::Kind kind,
                                 const QString &name,
                                 const QString &caption,
                                 kit::HeaderField::OnClear onClear = {});
// A box the window fills and the user reads.
kit::HeaderField shownBillField(const QString &name, const QString &caption);

} // namespace indoor
