/*
 * Checks that core::PrnCtrl turns a printer code into exact control characters when its second
 * argument is true, and into an empty string when it is false. The table slot covers the first
 * case row by row, the other slot the second, with known and unknown codes alike.
 */
#include <core/text/printer_codes.h>
#include <support/registry.h>

#include <QTest>

using namespace Qt::StringLiterals;

class tst_printer_codes : public QObject
{
    Q_OBJECT

private slots:
    void PrnCtrl_data();
    void PrnCtrl();
    void nothingForOtherOutput();
};

void tst_printer_codes::PrnCtrl_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CO") << u"CO"_s << QByteArray("\x0f");
    QTest::newRow("COF") << u"COF"_s << QByteArray("\x12");
    QTest::newRow("DW") << u"DW"_s << QByteArray("\x1bW1");
    QTest::newRow("DWF") << u"DWF"_s << QByteArray("\x1bW0");
    QTest::newRow("DH") << u"DH"_s << QByteArray("\x1bw1");
    QTest::newRow("DHF") << u"DHF"_s << QByteArray("\x1bw0");
    // The literal is split because a hex escape takes in every hex digit after it: E joined to
    // \x1b would be read as part of the number. W, w, t and the minus sign are no hex digits and
    // can follow directly.
    QTest::newRow("SO") << u"SO"_s
                        << QByteArray("\x1b"
                                      "E");
    QTest::newRow("SOF") << u"SOF"_s
                         << QByteArray("\x1b"
                                       "F");
    QTest::newRow("EO") << u"EO"_s
                        << QByteArray("\x1b"
                                      "E");
    QTest::newRow("EOF") << u"EOF"_s
                         << QByteArray("\x1b"
                                       "F");
    QTest::newRow("BO") << u"BO"_s
                        << QByteArray("\x1b"
                                      "E");
    QTest::newRow("BOF") << u"BOF"_s
                         << QByteArray("\x1b"
                                       "F");
    // The whole code decides, not its first letter: EO and EOF also begin with E but give other
    // bytes.
    QTest::newRow("E is only the form feed") << u"E"_s << QByteArray("\x0c");
    QTest::newRow("UO") << u"UO"_s << QByteArray("\x1b-1");
    QTest::newRow("UOF") << u"UOF"_s << QByteArray("\x1b-0");
    QTest::newRow("PRE") << u"PRE"_s
                         << QByteArray("\x1bt1\x1b"
                                       "6");
    QTest::newRow("lower case") << u"dwf"_s << QByteArray("\x1bW0");
    QTest::newRow("unknown") << u"XX"_s << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("blanks are not trimmed") << u" E"_s << QByteArray();
}

void tst_printer_codes::PrnCtrl()
{
    QFETCH(QString, code);
    QFETCH(QByteArray, bytes);
    // Latin-1 turns each of these characters into one byte, so the comparison is byte for byte.
    QCOMPARE(core::PrnCtrl(code, true).toLatin1(), bytes);
}

void tst_printer_codes::nothingForOtherOutput()
{
    for (const auto &code : {u"E"_s, u"CO"_s, u"PRE"_s, u"XX"_s})
        QCOMPARE(core::PrnCtrl(code, false), QString());
}

HOSPITAL_TEST(tst_printer_codes)
#include "tst_printer_codes.moc"
