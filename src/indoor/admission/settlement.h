#pragma once

#include <core/text/money.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace core {
enum class OpenMode;
}

namespace indoor {

// The settlement a discharge waits for: nothing owed on the bill or for medicines and nothing
// received beyond the bill. A check that is not met opens the window that takes or gives back
// the money, for the patient's bed and with the amount, and then tests again; when that window
// cannot be opened (not part of the program yet, or not the user's to open), the check tells the
// user what is due and refuses. A balance that
// cannot be worked out refuses the discharge too.
class DischargeSettlement
{
    Q_DECLARE_TR_FUNCTIONS(DischargeSettlement)

public:
    DischargeSettlement(const QString &patientCode,
                        const QString &bedCode,
                        const QDateTime &discharge);

    // The account's balance at the discharge; nothing (after telling the user why) when it
    // cannot be worked out.
    std::optional<core::Money> balance();

    // The order of the checks: the medicine dues first (and alone once the balance was left as a
    // due), or the bill, the medicine dues and the excess, all three always.
    enum class Order { MedicineFirst, BillMedicineExcess };

    // The checks in their order, once the user may have left the balance as a due; true when
    // the discharge may go on.
    bool settle(bool dueBooked, Order order = Order::MedicineFirst);

    bool blnFullBillReceipt();
    bool blnFullExtraAmountRefund();
    bool blnFullMedicineReceipt();

private:
    bool accountSettled(bool owing);
    void tell(const QString &refusal);
    bool openFor(const QString &form, core::OpenMode mode, core::Money amount) const;

    QString m_patientCode;
    QString m_bedCode;
    QDateTime m_discharge;
    QStringList m_told;
};

} // namespace indoor
