#pragma once

#include <kit/MasterForm.h>

namespace accounts {

// The heads income and expense vouchers are booked under: a name (names may repeat) and the
// kind, income or expense. The window allows adding and modifying and reads no rights of its
// own (the command that opens it is governed by M3); nothing deletes a head.
class frmIncomeExpense final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmIncomeExpense(QWidget *parent = nullptr);
};

} // namespace accounts
