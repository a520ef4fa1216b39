#pragma once

#include "ReportDialogFrame.h"

#include <kit/data/selection_for_master.h>
#include <reports/list_store.h>

#include <QVariantList>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform::ui {
class FlexGrid;
}

namespace reports {

// What one selection-list dialog is: the table it lists and which of the shared controls it
// shows.
struct SelectionForm
{
    QString form;
    QString caption;
    QString table; // empty: named by the opener (ShowForm)
    ListedRows listed = ListedRows::Every;
    QString dateLabel;          // the label of the first date; empty: no period at all
    bool printSelfRate = false; // the rate list's "Print Self Rate" in place of the period
    bool expenseHeads = false;  // the income and expense heads, chosen by chkExpense
    bool focusSearch = false;   // the search box takes the focus at every activation
    bool ticksAll = false;      // every row is ticked (and its tick written) at loading
    QString unselectCaption = QStringLiteral("Unselect");
};

// The report dialog that ticks rows of one master table for the next report: a list of the
// table's rows by name with their stored tick, a search box, All, None, Select and Unselect, a
// period and the report frame's buttons. Each tick is written at once into the row's Tag, so
// it outlives the dialog and counts for every dialog and report over that table.
class SelectionDialog final : public ReportDialogFrame
{
    Q_OBJECT

public:
    explicit SelectionDialog(const SelectionForm &form, QWidget *parent = nullptr);

    // Lists the rows of the table the opener names.
    void ShowForm(const QString &strListTableName);
    // The income and expense dialog: the expense heads instead of the income heads.
    void setExpense(bool expense);
    // The period, and the codes of the rows the list shows ticked with the form's choices.
    void fill(ReportRequest &request) const override;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    QWidget *makeSelectFrame();
    QWidget *makePeriodFrame();
    void fillList();
    QStringList tickedCodes() const;
    void writeTicks(bool ticked, int from, int to);
    void msgSelection_DblClick();
    void cmdSelectionAll_Click(bool all);
    void cmdSelectionSelect_Click(bool select);
    void txtSelection_Change();

    SelectionForm m_form;
    kit::clsSelectionForMaster m_selection;
    bool m_activated = false;

    QGroupBox *Frame1;
    platform::ui::FlexGrid *msgSelection;
    QLineEdit *txtSelection;
    QPushButton *cmdSelectionAll;
    QPushButton *cmdSelectionNone;
    QPushButton *cmdSelectionSelect;
    QPushButton *cmdSelectionUnselect;
    QDateEdit *dtpDateFrom = nullptr;
    QDateEdit *dtpDateTo = nullptr;
    QCheckBox *chkPrintSelfRate = nullptr;
    QCheckBox *chkExpense = nullptr;
};

} // namespace reports
