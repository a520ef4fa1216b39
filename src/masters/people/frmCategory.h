#pragma once

#include <kit/MasterForm.h>

namespace masters {

// The categories of the address book, each name unique; open to every user. Its rows come
// from the category data sources.
class frmCategory final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmCategory(QWidget *parent = nullptr);

protected:
    void openSources(const QSqlDatabase &cn) override;
};

} // namespace masters
