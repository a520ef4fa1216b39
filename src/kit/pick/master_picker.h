#pragma once

#include <platform/db/condition.h>

#include <QObject>
#include <QRect>
#include <QString>

#include <functional>

class QLineEdit;
class QSqlDatabase;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// The rows a picker offers: the names and codes of a master table, the rows meeting the
// condition, by name unless another order is given.
struct PickSource
{
    QString table = {};
    platform::db::Condition condition = {};
    platform::db::SqlLiteral order = {};
};

// What leaving the box does with a text that names no row of the list.
enum class Unmatched {
    Keep,   // the text stays as typed, with no code (a name the master does not know)
    Refuse, // a message says so and the box goes back to what it held before the typing
    // The row the typing or the arrows last highlighted is taken, as Enter takes it; with none
    // highlighted the box is emptied and nothing is picked.
    TakeHighlighted,
    // As TakeHighlighted; Esc on the shown list only shows the typing again, and leaving the box
    // still takes the row highlighted before it.
    TakeHighlightedPastEsc,
};

// A name and the code of the row it names; no code for a kept text that names no row.
struct Picked
{
    QString name;
    QString code;
};

struct PickerOptions
{
    PickSource source = {};
    Unmatched unmatched = Unmatched::Keep;
    QString refusal = {}; // the message of a refused text
    int shownRows = 8;    // the list's height in rows
    int minimumWidth = 250;
    bool opensAbove = false;          // the list opens above the box (near the window's bottom)
    bool keepsHighlightInView = true; // the list scrolls after an arrow key
    // Where the list shows, in its parent's coordinates; empty: under (or above) the box.
    std::function<QRect()> place = {};
    // The text the typing searches on; empty: the box's text before the caret.
    std::function<QString()> findText = {};
};

// Type a name, pick it from a master list: the one way a header box or a grid cell chooses a
// row of a master table. The list is read again as each typing begins. Each typed character (in
// capitals; a letter of any script) goes into the box and moves the list, opened beside the box,
// to the first name beginning with the text before the caret, case ignored; Backspace and Delete
// search again. Up and Down walk the list, shown or not, and pick the name under the cursor;
// Enter on the shown list, a click on a row or leaving the box picks the highlighted name when
// the typing matched one. Esc on the shown list puts back the text typed and closes the list.
// Leaving a box whose text was typed settles it: an empty box picks nothing, a name of the list
// (case ignored) picks its row (the row under the cursor when names repeat), another text is kept
// without a code or refused, as the options say; a refused text gives way to what the box held
// before the typing. What a pick writes is the owner's: `picked` gets every pick.
class MasterPicker final : public QObject
{
    Q_OBJECT

public:
    // A list made for the picker: two columns (name, hidden code), no heading, out of the Tab
    // order, hidden, named for the tests.
    static platform::ui::FlexGrid *makeList(QWidget *parent, const QString &name);

    // The picker watches the box's keys and focus; the list is one made by makeList.
    MasterPicker(QLineEdit *box, platform::ui::FlexGrid *list, PickerOptions options);

    std::function<void(const Picked &)> picked;
    // A header box's pick: the code into the code box; emptying the name box empties it.
    void writeCodeTo(QLineEdit *codeBox);

    // Reads the list's rows (as the window loads); the list starts hidden.
    void fill(const QSqlDatabase &db);
    // Starts on the box's present text as the accepted one (a box opened over a cell).
    void start();
    // Settles the box as leaving it does; false when its text was refused.
    bool leave();
    // Closes the list, keeping the box as it is.
    void hide();
    // Esc on the shown list: the box back to the text typed, to be settled as typed.
    void putBackTyping();
    bool isShown() const;
    // While off, leaving the box is the owner's to settle (a grid that closes its box).
    void setLeavesOnFocusOut(bool on) { m_leavesOnFocusOut = on; }
    // While off, the box is typed into freely and leaving it settles nothing; the list hides.
    void setActive(bool active);
    // Sees the box's keys before the filters installed on it so far.
    void watchKeys();

    platform::ui::FlexGrid *list() const { return m_list; }
    QLineEdit *box() const { return m_box; }
    QString findText() const { return m_findText; }
    // The code of the list's first row with the name, case ignored; empty when none has it.
    QString codeOf(const QString &name) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    bool keyPress(int keyAscii);
    void edited();
    void search();
    void refresh();
    void show();
    void pickHighlighted();
    void pick(const Picked &choice);

    QLineEdit *m_box;
    platform::ui::FlexGrid *m_list;
    PickerOptions m_options;
    QString m_findText;
    Picked m_accepted;                      // what the box held when it was entered or last picked
    std::function<QString()> m_currentCode; // the code the box's name has now, when kept apart
    bool m_typed = false;                   // the box's text was typed since then
    bool m_matched = false;     // the last search found a name beginning with the search text
    bool m_highlighted = false; // a search or an arrow highlighted a row since the box was entered
    bool m_leavesOnFocusOut = true;
    bool m_active = true;
    bool m_filled = false; // read from its source by fill
};

} // namespace kit
