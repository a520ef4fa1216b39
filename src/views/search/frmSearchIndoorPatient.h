#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kit {
class TypeAhead;
}

namespace platform::ui {
class FlexGrid;
}

namespace views {

// The patients in the wards now, by name, with their relative, ward and address; typing the
// beginning of a name moves the list to it. It only looks: nothing is handed on.
class frmSearchIndoorPatient final : public QWidget
{
    Q_OBJECT

public:
    explicit frmSearchIndoorPatient(QWidget *parent = nullptr);

    // Fills the list afresh (each time the window becomes the active one).
    void FillPatient();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setGrid();

    QLineEdit *txtPatientName;
    platform::ui::FlexGrid *msgPatientH;
    platform::ui::FlexGrid *msgPatient;
    QPushButton *cmdClose;
    kit::TypeAhead *m_typeAhead;
    bool m_followsArea = false;
};

} // namespace views
