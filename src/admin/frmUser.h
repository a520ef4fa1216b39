#pragma once

#include <kit/MasterForm.h>

namespace admin {

// The user master: the people who may log in, added and modified (never deleted). The built-in
// user is never listed, but its name and login name count as taken.
class frmUser final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmUser(QWidget *parent = nullptr);

protected:
    void beforeWrite() override;
    // A value is taken when some user bears it and none of those users is the one saved.
    bool
    isTaken(const kit::MasterField &field, const QString &value, const QString &ownCode) override;
};

} // namespace admin
