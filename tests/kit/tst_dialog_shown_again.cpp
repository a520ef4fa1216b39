#include <kit/lines/dialog_shown_again.h>
#include <support/registry.h>

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

class tst_dialog_shown_again : public QObject
{
    Q_OBJECT

private slots:
    void shownForEachLineUntilNone_data();
    void shownForEachLineUntilNone();
};

void tst_dialog_shown_again::shownForEachLineUntilNone_data()
{
    QTest::addColumn<bool>("windowGoes"); // the window goes while the dialog shows a third time
    QTest::addColumn<int>("lines");       // the lines taken
    QTest::addColumn<bool>("stayed");
    QTest::newRow("two lines, then Cancel") << false << 2 << true;
    QTest::newRow("the window gone while it shows") << true << 2 << false;
}

// The dialog shows again after each line it gives and goes once it gives none; should its window
// go while it shows (the dialog going with it), the loop ends there, touching neither.
void tst_dialog_shown_again::shownForEachLineUntilNone()
{
    QFETCH(bool, windowGoes);
    QFETCH(int, lines);
    QFETCH(bool, stayed);
    auto window = std::make_unique<QWidget>();
    window->show();
    auto *dialog = new QDialog(window.get());
    const QPointer<QDialog> watched(dialog);
    int shows = 0;
    int taken = 0;
    const auto answer = [&] {
        ++shows;
        if (shows == 3 && windowGoes)
            window.reset();
        else
            shows < 3 ? dialog->accept() : dialog->reject();
    };
    // Each show answered once it has shown.
    struct Answering final : QObject
    {
        std::function<void()> answer;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                QTimer::singleShot(0, this, answer);
            return false;
        }
    } answering;
    answering.answer = answer;
    dialog->installEventFilter(&answering);
    const bool result = kit::showForEachLine(window.get(), dialog, [&](int code) {
        if (code != QDialog::Accepted)
            return false;
        ++taken;
        return true;
    });
    QCOMPARE(result, stayed);
    QCOMPARE(taken, lines);
    QCOMPARE(shows, 3);
    QVERIFY(!watched); // deleted by the loop, or with its window
}

HOSPITAL_TEST(tst_dialog_shown_again)
#include "tst_dialog_shown_again.moc"
