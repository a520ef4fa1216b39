#pragma once

#include <kit/data_combo.h>
#include <kit/pick/master_picker.h>

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QSqlDatabase;
class QWidget;

namespace kit {

// What a list of the header holds, read as the window loads: a fixed choice list's fill
// (kit::fillSex...), the entries of a list read from the database, or a data list's rows. A list
// that can be typed into starts with no entry chosen, a list without typing with its first.
struct ListSource
{
    QString field;
    void (*fixed)(QComboBox *) = nullptr;
    std::function<QStringList(const QSqlDatabase &)> entries;
    std::function<QList<DataCombo::Row>(const QSqlDatabase &)> rows;
};

// The data list of a master table's rows (Code, Name), by name.
ListSource masterNameList(const QString &field, const QString &table);

// A box that shows the name of the master row whose code another box of the header holds. When
// the name is typed into a list, `codeOfName` finds the code of a name.
struct CodeNameField
{
    QString nameField;
    QString codeField;
    QString table;
    std::function<QString(const QSqlDatabase &, const QString &name)> codeOfName;
};

// A name box of the header that picks a master row: the hidden box of its code, the list that
// opens beside it and what it lists.
struct PickedField
{
    QString nameField;
    QString codeField;
    QString list;
    PickerOptions options;
    int maxLength = 50;
};

// What the header's lists hold and the master rows its names stand for: the lists filled, the
// names of codes shown, a name typed taken only when the list knows it, and the picked names.
class HeaderLists
{
public:
    // Makes a picker for each picked field: the name box in capitals, the code box hidden.
    HeaderLists(QWidget *window,
                const QList<ListSource> &lists,
                const QList<CodeNameField> &codeNames,
                const QList<PickedField> &picks);

    // Fills each list (a list is emptied first); a failed read is told as the window loads.
    void fill() const;
    // Reads the lists of the picked fields.
    void fillPicks() const;
    // Each name box shows the name of the code its code box holds (nothing for a code no row
    // has); the code box keeps its code.
    void showCodeNames() const;
    // As a name list is left: only a name the list holds stays (in the list's spelling), with
    // its code in the code box; any other name is cleared with the code.
    void takeKnownName(const QString &nameField) const;
    // Settles a name being typed into a picked field as leaving it would; false when one was
    // refused.
    bool settlePicks() const;

private:
    QWidget *m_window;
    QList<ListSource> m_lists;
    QList<CodeNameField> m_codeNames;
    QList<MasterPicker *> m_picks;
};

} // namespace kit
