#pragma once

#include <QMainWindow>

class QMdiArea;

namespace app {

// The main window: an MDI area that holds every child window of the system.
class frmMdiMain final : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMdiMain(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdi; }

private:
    QMdiArea *m_mdi;
};

} // namespace app
