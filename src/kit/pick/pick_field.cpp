/*
 * Turns the keys pressed in a name box into a search of a grid of names, and copies the row chosen
 * there back into the name and code boxes. eventFilter offers each key press first to keyDown and
 * then, as a character, to keyPress; what they leave in m_search goes to the help object through
 * search(). A moved highlight comes back through list_RowColChange, which fills the boxes unless
 * the group's flag or m_noFill holds it off. fill() loads the rows being searched, so it has to
 * run before the typing starts.
 */
#include "pick_field.h"

#include <core/data/lookups.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <kit/data/help_for_master.h>
#include <kit/entry/entry_helpers.h>
#include <kit/entry/grid_helpers.h>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

namespace {

// The height is turned from twips into pixels for setGeometry, while nameWidth stays in twips
// because setColWidth takes those.
constexpr int listHeight = 2415 / ui::twipsPerPixel;
constexpr int nameWidth = 3500;

} // namespace

// The name box owns this object as its QObject parent. The group is held by reference, so it must
// outlive the field.
PickField::PickField(PickFieldGroup &group,
                     QLineEdit *nameBox,
                     QLineEdit *codeBox,
                     ui::FlexGrid *list,
                     const PickFieldOptions &options)
    : QObject(nameBox)
    , m_group(group)
    , m_name(nameBox)
    , m_code(codeBox)
    , m_list(list)
    , m_options(options)
    , m_help(std::make_unique<kit::clsHelpAdoForMaster>())
{
    m_name->setMaxLength(options.maxLength);
    kit::typeInCapitals(m_name);
    kit::selectWholeTextOnFocus(m_name);
    m_code->hide();
    // The list never takes the focus: a click in it moves the highlight while the typing stays
    // in the name box.
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setStyleSheet(u"QTableWidget { font: bold 9pt \"Arial\"; color: palette(base);"
                          " background: blue; } QTableWidget::item:selected { color: blue;"
                          " background: palette(base); }"_s);
    m_list->hide();
    m_name->installEventFilter(this);
    // Emptying the box, by typing or by setText, drops the code, so no code stays behind a blank
    // name. Whatever sets both boxes therefore sets the name first and the code after it.
    connect(m_name, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            m_code->clear();
    });
    connect(m_list, &QTableWidget::currentCellChanged, this, &PickField::list_RowColChange);
}

// Defined here, where the help class is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
PickField::~PickField() = default;

void PickField::fill()
{
    m_list->setCols(2);
    m_list->setFixedRows(0);
    m_list->setFixedCols(0);
    m_help->fillHelp(
        m_options.table, u"Name"_s, u"Code"_s, m_list, db::connection(), m_options.condition);
    m_list->setColWidth(0, nameWidth);
    // A column of no width hides the codes, yet TextMatrix(row, 1) can still read them.
    m_list->setColWidth(1, 0);
    m_list->hide();
}

bool PickField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_name)
        return QObject::eventFilter(watched, event);
    // The box still gets its FocusOut, since the test below returns false for it.
    if (event->type() == QEvent::FocusOut)
        nameBox_LostFocus();
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (keyDown(key->key()))
        return true;
    return keyPress(kit::keyAscii(key));
}

// A character typed into the name box; true when the box must not take it.
bool PickField::keyPress(int keyAscii)
{
    switch (keyAscii) {
    // These go to the box without joining the search: typing A.B searches for AB.
    case 0:
    case '&':
    case '.':
        return false;
    case kit::keyEnter:
        if (!m_list->isVisible())
            return false;
        takeHighlighted();
        return true;
    case kit::keyBackspace:
        if (m_search.isEmpty())
            return false;
        m_search.chop(1);
        // Cleared before the search, because the search may move the highlight and
        // list_RowColChange would then overwrite what the user is typing.
        m_group.fillOnRowChange = false;
        search();
        return false;
    case kit::keyEscape:
        if (!m_list->isVisible())
            return false; // the window's own Esc
        // Puts back the text last searched for. After an arrow key has filled the box that is the
        // highlighted name, as list_RowColChange stores it in m_search too.
        m_name->setText(m_search);
        hideList();
        m_name->setFocus();
        return true;
    default:
        break;
    }
    if (keyAscii < 32 || keyAscii > 122)
        return false;
    // The box receives the character itself, as false is returned; only the search text is
    // extended here, so 'a' adds "A".
    m_search += QString(QChar(char16_t(keyAscii))).toUpper();
    m_group.fillOnRowChange = false;
    search();
    showList();
    return false;
}

// Arrows walk the list, shown or not; Delete searches for the text before the selection.
bool PickField::keyDown(int key)
{
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
        // The move raises currentCellChanged, and it is list_RowColChange that puts the new name
        // and code in the boxes before the text is selected.
        ui::guard(u"GoUpOrDownInMsg_Err"_s, [&] { kit::GoUpOrDownInMsg(m_list, key); });
        m_name->selectAll();
        if (m_options.keepsHighlightInView)
            ui::guard(u"msgRowColChange"_s, [this] { kit::msgRowColChange(m_list); });
        return true;
    }
    if (key == Qt::Key_Delete) {
        const QString text = m_name->text();
        // With "SMITH" in the box and "ITH" selected, 2 + 3 equals the length 5, so "SM" is
        // searched, which is what the box holds once it has handled the key.
        const bool toEnd =
            m_name->hasSelectedText()
            && m_name->selectionStart() + m_name->selectedText().size() == text.size();
        m_search = toEnd ? text.left(m_name->selectionStart()) : text;
        // A blank search may still move the highlight; this keeps that row from filling a box the
        // user is clearing.
        if (m_search.trimmed().isEmpty())
            m_noFill = true;
        search();
    }
    return false;
}

void PickField::search()
{
    m_help->searchDescription(m_search, m_list);
}

void PickField::showList()
{
    // The list is placed in its parent's coordinates, so that parent must be an ancestor of the
    // name box for mapTo to work.
    QWidget *window = m_list->parentWidget();
    const QPoint corner = m_name->mapTo(window, QPoint(0, 0));
    const int top = m_options.opensAbove ? corner.y() - listHeight : corner.y() + m_name->height();
    m_list->setGeometry(corner.x(), top, m_name->width(), listHeight);
    m_list->show();
    m_list->raise();
}

void PickField::hideList()
{
    m_list->hide();
}

// The highlighted name and the code of that name.
void PickField::takeHighlighted()
{
    const int row = m_list->Row();
    // With no row to take, the boxes keep their contents and the list just closes.
    if (m_list->Rows() > 0 && row >= 0) {
        m_search = m_list->TextMatrix(row, 0).trimmed();
        m_name->setText(m_search);
        m_code->setText(codeOfName(m_name->text()));
    }
    hideList();
}

void PickField::list_RowColChange()
{
    const int row = m_list->Row();
    if (m_group.fillOnRowChange && !m_noFill && row >= 0 && row < m_list->Rows()) {
        m_search = m_help->selectedDescription(m_list);
        m_name->setText(m_search);
        m_code->setText(m_list->TextMatrix(row, 1));
    }
    // Both flags hold off one row change only: after it, the next move fills the boxes again
    // unless a key sets them anew.
    m_noFill = false;
    m_group.fillOnRowChange = true;
}

void PickField::nameBox_LostFocus()
{
    // A hidden list means no choice is pending, so the boxes are left as they are.
    if (!m_list->isVisible())
        return;
    hideList();
    const int row = m_list->Row();
    if (m_name->text().isEmpty() || m_list->Rows() == 0 || row < 0)
        return;
    m_name->setText(m_list->TextMatrix(row, 0));
    m_code->setText(codeOfName(m_name->text()));
}

// The code of the first row of the table with that name; one blank when none has it.
QString PickField::codeOfName(const QString &name) const
{
    // The name is bound to the placeholder, so an apostrophe in it cannot break the condition.
    const QVariant code = core::orEmpty::SearchValue(
        db::connection(), m_options.table, {u"Name = ?", {name}}, u"Code"_s);
    return code.isValid() ? code.toString() : QString();
}

} // namespace kit
