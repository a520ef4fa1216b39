/*
 * Drives the dialog as a user would, with key clicks, button clicks and a close, then reads the
 * two widgets an opener reads after it is gone from the screen: the text box for the entry and the
 * hidden check box for whether Ok was chosen. The dialog must therefore stay alive after hiding.
 * QtTest runs a test once per row of the function of the same name ending in _data.
 */
#include <kit/frmGoto.h>
#include <support/registry.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_frmGoto : public QObject
{
    Q_OBJECT

private slots:
    void onlyDigitsAndPointReachTheBox_data();
    void onlyDigitsAndPointReachTheBox();
    void okAndCancelOnlyHide_data();
    void okAndCancelOnlyHide();
    void closeBoxHandsBackNothing();
};

void tst_frmGoto::onlyDigitsAndPointReachTheBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("number with a point") << u"12.5"_s << u"12.5"_s;
    // The a, the minus, the blank and the b are dropped while 1 and 2 pass, so the box shows 12.
    QTest::newRow("letters, minus and blanks") << u"a1 -2b"_s << u"12"_s;
}

void tst_frmGoto::onlyDigitsAndPointReachTheBox()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    kit::frmGoto dialog;
    auto *txtGoto = dialog.findChild<QLineEdit *>(u"txtGoto"_s);
    QTest::keyClicks(txtGoto, typed);
    QCOMPARE(txtGoto->text(), shown);
    QTest::keyClick(txtGoto, Qt::Key_Backspace);
    // Backspace has to get past the key filter too: 12.5 becomes 12. and 12 becomes 1.
    QCOMPARE(txtGoto->text(), shown.chopped(1));
}

void tst_frmGoto::okAndCancelOnlyHide_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("ok");
    QTest::newRow("Ok button") << 0 << true;
    QTest::newRow("Enter") << 1 << true;
    QTest::newRow("Cancel button") << 2 << false;
    QTest::newRow("Esc") << 3 << false;
}

void tst_frmGoto::okAndCancelOnlyHide()
{
    QFETCH(int, way);
    QFETCH(bool, ok);
    kit::frmGoto dialog;
    auto *txtGoto = dialog.findChild<QLineEdit *>(u"txtGoto"_s);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A child of an unshown dialog is invisible anyway, so this check means something only once
    // the dialog is exposed.
    QVERIFY(!dialog.chkOk->isVisible());
    QTest::keyClicks(txtGoto, u"42"_s);
    if (way == 0)
        dialog.findChild<QPushButton *>(u"cmdOk"_s)->click();
    else if (way == 1)
        QTest::keyClick(txtGoto, Qt::Key_Return);
    else if (way == 2)
        dialog.findChild<QPushButton *>(u"cmdCancel"_s)->click();
    else
        QTest::keyClick(txtGoto, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.chkOk->isChecked(), ok);
    // The text stays even after Cancel or Esc, so the tick alone tells the opener whether to use
    // it.
    QCOMPARE(dialog.txtGoto->text(), u"42"_s);
}

void tst_frmGoto::closeBoxHandsBackNothing()
{
    kit::frmGoto dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.txtGoto, u"7"_s);
    dialog.close();
    QVERIFY(!dialog.chkOk->isChecked());
    // Unlike Cancel, the close box also empties the text: the 7 typed above is gone.
    QCOMPARE(dialog.txtGoto->text(), QString());

    kit::frmGoto empty; // Ok on an empty box still ticks; the opener judges the text
    empty.show();
    empty.findChild<QPushButton *>(u"cmdOk"_s)->click();
    QVERIFY(empty.chkOk->isChecked());
    QCOMPARE(empty.txtGoto->text(), QString());
}

HOSPITAL_TEST(tst_frmGoto)
#include "tst_frmGoto.moc"
