/*
 * Keeps a drop-down grid of names and codes in step with what is typed in a name box. eventFilter
 * hands a key to keyDown and then to keyPress, which maintain m_findText; search() moves the
 * grid's row and records in m_matched whether a name was found. Enter takes the name and code from
 * that row, while the arrows and a click copy just the name. Leaving the box looks the code up
 * again from the text, in the loaded rows and not in the database, so fill() must have run before
 * a name can get its code.
 */
#include "type_ahead_box.h"

#include <platform/ui/flexgrid.h>
#include <platform/ui/named.h>

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlDatabase>

#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

constexpr int nameColumn = 0;
constexpr int codeColumn = 1;
constexpr int shownRows = 8;

} // namespace

// The grid is a child of the window, not of the box, so that it can extend below the box and over
// the widgets there.
TypeAheadBox::TypeAheadBox(QLineEdit *nameBox, QLineEdit *codeBox, const QString &listName)
    : QObject(nameBox)
    , m_nameBox(nameBox)
    , m_codeBox(codeBox)
    , m_list(ui::named(new ui::FlexGrid(nameBox->window()), listName))
{
    m_list->setCols(2);
    m_list->setFixedRows(0);
    m_list->setRows(0);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setFocusPolicy(Qt::NoFocus); // the typing stays in the box
    m_list->hide();
    m_nameBox->installEventFilter(this);
    // A click on a name shows it in the box.
    connect(m_list, &QTableWidget::cellClicked, this, &TypeAheadBox::copyHighlighted);
}

void TypeAheadBox::fill(const QSqlDatabase &db, const QString &table)
{
    m_list->resize(std::max(m_nameBox->width(), 250), m_list->height());
    m_help.fillHelp(table, u"Name"_s, u"Code"_s, m_list, db, {}, u"ORDER BY Name");
    m_list->raise();
}

bool TypeAheadBox::isShown() const
{
    return m_list->isVisible();
}

void TypeAheadBox::hide()
{
    m_list->hide();
}

void TypeAheadBox::show()
{
    QWidget *window = m_list->parentWidget();
    const QPoint below = m_nameBox->mapTo(window, QPoint(0, m_nameBox->height()));
    const int rowHeight = m_list->verticalHeader()->defaultSectionSize();
    // Room for eight rows and 4 pixels more: rows of 24 pixels give 24 * 8 + 4 = 196.
    m_list->setGeometry(
        below.x(), below.y(), std::max(m_nameBox->width(), 250), rowHeight * shownRows + 4);
    // The viewport's width is in pixels and setColWidth takes twips. The name column fills the
    // whole visible width, which leaves the codes beyond its right edge.
    m_list->setColWidth(nameColumn, m_list->viewport()->width() * ui::twipsPerPixel);
    m_list->show();
    m_list->raise();
}

void TypeAheadBox::search()
{
    m_matched = kit::searchDescription(m_findText, m_list, nameColumn);
}

void TypeAheadBox::copyHighlighted()
{
    if (m_list->Rows() == 0 || m_list->Row() < 0)
        return;
    m_nameBox->setText(m_list->TextMatrix(m_list->Row(), nameColumn));
}

QString TypeAheadBox::codeOfName(const QString &name) const
{
    const QString wanted = name.trimmed();
    if (wanted.isEmpty())
        return {};
    // The first match wins when two rows share a name; " smith " finds "SMITH".
    for (int row = 0; row < m_list->Rows(); ++row) {
        if (m_list->TextMatrix(row, nameColumn).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            return m_list->TextMatrix(row, codeColumn);
    }
    return {};
}

bool TypeAheadBox::keyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && modifiers == Qt::NoModifier) {
        kit::GoUpOrDownInMsg(m_list, key);
        copyHighlighted();
        kit::SelectWholeText(m_nameBox);
        kit::msgRowColChange(m_list);
        return true;
    }
    if (key == Qt::Key_Delete) {
        const QString text = m_nameBox->text();
        // With "SMITH" in the box and "ITH" selected at its end, 5 - 3 leaves "SM" to search for.
        m_findText = text.left(text.size() - m_nameBox->selectedText().size());
        search();
    }
    return false; // the box deletes as usual
}

bool TypeAheadBox::keyPress(int keyAscii)
{
    switch (keyAscii) {
    case kit::keyEnter:
        // Taking a name hides the list before isShown() is asked below, so that same Enter also
        // goes on to the box. It is swallowed only while the list stays open without a current
        // row.
        if (isShown() && m_list->Row() >= 0) {
            m_findText = m_list->TextMatrix(m_list->Row(), nameColumn).trimmed();
            m_nameBox->setText(m_findText);
            m_codeBox->setText(m_list->TextMatrix(m_list->Row(), codeColumn));
            hide();
        }
        return isShown(); // a hidden list lets Enter move on
    case kit::keyBackspace:
        if (!m_findText.isEmpty()) {
            m_findText.chop(1);
            search();
        }
        return false;
    case kit::keyEscape:
        m_nameBox->setText(m_findText);
        hide();
        return true;
    case '&':
    case '.':
        return false;
    default:
        break;
    }
    if (keyAscii < 32 || keyAscii > 122)
        return false;
    const QChar upper = QChar(char16_t(keyAscii)).toUpper();
    m_findText += upper;
    // The capital is inserted by hand, replacing any selection, and true is returned so that the
    // box does not add the typed character a second time.
    m_nameBox->insert(upper);
    search();
    show();
    return true;
}

void TypeAheadBox::lostFocus()
{
    if (isShown()) {
        hide();
        // Without a match the highlight may stand on an unrelated row, so the typed text is kept
        // instead of that row's name.
        if (!m_nameBox->text().isEmpty() && m_matched && m_list->Row() >= 0)
            copyHighlighted();
    }
    // Done with the list hidden too, so a name edited or emptied without a search does not keep
    // its old code.
    m_codeBox->setText(codeOfName(m_nameBox->text()));
}

bool TypeAheadBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_nameBox)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Switching to another window or opening a popup such as a menu is not leaving the box, so
        // the list and the code stay as they are.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            lostFocus();
    } else if (event->type() == QEvent::KeyPress && !m_nameBox->isReadOnly()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Arrows can arrive with KeypadModifier set, which would fail keyDown's test for no
        // modifiers.
        if (keyDown(key->key(), key->modifiers() & ~Qt::KeypadModifier))
            return true;
        if (keyPress(kit::keyAscii(key)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kit
