#pragma once

#include <QWidget>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace admin {

// Every notice-board message, oldest first; the built-in user deletes the marked ones.
class frmViewNoticeBoard final : public QWidget
{
    Q_OBJECT

public:
    // The grid's columns.
    enum Column { SlNo, Date, From, To, Message, Del, Code, ColumnCount };

    explicit frmViewNoticeBoard(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void setGrid();
    void fillGrid();
    void msgOutdoor_DblClick(int row);
    void cmdDelete_Click();
    void cmdClose_Click();

    bool m_centred = false;
    platform::ui::FlexGrid *msgOutdoor;
    QPushButton *cmdDelete;
    QPushButton *cmdClose;
};

} // namespace admin
