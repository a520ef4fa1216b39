#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace clinical {

// The values a daily check-up can be read at, ten to a column: a click (or Ok, or Enter) picks
// the current one; a check-up read as two values takes a second pick before the dialog closes.
// Cancel (or Esc, or the close box) picks nothing.
class frmSelectDailyCheckUpValue final : public QDialog
{
    Q_OBJECT

public:
    explicit frmSelectDailyCheckUpValue(QWidget *parent = nullptr);

    // Lists the values of the check-up of the code and sizes the dialog to them.
    void SetDailyCheckValueGrid(const QString &code);
    // Whether a pick was completed, and the reading it gives ("37.5", "120/80").
    bool selected() const;
    QString reading() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pick();
    void fitGridToValues();

    platform::ui::FlexGrid *msgDailyCheckupValue;
    QLineEdit *txtValue;
    QLineEdit *txtValue2;
    QCheckBox *chkSelect;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    bool m_blnTwoValues = false;
};

} // namespace clinical
