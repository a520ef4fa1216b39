#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QKeyEvent;
class QMdiArea;
class QWidget;

namespace platform::ui {

// Alt and a letter in the active child window of an MDI area press the child's own control
// marked with that letter (a button, or a label's buddy), before the menu bar of the main
// window can take the letter; a letter no control of the child claims is left to the menu bar.
// A letter two controls share presses neither: it moves the focus from one to the next. A
// dialog the child opened keeps its letters, and the child's stay out of it. Alt and a letter
// that nothing takes types nothing into the box that has the focus, in any window.
class ChildMnemonics final : public QObject
{
public:
    // Watches the keys of the whole program for the area's children; the area owns it.
    explicit ChildMnemonics(QMdiArea *area);
    ~ChildMnemonics() override;

    // The controls of the active child marked with the letter of Alt and the key the receiver
    // (the control with the keys, or its window) is sent: one is pressed, several take the focus
    // in turn. None while another window of the program is in front of the child's.
    QList<QWidget *> claimants(const QObject *receiver, const QKeyEvent *key) const;

    // Sent to the control before it is pressed: whoever accepts it (an event filter) takes the
    // press instead, so that a check of the windows sees which control a letter reaches without
    // pressing it.
    static QEvent::Type pressEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMdiArea *m_area;
    QList<QPointer<QWidget>> m_pending; // claimed at the shortcut check, acted on by the key
    int m_pendingKey = 0;
};

// The letter a caption marks with "&" as the key it stands for (Qt::Key_M for "&Modify"),
// 0 when it marks none.
int mnemonicKey(const QString &caption);

// The text a caption shows: "&&" as one ampersand, a single "&" (the letter's mark) left out.
QString shownCaption(const QString &caption);

// The caption of a control that answers Alt: a button's text, the text of a label with a buddy,
// a group box's title; empty for any other control.
QString mnemonicCaption(const QWidget *control);

// Whether the object is the ancestor or lies inside it.
bool isInside(const QObject *object, const QWidget *ancestor);

} // namespace platform::ui
