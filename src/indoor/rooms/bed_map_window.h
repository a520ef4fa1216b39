#pragma once

#include <core/calc/bed_view.h>

#include <QColor>
#include <QHash>
#include <QWidget>

class QFrame;
class QGroupBox;
class QKeyEvent;
class QPlainTextEdit;
class QPushButton;

namespace indoor {

// What every bed-map window does: a panel of bed buttons coloured by occupancy, a press that
// reads the bed's occupancy afresh and opens the bed popup for it, the patient of the bed under
// the pointer at the foot of the panel, and "X" to hide it. A button always acts on the bed it
// shows: the bed its colour was painted from. The map repaints when this workstation changes
// rooms, beds or which beds are occupied.
class BedMapWindow : public QWidget, public core::BedPainter
{
    Q_OBJECT

public:
    bool setBedColour(const QString &array, int index, const QColor &colour) override;

    // Colours every bed button by occupancy and gives each button its bed.
    void FillEmptyFullPictureOnRoom();
    // The bed a button shows; empty when no bed has it.
    QString bedOf(const QPushButton *button) const;
    QPushButton *bedButton(const QString &array, int index) const;

protected:
    explicit BedMapWindow(QWidget *parent = nullptr);

    // Called when this workstation changed rooms, beds or occupancy; repaints the buttons and
    // shows in the panel what the current bed holds now. A map built from the rooms builds itself
    // again first.
    virtual void bedsChanged();
    // Forgets every bed button, before the frames that hold them are deleted.
    void forgetBedButtons();

    // A bed button of the layout; the window owns it through its parent frame.
    QPushButton *addBedButton(QWidget *frame,
                              const QString &array,
                              int index,
                              const QString &caption,
                              const QRect &twips);
    // The foot of the panel and the "X"; places in twips.
    void addToolTip(const QRect &frame, const QRect &text);
    void addCloseButton(const QPoint &twips);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

    QPlainTextEdit *txtToolTip = nullptr;

private:
    void press(QPushButton *button, const QPoint &globalPosition);
    bool bedKey(QPushButton *button, const QKeyEvent *key);
    QPushButton *nearestBed(const QPushButton *from, const QPoint &way) const;
    void point(QPushButton *button, bool afresh = false);
    void showCurrentBed();
    void cmdVisible_Click();

    QHash<QString, QPushButton *> m_buttons; // by "array(index)"
    QHash<const QPushButton *, QString> m_beds;
    QStringList m_toldMissing; // the beds without a button told last
    QFrame *fraToolTip = nullptr;
    QPushButton *cmdVisible = nullptr;
    const QPushButton *m_pointed = nullptr;
};

// Twips to the window's pixels.
QRect pixels(const QRect &twips);

// Pixels from a bed frame's left edge to its caption's place.
constexpr int bedFrameCaptionLeft = 6;

// A frame to hold bed buttons, filled with its colour, its caption in the colour given at the
// top left, in the frame's font or bold in 9.75 points; it draws itself, as the bed buttons do.
QGroupBox *bedFrame(const QString &caption,
                    const QColor &colour,
                    const QColor &captionColour,
                    QWidget *parent,
                    bool boldCaption = false);

} // namespace indoor
