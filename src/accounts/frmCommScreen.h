#pragma once

#include <core/registry/incentive_range.h>

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace accounts {

// The range of the doctors' incentive to show: by serial number ("Sl No. Wise") or by
// discharge date ("Date Wise", chosen at opening, on today's dates). Both serial boxes open on
// the highest serial number, take only numbers up to it, and step through the serial numbers
// with their arrows. Ok ticks chkMakeReport and Cancel clears it; the opener reads the range.
class frmCommScreen final : public QDialog, public core::IncentiveRangeSource
{
    Q_OBJECT

public:
    explicit frmCommScreen(QWidget *parent = nullptr);

    core::IncentiveRange incentiveRange() const override;
    bool makesReport() const;

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *serialFrame();
    QWidget *dateFrame();
    void setFrames();
    void step(QLineEdit *box, const QString &button);
    void raiseTo();
    QString getFirstNo() const;
    QString getLastNo() const;
    QString getPreviousNo(const QString &from) const;
    QString getNextNo(const QString &from) const;
    bool CheckForValidSlNo(QChar typed, const QString &before) const;

    QRadioButton *optSL;
    QRadioButton *optDate;
    QFrame *fraSL;
    QFrame *fraDate;
    QLineEdit *txtFrom;
    QLineEdit *txtTo;
    QDateEdit *dtpDateFrom;
    QDateEdit *dtpDateTo;
    QCheckBox *chkMakeReport;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
};

} // namespace accounts
