#pragma once

#include <platform/ui/flexgrid.h>

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QFrame;
class QPushButton;

namespace kit {

class EntryGrid;
struct EntryColumn;

// A dialog in which the user types a list into a grid with one fixed heading row (the line
// editors of the bills and the operation-team dialog): its lines typed through boxes over the
// cells, Delete Row, and OK and Cancel that tick or untick the hidden chkOKCancel and hide it.
// The window's close box counts as Cancel; neither Enter nor Esc answers for OK or Cancel.
class LineDialog : public QDialog
{
    Q_OBJECT

public:
    // Ticked by OK, unticked by Cancel and by the close box.
    bool accepted() const;
    platform::ui::FlexGrid *lineGrid() const { return m_lines; }

    void accept() override;
    void reject() override;
    // OK asks the check first: while it fails (it tells the user why and makes the faulty cell
    // the current one) the dialog stays open on that cell.
    void setAcceptCheck(std::function<bool()> check) { m_acceptCheck = std::move(check); }
    // Asks, then takes out the current line: the lines below move up as far as the first line
    // blank in the columns that make a line; the number of rows never changes.
    void cmdDeleteRow_Click();

protected:
    // The window's name and caption, its grid's name and columns (two rows: the headings and an
    // empty line), and the columns in which a line is blank when all of them are.
    LineDialog(const QString &name,
               const QString &caption,
               const QString &gridName,
               const QList<platform::ui::GridColumn> &columns,
               const QList<int> &lineColumns,
               QWidget *parent);

    // The amount column: a signed number of at most 12 characters; Enter stores the number,
    // leaving the box stores the text as typed, Shift+Enter does nothing.
    static EntryColumn amountColumn(int column);
    // Types into the columns; the keys move between the first and the last of them.
    EntryGrid *typeInto(const QList<EntryColumn> &columns);
    // Lays the window out: the grid and a row of the buttons given and Delete Row, under it (or
    // over it, `buttonsOver`), the out-of-sight controls given, OK and Cancel. Tab goes as they
    // stand.
    void layOut(const QList<QWidget *> &buttons,
                const QList<QWidget *> &hidden,
                bool buttonsOver = false);
    void keyPressEvent(QKeyEvent *event) override;
    // Shown, it opens the box over the current cell.
    void showEvent(QShowEvent *event) override;

    EntryGrid *entry() const { return m_entry; }

private:
    platform::ui::FlexGrid *m_lines;
    QList<int> m_lineColumns;
    QFrame *fraDetail;
    QPushButton *cmdDeleteRow;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    QCheckBox *chkOKCancel;
    EntryGrid *m_entry = nullptr;
    std::function<bool()> m_acceptCheck;
};

} // namespace kit
