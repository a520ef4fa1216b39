#include <kit/entry/entry_list.h>
#include <support/registry.h>

#include <QComboBox>
#include <QStringListModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Case variants in the order a database may give them, texts that differ by a blank at the
// end, the empty text, letters beyond ASCII whose case folds (the long s folds to s, the final
// sigma to sigma, a letter beyond the first 65,536 through its surrogate pair) and one that
// does not (the sharp s is not "ss").
const QStringList entries{u"MG ROAD"_s,
                          u"Mg Road"_s,
                          u"mg road"_s,
                          u"MG ROAD "_s,
                          u""_s,
                          u"ZÜRICH"_s,
                          u"zürich"_s,
                          u"ΟΔΟΣ"_s,
                          u"οδος"_s,
                          u"straße"_s,
                          u"S"_s,
                          u"ſ"_s,
                          u"𐐀 LANE"_s,
                          u"𐐨 lane"_s,
                          u"MG ROAD"_s};

QStringList looks(const QModelIndexList &found)
{
    QStringList rows;
    for (const QModelIndex &index : found)
        rows << QString::number(index.row());
    return rows;
}

} // namespace

class tst_entry_list : public QObject
{
    Q_OBJECT

private slots:
    void findsWhatComparingEveryEntryFinds_data();
    void findsWhatComparingEveryEntryFinds();
    void listChangedAfterItsFillIsFoundAsItIs();
    void boxFilledAgainOffersTheNewEntriesOnly();
};

void tst_entry_list::findsWhatComparingEveryEntryFinds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("small letters") << u"mg road"_s;
    QTest::newRow("as the first entry") << u"MG ROAD"_s;
    QTest::newRow("a blank at the end") << u"mg road "_s;
    QTest::newRow("nothing typed") << QString();
    QTest::newRow("umlaut in another case") << u"ZüRICH"_s;
    QTest::newRow("final sigma") << u"οδος"_s;
    QTest::newRow("sigma") << u"ΟΔΟσ"_s;
    QTest::newRow("sharp s as ss") << u"STRASSE"_s;
    QTest::newRow("long s") << u"s"_s;
    QTest::newRow("surrogate pair") << u"𐐨 LANE"_s;
    QTest::newRow("half a surrogate pair") << QString(QChar(0xD801));
    QTest::newRow("not listed") << u"MG ROAD EAST"_s;
}

// Every look-up of a text, with and without regard to case, from the first entry or a later
// one, wrapping or not, for the first, the first two or every equal entry, gives the entries a
// comparison of every entry in turn gives (Qt's own match on a plain list of the same texts);
// the box finds the entry its plain twin finds.
void tst_entry_list::findsWhatComparingEveryEntryFinds()
{
    QFETCH(QString, typed);
    kit::EntryListModel indexed;
    indexed.setEntries(entries);
    QStringListModel plain(entries);
    for (const Qt::MatchFlags cases : {Qt::MatchFlags(), Qt::MatchFlags(Qt::MatchCaseSensitive)}) {
        for (const Qt::MatchFlags wrap : {Qt::MatchFlags(), Qt::MatchFlags(Qt::MatchWrap)}) {
            const Qt::MatchFlags flags = Qt::MatchFixedString | cases | wrap;
            for (const int start : {0, 1, 3, int(entries.size()) - 1}) {
                for (const int hits : {1, 2, -1}) {
                    const QStringList found = looks(indexed.match(
                        indexed.index(start, 0), Qt::DisplayRole, typed, hits, flags));
                    const QStringList compared = looks(
                        plain.match(plain.index(start, 0), Qt::DisplayRole, typed, hits, flags));
                    QVERIFY2(found == compared,
                             qPrintable(u"from %1, %2 hits, flags %3: %4 against %5"_s.arg(start)
                                            .arg(hits)
                                            .arg(flags.toInt())
                                            .arg(found.join(u','), compared.join(u','))));
                }
            }
        }
    }
    QComboBox box;
    box.setEditable(true);
    kit::fillEntries(&box, entries);
    QComboBox twin;
    twin.addItems(entries);
    QCOMPARE(box.findText(typed, Qt::MatchFixedString), twin.findText(typed, Qt::MatchFixedString));
    QCOMPARE(box.findText(typed), twin.findText(typed));
}

// Entries added, changed or taken out after the fill are found where they are now.
void tst_entry_list::listChangedAfterItsFillIsFoundAsItIs()
{
    QComboBox box;
    box.setEditable(true);
    kit::fillEntries(&box, entries);
    box.addItem(u"NEW LANE"_s);
    QCOMPARE(box.findText(u"new lane"_s, Qt::MatchFixedString), int(entries.size()));
    box.setItemText(0, u"OLD ROAD"_s);
    QCOMPARE(box.findText(u"old road"_s, Qt::MatchFixedString), 0);
    QCOMPARE(box.findText(u"mg road"_s, Qt::MatchFixedString), 1);
    box.removeItem(1);
    QCOMPARE(box.findText(u"mg road"_s, Qt::MatchFixedString), 1); // the small letters' entry
    QCOMPARE(box.findText(u"new lane"_s, Qt::MatchFixedString), int(entries.size()) - 1);
}

// A box filled a second time holds the second list alone, in its order, and still takes typing.
void tst_entry_list::boxFilledAgainOffersTheNewEntriesOnly()
{
    QComboBox box;
    box.setEditable(true);
    box.addItem(u"BEFORE"_s);
    kit::fillEntries(&box, entries);
    kit::fillEntries(&box, {u"B"_s, u"A"_s});
    QCOMPARE(box.count(), 2);
    QCOMPARE(box.itemText(0), u"B"_s);
    QCOMPARE(box.itemText(1), u"A"_s);
    QCOMPARE(box.findText(u"before"_s, Qt::MatchFixedString), -1);
    QCOMPARE(box.findText(u"a"_s, Qt::MatchFixedString), 1);
    box.setEditText(u"typed"_s);
    QCOMPARE(box.currentText(), u"typed"_s);
}

HOSPITAL_TEST(tst_entry_list)
#include "tst_entry_list.moc"
