#include <app/frmMdiMain.h>
#include <platform/db/query.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <kit/MasterForm.h>

using namespace Qt::StringLiterals;
using namespace platform;

// The child windows of the main window as a keyboard user meets them.
class tst_child_windows : public QObject
{
    Q_OBJECT

private slots:
    void childWinsItsOwnLettersTheMenuBarTheRest();
    void escapeCancelsAddingAUser();
};

namespace {

struct MainWindow
{
    MainWindow()
    {
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    ~MainWindow()
    {
        window.mdiArea()->closeAllSubWindows();
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    app::frmMdiMain window;
};

kit::MasterForm *openMaster(app::frmMdiMain &main, const QString &form)
{
    auto *master = qobject_cast<kit::MasterForm *>(main.open(form));
    Q_ASSERT(master);
    return master;
}

void pressAlt(int key)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
}

} // namespace

void tst_child_windows::childWinsItsOwnLettersTheMenuBarTheRest()
{
    support::Fixture fixture;
    db::run(fixture.db(), u"INSERT INTO Doctor (Code, Name, Add1) VALUES ('1', 'MEHTA', 'ROAD')"_s);
    MainWindow main;
    kit::MasterForm *doctor = openMaster(main.window, u"frmDoctor"_s);

    pressAlt(Qt::Key_M); // "&Modify" of the window, not the menu "&Master"
    QCOMPARE(doctor->mode(), int(kit::MasterForm::Modify));
    QVERIFY(!main.window.menuBar()->activeAction());
    auto *name = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(name);
    QCOMPARE(name->objectName(), u"txtFields(1)"_s);
    QTRY_COMPARE(name->selectedText(), u"MEHTA"_s);
    QTest::keyClicks(name, u"shah"_s); // the typing goes to the window
    QCOMPARE(name->text(), u"SHAH"_s);
    QVERIFY(main.window.mdiArea()->activeSubWindow()->widget() == doctor);

    // While modifying the window shows no "&Modify": the letter is the menu bar's again.
    pressAlt(Qt::Key_M);
    QTRY_VERIFY(main.window.menuBar()->activeAction());
    QCOMPARE(main.window.menuBar()->activeAction()->text(), u"&Master"_s);
    QCOMPARE(doctor->mode(), int(kit::MasterForm::Modify));
}

void tst_child_windows::escapeCancelsAddingAUser()
{
    support::Fixture fixture;
    fixture.addUser(u"1"_s, u"ANIL"_s, u"ANIL"_s, u"Anil12"_s);
    MainWindow main;
    QWidget *users = main.window.open(u"frmUser"_s);
    users->findChild<QPushButton *>(u"cmdAdd"_s)->click();
    QCOMPARE(users->windowTitle(), u"User  -Add"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"BINA"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(users->windowTitle(), u"User  -View"_s);
    QCOMPARE(fixture.count(u"User"_s), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // and closes in view mode
    QTRY_VERIFY(main.window.mdiArea()->subWindowList().isEmpty());
}

HOSPITAL_TEST(tst_child_windows)
#include "tst_child_windows.moc"
