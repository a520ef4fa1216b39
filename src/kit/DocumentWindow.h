#pragma once

#include "window_modes.h"

#include <core/data/document_key.h>
#include <kit/document/description.h>
#include <kit/entry/save_checks.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QFormLayout;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace core {
enum class Right;
enum class OtherRight;
} // namespace core

namespace kit {

class EntryTyping;
class FieldFocus;
class LoadedVersion;
class WindowRights;

using core::DocumentKey;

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
    bool enterPresses(QPushButton *button) const { return m_modes.enterButton() == button; }
    QPushButton *escapeButton() const { return m_modes.escapeButton(); }

    // The modes of the description by name; entering one goes through enterDocumentMode.
    QStringList modeNames() const override;
    bool enterMode(const QString &name) override;

    // The financial year browsing moves in: the loaded document's, else the current one.
    QString browseYear() const;

    // The table the window's documents are stored in (their header's), under which their
    // versions are kept. A window that loads documents names it.
    virtual QString documentTable() const { return {}; }

    // Every write over the loaded document goes through here (saveDocument does): it writes only
    // over the version that was loaded. When another workstation changed or deleted the document
    // since, the write's commit is refused with a message that says so, and nothing is written.
    // `write` commits one transaction of its own and throws on failure. Without a loaded
    // document it just runs.
    void writeOverLoaded(const std::function<void()> &write);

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
    bool condition(const QString &name) const { return m_modes.condition(name); }

    // The controls and frames the kit made, by name.
    QFrame *frame(const QString &name) const { return m_header.frame(name); }
    QFormLayout *frameLayout(const QString &name) const;
    template<typename Control>
    Control *control(const QString &name) const
    {
        return findChild<Control *>(name);
    }
    // The row widget a field stands in (its label is the row's label).
    QWidget *fieldRow(const QString &name) const { return m_header.fieldRow(name); }
    // Puts narrow buttons (the arrows "<", ">") right after a field, in its row.
    void placeArrowsAfter(const QString &field, const QList<QPushButton *> &arrows);
    QPushButton *button(const QString &caption, const QString &name);
    // The buttons of the command bar, made from the description; the bar lays them out.
    QPushButton *commandButton(const QString &name) const { return m_bar.button(name); }
    QHBoxLayout *commandBar() const { return m_bar.layout(); }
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
    QLineEdit *numberBox() const { return m_number.box(); }
    void proposeNumber(const QString &number);
    const QString &proposedNumber() const { return m_number.proposed(); }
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

    // The document the window shows: its key as it was loaded, or nothing. A window calls
    // readingDocument() before it reads a stored document and setLoaded after, so that the
    // document's version is known as of the read (see writeOverLoaded).
    void readingDocument();
    void setLoaded(const std::optional<DocumentKey> &key);
    // Deletes the loaded document as kit::saveWith writes (the failure told under `procedure`,
    // or alone), under the same rule; a save over the document afterwards is refused. True when
    // it was deleted.
    bool deleteDocument(const QString &procedure, const std::function<void()> &remove);
    void setEscapeButton(QPushButton *button) { m_modes.setEscapeButton(button); }

    // Typing that was not saved: the question before it is thrown away. True when there is none
    // or the user lets it go.
    bool mayLeaveEntry();
    void markTyped();
    // Starts or ends the editing of a document; ending it forgets what was typed.
    void setEditing(bool editing);

    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // While a mode is taken, a control it hides or disables keeps the focus until the mode is in
    // place (setFormMode then moves it): passed on along the focus chain, it would reach the
    // window's frame, which hands it to the window's first open control as if Tab had.
    bool focusNextPrevChild(bool next) override;

private:
    const DocumentDescription m_description;
    HeaderFields m_header;
    CommandBar m_bar;
    HeaderLists m_lists;
    ModeTable m_modes;
    NumberProposal m_number;
    DocumentBrowse m_browse;
    std::unique_ptr<WindowRights> m_rights;
    std::unique_ptr<FieldFocus> m_focus;
    std::unique_ptr<EntryTyping> m_typing;
    std::optional<DocumentKey> m_loaded;
    std::unique_ptr<LoadedVersion> m_version;
    int m_mode = 0;
    bool m_takingMode = false;
};

} // namespace kit
