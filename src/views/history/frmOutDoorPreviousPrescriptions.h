#pragma once

#include <QWidget>

namespace platform::ui {
class FlexGrid;
}

namespace views {

// The list of an outdoor patient's previous prescriptions, laid out only: a grid of two columns
// and two rows that nothing fills. No window opens it.
class frmOutDoorPreviousPrescriptions final : public QWidget
{
    Q_OBJECT

public:
    explicit frmOutDoorPreviousPrescriptions(QWidget *parent = nullptr);

private:
    platform::ui::FlexGrid *msgPrescription;
};

} // namespace views
