/*
 * Tests the helpers between a key press and an entry box: number filters, the character code of a
 * key event, selection of the whole text, and the next serial number. The filters work on
 * character codes, returning the code of an accepted key and 0 for a refused one; keyAscii()
 * likewise gives 0 for a key that types nothing. The filters are tried first as plain functions
 * and then installed on line edits.
 */
#include <kit/entry/entry_helpers.h>
#include <support/registry.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_entry_helpers : public QObject
{
    Q_OBJECT

private slots:
    void keyFilters_data();
    void keyFilters();
    void boxesTakeOnlyNumberCharacters();
    void keyAsciiOfKeyPresses();
    void SelectWholeText();
    void selectsWholeTextOnFocus();
    void getNextNumber_data();
    void getNextNumber();
};

// The two filters differ only in the rows for the signs; Backspace passes both, and Enter neither.
void tst_entry_helpers::keyFilters_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("signedNumber");
    QTest::newRow("digit 7") << int('7') << int('7') << int('7');
    QTest::newRow("digit 0") << int('0') << int('0') << int('0');
    QTest::newRow("point") << int('.') << int('.') << int('.');
    QTest::newRow("Backspace") << 8 << 8 << 8;
    QTest::newRow("minus") << int('-') << 0 << int('-');
    QTest::newRow("plus") << int('+') << 0 << int('+');
    QTest::newRow("letter a") << int('a') << 0 << 0;
    QTest::newRow("Enter") << 13 << 0 << 0;
    QTest::newRow("comma") << int(',') << 0 << 0;
}

void tst_entry_helpers::keyFilters()
{
    QFETCH(int, key);
    QFETCH(int, number);
    QFETCH(int, signedNumber);
    QCOMPARE(kit::checkForNumber(key), number);
    QCOMPARE(kit::ValidNumeric(key), signedNumber);
}

void tst_entry_helpers::boxesTakeOnlyNumberCharacters()
{
    QLineEdit amount;
    kit::filterNumberKeys(&amount);
    // The letters and the minus are dropped, which leaves "12.5."; Backspace then passes the
    // filter and takes off the last point.
    QTest::keyClicks(&amount, u"12a-.5x."_s);
    QCOMPARE(amount.text(), u"12.5."_s); // the number of points is not limited
    QTest::keyClick(&amount, Qt::Key_Backspace);
    QCOMPARE(amount.text(), u"12.5"_s);

    QLineEdit adjustment;
    kit::filterSignedNumberKeys(&adjustment);
    // Only the letter goes. The place of a sign is not checked, so the plus stays in the middle.
    QTest::keyClicks(&adjustment, u"-1a+2.5"_s);
    QCOMPARE(adjustment.text(), u"-1+2.5"_s);
}

void tst_entry_helpers::keyAsciiOfKeyPresses()
{
    const QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, u"a"_s);
    QCOMPARE(kit::keyAscii(&letter), int('a'));
    const QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
    QCOMPARE(kit::keyAscii(&backspace), kit::keyBackspace);
    const QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCOMPARE(kit::keyAscii(&arrow), 0);
    // The event carries no text, so the code for Enter has to come from the key itself.
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(kit::keyAscii(&enter), kit::keyEnter);
    // Commands and keys that type a control character type nothing; AltGr (Ctrl+Alt) types.
    const QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, u"\x03"_s);
    QCOMPARE(kit::keyAscii(&copy), 0);
    const QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, u"\x7f"_s);
    QCOMPARE(kit::keyAscii(&del), 0);
    const QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, u"\t"_s);
    QCOMPARE(kit::keyAscii(&tab), 0);
    const QKeyEvent altGr(
        QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, u"@"_s);
    QCOMPARE(kit::keyAscii(&altGr), int('@'));
}

void tst_entry_helpers::SelectWholeText()
{
    QLineEdit box;
    box.setText(u"Ramesh Kumar"_s);
    // The cursor stands inside the text, so a selection from 0 shows that it does not begin at the
    // cursor.
    box.setCursorPosition(3);
    kit::SelectWholeText(&box);
    QCOMPARE(box.selectedText(), u"Ramesh Kumar"_s);
    QCOMPARE(box.selectionStart(), 0);
}

void tst_entry_helpers::selectsWholeTextOnFocus()
{
    QLineEdit box;
    box.setText(u"4500"_s);
    box.setCursorPosition(2);
    kit::selectWholeTextOnFocus(&box);
    // Sent straight to the box, so no window has to be shown or active. The comparison keeps
    // trying for a while, which allows the selection to be made after the event has been handled.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&box, &focusIn);
    QTRY_COMPARE(box.selectedText(), u"4500"_s);
}

// The number at the start of the text is taken, blanks aside, and 1 added: "12abc" gives 13.
// Without such a number it counts as 0, so "abc" gives 1. Leading zeros are lost, and a fraction
// is kept.
void tst_entry_helpers::getNextNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("next");
    QTest::newRow("empty") << QString() << u"1"_s;
    QTest::newRow("letters") << u"abc"_s << u"1"_s;
    QTest::newRow("leading zeros") << u"007"_s << u"8"_s;
    QTest::newRow("number then letters") << u"12abc"_s << u"13"_s;
    QTest::newRow("negative") << u"-3"_s << u"-2"_s;
    QTest::newRow("blanks") << u" 99 "_s << u"100"_s;
    QTest::newRow("fraction") << u"1.5"_s << u"2.5"_s;
    QTest::newRow("large serial") << u"2026000123"_s << u"2026000124"_s;
}

void tst_entry_helpers::getNextNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, next);
    QCOMPARE(kit::getNextNumber(text), next);
}

HOSPITAL_TEST(tst_entry_helpers)
#include "tst_entry_helpers.moc"
