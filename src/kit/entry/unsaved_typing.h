#pragma once

#include <QObject>

class QWidget;

// Typing in an entry window that has not been saved yet: the window asks before it closes, so
// closing it (or the main window) never throws the typing away unasked.
namespace kit {

// A form opts in by creating one as its child: `new kit::UnsavedTyping(this)`, and tells it
// when it starts and stops editing a record (setEditing). While the form edits, it watches what
// the user types into the form's boxes (not what the form puts there itself) and asks
// "The typing in this window has not been saved. Close it anyway?" when the form is closed with
// such typing. Saving or cancelling ends the editing, and with it the typing to lose.
class UnsavedTyping final : public QObject
{
    Q_OBJECT

public:
    explicit UnsavedTyping(QWidget *form);

    bool hasTyping() const { return m_editing && m_typed; }
    // Starts or ends the editing of a record; either way nothing has been typed into it yet.
    void setEditing(bool editing);
    // For typing into a control the tracker does not watch by itself.
    void markTyped() { m_typed = true; }

    // Watches the boxes under the widget; the form's own boxes are watched from the start, a
    // box added later is watched through this call.
    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_form;
    bool m_editing = false;
    bool m_typed = false;
};

// Whether the window, or a window inside it, holds typing that has not been saved.
bool hasUnsavedTyping(const QWidget *window);

} // namespace kit
