/*
 * Checks how a workbook is written out for the user: the file gets a name not yet used in the home
 * folder, only its owner may read or write it, and a message names the file and its folder. The
 * copy is then handed to an opener, and the user is told where it is even when no program takes
 * it.
 */
#include <kit/spreadsheet_copy.h>
#include <platform/settings/home.h>
#include <platform/spreadsheet/workbook.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// A window's spreadsheet copy: a new file of the home folder, its owner's alone, and the user
// told where it is.
class tst_spreadsheet_copy : public QObject
{
    Q_OBJECT

private slots:
    void copyIsANewPrivateFileAndTheUserIsToldWhere();
    void copyNoProgramOpenedIsStillTold();
};

namespace {

// Used as a mask: the copy's permissions and this value together must leave nothing.
constexpr QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                               | QFileDevice::ReadOther | QFileDevice::WriteOther;

spreadsheet::Workbook smallBook()
{
    spreadsheet::Workbook book;
    book.writeText(0, 0, u"Sr. No"_s);
    book.writeNumber(1, 0, 1);
    return book;
}

// Absolute and with the platform's own separators, as the message shows the folder; another
// spelling of the same path would fail the comparison.
QString homeFolder()
{
    return QDir::toNativeSeparators(QFileInfo(settings::home()).absoluteFilePath());
}

} // namespace

void tst_spreadsheet_copy::copyIsANewPrivateFileAndTheUserIsToldWhere()
{
    support::Fixture fixture;
    // A file of the first name is there already, open to everyone: it is neither written over
    // nor made the copy.
    QFile earlier(settings::homeFile(u"ViewClient_20260615_103000.xlsx"_s));
    // The expected names are written out in full, so both tests rely on a clock that holds one
    // known moment.
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();

    spreadsheet::Workbook book = smallBook();
    const QString path = kit::copyToSpreadsheet(book, u"ViewClient"_s);
    // The plain name is taken, so the copy gets _2 before the extension.
    QCOMPARE(QFileInfo(path).fileName(), u"ViewClient_20260615_103000_2.xlsx"_s);
    QCOMPARE(
        fixture.messages().texts(),
        QStringList{u"The spreadsheet was written to the file ViewClient_20260615_103000_2.xlsx "
                    u"in the folder %1."_s.arg(homeFolder())});
    QCOMPARE(fixture.openedFiles(), QStringList{path});
    QVERIFY(QFileInfo(path).size() > 0);
    QCOMPARE(QFile::permissions(path) & othersMay, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(path).testFlag(QFileDevice::ReadOwner));
    // Read again at the end to prove that the earlier file kept its content.
    QVERIFY(earlier.open(QIODevice::ReadOnly));
    QCOMPARE(earlier.readAll(), QByteArray("earlier"));
}

void tst_spreadsheet_copy::copyNoProgramOpenedIsStillTold()
{
    support::Fixture fixture;
    // An opener that returns false plays the part of a computer without a fitting program. The
    // path still comes back, and the message gains a second paragraph.
    spreadsheet::setOpener([](const QString &) { return false; });
    spreadsheet::Workbook book = smallBook();
    const QString path = kit::copyToSpreadsheet(book, u"InvestigationSummary"_s);
    QVERIFY(!path.isEmpty());
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"The spreadsheet was written to the file "
                         u"InvestigationSummary_20260615_103000.xlsx in the folder %1.\n\n"
                         u"No program could open it."_s.arg(homeFolder())});
}

HOSPITAL_TEST(tst_spreadsheet_copy)
#include "tst_spreadsheet_copy.moc"
