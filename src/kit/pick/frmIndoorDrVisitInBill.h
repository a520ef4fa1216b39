#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kit {

// One doctor's visit line of a bill: the doctor (chosen only through the doctor pick list, which a
// key typed in the doctor box opens), the rate of one visit (the doctor's fee when a doctor is
// chosen) and the number of visits. OK ticks chkOk, Cancel, Esc and the close box leave it
// unticked; the opener reads the four values after OK.
class frmIndoorDrVisitInBill final : public QDialog
{
    Q_OBJECT

public:
    struct Visit
    {
        QString doctorName;
        QString rate; // as typed
        QString qty;  // as typed
        QString doctorCode;
    };

    explicit frmIndoorDrVisitInBill(QWidget *parent = nullptr);

    // The line to change; its rate stays until another doctor is chosen.
    void setVisit(const Visit &visit);
    Visit visit() const;
    bool ok() const;

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void txtDrName_KeyPress(int keyAscii);
    void txtDrName_Validate();

    QLineEdit *txtDrName;
    QLineEdit *txtRate;
    QLineEdit *txtQty;
    QPushButton *cmdOk;
    QPushButton *cmdCancel;
    QLineEdit *txtDoctorCode;
    QCheckBox *chkOk;
    QString m_rateOf; // the doctor whose fee the rate box holds
};

} // namespace kit
