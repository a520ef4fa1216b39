#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace reports {

// Offers a number of passes to print; Print does nothing and Cancel closes it. No command
// opens it.
class frmPrintPass final : public QWidget
{
    Q_OBJECT

public:
    explicit frmPrintPass(QWidget *parent = nullptr);

private:
    QComboBox *cboPass;
    QPushButton *cmdPrint;
    QPushButton *cmdCancel;
};

} // namespace reports
