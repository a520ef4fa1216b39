#pragma once

#include <QWidget>

class QLabel;

namespace app {

// The product's picture; nothing in the program opens it.
class frmSplash final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSplash(QWidget *parent = nullptr);

private:
    QLabel *Image1;
};

} // namespace app
