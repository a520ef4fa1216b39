/*
 * Walks every built window once for each edition other than the one the fixture starts with, and
 * gathers the faults of all windows into one message, so that one bad window does not hide the
 * rest. The fixture and its sample rows serve all rows, while the main window is made anew for
 * each, after the edition is set.
 */
#include <app/frmMdiMain.h>
#include <app/menus/edition_switches.h>
#include <core/registry/editions.h>
#include <core/session/globals.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/shard.h>
#include <support/window_walk.h>

#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// An edition changes captions, hides and shows controls and the menus' letters: every window is
// walked once more under each edition, in a main window the edition has set up. The editions are
// shared out among runs side by side (support::takesRow).
class tst_edition_windows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyWindowPassesTheCheckInEachEdition_data();
    void everyWindowPassesTheCheckInEachEdition();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_edition_windows::initTestCase()
{
    m_fixture = std::make_unique<support::Fixture>();
    core::globals().gstrCurrentYear = u"2026"_s; // as a login sets it
    support::addSampleRows(m_fixture->db());
}

void tst_edition_windows::cleanupTestCase()
{
    m_fixture.reset();
}

void tst_edition_windows::everyWindowPassesTheCheckInEachEdition_data()
{
    QTest::addColumn<int>("edition");
    const QList<int> editions = core::editionNumbers();
    qsizetype row = 0;
    for (const int edition : editions) {
        // row counts only the editions offered, since the && skips row++ for the current one. Runs
        // side by side therefore number the rows alike and share them without gaps or repeats.
        if (edition != core::globals().gintCoCode && support::takesRow(row++))
            QTest::addRow("%d", edition) << edition;
    }
}

void tst_edition_windows::everyWindowPassesTheCheckInEachEdition()
{
    QFETCH(int, edition);
    const int before = core::globals().gintCoCode;
    m_fixture->setEdition(edition);
    // Puts the edition back even when a check fails. The main window is declared after this guard,
    // so it is destroyed while its own edition still holds.
    const auto restore = qScopeGuard([&] { m_fixture->setEdition(before); });
    app::frmMdiMain main;
    for (const auto point : {app::SwitchPoint::CompanyInfo,
                             app::SwitchPoint::FirstGroup,
                             app::SwitchPoint::SecondGroup})
        main.applyEditionSwitches(point);
    QVERIFY(support::showOnTheSmallestScreen(main));
    QStringList faults;
    const QStringList forms = support::builtForms();
    for (const auto &form : forms) {
        support::walkWindow(main, form, [&](const support::WalkStep &step) {
            // A fault is listed as form, mode and text, the mode left out when the step has none.
            const auto found = support::windowFaults(main, step);
            for (const auto &fault : found)
                faults << form + u": "_s
                              + (step.mode.isEmpty() ? fault : step.mode + u": "_s + fault);
        });
    }
    QVERIFY2(faults.isEmpty(), qPrintable(u"\n"_s + faults.join(u'\n')));
}

HOSPITAL_TEST(tst_edition_windows)
#include "tst_edition_windows.moc"
