#pragma once

#include <platform/db/condition.h>

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class QLineEdit;
class QWidget;

namespace platform::ui {
class FlexGrid;
}

namespace kit {

class clsHelpAdoForMaster;

// What one pick field reads and how its list behaves.
struct PickFieldOptions
{
    QString table;                     // the master table (Doctor, User), its Name and Code columns
    platform::db::Condition condition; // the list's rows; blank: every row
    bool opensAbove = false;           // the list opens above the box (near the window's bottom)
    bool keepsHighlightInView = true;  // the list scrolls after an arrow key
    int maxLength = 50;
};

class PickFieldGroup;

// A name box that chooses a row of a master table: typing searches a list of the table's names
// that opens beside the box, the arrows walk it, Enter or leaving the box takes the highlighted
// name, and the hidden code box holds the chosen row's Code. The list is read when the field is
// filled and then searched without reading the database; a choice by name reads it once.
class PickField final : public QObject
{
    Q_OBJECT

public:
    PickField(PickFieldGroup &group,
              QLineEdit *nameBox,
              QLineEdit *codeBox,
              platform::ui::FlexGrid *list,
              const PickFieldOptions &options);
    ~PickField() override;

    // Fills the list from the table (once, as the window loads); the list starts hidden.
    void fill();
    QString searchText() const { return m_search; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyPress(int keyAscii);
    bool keyDown(int key);
    void search();
    void showList();
    void hideList();
    void takeHighlighted();
    void list_RowColChange();
    void nameBox_LostFocus();
    QString codeOfName(const QString &name) const;

    PickFieldGroup &m_group;
    QLineEdit *m_name;
    QLineEdit *m_code;
    platform::ui::FlexGrid *m_list;
    const PickFieldOptions m_options;
    std::unique_ptr<clsHelpAdoForMaster> m_help;
    QString m_search;
    bool m_noFill = false;
};

// The pick fields of one window share whether a row change of a list fills its boxes: a search
// started by typing never does, the moves of the arrows and of the mouse do.
class PickFieldGroup
{
public:
    bool fillOnRowChange = false;
};

} // namespace kit
