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

#include <optional>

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
    // What the user calls the document ("visit"), in the message that refuses a save over one
    // another workstation changed.
    QString documentName = QStringLiteral("document");
};

// What a numbered document may add to the modes and commands of its description.
struct NumberedOptions
{
    // The frame the browsing buttons stand in (gatherBrowsing): open in view and closed while
    // editing, the buttons shown throughout. Empty: the buttons show in view and hide while
    // editing.
    QString browsingFrame;
    // Controls open in view and in a new entry, closed in a modification: the date that finds
    // the document with its number.
    QStringList closedInModify;
    // Commands on the stored document, after Modify: hidden in view (the window's conditional
    // rows show them with a stored document) and in a new entry, left as they are in a
    // modification.
    QList<Command> documentCommands;
    std::optional<core::Right> modifyRight; // the right Modify asks for; none: the mode's own
};

// The three modes of a numbered document that is browsed in view: in view the number's frame
// is open, the entry's controls are closed, Close and browsing show and Esc presses Close; in a
// new entry or a modification the number's frame is closed, the entry's controls are open, Save
// and Cancel show and Esc presses Cancel. The options' frame, controls and commands as they say.
QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView,
                                  const NumberedOptions &options = {});

// A numbered document that is browsed in view: the modes of numberedEntryModes, the browsing
// buttons, Modify, the options' commands, Save, Cancel and Close, Cancel and Close leaving
// without the save checks, opened in view or for a new entry, its number in `numberBox`.
void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox,
                              const NumberedOptions &options = {});

} // namespace kit
