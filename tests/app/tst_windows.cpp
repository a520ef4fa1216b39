#include <app/frmMdiMain.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/window_walk.h>

#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// Every window registered and built, walked in each of its modes in the main window: a window
// is held to the check from the day it is registered.
class tst_windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowPassesTheCheck_data();
    void everyWindowPassesTheCheck();

private:
    std::unique_ptr<support::Fixture> m_fixture;
    std::unique_ptr<app::frmMdiMain> m_main;
};

void tst_windows::initTestCase()
{
    m_fixture = std::make_unique<support::Fixture>();
    support::addSampleRows(m_fixture->db());
    m_main = std::make_unique<app::frmMdiMain>();
    m_main->showMaximized();
    QVERIFY(QTest::qWaitForWindowActive(m_main.get()));
}

void tst_windows::cleanupTestCase()
{
    m_main.reset();
    m_fixture.reset();
}

void tst_windows::everyWindowPassesTheCheck_data()
{
    QTest::addColumn<QString>("form");
    const QStringList forms = support::builtForms();
    for (const auto &form : forms)
        QTest::newRow(qPrintable(form)) << form;
}

void tst_windows::everyWindowPassesTheCheck()
{
    QFETCH(QString, form);
    QStringList faults;
    const bool opened = support::walkWindow(
        *m_main,
        form,
        [&](const support::WalkStep &step) {
            const auto found = support::windowFaults(*m_main, step);
            for (const auto &fault : found)
                faults << (step.mode.isEmpty() ? fault : step.mode + u": "_s + fault);
        },
        [&] { faults << support::framesLeftBehind(*m_main); });
    QVERIFY2(opened, "the window did not open");
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

HOSPITAL_TEST(tst_windows)
#include "tst_windows.moc"
