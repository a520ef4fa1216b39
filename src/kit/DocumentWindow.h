#pragma once

#include "box_rules.h"
#include "window_modes.h"

#include <core/data/document_key.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QWidget>

#include <functional>
#include <kit/data_combo.h>
#include <kit/entry/save_checks.h>
#include <kit/pick/master_picker.h>
#include <memory>
#include <optional>
#include <span>

class QComboBox;
class QFormLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QSqlDatabase;

namespace core {
enum class Right;
enum class OtherRight;
} // namespace core

namespace kit {

class UnsavedTyping;

// One control of a document's header: made, named and given its typing rules by the window.
struct HeaderField
{
    enum class Kind {
        Text,         // a text box
        List,         // a drop-down list without typing
        EditableList, // a combo box that can be typed into
        Date,         // a date picker
        Time,         // a time box "HH:MM" with "_" for a missing digit
        Hidden,       // a text box the window fills and the user never sees
        DataList,     // a list of a table's rows whose value is the chosen row's code
        Option,       // an option button captioned with the caption; a row's options exclude
                      // each other
    };
    // What clearing the window puts in the field.
    enum class OnClear {
        Empty,      // no text; a list without typing chooses no entry; a date stays; no option
        Now,        // today's date, the time now
        FirstEntry, // a list's first entry; an option chosen
        Keep,       // the window sets it itself
        Text,       // a text box's clearText
    };
    QString name;
    Kind kind = Kind::Text;
    QString caption;      // the label before the control; empty: none
    QString labelName;    // the label's name, when the window gives it one
    BoxRules rules;       // text boxes and the typed part of an editable list
    bool sameRow = false; // stands to the right of the field before it
    QString after;        // a word after the control ("Rs.")
    OnClear onClear = OnClear::Empty;
    QString clearText; // OnClear::Text
};

HeaderField textField(const QString &name, const QString &caption, int maxLength);
// A date box kept as it is when the window is emptied (the window sets its date).
HeaderField dateField(const QString &name, const QString &caption);
HeaderField hiddenField(const QString &name);

// An amount of a payment frame: its box, its caption and the sign that stands after the caption
// ("Rs.", "- Rs.").
struct AmountBox
{
    const char16_t *name;
    const char16_t *caption;
    const char16_t *sign;
};
// The frame's amounts, in their order, shown only (a window makes the one typed into editable).
QList<HeaderField> amountFields(std::span<const AmountBox> boxes);
HeaderField listField(const QString &name, const QString &caption);

// A frame of the header: its fields, one row each unless a field stands on the row before.
struct HeaderFrame
{
    QString name;
    QList<HeaderField> fields;
};

// One line of a mode's truth table: the state a control takes.
struct ModeStep
{
    enum class State { Shown, Hidden, Enabled, Disabled };
    QString control;
    State state = State::Shown;
};

// The steps that put every control named into one state.
QList<ModeStep> modeSteps(ModeStep::State state, const QStringList &controls);

// The steps of a mode, taken when the mode's right is held, when it is not, or always; the
// buttons that Esc and Enter press from then on (empty: as before).
struct ModeRow
{
    enum class Right { Always, Held, NotHeld };
    int mode = 0;
    Right right = Right::Always;
    QList<ModeStep> steps;
    QString escapeButton;
    QString enterButton;
};

// A row of the mode table taken only while conditions the window states (setCondition) hold:
// each name given must hold, each "!name" must not. These rows are taken after the plain ones, in
// order; a row of mode everyMode is taken in every mode.
struct ConditionalModeRow
{
    QStringList when;
    ModeRow row;
};
constexpr int everyMode = -1;

// One button of the command bar. The mode table shows and hides it; a right it needs and the
// user does not hold keeps it hidden in every mode.
struct Command
{
    QString name;
    QString caption;                                     // with its Alt letter: "&Save"
    QStyle::StandardPixmap icon = QStyle::SP_CustomBase; // SP_CustomBase: none
    std::optional<core::Right> right;                    // on the window's facility
    std::optional<core::OtherRight> otherRight;
    bool atRight = false; // the first command at the right of the bar starts the right group
};

Command command(const QString &name,
                const QString &caption,
                QStyle::StandardPixmap icon = QStyle::SP_CustomBase);

// The commands most document windows share: the four browsing buttons (|< < > >|), Modify at
// the right of the bar, and each of Save, Print, Cancel and Close by its name.
QList<Command> browsingCommands();
Command modifyCommand(const QString &name = QStringLiteral("cmdModify"));
Command sharedCommand(const QString &name);
// Close for a window whose modes show it beside Cancel, both marked C otherwise: "C&lose".
Command closeBesideCancel();

// The three modes of a numbered document that is browsed in view: in view the number's frame
// is open, the entry's controls are closed, Close and browsing show and Esc presses Close; in a
// new entry or a modification the number's frame is closed, the entry's controls are open, Save
// and Cancel show and Esc presses Cancel.
QList<ModeRow> numberedEntryModes(const QString &numberFrame,
                                  const QStringList &entry,
                                  const QStringList &closedInView);

// A name box of the header that picks a master row: the hidden box of its code, the list that
// opens beside it and what it lists.
struct PickedField
{
    QString nameField;
    QString codeField;
    QString list;
    PickerOptions options;
    int maxLength = 50;
};

// A mode as the window walk and the screenshots name it.
struct NamedMode
{
    QString name;
    int mode = 0;
};

// Where the failed checks of a save put the focus.
enum class CheckFocus { First, Last };

using core::DocumentKey;

// How a window's stored documents are browsed: their numbers in a financial year, in order. A
// lookup returns an empty number when there is none.
struct DocumentBrowse
{
    std::function<QString(const QString &year)> first;
    std::function<QString(const QString &year)> last;
    std::function<QString(const QString &year, double from)> next;
    std::function<QString(const QString &year, double from)> previous;
    // Previous from an empty number box: the last document, or the first.
    bool previousFromNothingIsLast = true;
    // Previous from the first document: stays, or goes to the first again (shown anew).
    bool previousBeforeFirstShowsFirst = false;
    // Previous and Next do nothing while the number box reads below 1 (Previous: 1 or below).
    bool stepsNeedANumber = false;
    // Previous does nothing while the number box reads 1 or below (an empty box too).
    bool previousNeedsANumber = false;
    // The financial year the documents are browsed in (a box of the window); none: browseYear().
    std::function<QString()> year;
};

// Where a frame stands in the window's grid of frames (rows and columns it spans).
struct FramePlace
{
    QString frame;
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
};

// What a list of the header holds, read as the window loads: a fixed choice list's fill
// (kit::fillSex...), the entries of a list read from the database, or a data list's rows. A list
// that can be typed into starts with no entry chosen, a list without typing with its first.
struct ListSource
{
    QString field;
    void (*fixed)(QComboBox *) = nullptr;
    std::function<QStringList(const QSqlDatabase &)> entries;
    std::function<QList<DataCombo::Row>(const QSqlDatabase &)> rows;
};

// The data list of a master table's rows (Code, Name), by name.
ListSource masterNameList(const QString &field, const QString &table);

// A box that shows the name of the master row whose code another box of the header holds. When
// the name is typed into a list, `codeOfName` finds the code of a name.
struct CodeNameField
{
    QString nameField;
    QString codeField;
    QString table;
    std::function<QString(const QSqlDatabase &, const QString &name)> codeOfName;
};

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
};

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

// A numbered document that is browsed in view and has no commands of its own: the modes of
// numberedEntryModes, the browsing buttons, Modify, Save, Cancel and Close, Cancel and Close
// leaving without the save checks, opened in view or for a new entry, its number in
// `numberBox`.
void describeNumberedDocument(DocumentDescription &description,
                              const QString &numberFrame,
                              const QStringList &entry,
                              const QStringList &closedInView,
                              const QString &numberBox);

// The window of one document (a visit, a bill, a receipt): a header of fields declared as data,
// modes switched by a truth table and the user's rights, Enter moving on from field to field,
// checks when a field is left, and a save that either stores the document or keeps the entry.
// A document window supplies its description, lays out the frames the kit made, and fills in
// its own checks, save and what follows it.
class DocumentWindow : public QWidget, public WindowModes
{
    Q_OBJECT

public:
    enum Mode { View = 1, Modify = 2, NewEntry = 3 };

    ~DocumentWindow() override;

    int mode() const { return m_mode; }
    // Takes the steps of the mode's truth table, then the window's own (afterMode).
    void setFormMode(int mode);
    // The document loaded into the window, if any; saving rewrites it.
    const std::optional<DocumentKey> &loadedDocument() const { return m_loaded; }
    bool isLoaded() const { return m_loaded.has_value(); }

    // Enter presses the mode's button or moves on; Esc presses the mode's escape button.
    bool enterPresses(QPushButton *button) const { return m_enterButton == button; }
    QPushButton *escapeButton() const { return m_escapeButton; }

    // The modes of the description by name; entering one goes through enterDocumentMode.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    // The financial year browsing moves in: the loaded document's, else the current one.
    QString browseYear() const;

protected:
    DocumentWindow(const DocumentDescription &description, QWidget *parent);

    // The user's four rights on the window's facility code, read again.
    void readRights();
    bool right(core::Right right) const;
    // Whether the mode's right is held: view needs the edit right and a loaded document, modify
    // the edit right, new entry the add right.
    virtual bool modeRight(int mode) const;
    virtual void afterMode(int) {}
    // A condition of the mode table's conditional rows; it counts from the next setFormMode.
    void setCondition(const QString &name, bool holds);
    bool condition(const QString &name) const { return m_conditions.contains(name); }

    // The controls and frames the kit made, by name.
    QFrame *frame(const QString &name) const { return m_frames.value(name); }
    QFormLayout *frameLayout(const QString &name) const;
    template<typename Control>
    Control *control(const QString &name) const
    {
        return findChild<Control *>(name);
    }
    // The row widget a field stands in (its label is the row's label).
    QWidget *fieldRow(const QString &name) const { return m_rows.value(name); }
    // Puts narrow buttons (the arrows "<", ">") right after a field, in its row.
    void placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows);
    QPushButton *button(const QString &caption, const QString &name);
    // The buttons of the command bar, made from the description; the bar lays them out.
    QPushButton *commandButton(const QString &name) const { return m_commands.value(name); }
    QHBoxLayout *commandBar() const { return m_commandBar; }
    // Moves the four browsing commands into the frame, which then stands at the left of the bar.
    void gatherBrowsing(QWidget *frame);
    // Whether the user holds what the command needs (read with the window's rights).
    bool commandAllowed(const QString &name) const;
    // Runs the handler when the command's button is clicked.
    void onCommand(const QString &name, const std::function<void()> &handler);

    // Every header field as its description clears it.
    void clearFields();
    // Reads the lists of the picked fields (as the window loads).
    void fillPicks();
    // Fills the description's lists (as the window loads); a list is emptied first.
    void fillLists();
    // Each name box of the description's code names shows the name of the code its code box
    // holds (nothing for a code no row has); the code box keeps its code.
    void showCodeNames();
    // As a name list of the code names is left: only a name the list holds stays (in the
    // list's spelling), with its code in the code box; any other name is cleared with the code.
    void takeKnownName(const QString &nameField);
    // The frames of the description's grid in their places, in a new layout.
    QGridLayout *frameGrid();

    // Browsing: cmdFirst, cmdPrevious, cmdNext and cmdLast of the bar move through the stored
    // documents of browseYear() by the number in the number box; browseTo shows the one found
    // (an empty number when there is none). Unsaved typing is asked about first.
    void setBrowse(const DocumentBrowse &browse);
    // One browsing step (cmdFirst, cmdPrevious, cmdNext, cmdLast), for a window whose own
    // buttons step.
    void browse(const QString &which);
    virtual void browseTo(const QString &number, const QString &year)
    {
        Q_UNUSED(number)
        Q_UNUSED(year)
    }

    // The number box. proposeNumber shows the number the next document is expected to get;
    // numberTyped tells that the user typed another. After the save showDrawnNumber shows the
    // number the document got, and says `message` (its %1 the number) when another workstation
    // took the proposal meanwhile.
    QLineEdit *numberBox() const { return m_numberBox; }
    void proposeNumber(const QString &number);
    const QString &proposedNumber() const { return m_proposed; }
    bool numberTyped() const;
    void showDrawnNumber(const QString &drawn, const QString &message = {});

    // The checks of a save, with the description's focus rule and spacing.
    SaveChecks saveChecks() const;
    // The same, with every required field of the description that is blank failed; or those
    // failed on the checks given (a focus rule and spacing of their own).
    SaveChecks requiredChecks() const;
    SaveChecks requiredChecks(SaveChecks checks) const;

    // Whether the time box holds a whole time "HH:MM"; when not, says `message` and puts the focus
    // there.
    bool timeGiven(const QString &field, const QString &message) const;

    // Whether the user holds the right now (read afresh); when not, says `refusal` (by default
    // that there is no right to save here).
    bool mayDo(core::Right right, const QString &refusal = {}) const;
    bool mayDo(core::OtherRight right, const QString &refusal) const;

    // Enters a mode for the window walk as the window's own commands would; true when the
    // window is in it then. By default the mode is set when its right is held (viewing always).
    virtual bool enterDocumentMode(int mode);

    // Event handlers of the fields. A check that fails keeps the focus in its field; the field's
    // lost-focus handler runs only after its check passed, before the next field's got-focus.
    void onGotFocus(QWidget *field, const std::function<void()> &handler);
    void onLostFocus(QWidget *field, const std::function<void()> &handler);
    void onValidate(QWidget *field, const std::function<bool()> &check);

    // Save: the mode's right (and the add right for a document not loaded, in any mode), the
    // checks, then the document written in one call (which throws db::Error on failure), then
    // what follows a save. A failed write shows its message and keeps the entry and the mode,
    // and nothing that follows a save happens. True when the document was saved.
    bool saveDocument();
    virtual bool blnSave() = 0;
    virtual void writeDocument() = 0;
    virtual void afterSave() {}

    void setLoaded(const std::optional<DocumentKey> &key) { m_loaded = key; }
    void setEscapeButton(QPushButton *button) { m_escapeButton = button; }

    // Typing that was not saved: the question before it is thrown away. True when there is none
    // or the user lets it go.
    bool mayLeaveEntry();
    void markTyped();
    // Starts or ends the editing of a document; ending it forgets what was typed.
    void setEditing(bool editing);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct FieldEvents
    {
        std::function<void()> gotFocus;
        std::function<void()> lostFocus;
        std::function<bool()> check;
    };

    void buildFrame(const HeaderFrame &frame);
    void buildCommands();
    void hideRefusedCommands();
    QWidget *makeControl(const HeaderField &field);
    void takeStep(const ModeStep &step);
    void takeRow(const ModeRow &row, bool held);
    bool conditionsHold(const QStringList &when) const;
    FieldEvents &events(QWidget *field);
    bool focusLeft(QWidget *field);
    void focusEntered(QWidget *field);

    const DocumentDescription m_description;
    QHash<QString, QFrame *> m_frames;
    QHash<QString, QWidget *> m_rows;
    QHash<QString, QPushButton *> m_commands;
    QHBoxLayout *m_commandBar = nullptr;
    QList<MasterPicker *> m_picks;
    DocumentBrowse m_browse;
    QLineEdit *m_numberBox = nullptr;
    QString m_proposed;
    bool m_otherRights[8] = {};
    QHash<QWidget *, FieldEvents> m_events;
    QWidget *m_focused = nullptr; // the field whose got-focus handler ran last
    bool m_checking = false;
    QPushButton *m_escapeButton = nullptr;
    QPushButton *m_enterButton = nullptr;
    UnsavedTyping *m_typing = nullptr;
    bool m_rights[4] = {false, false, false, false};
    std::optional<DocumentKey> m_loaded;
    int m_mode = 0;
    QSet<QString> m_conditions;
};

} // namespace kit
