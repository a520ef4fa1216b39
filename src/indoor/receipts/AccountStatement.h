#pragma once

#include <core/calc/patient_account.h>

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;

namespace platform::ui {
class FlexGrid;
}

namespace indoor {

// The indoor account of one patient beside a receipt: his bills, equipment rent, room, nursing
// and doctor charges and refunds at the left, his receipts and discounts at the right, the two
// totals under the grid and the balance in the window's own box. Rebuilt from the stored rows
// of every financial year each time it is asked for; a double-click opens the bill, the refund
// or the room charges behind a line.
class AccountStatement final : public QGroupBox
{
    Q_OBJECT

public:
    struct Options
    {
        QString doctorCaption = QStringLiteral("Doctor");
        bool updatesOpenStay = true; // the open stay row is brought up to now first
        // Whether the user may open the room charges from the Room line.
        std::function<bool()> mayOpenRoomCharges;
        // What the window does once a bill it opened has closed.
        std::function<void()> afterBill;
        // The final bill's statement: each charge line keeps its kind and each receipt line its
        // number in hidden columns, a double-click opens the document of any line by its kind
        // (receipts and equipment too) and the statement is rebuilt after each.
        bool finalBill = false;
    };
    // The patient and the receipt on screen, which the statement leaves out.
    struct Subject
    {
        QString patientCode;
        QString name;
        QString fhName;
        std::optional<core::AccountOptions::NumberInYear> shownReceipt;
        std::optional<qint64> receiptsBelow; // only the receipts numbered below this one
        QDate asOf;                          // running equipment is charged up to this date
        // A discharge being settled: the open stay is charged up to it, without writing it, and
        // running equipment up to its date and time.
        QDateTime chargedTo;
    };

    AccountStatement(const Options &options, QLineEdit *balanceBox, QWidget *parent = nullptr);

    // Rebuilds the statement; an empty patient code leaves the heading rows and the totals as
    // they were. A failure is told under the statement's name and keeps the totals.
    void showOutStandingAmountDetail(const Subject &subject);
    // Cuts the grid to its heading rows and empties the totals.
    void clear();

    platform::ui::FlexGrid *grid() const { return msgBillReceipt; }

private:
    void SetGrid();
    void fitWidth();
    void slAligned(int row, int column);
    void fill(const core::PatientAccount &account, const Subject &subject, const QString &stay);
    void setCharge(int line,
                   const QString &particular,
                   const QString &date,
                   const QString &amount,
                   const QString &year = {},
                   int kind = 0);
    void setReceipt(int line,
                    const QString &particular,
                    const QString &date,
                    core::Money amount,
                    const QString &number = {},
                    const QString &year = {});
    void msgBillReceipt_DblClick();
    void openByKind(int row, int column);
    int columns() const { return m_options.finalBill ? 10 : 8; }
    int receiptSl() const { return m_options.finalBill ? 5 : 4; }

    Options m_options;
    Subject m_subject;
    platform::ui::FlexGrid *msgBillReceipt;
    QLineEdit *txtBillTotal;
    QLineEdit *txtReceiptTotal;
    QLineEdit *m_balance;
};

} // namespace indoor
