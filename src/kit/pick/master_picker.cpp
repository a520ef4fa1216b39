#include "master_picker.h"

#include <kit/data/help_for_master.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>
#include <platform/db/connection.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/focus_moves.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>
#include <platform/ui/named.h>

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QStyle>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int pickedName = 0;
constexpr int pickedCode = 1;

} // namespace

ui::FlexGrid *MasterPicker::makeList(QWidget *parent, const QString &name)
{
    auto *list = ui::named(new ui::FlexGrid(parent), name);
    list->setCols(2);
    list->setFixedRows(0);
    list->setFixedCols(0);
    list->setRows(0);
    list->setFocusPolicy(Qt::NoFocus); // the typing stays in the box
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the names fit its width
    list->hide();
    return list;
}

MasterPicker::MasterPicker(QLineEdit *box, ui::FlexGrid *list, PickerOptions options)
    : QObject(box)
    , m_box(box)
    , m_list(list)
    , m_options(std::move(options))
{
    m_box->installEventFilter(this);
    connect(m_box, &QLineEdit::textEdited, this, &MasterPicker::edited);
    // A click on a name picks it; the typing stays in the box.
    connect(m_list, &QTableWidget::cellClicked, this, [this] {
        pickHighlighted();
        m_box->setFocus();
        m_box->selectAll();
    });
}

void MasterPicker::watchKeys()
{
    m_box->removeEventFilter(this);
    m_box->installEventFilter(this);
}

void MasterPicker::writeCodeTo(QLineEdit *codeBox)
{
    picked = [codeBox](const Picked &choice) { codeBox->setText(choice.code); };
    m_currentCode = [codeBox] { return codeBox->text(); };
    connect(m_box, &QLineEdit::textChanged, codeBox, [codeBox](const QString &text) {
        if (text.isEmpty())
            codeBox->clear();
    });
}

void MasterPicker::fill(const QSqlDatabase &db)
{
    m_filled = true;
    clsHelpForMaster help;
    help.fillHelp(m_options.source.table,
                  u"Name"_s,
                  u"Code"_s,
                  m_list,
                  db,
                  m_options.source.condition,
                  m_options.source.order);
    m_list->hide();
}

// The list read again as a typing begins: a row added meanwhile (a doctor made in the master
// while the window stood open, on this workstation or another) is offered at once.
void MasterPicker::refresh()
{
    if (m_filled && !m_options.source.table.isEmpty())
        fill(db::connection());
}

void MasterPicker::start()
{
    m_accepted = {m_box->text(), m_currentCode ? m_currentCode() : QString()};
    m_typed = false;
    m_highlighted = false;
    m_findText.clear();
}

bool MasterPicker::isShown() const
{
    return m_list->isVisible();
}

void MasterPicker::hide()
{
    m_list->hide();
}

void MasterPicker::putBackTyping()
{
    m_box->setText(m_findText); // what was typed, not the list's choice
    m_typed = true;             // and settled as typed when the box is left
    // The list's choice was turned down, unless leaving takes it all the same.
    m_highlighted = m_highlighted && m_options.unmatched == Unmatched::TakeHighlightedPastEsc;
    hide();
}

void MasterPicker::show()
{
    QWidget *parent = m_list->parentWidget();
    QRect at = m_options.place ? m_options.place() : QRect();
    if (at.isEmpty()) {
        const int height = m_list->verticalHeader()->defaultSectionSize() * m_options.shownRows + 4;
        const QPoint corner = parent->mapFromGlobal(m_box->mapToGlobal(QPoint(0, 0)));
        const int top = m_options.opensAbove ? corner.y() - height : corner.y() + m_box->height();
        // As wide as its longest name, within the window, so that no name is cut short.
        int widest = 0;
        for (int row = 0; row < m_list->Rows(); ++row)
            widest = std::max(
                widest,
                m_list->fontMetrics().horizontalAdvance(m_list->TextMatrix(row, pickedName)));
        const int named =
            widest + 2 * m_list->frameWidth() + 12
            + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
        const int width =
            std::min(std::max({m_box->width(), m_options.minimumWidth, named}), parent->width());
        at = QRect(corner.x(), top, width, height);
        // Kept inside the window: a box near its right edge opens the list to its left.
        if (at.right() > parent->width() - 1)
            at.moveRight(parent->width() - 1);
        at.moveLeft(std::max(at.left(), 0));
    }
    m_list->setGeometry(at);
    // The name fills what the frame and, with more rows than it shows, the scroll bar leave.
    const int rowsHeight = m_list->verticalHeader()->defaultSectionSize() * m_list->Rows();
    const int inside = at.height() - 2 * m_list->frameWidth();
    const int scrollBar =
        rowsHeight > inside
            ? m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list)
            : 0;
    const int nameWidth = at.width() - 2 * m_list->frameWidth() - scrollBar;
    m_list->setColWidth(pickedName, nameWidth * ui::twipsPerPixel);
    m_list->setColWidth(pickedCode, 0);
    m_list->show();
    m_list->raise();
}

void MasterPicker::search()
{
    m_matched = kit::searchDescription(m_findText, m_list, pickedName);
    m_highlighted = m_highlighted || m_matched;
}

void MasterPicker::edited()
{
    m_typed = true;
    m_findText =
        m_options.findText ? m_options.findText() : m_box->text().left(m_box->cursorPosition());
    search();
}

void MasterPicker::pick(const Picked &choice)
{
    m_accepted = choice;
    m_typed = false;
    if (picked)
        picked(choice);
}

void MasterPicker::pickHighlighted()
{
    const int row = m_list->Row();
    if (m_list->Rows() == 0 || row < 0)
        return;
    const QString name = m_list->TextMatrix(row, pickedName).trimmed();
    m_box->setText(name);
    pick({name, m_list->TextMatrix(row, pickedCode)});
}

QString MasterPicker::codeOf(const QString &name) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    for (int row = 0; row < m_list->Rows(); ++row) {
        if (m_list->TextMatrix(row, pickedName).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return m_list->TextMatrix(row, pickedCode);
    }
    return {};
}

bool MasterPicker::leave()
{
    if (isShown()) {
        hide();
        if (!m_box->text().isEmpty() && m_matched && m_list->Row() >= 0) {
            pickHighlighted();
            return true;
        }
    }
    if (!m_typed)
        return true;
    const QString text = m_box->text().trimmed();
    if (text.isEmpty()) {
        pick({});
        return true;
    }
    // A name of the list: the row under the cursor when it has that name (names may repeat).
    const int row = m_list->Row();
    if (row >= 0 && row < m_list->Rows()
        && m_list->TextMatrix(row, pickedName).trimmed().compare(text, Qt::CaseInsensitive) == 0) {
        pickHighlighted();
        return true;
    }
    for (int r = 0; r < m_list->Rows(); ++r) {
        const QString name = m_list->TextMatrix(r, pickedName).trimmed();
        if (name.compare(text, Qt::CaseInsensitive) == 0) {
            m_box->setText(name);
            pick({name, m_list->TextMatrix(r, pickedCode)});
            return true;
        }
    }
    if (m_options.unmatched == Unmatched::Keep) {
        pick({m_box->text(), {}});
        return true;
    }
    if (m_options.unmatched == Unmatched::TakeHighlighted
        || m_options.unmatched == Unmatched::TakeHighlightedPastEsc) {
        if (m_highlighted && row >= 0 && row < m_list->Rows()) {
            pickHighlighted();
        } else {
            m_box->clear();
            pick({});
        }
        return true;
    }
    // Refused: back to what the box held, its code with it.
    m_box->setText(m_accepted.name);
    m_findText.clear();
    if (m_currentCode)
        pick(m_accepted);
    m_typed = false;
    ui::messages().notify(m_options.refusal);
    return false;
}

bool MasterPicker::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key != Qt::Key_Up && key != Qt::Key_Down) || modifiers != Qt::NoModifier)
        return false;
    ui::guard(u"GoUpOrDownInMsg"_s, [&] {
        kit::GoUpOrDownInMsg(m_list, key);
        m_highlighted = true;
        pickHighlighted();
        m_box->selectAll();
        if (m_options.keepsHighlightInView)
            kit::msgRowColChange(m_list);
    });
    return true;
}

bool MasterPicker::keyPress(int keyAscii)
{
    switch (keyAscii) {
    case kit::keyEnter:
        if (!isShown())
            return false; // Enter moves on
        if (m_list->Row() >= 0)
            pickHighlighted();
        hide();
        return true;
    case kit::keyEscape:
        if (!isShown())
            return false; // the window's own Esc
        putBackTyping();
        return true;
    default:
        break;
    }
    if (keyAscii < 32 || keyAscii == 127)
        return false; // Backspace deletes as usual, and is searched on as an edit
    m_box->insert(QChar(char16_t(keyAscii)).toUpper());
    edited();
    show();
    return true;
}

void MasterPicker::setActive(bool active)
{
    m_active = active;
    m_typed = false;
    if (!active)
        hide();
}

bool MasterPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box || !m_active)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        if (m_leavesOnFocusOut && ui::leftInItsWindow(watched, event))
            ui::guard(u"LostFocus"_s, [this] { leave(); });
    } else if (event->type() == QEvent::KeyPress && !m_box->isReadOnly()) {
        auto *key = static_cast<QKeyEvent *>(event);
        const int typed = kit::keyAscii(key);
        if (!m_typed && !isShown()) {
            start(); // what the box holds before the typing: a refusal goes back to it
            if (typed >= 32)
                refresh();
        }
        if (keyDown(key->key(), key->modifiers() & ~Qt::KeypadModifier))
            return true;
        return keyPress(typed);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kit
