#pragma once

#include "box_rules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QFormLayout;
class QFrame;
class QPushButton;

namespace core {
enum class Right;
}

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
    };
    QString name;
    Kind kind = Kind::Text;
    QString caption;      // the label before the control; empty: none
    QString labelName;    // the label's name, when the window gives it one
    BoxRules rules;       // text boxes and the typed part of an editable list
    bool sameRow = false; // stands to the right of the field before it
    QString after;        // a word after the control ("Rs.")
};

HeaderField textField(const QString &name, const QString &caption, int maxLength);
HeaderField hiddenField(const QString &name);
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

// What makes one document window: its header and its modes.
struct DocumentDescription
{
    QString facility; // the code whose rights govern the window
    QList<HeaderFrame> frames;
    QList<ModeRow> modes; // in the order they are taken
    // Buttons whose click leaves a field without its check (Cancel, Close).
    QStringList leaveUnchecked;
};

// What a stored document is found again by: its key (or number) and its financial year.
struct DocumentKey
{
    QString code;
    QString number;
    QString year;

    bool operator==(const DocumentKey &) const = default;
};

// The window of one document (a visit, a bill, a receipt): a header of fields declared as data,
// modes switched by a truth table and the user's rights, Enter moving on from field to field,
// checks when a field is left, and a save that either stores the document or keeps the entry.
// A document window supplies its description, lays out the frames the kit made, and fills in
// its own checks, save and what follows it.
class DocumentWindow : public QWidget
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

protected:
    DocumentWindow(const DocumentDescription &description, QWidget *parent);

    // The user's four rights on the window's facility code, read again.
    void readRights();
    bool right(core::Right right) const;
    // Whether the mode's right is held: view needs the edit right and a loaded document, modify
    // the edit right, new entry the add right.
    virtual bool modeRight(int mode) const;
    virtual void afterMode(int) {}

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
    QPushButton *button(const QString &caption, const QString &name);

    // Event handlers of the fields. A check that fails keeps the focus in its field; the field's
    // lost-focus handler runs only after its check passed, before the next field's got-focus.
    void onGotFocus(QWidget *field, const std::function<void()> &handler);
    void onLostFocus(QWidget *field, const std::function<void()> &handler);
    void onValidate(QWidget *field, const std::function<bool()> &check);

    // Save: the checks, then the document written in one call (which throws db::Error on
    // failure), then what follows a save. A failed write shows its message and keeps the entry
    // and the mode, and nothing that follows a save happens. True when the document was saved.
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
    QWidget *makeControl(const HeaderField &field);
    void takeStep(const ModeStep &step);
    FieldEvents &events(QWidget *field);
    bool focusLeft(QWidget *field);
    void focusEntered(QWidget *field);

    const DocumentDescription m_description;
    QHash<QString, QFrame *> m_frames;
    QHash<QString, QWidget *> m_rows;
    QHash<QWidget *, FieldEvents> m_events;
    QWidget *m_focused = nullptr; // the field whose got-focus handler ran last
    bool m_checking = false;
    QPushButton *m_escapeButton = nullptr;
    QPushButton *m_enterButton = nullptr;
    UnsavedTyping *m_typing = nullptr;
    bool m_rights[4] = {false, false, false, false};
    std::optional<DocumentKey> m_loaded;
    int m_mode = 0;
};

} // namespace kit
