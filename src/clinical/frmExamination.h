#pragma once

#include <core/clinical/prescription_text.h>

#include <QDialog>
#include <QList>

class QCheckBox;
class QListWidget;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// The examination findings of a visit: an examination, then a sub-examination (or none), then
// its findings, ticked, with from-when words added to the current one. A selected finding is
// either ticked in the findings list (while its examination and sub-examination are open) or
// held in msgSelected; Ok hands back the held ones, those handed over first.
class frmExamination final : public QDialog
{
    Q_OBJECT

public:
    explicit frmExamination(QWidget *parent = nullptr);

    // The findings the pad holds, put in the holding list before the dialog shows.
    void handOver(const QList<core::ExaminationFinding> &findings);
    // After Ok: the selected findings in the holding list's order, without the emptied rows.
    QList<core::ExaminationFinding> selectedFindings() const;
    bool accepted() const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load();
    void dblExaminationMain_Click();
    void dblExaminationSub_Click();
    void fillFindings();
    void setMsgSelectionGrid();
    void selectExamination(bool tick, int fromCol, int toCol, int row);
    void SelSelectedExamination();
    void PutInSelectExamination();
    void msgSelExamination_Click();
    void dblFromWhen_Click();
    void cmdOK_Click();

    QListWidget *dblExaminationMain;
    QListWidget *dblExaminationSub;
    platform::ui::FlexGrid *msgSelExamination;
    QListWidget *dblFromWhen;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    platform::ui::FlexGrid *msgSelected;
    QCheckBox *chkOKCancel;
};

} // namespace clinical
