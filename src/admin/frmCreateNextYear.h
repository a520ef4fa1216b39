#pragma once

#include <QDialog>

class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;

namespace admin {

// "Create Next Year": adds the year after the current one. The current year does not change.
class frmCreateNextYear final : public QDialog
{
    Q_OBJECT

public:
    explicit frmCreateNextYear(QWidget *parent = nullptr);

    // Puts the next year's label into the window; false when that year already exists.
    bool getNextYear();

private:
    void Form_Load();
    void cmdOK_Click();
    bool blnSave();
    bool saveNewYear();

    QFrame *fraYear;
    QLineEdit *txtYear;
    QDateEdit *dtpStartDate;
    QDateEdit *dtpEndDate;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

} // namespace admin
