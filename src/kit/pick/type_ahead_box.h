#pragma once

#include <QObject>
#include <QString>

#include <kit/data/help_for_master.h>

class QLineEdit;
class QSqlDatabase;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// A name box with a list of a master's names that drops under it and follows the typing: each
// typed character (in capitals) narrows the search text and moves the list to the first name
// that begins with it; Up and Down move through the list and show the name in the box; Enter,
// or leaving the box, takes the name under the cursor and its code. Leaving the box always makes
// the code agree with the name in it: a name that matches no row, or an emptied box, leaves no
// code. The search text outlives the clearing of the box.
class TypeAheadBox final : public QObject
{
    Q_OBJECT

public:
    // The list is made as a child of the box's window, named listName.
    TypeAheadBox(QLineEdit *nameBox, QLineEdit *codeBox, const QString &listName);

    // Fills the list with the rows of the table (names and, out of sight, codes), by name.
    void fill(const QSqlDatabase &db, const QString &table);
    platform::ui::FlexGrid *list() const { return m_list; }
    bool isShown() const;
    void hide();
    QString findText() const { return m_findText; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyDown(int key, Qt::KeyboardModifiers modifiers);
    bool keyPress(int keyAscii);
    void lostFocus();
    void search();
    void show();
    void copyHighlighted();
    // The code of the list row whose name is the text, case ignored; empty when none is.
    QString codeOfName(const QString &name) const;

    QLineEdit *m_nameBox;
    QLineEdit *m_codeBox;
    platform::ui::FlexGrid *m_list;
    kit::clsHelpForMaster m_help;
    QString m_findText;
    bool m_matched = false; // the last search found a name beginning with the search text
};

} // namespace kit
