/*
 * Runs the whole save of an entry with four recording steps: settle, checks, write and after. Each
 * data row names the one that refuses or fails, and the test compares the result, the steps
 * reached, the messages shown and whether the typing still counts as unsaved. The first two steps
 * refuse by returning false, the last two fail by throwing.
 */
#include <kit/date_box.h>
#include <kit/document/save_flow.h>
#include <kit/entry/unsaved_typing.h>
#include <platform/db/error.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The save flow alone: each step that refuses ends the save before the write, a failed write
// keeps the typing and runs nothing that follows, and a saved entry forgets its typing.
class tst_save_flow : public QObject
{
    Q_OBJECT

private slots:
    void saveStopsAtTheFirstRefusal_data();
    void saveStopsAtTheFirstRefusal();
};

void tst_save_flow::saveStopsAtTheFirstRefusal_data()
{
    QTest::addColumn<QString>("refused"); // the step that refuses or fails, if any
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("told");
    QTest::newRow("saved") << QString() << true << u"settle checks write after"_s << QString();
    // The date box is settled before any step, so no step is recorded, and the message comes from
    // the save itself.
    QTest::newRow("a date that does not exist")
        << u"date"_s << false << QString()
        << u"31/02/2026 is not a date. Enter a date that exists."_s;
    QTest::newRow("a name refused") << u"settle"_s << false << u"settle"_s << QString();
    QTest::newRow("a check failed") << u"checks"_s << false << u"settle checks"_s << QString();
    QTest::newRow("the write failed") << u"write"_s << false << u"settle checks write"_s
                                      << u"Error No.: 7\nError: REFUSED\nin module:saveSample"_s;
    // The write has already succeeded, so the result stays true and the typing is forgotten. The
    // failure is told under cmdSave_Click, not under the procedure name given for the write.
    QTest::newRow("what follows failed: saved all the same")
        << u"after"_s << true << u"settle checks write after"_s
        << u"Error No.: 8\nError: LATE\nin module:cmdSave_Click"_s;
}

void tst_save_flow::saveStopsAtTheFirstRefusal()
{
    QFETCH(QString, refused);
    QFETCH(bool, saved);
    QFETCH(QString, steps);
    QFETCH(QString, told);
    support::Fixture fixture;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *name = new QLineEdit(&window);
    auto *date = new kit::DateBox(&window);
    layout->addWidget(name);
    layout->addWidget(date);
    date->setDate(QDate(2026, 2, 28));
    kit::EntryTyping typing(&window);
    typing.setEditing(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    name->setFocus();
    QTest::keyClicks(name, u"ASHA"_s);
    // Typing 31 over the day of 28/02/2026 makes 31/02/2026. The focus is left in the box, so it
    // is the save that has to settle the half-finished date.
    if (refused == u"date") { // typed, the focus still in the box
        date->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), u"31"_s);
    }
    // Without typing noted here, the last comparison would hold for a saved entry even if the save
    // forgot nothing.
    QVERIFY(kit::hasUnsavedTyping(&window));

    QStringList taken;
    // Records the name before answering, so the step that refuses is in the list too: a refusal by
    // checks gives "settle checks". "date" matches no step, and all of them would agree.
    const auto step = [&](const QString &which) {
        taken << which;
        return refused != which;
    };
    const bool result = kit::saveEntry(&window,
                                       typing,
                                       {[&] { return step(u"settle"_s); },
                                        [&] { return step(u"checks"_s); },
                                        [&] {
                                            if (!step(u"write"_s))
                                                throw platform::db::Error(7, u"REFUSED"_s);
                                        },
                                        [&] {
                                            if (!step(u"after"_s))
                                                throw platform::db::Error(8, u"LATE"_s);
                                        },
                                        u"saveSample"_s});
    // A failed write gives false with its error already shown; the exception does not reach the
    // caller.
    QCOMPARE(result, saved);
    QCOMPARE(taken.join(u' '), steps);
    QCOMPARE(fixture.messages().texts().join(QString()), told);
    // Only a save ends the editing and forgets the typing.
    QCOMPARE(kit::hasUnsavedTyping(&window), !saved);
}

HOSPITAL_TEST(tst_save_flow)
#include "tst_save_flow.moc"
