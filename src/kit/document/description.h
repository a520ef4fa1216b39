#pragma once

#include "browsing.h"
#include "command_bar.h"
#include "header_fields.h"
#include "header_lists.h"
#include "mode_table.h"
#include "required_fields.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kit {

// What makes one document window: its header, its command bar and its modes.
struct DocumentDescription
{
    QString facility; // the code whose rights govern the window
    QList<HeaderFrame> frames;
    QList<ModeRow> modes; // in the order they are taken
    QList<ConditionalModeRow> conditionalModes;
    // Buttons whose click leaves a field without its check (Cancel, Close).
    QStringList leaveUnchecked;
    QList<Command> commands; // in the order of the bar
    QList<PickedField> picks;
    // The modes the window walk enters, the first the one the window opens in.
    QList<NamedMode> namedModes;
    // The box of the document's number: it shows the number a new document is expected to get,
    // and the number it got after its save.
    QString numberBox;
    CheckFocus checkFocus = CheckFocus::First;
    bool blankLineBetweenChecks = false; // the failed checks' messages a blank line apart
    bool checksJoined = false;           // no line break after the last failed check's message
    // The frames in a grid (frameGrid), the row that takes the height left (-1: none).
    QList<FramePlace> grid;
    int stretchRow = -1;
    QList<ListSource> lists;        // filled by fillLists
    QList<CodeNameField> codeNames; // shown by showCodeNames
    QList<RequiredField> required;  // checked by requiredChecks, in order
    DocumentBrowse browse;          // the browsing the window starts with (setBrowse)
    // The procedure a failed write names in the common error box; empty: the failure is told as
    // its description alone.
    QString saveProcedure;
};

// The three modes of a numbered document that is browsed in view: in view the number's frame
// is open, the entry's controls are closed, Close and browsing show and Esc presses Close; in a
// new entry or a modification the number's frame is closed, the entry's controls are open, Save
// and Cancel show and Esc presses Cancel.
QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView);

// A numbered document that is browsed in view and has no commands of its own: the modes of
// numberedEntryModes, the browsing buttons, Modify, Save, Cancel and Close, Cancel and Close
// leaving without the save checks, opened in view or for a new entry, its number in
// `numberBox`.
void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox);

} // namespace kit
