/*
 * Supplies the data rows for tests of a stored age unit, and reads a combo box's entries in the
 * form those rows expect.
 */
#include "age_unit_rows.h"

#include <QComboBox>
#include <QString>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace support {

void addStoredAgeUnitRows()
{
    // The columns come before the rows, and each row streams its values in this order and with
    // these types.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("entries");

    const QStringList units{u"Years"_s, u"Months"_s, u"Days"_s};
    QTest::newRow("Years") << u"Years"_s << u"Years"_s << units;
    QTest::newRow("Months") << u"Months"_s << u"Months"_s << units;
    QTest::newRow("small letters") << u"days"_s << u"Days"_s << units;
    QTest::newRow("blank") << QString() << QString() << units;
    // An unknown unit is expected after the three usual ones, not among them.
    QTest::newRow("outside the list")
        << u"Hours"_s << u"Hours"_s << units + QStringList{u"Hours"_s};
}

QStringList entriesOf(const QComboBox *list)
{
    QStringList entries;
    for (int entry = 0; entry < list->count(); ++entry)
        entries << list->itemText(entry);
    return entries;
}

} // namespace support
