/*
 * Checks the text helpers used for fixed-width output: centring, padding, number columns, line
 * breaking, justifying and word counts. Tables of input and expected text drive them, and blanks
 * in the expected text are significant. Helpers that meet an unusable value show an error box and
 * return an empty text, so a scripted message sink is installed before each test and removed after
 * it. The last test reads the box from that sink, while the PadString and StrLen tests check that
 * good input leaves it empty.
 */
#include <core/text/text_format.h>
#include <platform/ui/messages.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

class tst_text_format : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void strCenter_data();
    void strCenter();
    void PadString_data();
    void PadString();
    void StrLen_data();
    void StrLen();
    void prefixZero_data();
    void prefixZero();
    void StrAlign_data();
    void StrAlign();
    void strRepeatChar();
    void memoLine_data();
    void memoLine();
    void memoLineBreaksAWholeText_data();
    void memoLineBreaksAWholeText();
    void checkReturnKey_data();
    void checkReturnKey();
    void CountWords_data();
    void CountWords();
    void justify_data();
    void justify();
    void InsertSpacesWithoutAGapReturns();
    void getMonth();
    void unusableValuesShowTheErrorBox_data();
    void unusableValuesShowTheErrorBox();

private:
    // Belongs to the test object and is shared by its tests, so init has to empty it; otherwise a
    // box shown in one test would count in the next.
    ui::ScriptedMessages m_messages;
};

// Qt Test calls this before every data row too, not just once for each test method, so each row
// starts with no recorded boxes.
void tst_text_format::init()
{
    m_messages.clear();
    ui::setMessages(&m_messages);
}

// Takes the pointer back so that it does not outlive the test object that owns the sink.
void tst_text_format::cleanup()
{
    ui::setMessages(nullptr);
}

void tst_text_format::strCenter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("keepBlanks");
    QTest::addColumn<QString>("centred");
    QTest::newRow("empty") << QString() << 10 << false << u"          "_s;
    // The left side is half the free width, with an exact half rounded to the even number: 2.5
    // gives 2, 3.5 gives 4, 0.5 gives 0, 1.5 gives 2. The right side takes the rest, so an odd
    // blank falls now left, now right.
    QTest::newRow("free 5: 2 and 3") << u"ABCDE"_s << 10 << false << u"  ABCDE   "_s;
    QTest::newRow("free 7: 4 and 3") << u"ABCDE"_s << 12 << false << u"    ABCDE   "_s;
    QTest::newRow("free 6: 3 and 3") << u"ABCDE"_s << 11 << false << u"   ABCDE   "_s;
    QTest::newRow("free 1: 0 and 1") << u"ABCDE"_s << 6 << false << u"ABCDE "_s;
    QTest::newRow("free 3: 2 and 1") << u"ABCDE"_s << 8 << false << u"  ABCDE "_s;
    QTest::newRow("free 9: 4 and 5") << u"A"_s << 10 << false << u"    A     "_s;
    // Text that is too long comes back whole; centring never cuts it.
    QTest::newRow("longer than width") << u"ABCDEFGHIJKL"_s << 10 << false << u"ABCDEFGHIJKL"_s;
    QTest::newRow("blanks trimmed") << u"  AB  "_s << 6 << false << u"  AB  "_s;
    // The blank is trimmed first, leaving AB with 5 free: 2 and 3.
    QTest::newRow("blanks trimmed, odd") << u" AB"_s << 7 << false << u"  AB   "_s;
    // With blanks kept the text is 3 long and 4 are free: 2 on each side, plus its own blank.
    QTest::newRow("blanks kept") << u" AB"_s << 7 << true << u"   AB  "_s;
    // Trimming takes blanks only, so the tab stays and counts as one character.
    QTest::newRow("tab is not a blank") << u"\tA"_s << 4 << false << u" \tA "_s;
}

void tst_text_format::strCenter()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, keepBlanks);
    QFETCH(QString, centred);
    QCOMPARE(core::strCenter(text, width, keepBlanks), centred);
}

void tst_text_format::PadString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("padded");
    QTest::newRow("shorter") << u"AB"_s << 5 << u"AB   "_s;
    // Unlike strCenter and StrAlign, PadString cuts, so its result is as long as the width in each
    // of these rows.
    QTest::newRow("longer is cut") << u"ABCDEF"_s << 4 << u"ABCD"_s;
    QTest::newRow("exact") << u"ABC"_s << 3 << u"ABC"_s;
    QTest::newRow("width 0") << u"ABC"_s << 0 << QString();
}

void tst_text_format::PadString()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, padded);
    QCOMPARE(core::PadString(text, width), padded);
    QVERIFY(m_messages.shown.isEmpty());
}

void tst_text_format::StrLen_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("printed");
    // Kind C prints two decimals, and the other kinds used here print a whole number. The result
    // is filled with blanks on the left up to the width.
    QTest::newRow("amount") << QVariant(5) << 10 << u"C"_s << u"      5.00"_s;
    QTest::newRow("negative amount") << QVariant(-1234.567) << 10 << u"C"_s << u"  -1234.57"_s;
    // Halves go away from zero, 2.5 to 3 and -2.5 to -3, which is not the even rounding strCenter
    // uses for its blanks.
    QTest::newRow("whole, half away") << QVariant(2.5) << 3 << u"N"_s << u"  3"_s;
    QTest::newRow("whole, negative half") << QVariant(-2.5) << 4 << u""_s << u"  -3"_s;
    // The kind is compared with regard to case: a small c is not C and falls to the whole number.
    QTest::newRow("lower-case kind is whole") << QVariant(5.4) << 4 << u"c"_s << u"   5"_s;
    // Text is accepted as a number with blanks around it: 12.345 becomes 12.35, filled from 5 to 8
    // characters.
    QTest::newRow("text with blanks") << QVariant(u"  12.345 "_s) << 8 << u"C"_s << u"   12.35"_s;
    QTest::newRow("exactly fits") << QVariant(10000.0) << 8 << u"C"_s << u"10000.00"_s;
    // A printed amount never loses digits: the column widens instead.
    QTest::newRow("wider than column") << QVariant(10000.0) << 7 << u"C"_s << u"10000.00"_s;
    // Two decimals make 7 characters in a column of 5; the following columns move right instead of
    // digits being dropped.
    QTest::newRow("wider, fraction kept") << QVariant(1234.5) << 5 << u"C"_s << u"1234.50"_s;
    QTest::newRow("wider whole") << QVariant(123456) << 3 << u"N"_s << u"123456"_s;
}

void tst_text_format::StrLen()
{
    QFETCH(QVariant, value);
    QFETCH(int, width);
    QFETCH(QString, kind);
    QFETCH(QString, printed);
    QCOMPARE(core::StrLen(value, width, kind), printed);
    QVERIFY(m_messages.shown.isEmpty());
}

void tst_text_format::prefixZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("result");
    QTest::newRow("empty") << QString() << 3 << u"000"_s;
    QTest::newRow("short") << u"7"_s << 4 << u"0007"_s;
    // A leading blank counts towards the length: the text is 2 long, so one zero goes in front of
    // the blank.
    QTest::newRow("blank before") << u" 7"_s << 3 << u"0 7"_s;
    // Trailing blanks do not count, yet they stay in the result: the length is 1, one zero is
    // added, and the text ends up longer than asked for.
    QTest::newRow("blanks not counted") << u"7  "_s << 2 << u"07  "_s;
    QTest::newRow("long enough") << u"12345"_s << 3 << u"12345"_s;
}

void tst_text_format::prefixZero()
{
    QFETCH(QString, text);
    QFETCH(int, length);
    QFETCH(QString, result);
    QCOMPARE(core::prefixZero(text, length), result);
}

void tst_text_format::StrAlign_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<QString>("aligned");
    QTest::newRow("right") << u"AB"_s << 5 << u"R"_s << u"   AB"_s;
    QTest::newRow("left") << u"AB"_s << 5 << u"L"_s << u"AB   "_s;
    QTest::newRow("blanks kept") << u" AB"_s << 5 << u"L"_s << u" AB  "_s;
    QTest::newRow("longer, right") << u"ABCDEFGHIJKL"_s << 10 << u"R"_s << u"ABCDEFGHIJKL"_s;
    QTest::newRow("longer, left") << u"ABCDEFGHIJKL"_s << 10 << u"L"_s << u"ABCDEFGHIJKL"_s;
    // Only a capital R or L is known. Any other letter used here gives an empty text, so the value
    // is lost rather than left unaligned.
    QTest::newRow("lower-case alignment") << u"AB"_s << 5 << u"r"_s << QString();
    QTest::newRow("other alignment") << u"AB"_s << 5 << u"C"_s << QString();
}

void tst_text_format::StrAlign()
{
    QFETCH(QString, value);
    QFETCH(int, width);
    QFETCH(QString, alignment);
    QFETCH(QString, aligned);
    QCOMPARE(core::StrAlign(value, width, alignment), aligned);
}

void tst_text_format::strRepeatChar()
{
    QCOMPARE(core::strRepeatChar(u"-"_s, 5), u"-----"_s);
    // The count is of repetitions, not characters: two characters three times make 6.
    QCOMPARE(core::strRepeatChar(u"=-"_s, 3), u"=-=-=-"_s);
    QCOMPARE(core::strRepeatChar(u"-"_s, 0), QString());
    QCOMPARE(core::strRepeatChar(u"-"_s, -2), QString());
}

void tst_text_format::memoLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("line");
    // The start counts from 1, so 5 is the D.
    QTest::newRow("rest fits") << u"ABC DEF"_s << 5 << 3 << u"DEF"_s;
    // The five characters fill the room, and the blank after them shows that the word is complete,
    // so no earlier break is looked for.
    QTest::newRow("blank just after the room") << u"ABCDE FGH"_s << 1 << 5 << u"ABCDE"_s;
    // The room holds "AB CD E" and the word goes on, so the line ends before the last blank inside
    // it.
    QTest::newRow("break at last blank") << u"AB CD EFGH"_s << 1 << 7 << u"AB CD"_s;
    // The break is at the second of two blanks; the first one stays at the end of the line.
    QTest::newRow("blanks before break stay") << u"AB  CDEFGH"_s << 1 << 5 << u"AB "_s;
    // A word that does not fit is broken where the room ends, rather than lost.
    QTest::newRow("word longer than width") << u"ABCDEFGHIJ KL"_s << 1 << 5 << u"ABCDE"_s;
    // Letters with their vowel signs and viramas take one column each and are never cut.
    QTest::newRow("Devanagari counted by letters")
        << u"राम शर्मा"_s << 1 << 7 << u"राम शर्मा"_s;
    QTest::newRow("Devanagari broken at a blank")
        << u"श्री राम शर्मा"_s << 1 << 6 << u"श्री राम"_s;
    QTest::newRow("Devanagari word longer than width") << u"शर्मा"_s << 1 << 1 << u"श"_s;
    // The word has five characters but three letters, since the vowel sign belongs to the first
    // and the virama to the last. Two columns therefore take three characters.
    QTest::newRow("Tamil word longer than width") << u"ராமன்"_s << 1 << 2 << u"ராம"_s;
    QTest::newRow("from a later start") << u"AB CD EF GH"_s << 4 << 5 << u"CD EF"_s;
    QTest::newRow("start beyond the end") << u"ABC"_s << 10 << 5 << QString();
}

void tst_text_format::memoLine()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, width);
    QFETCH(QString, line);
    QCOMPARE(core::memoLine(text, start, width), line);
}

void tst_text_format::memoLineBreaksAWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("words") << u"Take one tablet after meals twice a day"_s << 12
                           << QStringList{u"Take one"_s, u"tablet after"_s, u"meals twice"_s,
                                          u"a day"_s};
    // The first two breaks fall inside the long word, where the room ends. Its last letter then
    // shares a line with 500, as "l 500" is exactly 5 wide.
    QTest::newRow("a word longer than the width")
        << u"Paracetamol 500"_s << 5 << QStringList{u"Parac"_s, u"etamo"_s, u"l 500"_s};
    QTest::newRow("Hindi") << u"दिन में दो बार भोजन के बाद"_s << 6
                           << QStringList{u"दिन में दो"_s, u"बार भोजन"_s, u"के बाद"_s};
}

// The lines join again into the text: the blanks at the breaks belong to neither line, and no
// character is lost or cut.
void tst_text_format::memoLineBreaksAWholeText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QStringList lines;
    // The start is a position counted from 1 in characters, not in columns, so it is compared with
    // the size of the text and the last position is included.
    for (int start = 1; start <= text.size();) {
        const QString line = core::memoLine(text, start, width);
        // An empty line would give no progress, and the loop might never end, so the test stops
        // here.
        QVERIFY(!line.isEmpty());
        lines << line;
        // Moves past the line and the blanks at the break. "Take one" ends at 8, position 9 is the
        // blank, and the next start is 10.
        start = core::nextMemoStart(text, start, line);
    }
    QTEST(lines, "lines");
}

void tst_text_format::checkReturnKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    // Without a carriage return the whole text comes back, trimmed at both ends.
    QTest::newRow("no carriage return") << u"  Fever  "_s << u"Fever"_s;
    // The blank before the return stays: trimming is done on the whole text and not on the line
    // cut from it.
    QTest::newRow("first line") << u"Fever \rCough"_s << u"Fever "_s;
    QTest::newRow("line feed stays") << u"Fever\r\nCough"_s << u"Fever"_s;
    // Trimming brings the return to position 1, where it does not end a line. As no other return
    // follows, the rest comes back with it.
    QTest::newRow("blank first line") << u"  \r  Cough"_s << u"\r  Cough"_s;
    QTest::newRow("return in position 1 passed over") << u"\rAB\rCD"_s << u"\rAB"_s;
    QTest::newRow("empty") << u"   "_s << QString();
}

void tst_text_format::checkReturnKey()
{
    QFETCH(QString, text);
    QFETCH(QString, line);
    QCOMPARE(core::checkReturnKey(text), line);
}

void tst_text_format::CountWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("words");
    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("blanks only") << u"    "_s << 0.0;
    QTest::newRow("one word") << u" Fever "_s << 1.0;
    QTest::newRow("three words") << u"one two three"_s << 3.0;
    // The count is the blanks inside the trimmed text plus one, so two blanks in a row count a
    // word that is not there: 2 + 1 = 3.
    QTest::newRow("double blank counts twice") << u"one  two"_s << 3.0;
}

void tst_text_format::CountWords()
{
    QFETCH(QString, text);
    QFETCH(double, words);
    QCOMPARE(core::CountWords(text), words);
}

void tst_text_format::justify_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("justified");
    // 3 letters leave 7 blanks for two gaps, shared as 3 and 4.
    QTest::newRow("three one-letter words to 10") << u"a b c"_s << 10 << u"a   b    c"_s;
    // 6 letters leave 15 blanks for five gaps. They come out as 2, 3, 4, 3 and 3, not as 3 each,
    // and the test pins down this exact spread.
    QTest::newRow("six one-letter words to 21")
        << u"a b c d e f"_s << 21 << u"a  b   c    d   e   f"_s;
    QTest::newRow("3-5-5-3 letters to 25")
        << u"abc defgh ijklm nop"_s << 25 << u"abc   defgh   ijklm   nop"_s;
    QTest::newRow("blanks around trimmed") << u"  a b  "_s << 5 << u"a   b"_s;
    // With no gap to widen, the word is trimmed but not filled up to the width.
    QTest::newRow("single word") << u" word "_s << 10 << u"word"_s;
    QTest::newRow("as long as the width") << u"ab cd"_s << 5 << u"ab cd"_s;
    // Text that is already too long keeps its single blanks and is not cut.
    QTest::newRow("longer than the width") << u"ab cd ef"_s << 5 << u"ab cd ef"_s;
    QTest::newRow("empty") << u"   "_s << 5 << QString();
}

void tst_text_format::justify()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QString, justified);
    const QString result = core::CorrectLengthOfString(text, width);
    QCOMPARE(result, justified);
}

// Blanks can go only into a gap between words. A text without one, or a request for 0 blanks, must
// come back unchanged instead of keeping the search for a gap going.
void tst_text_format::InsertSpacesWithoutAGapReturns()
{
    QCOMPARE(core::InsertSpaces(u"word"_s, 3), u"word"_s);
    QCOMPARE(core::InsertSpaces(u"a b"_s, 0), u"a b"_s);
}

void tst_text_format::getMonth()
{
    QCOMPARE(core::getMonth(1), u"January"_s);
    QCOMPARE(core::getMonth(9), u"September"_s);
    QCOMPARE(core::getMonth(12), u"December"_s);
    // Numbers outside 1 to 12 give an empty name.
    QCOMPARE(core::getMonth(0), QString());
    QCOMPARE(core::getMonth(13), QString());
}

// The first column is a position in the list of calls in the test method, so the two have to be
// kept in the same order.
void tst_text_format::unusableValuesShowTheErrorBox_data()
{
    QTest::addColumn<int>("call");
    QTest::addColumn<QString>("message");
    // The number is filled in first, then both texts in one step, so a percent sign with a digit
    // in the description would not be taken for a placeholder.
    const auto box = [](int number, const QString &description, const QString &procedure) {
        return u"Error No.: %1\nError: %2\nin module:%3"_s.arg(number).arg(description, procedure);
    };
    const QString invalid = u"Invalid procedure call or argument"_s;
    QTest::newRow("PadString negative width") << 0 << box(5, invalid, u"PadString"_s);
    QTest::newRow("StrLen Null") << 1 << box(94, u"Invalid use of Null"_s, u"StrLen"_s);
    // Blank text is not read as 0: it is refused in the same way as 12abc.
    QTest::newRow("StrLen empty text") << 2 << box(13, u"Type mismatch"_s, u"StrLen"_s);
    QTest::newRow("StrLen not a number") << 3 << box(13, u"Type mismatch"_s, u"StrLen"_s);
    QTest::newRow("StrLen negative width") << 4 << box(5, invalid, u"StrLen"_s);
    QTest::newRow("StrAlign Null") << 5 << box(94, u"Invalid use of Null"_s, u"StrAlign"_s);
    // Positions count from 1, so 0 is refused, while a start beyond the end is allowed and gives
    // an empty line.
    QTest::newRow("memoLine start 0") << 6 << box(5, invalid, u"memoLine"_s);
}

void tst_text_format::unusableValuesShowTheErrorBox()
{
    QFETCH(int, call);
    QFETCH(QString, message);
    // A typed Null, as a database field can return it; the StrAlign call uses a variant without a
    // type, and both must be reported as Null.
    const QVariant null{QMetaType(QMetaType::Double)};
    const QList<std::function<QString()>> calls{
        [] { return core::PadString(u"AB"_s, -1); },
        [&null] { return core::StrLen(null, 10, u"C"_s); },
        [] { return core::StrLen(u"  "_s, 10, u"C"_s); },
        [] { return core::StrLen(u"12abc"_s, 10, u"C"_s); },
        [] { return core::StrLen(5, -1, u"C"_s); },
        [] { return core::StrAlign(QVariant(), 10, u"R"_s); },
        [] { return core::memoLine(u"AB CD"_s, 0, 3); },
    };
    // The call has to run before the sink is read. Its empty result alone would not show the
    // failure, since valid input can give an empty text too.
    QCOMPARE(calls.at(call)(), QString());
    // Comparing the whole list proves that exactly one box was shown, which also makes first()
    // below valid.
    QCOMPARE(m_messages.texts(), QStringList{message});
    QCOMPARE(m_messages.shown.first().icon, ui::Icon::Critical);
}

HOSPITAL_TEST(tst_text_format)
#include "tst_text_format.moc"
