#include <app/mdi/modal_windows.h>
#include <support/registry.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The modal windows alone: whom they belong to, a plain window modal on its own that Ctrl+F4
// closes and that gives the keys back to its opener, and a dialog that hands them back to the
// modal window it was opened from.
class tst_modal_windows : public QObject
{
    Q_OBJECT

private slots:
    void plainWindowIsModalOnItsOwn();
    void dialogBelongsToTheModalWindowOpen();
};

void tst_modal_windows::plainWindowIsModalOnItsOwn()
{
    QWidget main;
    main.resize(800, 600);
    main.show();
    QWidget opener;
    opener.show();
    QVERIFY(QTest::qWaitForWindowActive(&opener));

    QPointer<QWidget> window = new QWidget;
    window->resize(500, 150);
    app::showModal(window, &main, QSize(300, 200));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->parentWidget(), &main);
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(window->size(), QSize(300, 150)); // no larger than the work area
    QCOMPARE(app::modalOwner(&main), window.data());

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_F4, Qt::ControlModifier);
    QTRY_VERIFY(window.isNull());
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
    QCOMPARE(app::modalOwner(&main), &main);
}

void tst_modal_windows::dialogBelongsToTheModalWindowOpen()
{
    QWidget main;
    main.show();
    QWidget modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    QVERIFY(QTest::qWaitForWindowActive(&modal));

    QPointer<QDialog> dialog = new QDialog;
    QWidget *parent = nullptr;
    QTimer::singleShot(0, dialog, [&] {
        parent = dialog->parentWidget();
        dialog->reject();
    });
    app::runModal(dialog, &main);
    QCOMPARE(parent, &modal);
    QTRY_VERIFY(dialog.isNull()); // deleted once it has closed
    QTRY_COMPARE(QApplication::activeWindow(), &modal);
}

HOSPITAL_TEST(tst_modal_windows)
#include "tst_modal_windows.moc"
