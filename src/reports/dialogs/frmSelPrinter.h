#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace reports {

// Asks whether to print on the dot-matrix or on the inkjet printer; the opener shows it modally
// and reads chkDotMatrix afterwards. No command opens it.
class frmSelPrinter final : public QDialog
{
    Q_OBJECT

public:
    explicit frmSelPrinter(QWidget *parent = nullptr);

private:
    void choose(bool dotMatrix);

    QPushButton *cmdDotMatrix;
    QPushButton *cmdInkjet;
    QCheckBox *chkDotMatrix;
};

} // namespace reports
