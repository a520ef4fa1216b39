#include <platform/ui/child_mnemonics.h>
#include <platform/ui/window_activation.h>
#include <support/registry.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;
using namespace platform;

// A dialog a child window of the work area opened, in front of the main window: the child's
// letters stay out of it, and shown again it has the keys.
class tst_dialogs_over_children : public QObject
{
    Q_OBJECT

private slots:
    void childLettersStayOutOfADialogInFront_data();
    void childLettersStayOutOfADialogInFront();
    void dialogShownAgainHasTheKeys();
};

namespace {

// Whether the window becomes the program's active one, as the window system makes it so.
bool activeAtLast(QWidget *window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The main window's work area with one child window: a box, and Save and Cancel marked S and C,
// which count their presses; and a dialog the child opens, with a box and its own Cancel.
struct WorkArea
{
    WorkArea()
        : child(new QWidget)
        , box(new QLineEdit(child))
        , save(new QPushButton(u"&Save"_s, child))
        , cancel(new QPushButton(u"&Cancel"_s, child))
        , dialog(new QDialog(child))
        , dialogBox(new QLineEdit(dialog))
        , dialogCancel(new QPushButton(u"&Cancel"_s, dialog))
    {
        auto *layout = new QVBoxLayout(child);
        for (QWidget *control : QList<QWidget *>{box, save, cancel})
            layout->addWidget(control);
        auto *dialogLayout = new QVBoxLayout(dialog);
        dialogLayout->addWidget(dialogBox);
        dialogLayout->addWidget(dialogCancel);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saved; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancelled; });
        QObject::connect(dialogCancel, &QPushButton::clicked, dialog, &QDialog::reject);
        new ui::ChildMnemonics(&area);
        area.setActiveSubWindow(area.addSubWindow(child));
        area.resize(600, 400);
        area.show();
        area.activateWindow();
    }

    bool ready()
    {
        if (!activeAtLast(&area))
            return false;
        box->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == box;
    }

    QMdiArea area;
    QWidget *child;
    QLineEdit *box;
    QPushButton *save;
    QPushButton *cancel;
    QDialog *dialog;
    QLineEdit *dialogBox;
    QPushButton *dialogCancel;
    int saved = 0;
    int cancelled = 0;
};

// The state a window manager can leave the dialog in: in front and the one the window system
// gives the keys to, while the program counts no window active and no control has the keys.
void noWindowActive(WorkArea &)
{
    QApplication::setActiveWindow(nullptr);
}

void keysInTheDialog(WorkArea &w)
{
    w.dialogBox->setFocus();
}

using State = std::function<void(WorkArea &)>;

} // namespace

Q_DECLARE_METATYPE(State)

void tst_dialogs_over_children::childLettersStayOutOfADialogInFront_data()
{
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("name"); // the dialog's control the letter presses, if any
    QTest::addColumn<int>("letter");
    QTest::newRow("the dialog's box has the keys: Alt+S")
        << State(keysInTheDialog) << QString() << int(Qt::Key_S);
    QTest::newRow("the dialog's box has the keys: Alt+C")
        << State(keysInTheDialog) << u"dialogCancel"_s << int(Qt::Key_C);
    QTest::newRow("no control has the keys: Alt+S")
        << State(noWindowActive) << QString() << int(Qt::Key_S);
    QTest::newRow("no control has the keys: Alt+C")
        << State(noWindowActive) << u"dialogCancel"_s << int(Qt::Key_C);
}

// Alt and a letter typed in the dialog press none of the child's controls, whether or not the
// program counts the dialog active and one of its boxes has the keys; the dialog's own letter
// presses its own control. The dialog closed, the child's letters are the child's again.
void tst_dialogs_over_children::childLettersStayOutOfADialogInFront()
{
    QFETCH(State, state);
    QFETCH(QString, name);
    QFETCH(int, letter);
    WorkArea w;
    QVERIFY(w.ready());
    bool pressedItsOwn = false;
    QTimer::singleShot(0, w.dialog, [&] {
        if (!activeAtLast(w.dialog))
            return;
        state(w);
        QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : w.dialog;
        QTest::keyClick(receiver, Qt::Key(letter), Qt::AltModifier);
        // A button pressed by its letter is down for a moment before it clicks.
        pressedItsOwn = w.dialogCancel->isDown();
        w.dialog->reject();
    });
    w.dialog->exec();
    QCOMPARE(w.saved, 0);
    QCOMPARE(w.cancelled, 0);
    QCOMPARE(pressedItsOwn, !name.isEmpty());
    w.area.activateWindow();
    QVERIFY(w.ready());
    QTest::keyClick(w.box, Qt::Key_S, Qt::AltModifier);
    QCOMPARE(w.saved, 1);
}

// A dialog hidden and shown again at once (shown again for the next line), which the window system
// may go on counting as the window with the keys, is the active window as it shows again, with
// the keys in the box its show gives them to.
void tst_dialogs_over_children::dialogShownAgainHasTheKeys()
{
    WorkArea w;
    QVERIFY(w.ready());
    const ui::ShownWindowsTakeTheKeys shown(nullptr);
    w.dialog->show();
    QVERIFY(activeAtLast(w.dialog));
    w.dialogBox->setFocus();
    w.dialog->hide();
    w.dialog->show();
    QVERIFY(QTest::qWaitFor([&w] {
        return QApplication::activeWindow() == w.dialog
               && QApplication::focusWidget() == w.dialogBox;
    }));
}

HOSPITAL_TEST(tst_dialogs_over_children)
#include "tst_dialogs_over_children.moc"
