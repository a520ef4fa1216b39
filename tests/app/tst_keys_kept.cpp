#include "box_keys.h"

#include <app/frmMdiMain.h>
#include <platform/db/query.h>
#include <platform/ui/child_mnemonics.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/started_program.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace boxkeys;

// A window's box keeps its caret and its selection wherever the keys go meanwhile: a report
// shown over its window, the menu bar, another window.
class tst_keys_kept : public QObject
{
    Q_OBJECT

private slots:
    void reportShownOverTheWindowGivesTheKeysBack_data();
    void reportShownOverTheWindowGivesTheKeysBack();
};

namespace {

// The caret of the box that has the keys, and its selection's start (-1: none).
int caretInTheBox()
{
    const QLineEdit *line = textLineOf(QApplication::focusWidget());
    return line ? line->cursorPosition() : -1;
}

bool nothingSelected()
{
    const QLineEdit *line = textLineOf(QApplication::focusWidget());
    return line && !line->hasSelectedText();
}

} // namespace

void tst_keys_kept::reportShownOverTheWindowGivesTheKeysBack_data()
{
    addBoxColumns();
    QTest::addColumn<QString>("moves");     // then keys that move the caret, and typing there
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("close");     // the keys that close the report
    QTest::addColumn<QString>("more");      // typed once the report has closed, then saved
    QTest::addColumn<QString>("table"); // the one row saved: its table and column
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored");
    for (const QString &close : {u"Alt+C"_s, u"Escape"_s, u"Ctrl+F4"_s}) {
        QTest::addRow("1: doctor under Modify, %s", qPrintable(close))
            << 1 << u"mnuMasterDoctor"_s << u"Alt+M"_s << true << u"txtFields(21)"_s << QString()
            << u"End"_s << u"-X"_s << close << u"Y"_s << u"Doctor"_s << u"Qualification"_s
            << u"MBBS-XY"_s;
        QTest::addRow("1: income/expense under Add, %s", qPrintable(close))
            << 1 << u"mnuMasterIncomeExpense"_s << u"Alt+A"_s << false << u"txtFields(1)"_s
            << u"RENT"_s << u"Left"_s << u"-"_s << close << u"AL"_s << u"IncomeExpense"_s
            << u"Name"_s << u"REN-ALT"_s;
    }
}

// A report run from its dialog by Screen over a window being typed in shows maximized, with the
// keys; closed by its Close, Esc or Ctrl+F4, it gives the keys back to the box they left, the caret
// where it stood and nothing selected, so that the typing goes on there and is saved as typed.
void tst_keys_kept::reportShownOverTheWindowGivesTheKeysBack()
{
    QFETCH(int, edition);
    QFETCH(QString, moves);
    QFETCH(QString, inserted);
    QFETCH(QString, close);
    QFETCH(QString, more);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, stored);
    support::Fixture fixture;
    storeTheRowsDoctor(fixture.db());
    support::StartedProgram program(fixture, edition);
    QVERIFY(program.started());
    app::frmMdiMain &main = program.window();
    QPointer<QWidget> window;
    QPointer<QWidget> report;
    int caret = -1;
    support::KeyFlow flow;
    const QString box = reachTheRowsBox(flow, main, window);
    flow.press(moves, box).type(inserted, box).check(u"the caret kept"_s, [&caret] {
        caret = caretInTheBox();
        return caret >= 0;
    });
    throughTheMenus(flow, main, {u"mnuReport"_s, u"mnuReportMaster"_s, u"mnuReportDoctorList"_s});
    flow.check(u"the dialog"_s, [] { return QApplication::activeModalWidget() != nullptr; })
        .press(u"Alt+S"_s)
        .waitUntil(u"the report in front, maximized, with the keys"_s,
                   [&main, &window, &report] {
                       const QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
                       if (!active || active->widget() == window || !active->isMaximized()
                           || QApplication::activeWindow() != &main
                           || !ui::isInside(QApplication::focusWidget(), active->widget()))
                           return false;
                       report = active->widget();
                       return true;
                   })
        .press(close)
        .check(u"the report closed"_s, [&report] { return report.isNull(); })
        .check(u"the keys back in the box, marked, the caret where it stood"_s,
               [&main, &window, &box, &caret] {
                   return window && main.mdiArea()->activeSubWindow() == frameOf(window)
                          && support::KeyFlow::focused() == box && keysShownIn(window)
                          && caretInTheBox() == caret && nothingSelected();
               })
        .type(more, box)
        .press(u"Alt+S"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure() + keysAndTyping()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    auto rows = db::run(fixture.db(), u"SELECT %1 FROM %2"_s.arg(column, table));
    QStringList saved;
    while (rows.next())
        saved << db::text(rows, 0);
    QCOMPARE(saved, QStringList{stored});
}

HOSPITAL_TEST(tst_keys_kept)
#include "tst_keys_kept.moc"
