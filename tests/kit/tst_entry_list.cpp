#include <kit/entry/entry_list.h>
#include <support/registry.h>
#include <support/rows/address_lines.h>

#include <QComboBox>
#include <QStringListModel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The sample lines twice each, in an order of their own.
const QStringList entries = support::addressLines(0, 2);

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
    QTest::newRow("park street") << u"12, PARK STREET "_s;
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

// Entries added, changed or taken out after the fill are found where they are now, as in a plain
// box changed alike.
void tst_entry_list::listChangedAfterItsFillIsFoundAsItIs()
{
    QComboBox box;
    box.setEditable(true);
    kit::fillEntries(&box, entries);
    QComboBox twin;
    twin.addItems(entries);
    const QStringList looked{
        u"new lane"_s, u"old road"_s, u"mg road"_s, entries.at(0), entries.at(1)};
    for (int change = 0; change < 3; ++change) {
        for (QComboBox *changed : {&box, &twin}) {
            if (change == 0)
                changed->addItem(u"NEW LANE"_s);
            else if (change == 1)
                changed->setItemText(0, u"OLD ROAD"_s);
            else
                changed->removeItem(1);
        }
        for (const QString &text : looked)
            QCOMPARE(box.findText(text, Qt::MatchFixedString),
                     twin.findText(text, Qt::MatchFixedString));
    }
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
