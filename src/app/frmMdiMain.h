#pragma once

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMenu;

namespace app {

// The main window: an MDI area that holds every child window of the system.
class frmMdiMain final : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmMdiMain(QWidget *parent = nullptr);

    QMdiArea *mdiArea() const { return m_mdi; }

private:
    void mnuFileUser_Click();
    void mnuFileUserRights_Click();
    void mnuFileChangePassword_Click();

    QMdiArea *m_mdi;
    QMenu *mnuFile;
    QAction *mnuFileUser;
    QAction *mnuFileUserRights;
    QAction *mnuFileChangePassword;
};

} // namespace app
