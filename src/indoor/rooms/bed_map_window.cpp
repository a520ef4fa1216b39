#include "bed_map_window.h"

#include <core/calc/bed_events.h>
#include <core/calc/bed_map.h>
#include <core/calc/bed_map_store.h>
#include <core/calc/bed_popup.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <core/session/view_switches.h>
#include <platform/db/connection.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;
using namespace platform;

namespace indoor {

namespace {

QString key(const QString &array, int index)
{
    return array + u'(' + QString::number(index) + u')';
}

// A bed button that draws itself flat in its bed's colour, a gray line round it and its number
// in white on a dark bed, in black on a light one, and with the keys a dotted frame in the
// number's colour.
class BedButton : public QPushButton
{
public:
    using QPushButton::QPushButton;

    void setColour(const QColor &colour)
    {
        m_colour = colour;
        m_number = qGray(colour.rgb()) < 128 ? QColor(Qt::white) : QColor(Qt::black);
        update();
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        const QRect inside = rect().adjusted(1, 1, -1, -1);
        painter.setPen(m_number);
        painter.drawText(inside, Qt::AlignCenter | Qt::TextShowMnemonic, text());
        // The focus mark where the style would draw its own, but in the colour of the number: a
        // style's faint tint of its highlight is lost on an occupied (blue) bed.
        QStyleOption focus;
        focus.initFrom(this);
        if (hasFocus() && focus.state.testFlag(QStyle::State_KeyboardFocusChange)) {
            painter.setPen(QPen(m_number, 2, Qt::DotLine));
            painter.drawRect(rect().adjusted(4, 4, -4, -4));
        }
    }

private:
    QColor m_colour;
    QColor m_number;
};

// A frame of bed buttons filled with its colour, its caption at the top left, in the frame's font
// or bold in 9.75 points; its beds keep the frame's font.
class BedFrame : public QGroupBox
{
public:
    BedFrame(const QString &caption,
             const QColor &colour,
             const QColor &captionColour,
             bool boldCaption,
             QWidget *parent)
        : QGroupBox(caption, parent)
        , m_colour(colour)
        , m_captionColour(captionColour)
        , m_boldCaption(boldCaption)
    {}

    // Its caption whole: its edge either side and the caption's place from the left one.
    QSize minimumSizeHint() const override
    {
        const QFontMetrics metrics(captionFont());
        return {2 + bedFrameCaptionLeft + metrics.horizontalAdvance(title()), 2 + metrics.height()};
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
        const QFont font = captionFont();
        const QFontMetrics metrics(font);
        // Inside the frame's 1-pixel edge, with the caption's own margin of 2 pixels.
        const QRect caption(
            1 + bedFrameCaptionLeft + 2, 1, metrics.horizontalAdvance(title()), metrics.height());
        painter.setFont(font);
        painter.setPen(m_captionColour);
        painter.drawText(caption, Qt::AlignCenter | Qt::TextShowMnemonic, title());
    }

private:
    // Bold in 9.75 points, or as much smaller as a narrow frame needs to show the caption whole
    // between its place and the frame's right edge.
    QFont captionFont() const
    {
        QFont caption = font();
        if (!m_boldCaption)
            return caption;
        caption.setBold(true);
        const int room = width() - (1 + bedFrameCaptionLeft + 2) - 1;
        for (double size = 9.75; size >= 6; size -= 0.25) {
            caption.setPointSizeF(size);
            if (QFontMetrics(caption).horizontalAdvance(title()) <= room)
                break;
        }
        return caption;
    }

    QColor m_colour;
    QColor m_captionColour;
    bool m_boldCaption;
};

} // namespace

QGroupBox *bedFrame(const QString &caption,
                    const QColor &colour,
                    const QColor &captionColour,
                    QWidget *parent,
                    bool boldCaption)
{
    return new BedFrame(caption, colour, captionColour, boldCaption, parent);
}

QRect pixels(const QRect &twips)
{
    const int unit = ui::twipsPerPixel;
    return {twips.x() / unit, twips.y() / unit, twips.width() / unit, twips.height() / unit};
}

BedMapWindow::BedMapWindow(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(background);
    setMouseTracking(true);
    // Esc hides the map as its "X" does.
    ui::closeOnEscape(this, [this] { cmdVisible_Click(); });
    connect(&core::bedEvents(), &core::BedEvents::bedsChanged, this, [this] { bedsChanged(); });
}

void BedMapWindow::bedsChanged()
{
    FillEmptyFullPictureOnRoom();
    showCurrentBed();
}

// What the bed shown in the panel holds once the beds have been read again: nothing for a bed set
// free, the new stay for a bed taken; nothing for a bed the map no longer shows.
void BedMapWindow::showCurrentBed()
{
    if (!txtToolTip)
        return;
    const QString bed = core::globals().gstrBedCode;
    const bool shown =
        !bed.isEmpty() && std::find(m_beds.cbegin(), m_beds.cend(), bed) != m_beds.cend();
    txtToolTip->setPlainText(shown ? core::showRoomPatientDetail(db::connection(), bed)
                                   : QString());
}

void BedMapWindow::forgetBedButtons()
{
    m_buttons.clear();
    m_beds.clear();
    m_pointed = nullptr;
}

QPushButton *BedMapWindow::addBedButton(
    QWidget *frame, const QString &array, int index, const QString &caption, const QRect &twips)
{
    auto *button = new BedButton(caption, frame);
    button->setObjectName(key(array, index));
    button->setGeometry(pixels(twips));
    button->setFocusPolicy(Qt::StrongFocus); // the keys reach every bed
    button->setAttribute(Qt::WA_Hover);
    button->installEventFilter(this);
    m_buttons.insert(key(array, index), button);
    setBedColour(array, index, core::bedColour(false));
    return button;
}

void BedMapWindow::addToolTip(const QRect &frame, const QRect &text)
{
    fraToolTip = ui::named(new QFrame(this), u"fraToolTip"_s);
    fraToolTip->setGeometry(pixels(frame));
    txtToolTip = ui::named(new QPlainTextEdit(fraToolTip), u"txtToolTip"_s);
    txtToolTip->setGeometry(pixels(text));
    txtToolTip->setReadOnly(true);
    txtToolTip->setFocusPolicy(Qt::NoFocus); // it follows the bed pointed at, or with the focus
}

void BedMapWindow::addCloseButton(const QPoint &twips)
{
    cmdVisible = ui::named(new QPushButton(u"X"_s, this), u"cmdVisible"_s);
    cmdVisible->setGeometry(pixels(QRect(twips, QSize(255, 255))));
    QFont bold = cmdVisible->font();
    bold.setBold(true);
    cmdVisible->setFont(bold);
    connect(cmdVisible, &QPushButton::clicked, this, &BedMapWindow::cmdVisible_Click);
}

QPushButton *BedMapWindow::bedButton(const QString &array, int index) const
{
    return m_buttons.value(key(array, index));
}

bool BedMapWindow::setBedColour(const QString &array, int index, const QColor &colour)
{
    QPushButton *button = bedButton(array, index);
    if (!button)
        return false;
    if (button->property("bedColour").value<QColor>() == colour)
        return true; // restyled only when its bed's occupancy changed
    button->setProperty("bedColour", colour);
    static_cast<BedButton *>(button)->setColour(colour);
    return true;
}

QString BedMapWindow::bedOf(const QPushButton *button) const
{
    return m_beds.value(button);
}

void BedMapWindow::FillEmptyFullPictureOnRoom()
{
    const auto db = db::connection();
    const int edition = core::globals().gintCoCode;
    // The beds read once: each button is given the bed it is painted from.
    ui::guard(u"FillEmptyFullPictureOnRoom"_s, [&] {
        m_beds.clear();
        const QList<core::BedButton> buttons = core::bedButtons(edition, core::loadBedMap(db));
        for (const auto &shown : buttons) {
            if (QPushButton *button = bedButton(shown.array, shown.index))
                m_beds.insert(button, shown.bedCode);
        }
        core::paintBedButtons(edition, buttons, *this, &m_toldMissing);
    });
}

// The bed's occupancy is read again at the press, whatever colour its button shows.
void BedMapWindow::press(QPushButton *button, const QPoint &globalPosition)
{
    const QString bed = bedOf(button);
    if (bed.isEmpty())
        return;
    auto &globals = core::globals();
    globals.gstrBedCode = bed;
    globals.gstrBedWard = core::getMainRoomWardCode(db::connection(), bed);
    core::showBedPopup(globalPosition);
}

// The patient of the bed under the pointer, looked up once each time the pointer comes to a bed;
// afresh each time a bed takes the focus, so that the account shown is the one of now.
void BedMapWindow::point(QPushButton *button, bool afresh)
{
    const QString bed = bedOf(button);
    if (bed.isEmpty() || (button == m_pointed && !afresh))
        return;
    m_pointed = button;
    core::globals().gstrBedCode = bed;
    if (txtToolTip)
        txtToolTip->setPlainText(core::showRoomPatientDetail(db::connection(), bed));
}

bool BedMapWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QPushButton *>(watched);
    if (!button || !m_buttons.contains(button->objectName()))
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        press(button, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::Enter:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
        point(button);
        return false;
    case QEvent::FocusIn:
        point(button, true);
        return false;
    case QEvent::KeyPress:
        return bedKey(button, static_cast<QKeyEvent *>(event));
    default:
        return QWidget::eventFilter(watched, event);
    }
}

// The arrows go to the nearest bed that way; Enter, Space, the menu key and Shift+F10 open the
// bed's menu, as a press on the bed does.
bool BedMapWindow::bedKey(QPushButton *button, const QKeyEvent *key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool opens =
        key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
    if ((opens && modifiers == Qt::NoModifier) || key->key() == Qt::Key_Menu
        || (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        press(button, button->mapToGlobal(button->rect().center()));
        return true;
    }
    QPoint way;
    switch (key->key()) {
    case Qt::Key_Left:
        way = {-1, 0};
        break;
    case Qt::Key_Right:
        way = {1, 0};
        break;
    case Qt::Key_Up:
        way = {0, -1};
        break;
    case Qt::Key_Down:
        way = {0, 1};
        break;
    default:
        return false;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (QPushButton *next = nearestBed(button, way))
        next->setFocus(Qt::OtherFocusReason);
    return true;
}

// The shown bed nearest to the button in the way given, its distance across the way counting
// double; nothing at the edge of the map.
QPushButton *BedMapWindow::nearestBed(const QPushButton *from, const QPoint &way) const
{
    const QPoint start = from->mapTo(this, from->rect().center());
    QPushButton *nearest = nullptr;
    int best = 0;
    for (QPushButton *bed : std::as_const(m_buttons)) {
        if (bed == from || !bed->isVisible())
            continue;
        const QPoint apart = bed->mapTo(this, bed->rect().center()) - start;
        const int along = apart.x() * way.x() + apart.y() * way.y();
        if (along <= 0)
            continue;
        const int across = std::abs(apart.x() * way.y()) + std::abs(apart.y() * way.x());
        const int distance = along + 2 * across;
        if (!nearest || distance < best) {
            nearest = bed;
            best = distance;
        }
    }
    return nearest;
}

void BedMapWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_pointed = nullptr;
    if (txtToolTip)
        txtToolTip->clear();
    QWidget::mouseMoveEvent(event);
}

// A child window of the work area without a title bar; the "X" stays above the frames.
bool BedMapWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show && cmdVisible)
        cmdVisible->raise();
    if (event->type() == QEvent::ParentChange) {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget())) {
            frame->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
            // A click on the map's background takes no focus, so that the map does not come up
            // over the windows in front of it; a bed or the room list takes the focus itself.
            frame->setFocusPolicy(Qt::NoFocus);
        }
    }
    return QWidget::event(event);
}

void BedMapWindow::cmdVisible_Click()
{
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        frame->hide();
    hide();
    if (core::currentEdition().remembersBedMapView)
        core::saveViewSwitch(u"ViewBeds"_s, false);
}

} // namespace indoor
