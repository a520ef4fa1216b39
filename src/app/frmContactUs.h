#pragma once

#include <QWidget>

class QLabel;

namespace app {

// Who supplies and supports the system at this installation.
class frmContactUs final : public QWidget
{
    Q_OBJECT

public:
    explicit frmContactUs(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *lblCompanyName;
    QLabel *lblAddress;
    QLabel *lblPhone1;
    QLabel *lblPhone2;
};

} // namespace app
