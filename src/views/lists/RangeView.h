#pragma once

#include "view_grid.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;

namespace views {

// What makes one view of a range of days: its master to pick from and the columns of its list.
struct RangeViewDescription
{
    QString caption;
    QString masterTable; // the master the name box picks from (Name and Code)
    QString nameLabel;   // the label before the name box
    QString nameBox;     // the name box's name; the hidden code box's
    QString codeBox;
    ViewLayout layout;
    QList<int> addressColumns; // left out of the grid and its copy while the address is hidden
    int dateColumn = 2;        // kept as text in the copy when the address is hidden
    QString workbookStem;      // the spreadsheet copy's file name before its moment
};

// The frame of the views of a range of days: the master picked by typing into the name box, the
// two dates, "Hide Address", the grid with its total, and Show, Excel and Close. Each view gives
// its description and reads its own rows.
class RangeView : public QWidget
{
    Q_OBJECT

public:
    // The file the last spreadsheet copy was written to.
    QString lastWorkbook() const { return m_lastWorkbook; }

protected:
    RangeView(const RangeViewDescription &description, QWidget *parent);

    // The rows of the range for the chosen master row (its code empty when none is chosen);
    // nothing to show (having told the user why) when the view cannot list.
    virtual std::optional<QList<ViewRow>> readRows(const QDate &from, const QDate &to) = 0;
    // The line of the spreadsheet copy under the title block.
    virtual QString listLine() const = 0;

    // The row of options and the row of commands, for a view's own controls.
    QHBoxLayout *optionsRow() const { return m_options; }
    QHBoxLayout *commandsRow() const { return m_commands; }

    void cmdShow_Click();
    QString chosenCode() const;

    QLineEdit *txtName;
    QLineEdit *txtCode;
    QDateEdit *dtpDateFrom;
    QDateEdit *dtpDateTo;
    QCheckBox *chkHideAddress;
    ViewGrid *msgOutdoor;
    QPushButton *cmdShow;
    QPushButton *cmdExcel;
    QPushButton *cmdClose;

private:
    void txtName_KeyPress(int &keyAscii);
    void cmdExcel_Click();

    const RangeViewDescription m_description;
    QHBoxLayout *m_options;
    QHBoxLayout *m_commands;
    QString m_lastWorkbook;
};

} // namespace views
