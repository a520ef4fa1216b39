#pragma once

#include <QDialog>

class QPushButton;

namespace core {
struct OpenFor;
struct ResultHistory;
} // namespace core

namespace platform::ui {
class FlexGrid;
}

namespace views {

// The course of a patient's daily check-up results or test results over all his visits: a row
// per check-up or test, a column per date. Opened by the prescription pad for its visit, in the
// mode that says which.
class frmTestResultAnalysis final : public QDialog
{
    Q_OBJECT

public:
    explicit frmTestResultAnalysis(const core::OpenFor &openFor, QWidget *parent = nullptr);

    void getCheckupAnalaysis(const QString &visitCode);
    void getTestAnalaysis(const QString &visitCode);

private:
    void setAnalysisGrid();
    void showHistory(const core::ResultHistory &history, bool tests);
    void fitWindowToGrid();

    platform::ui::FlexGrid *msgAnalysis;
    QPushButton *cmdOk;
};

} // namespace views
