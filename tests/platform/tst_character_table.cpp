/*
 * Checks the bytes sent to the printer: the start of a job, the characters of codes 128 to 255 in
 * both directions, and the replacements for text outside the table. The expected bytes are written
 * out, so a change to the table or to a replacement shows up here. The replacement test takes its
 * cases from the rows of its data slot.
 */
#include <platform/print/character_table.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The dot-matrix printer's character table and how text is written in it.
class tst_character_table : public QObject
{
    Q_OBJECT

private slots:
    void jobSelectsTheTable();
    void tableHoldsItsCharacters();
    // Qt Test pairs this slot with the next one by the _data ending and runs that one once for
    // each row.
    void otherCharactersTakeTheirClosestForm_data();
    void otherCharactersTakeTheirClosestForm();
};

void tst_character_table::jobSelectsTheTable()
{
    // The third byte, 0x31, is the character 1 and not the value 1.
    QCOMPARE(print::rawJobStart(), QByteArray("\x1b\x74\x31\x1b\x36")); // ESC t 1, ESC 6
}

// Codes 128 to 255 of the table, in order: what the printer prints for each.
void tst_character_table::tableHoldsItsCharacters()
{
    const QString upper = u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
                          u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                          u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0"_s;
    // Guards the index below: the character at position i belongs to code 128 + i. É stands at 16
    // and so has code 144, or 0x90.
    QCOMPARE(upper.size(), 128);
    QByteArray codes;
    for (int code = 128; code < 256; ++code) {
        codes += char(code);
        QCOMPARE(print::tableCharacter(uchar(code)), upper.at(code - 128));
    }
    QString unprintable;
    // The way back must give the same codes, with nothing reported as unprintable.
    QCOMPARE(print::toRawBytes(upper, &unprintable), codes);
    QCOMPARE(unprintable, QString());

    // ASCII and the printer codes below it go as they are.
    QByteArray ascii;
    // Starts at 0, so control codes such as ESC must pass unchanged too.
    for (int code = 0; code < 128; ++code)
        ascii += char(code);
    QCOMPARE(print::toRawBytes(QString::fromLatin1(ascii)), ascii);
}

void tst_character_table::otherCharactersTakeTheirClosestForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("unprintable");

    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the e of "ez" would join \xa4. The d after \xa2 further down needs the same.
    QTest::newRow("letters of the table") << u"É Núñez"_s
                                          << QByteArray("\x90 N\xa3\xa4"
                                                        "ez")
                                          << QString();
    QTest::newRow("dashes and quotes")
        << u"12–14 — “Ram’s” …"_s << QByteArray("12-14 - \"Ram's\" ...") << QString();
    QTest::newRow("accents the table lacks") << u"Śrī Łódź Ōtsu"_s
                                             << QByteArray("Sri L\xa2"
                                                           "dz Otsu")
                                             << QString();
    QTest::newRow("signs") << u"₹ 500 € 5 © ½"_s << QByteArray("Rs. 500 EUR 5 (c) \xab")
                           << QString();
    // The narrow and thin spaces become plain spaces, while the soft hyphen and the zero-width
    // space vanish.
    QTest::newRow("spaces and invisible marks")
        << u"A\u202fB\u2009C\u00adD\u200bE"_s << QByteArray("A B CDE") << QString();
    QTest::newRow("ligature") << u"ﬁle"_s << QByteArray("file") << QString();
    QTest::newRow("Hindi name") << u"रमेश कुमार"_s << QByteArray("Ramesh Kumar") << QString();
    QTest::newRow("Hindi with conjunct and nasal")
        << u"श्री कृष्ण संजय"_s << QByteArray("Shri Krishn Sanjay") << QString();
    QTest::newRow("Devanagari digits and danda") << u"१२३।"_s << QByteArray("123.") << QString();
    QTest::newRow("Bengali") << u"অমিত"_s << QByteArray("Amit") << QString();
    QTest::newRow("Tamil keeps the last vowel")
        << u"முருகன் ராமா"_s << QByteArray("Murukan Rama") << QString();
    QTest::newRow("Gujarati") << u"પટેલ"_s << QByteArray("Patel") << QString();
    // Each character without a form prints one question mark, even the emoji, which takes two
    // UTF-16 units. The report names 王 once although it occurs twice.
    QTest::newRow("no form at all, told once") << u"王 王 😀"_s << QByteArray("? ? ?") << u"王😀"_s;
}

void tst_character_table::otherCharactersTakeTheirClosestForm()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, unprintable);
    QString found;
    QCOMPARE(print::toRawBytes(text, &found), bytes);
    QCOMPARE(found, unprintable);
}

// The .moc include that follows must stay, because a class with Q_OBJECT is defined in this source
// file.
HOSPITAL_TEST(tst_character_table)
#include "tst_character_table.moc"
