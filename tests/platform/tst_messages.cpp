#include <platform/db/error.h>
#include <platform/ui/guard.h>
#include <platform/ui/keys_back.h>
#include <platform/ui/messages.h>
#include <platform/ui/titles_in_view.h>
#include <support/registry.h>

#include <QApplication>
#include <QDataWidgetMapper>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <utility>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_messages : public QObject
{
    Q_OBJECT

private slots:
    void scriptedServiceRecordsAndAnswers();
    void errorBoxText_data();
    void errorBoxText();
    void guardReportsDatabaseErrors();
    void shortMessageShowsItsWholeCaption();
    void closedBoxGivesTheKeysBack_data();
    void closedBoxGivesTheKeysBack();
    void closedBoxGivesABoxItsKeysAsTheyWere();
};

void tst_messages::scriptedServiceRecordsAndAnswers()
{
    ui::ScriptedMessages script;
    ui::setMessages(&script);
    script.planAnswer(ui::Answer::No);
    QCOMPARE(ui::messages().question(u"Save?"_s), false);
    QCOMPARE(ui::messages().question(u"Again?"_s), true); // unplanned: default answer
    ui::messages().information(u"Saved"_s);
    QCOMPARE(script.texts(), (QStringList{u"Save?"_s, u"Again?"_s, u"Saved"_s}));
    script.planFile(u"/tmp/x.db"_s);
    QCOMPARE(ui::messages().openFileName(u"Open"_s, {}, {}), u"/tmp/x.db"_s);
    QCOMPARE(ui::messages().openFileName(u"Open"_s, {}, {}), QString()); // cancelled
    ui::setMessages(nullptr);
}

void tst_messages::errorBoxText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    QTest::newRow("engine error") << 3022 << u"Duplicate"_s
                                  << u"Error No.: 3022\rError: Duplicate\rin module:fillSex"_s;
    QTest::newRow("negative ten digits")
        << -2147467259 << u"Unspecified"_s
        << u"Error No.: -2147467259\rError: Unspecified\rin module:fillSex"_s;
    QTest::newRow("description with breaks")
        << 5 << u"a\r\nb"_s << u"Error No.: 5\rError: a\r\nb\rin module:fillSex"_s;
}

void tst_messages::errorBoxText()
{
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    QCOMPARE(ui::errorMessageText(number, description, u"fillSex"_s), expected);
}

// A box with a short text is as wide as its caption needs, so that the title bar shows it whole.
void tst_messages::shortMessageShowsItsWholeCaption()
{
    ui::QtMessages boxes;
    int width = 0;
    int needed = 0;
    QTimer::singleShot(0, this, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        width = box->frameGeometry().width();
        needed = ui::titleWidth(box);
        QTest::keyClick(box, Qt::Key_Return);
    });
    boxes.show(u"Saved"_s, u"Hospital"_s, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok);
    QVERIFY(needed > 0);
    QVERIFY2(width >= needed, qPrintable(u"%1 < %2"_s.arg(width).arg(needed)));
}

void tst_messages::closedBoxGivesTheKeysBack_data()
{
    QTest::addColumn<bool>("asEntered"); // the box shown as the second box takes the focus
    QTest::addColumn<bool>("movesOn");   // the window moves the focus on right after the box
    QTest::newRow("from a button") << false << false;
    QTest::newRow("from a button, the focus moved on after") << false << true;
    QTest::newRow("as a box takes the focus, the focus moved on after") << true << true;
}

// A real box closed: the window that showed it is asked to be made active again and is, its
// control that had the keys is the one to take them before the code after the box goes on, and
// a focus that code moves on stands once the window is active.
void tst_messages::closedBoxGivesTheKeysBack()
{
    QFETCH(bool, asEntered);
    QFETCH(bool, movesOn);
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    ui::QtMessages boxes;
    const auto answered = [this] {
        QTimer::singleShot(0, this, [] {
            if (QWidget *box = QApplication::activeModalWidget())
                QTest::keyClick(box, Qt::Key_Return);
        });
    };
    bool back = false; // the control with the keys is the window's own again as the box returned
    const auto tell = [&] {
        answered();
        boxes.show(u"No visit"_s, {}, ui::Icon::Information, ui::Buttons::Ok, ui::Answer::Ok);
        back = window.focusWidget() == second && !QApplication::activeModalWidget();
        if (movesOn)
            first->setFocus();
    };
    struct Entered final : QObject
    {
        std::function<void()> told;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn && told)
                std::exchange(told, {})();
            return false;
        }
    } entered;
    if (asEntered) {
        entered.told = tell;
        second->installEventFilter(&entered);
        QTest::keyClick(first, Qt::Key_Tab);
    } else {
        second->setFocus();
        tell();
    }
    QVERIFY(back);
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QCOMPARE(QApplication::focusWidget(), movesOn ? first : second);
}

// A box bound to a row by a data link, the caret inside its text: a real box shown and closed
// gives it the keys back as they were, though the link wrote the text back and handed the keys
// to the frame around it as the window stopped being the active one. Its focus-in is the keys
// coming back, not an entering; a Tab back into it later is one.
void tst_messages::closedBoxGivesABoxItsKeysAsTheyWere()
{
    QWidget window;
    auto *frame = new QFrame(&window);
    auto *box = new QLineEdit(frame);
    auto *next = new QLineEdit(frame);
    auto *inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(box);
    inFrame->addWidget(next);
    (new QVBoxLayout(&window))->addWidget(frame);
    QStandardItemModel row(1, 1);
    row.setData(row.index(0, 0), u"MBBS"_s);
    QDataWidgetMapper link;
    link.setModel(&row);
    link.addMapping(box, 0);
    link.toFirst();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    box->setCursorPosition(2);
    struct Entered final : QObject
    {
        QList<bool> cameBack; // keysComeBack for each focus-in of the box
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::FocusIn)
                cameBack << ui::keysComeBack(static_cast<QWidget *>(watched),
                                             static_cast<QFocusEvent *>(event));
            return false;
        }
    } entered;
    box->installEventFilter(&entered);
    ui::QtMessages boxes;
    QTimer::singleShot(0, this, [] {
        if (QWidget *asking = QApplication::activeModalWidget())
            QTest::keyClick(asking, Qt::Key_Return);
    });
    QVERIFY(!boxes.question(u"Close it anyway?"_s, {}, ui::Answer::No));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), u"MBBS"_s);
    QCOMPARE(box->cursorPosition(), 2);
    QVERIFY(!box->hasSelectedText());
    QCOMPARE(entered.cameBack, QList<bool>{true});
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QTest::keyClick(next, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(entered.cameBack, (QList<bool>{true, false}));
}

void tst_messages::guardReportsDatabaseErrors()
{
    ui::ScriptedMessages script;
    ui::setMessages(&script);
    const bool ok =
        ui::guard(u"cmdSave_Click"_s, [] { throw db::Error(19, u"UNIQUE constraint failed"_s); });
    QVERIFY(!ok);
    QCOMPARE(script.shown.size(), 1);
    QCOMPARE(script.shown.first().icon, ui::Icon::Critical);
    QCOMPARE(script.lastText(),
             u"Error No.: 19\nError: UNIQUE constraint failed\nin module:cmdSave_Click"_s);
    ui::setMessages(nullptr);
}

HOSPITAL_TEST(tst_messages)
#include "tst_messages.moc"
