#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

namespace platform::ui {
class FlexGrid;
}

namespace views {

// The sheet of an outdoor patient, laid out only: the diagnosis, the tests and the
// prescription, which nothing fills. No window opens it.
class frmOutdoorPatient final : public QWidget
{
    Q_OBJECT

public:
    explicit frmOutdoorPatient(QWidget *parent = nullptr);

private:
    QLabel *Label3;
    QTextEdit *txtDiagnosis;
    QLabel *Label2;
    platform::ui::FlexGrid *MSFlexGrid2;
    QLabel *Label1;
    platform::ui::FlexGrid *MSFlexGrid1;
    QLineEdit *txtPatientCode;
};

} // namespace views
