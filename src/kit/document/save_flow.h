#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace kit {

class UnsavedTyping;

// The typing of an entry that was not saved yet. The window's tracker is made as the editing
// first starts or ends, when every control of the window exists.
class EntryTyping
{
public:
    explicit EntryTyping(QWidget *window)
        : m_window(window)
    {}

    // The question before unsaved typing is thrown away; true when there is none or the user
    // lets it go.
    bool mayLeave();
    void markTyped();
    // Starts or ends the editing of a document; ending it forgets what was typed.
    void setEditing(bool editing);

private:
    QWidget *m_window;
    UnsavedTyping *m_typing = nullptr;
};

// The steps of a document's save once the user may save it.
struct SaveSteps
{
    std::function<bool()> settle; // the focus and names being typed settled as leaving would
    std::function<bool()> checks; // the window's own checks
    std::function<void()> write;  // the document written in one call; throws on failure
    std::function<void()> after;  // what follows a save
    QString procedure;            // the procedure a failed write names; empty: none
};

// Saves the entry of the window: a date shown that does not exist is refused (its box tells),
// then the names are settled, the checks made and the document written, each refusal ending the
// save. A failed write shows its message and keeps the entry and its editing, and nothing that
// follows a save happens. After the write the editing ends, then what follows runs (a failure
// there is told under cmdSave_Click: the document is saved all the same). True when the document
// was saved.
bool saveEntry(QWidget *window, EntryTyping &typing, const SaveSteps &steps);

} // namespace kit
