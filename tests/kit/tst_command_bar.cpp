/*
 * Builds command bars on a plain window and checks the order of their items and which buttons the
 * rights leave visible. The first test reads the layouts back as names, once the browsing buttons
 * have been moved into a frame. The second grants rights through the fixture, reads them into
 * kit::WindowRights and passes those to the bar. The order matters there: rights are granted, then
 * read, then applied.
 */
#include <core/session/rights.h>
#include <kit/document/command_bar.h>
#include <kit/document/window_rights.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The command bar alone: its buttons in order with the right group after a stretch, the
// browsing buttons gathered into a frame, and the commands the user's rights refuse hidden.
class tst_command_bar : public QObject
{
    Q_OBJECT

private slots:
    void buttonsStandInOrder_data();
    void buttonsStandInOrder();
    void refusedCommandsHide_data();
    void refusedCommandsHide();
};

namespace {

QString laidOut(const QLayout *layout)
{
    QStringList items;
    for (int i = 0; i < layout->count(); ++i) {
        // A layout item that is not a widget, such as the stretch, gives a null pointer here and
        // is written as "~".
        const QWidget *widget = layout->itemAt(i)->widget();
        items << (widget ? widget->objectName() : u"~"_s);
    }
    return items.join(u' ');
}

} // namespace

void tst_command_bar::buttonsStandInOrder_data()
{
    QTest::addColumn<QString>("atRight"); // the commands that start the right group
    QTest::addColumn<QString>("bar");
    QTest::newRow("no right group") << QString() << u"fraBrowse cmdModify cmdSave cmdClose ~"_s;
    QTest::newRow("a right group") << u"cmdSave"_s << u"fraBrowse cmdModify ~ cmdSave cmdClose"_s;
    // Only the first command marked for the right places the stretch. cmdSave, not marked, still
    // lands in the right group because it follows cmdModify, and the mark on cmdClose adds no
    // second stretch.
    QTest::newRow("the first of two starts it")
        << u"cmdModify cmdClose"_s << u"fraBrowse ~ cmdModify cmdSave cmdClose"_s;
}

void tst_command_bar::buttonsStandInOrder()
{
    QFETCH(QString, atRight);
    QFETCH(QString, bar);
    QWidget window;
    QList<kit::Command> commands = kit::browsingCommands();
    for (const QString &name : {u"cmdModify"_s, u"cmdSave"_s, u"cmdClose"_s}) {
        kit::Command made = kit::command(name, name);
        // Splitting an empty string gives one empty part, which matches no name, so the first row
        // marks nothing. The stretch then ends the bar.
        made.atRight = atRight.split(u' ').contains(name);
        commands << made;
    }
    kit::CommandBar commandBar(&window, commands);
    // Until gatherBrowsing is called, buttons are direct children of the window.
    QCOMPARE(commandBar.button(u"cmdSave"_s)->parentWidget(), &window);
    auto *browsing = new QFrame(&window);
    browsing->setObjectName(u"fraBrowse"_s);
    // Takes the four browsing buttons out of the bar and lays them out in the frame, which gets
    // their place at the front. The bar then lists "fraBrowse" once in place of four names.
    commandBar.gatherBrowsing(browsing);
    QCOMPARE(laidOut(commandBar.layout()), bar);
    QCOMPARE(laidOut(browsing->layout()), u"cmdFirst cmdPrevious cmdNext cmdLast"_s);

    QCOMPARE(kit::CommandBar(&window, {}).layout(), nullptr); // no commands, no bar
}

void tst_command_bar::refusedCommandsHide_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("both held") << true << true << QString();
    QTest::newRow("no add right") << false << true << u"cmdNew"_s;
    QTest::newRow("no print right") << true << false << u"cmdPrint"_s;
    QTest::newRow("neither") << false << false << u"cmdNew cmdPrint"_s;
}

void tst_command_bar::refusedCommandsHide()
{
    QFETCH(bool, add);
    QFETCH(bool, print);
    QFETCH(QString, hidden);
    support::Fixture fixture;
    // The second flag is the right to add, the only one that varies here; the print right is
    // granted separately below.
    fixture.grantRights(u"0000000000"_s, u"T77"_s, {true, add, true, false});
    core::OtherRights other;
    other.PrintFinalBill = print;
    fixture.grantOtherRights(u"0000000000"_s, other);
    kit::WindowRights rights(u"T77"_s);
    // Has to come after both grants, so that the rights read are the ones this row describes.
    rights.read();

    QWidget window;
    kit::Command addNew = kit::command(u"cmdNew"_s, u"&New"_s);
    addNew.right = core::Right::Add;
    kit::Command printBill = kit::command(u"cmdPrint"_s, u"&Print"_s);
    // A command can depend on either of two kinds of right: cmdNew on a right for the window T77,
    // this one on a right outside that set. cmdClose names neither, so no row expects it hidden.
    printBill.otherRight = core::OtherRight::PrintFinalBill;
    const kit::CommandBar bar(&window,
                              {addNew, printBill, kit::command(u"cmdClose"_s, u"&Close"_s)});
    bar.hideRefused(rights);
    QStringList refused;
    for (const QString &name : {u"cmdNew"_s, u"cmdPrint"_s, u"cmdClose"_s}) {
        // The window is never shown, so isVisible() would be false for every button. isVisibleTo()
        // tells whether the button would appear along with its window, which must agree with
        // allowed().
        QCOMPARE(bar.allowed(name, rights), bar.button(name)->isVisibleTo(&window));
        if (bar.button(name)->isHidden())
            refused << name;
    }
    QCOMPARE(refused.join(u' '), hidden);
    QVERIFY(bar.allowed(u"cmdOther"_s, rights)); // a command of no bar needs nothing
}

HOSPITAL_TEST(tst_command_bar)
#include "tst_command_bar.moc"
