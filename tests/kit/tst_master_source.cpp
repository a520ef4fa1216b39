/*
 * Checks the record sources behind a master's detail window and its lists: the SQL they are built
 * from, moving, finding, adding, changing and deleting rows, and what happens when a second
 * connection writes to the same table. The usual path is Fixture, rows, InitializeObj, then bind,
 * after which the bound controls follow the current row. An edit made in a control waits in the
 * source until Update writes it or Cancel drops it. Beeps and messages are counted by the fixture,
 * so a test can also require silence.
 */
#include <core/data/master_store.h>
#include <kit/data/master_rows_model.h>
#include <kit/data/master_source.h>
#include <platform/db/decimal.h>
#include <platform/db/error.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

namespace {

// A detail window's source on the test master with its name box bound.
struct NameForm
{
    // The source is opened before the box is bound to one of its columns; from then on the box
    // shows the name of the current row.
    explicit NameForm(const QSqlDatabase &db)
    {
        source.InitializeObj(u"TestMaster"_s, db);
        source.bind(&txtName, u"Name"_s);
    }

    // Tests unpack the form with auto &[source, txtName], which binds public members in
    // declaration order and demands the exact number of them. Adding or reordering a member breaks
    // those lines. The box, declared second, is destroyed before the source it is bound to.
    kit::clsMaster source;
    QLineEdit txtName;
};

} // namespace

// Nearly every slot builds its own Fixture and rows, so the codes and counts in one test do not
// depend on another having run.
class tst_master_source : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void statements_data();
    void statements();
    void opensOnFirstRowOrderedByName();
    void movesStopAtBothEndsWithBeep();
    void emptySetNeitherMovesNorBeeps();
    void addNewDrawsCodeAtSaveAndMovesToLast();
    void cancelDropsNewRowAndReturnsToBookmark();
    void modifyThroughBoundControlsAndCancel();
    void amountRetypedAsItWasIsNoChange_data();
    void amountRetypedAsItWasIsNoChange();
    void yesNoControlWritesTag();
    void changeMadeElsewhereRefusesSaveAndKeepsEdit();
    void findNameFollowsCodeExactly();
    void rowAddedElsewhereIsFoundAfterRequery();
    void deleteMovesOnWithEndRule();
    void listSourceServesUpperCaseNamesToGrid();
    void dataMemberIsPrimaryOnly();
    void pickListSourceReportsMissingCode();
};

// Runs once before the other slots, since the fixtures and sources below rely on TestMaster being
// declared.
void tst_master_source::initTestCase()
{
    testmaster::declare();
}

void tst_master_source::statements_data()
{
    QTest::addColumn<bool>("numberName");
    using db::SqlLiteral;
    QTest::addColumn<SqlLiteral>("condition");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("list");

    QTest::newRow("defaults") << false << SqlLiteral() << QString()
                              << u"SELECT * FROM Doctor tb ORDER BY tb.NAME "_s
                              << u"SELECT UPPER(Name), Code FROM Doctor tb ORDER BY tb.Name "_s;
    // A condition or field made of blanks counts as not given: no WHERE appears, and the order
    // falls back to the name.
    QTest::newRow("blank condition and field")
        << false << SqlLiteral(u"   ") << u"  "_s << u"SELECT * FROM Doctor tb ORDER BY tb.NAME "_s
        << u"SELECT UPPER(Name), Code FROM Doctor tb ORDER BY tb.Name "_s;
    QTest::newRow("condition")
        << false << SqlLiteral(u"VAL(Code) > 0") << QString()
        << u"SELECT * FROM Doctor tb WHERE VAL(Code) > 0 ORDER BY tb.NAME "_s
        << u"SELECT UPPER(Name), Code FROM Doctor tb WHERE VAL(Code) > 0 ORDER BY tb.Name "_s;
    // Ordering by number wraps the column in VAL, so that 10 sorts after 9 and not after 1 as it
    // would as text.
    QTest::newRow("by number")
        << true << SqlLiteral() << QString() << u"SELECT * FROM Doctor tb ORDER BY VAL(tb.NAME) "_s
        << u"SELECT UPPER(Name), Code FROM Doctor tb ORDER BY VAL(tb.Name) "_s;
    // A field of its own replaces the name in both the order and the list's first column, and is
    // listed as stored, without UPPER. The detail statement still selects all columns.
    QTest::newRow("own field by number")
        << true << SqlLiteral() << u"BedNo"_s
        << u"SELECT * FROM Doctor tb ORDER BY VAL(tb.BedNo) "_s
        << u"SELECT BedNo, Code FROM Doctor tb ORDER BY VAL(tb.BedNo) "_s;
}

// Compares text alone; nothing is run, so no fixture is needed.
void tst_master_source::statements()
{
    QFETCH(bool, numberName);
    QFETCH(db::SqlLiteral, condition);
    QFETCH(QString, field);
    QFETCH(QString, detail);
    QFETCH(QString, list);
    QCOMPARE(core::masterStatement(u"Doctor"_s, numberName, condition, field), detail);
    QCOMPARE(core::masterListStatement(u"Doctor"_s, numberName, condition, field), list);
}

void tst_master_source::opensOnFirstRowOrderedByName()
{
    support::Fixture fixture;
    // addRows numbers the codes in the order given, so RAMESH is 1, ANIL 2 and MOHAN 3, while the
    // source opens in order of name on ANIL.
    testmaster::addRows(fixture.db(), {u"RAMESH"_s, u"ANIL"_s, u"MOHAN"_s});
    kit::clsMaster source;
    source.InitializeObj(u"TestMaster"_s, fixture.db());
    QCOMPARE(source.RecordCount(), 3);
    QCOMPARE(source.AbsolutePosition(), 1);
    QCOMPARE(source.value(u"Name"_s).toString(), u"ANIL"_s);
    QVERIFY(!source.isBOF());
    QVERIFY(!source.isEOF());

    kit::clsMaster byCode;
    // The value for the placeholder travels with the condition. Code > 1 drops RAMESH and leaves
    // codes 2 and 3, and ordering by the number of Code puts ANIL first.
    byCode.InitializeObj(u"TestMaster"_s, fixture.db(), true, {u"VAL(Code) > ?", {1}}, u"Code"_s);
    QCOMPARE(byCode.RecordCount(), 2);
    QCOMPARE(byCode.value(u"Name"_s).toString(), u"ANIL"_s);
}

// A move past either end beeps and stays on the end row. It still emits MoveComplete, so listeners
// hear of the attempt too.
void tst_master_source::movesStopAtBothEndsWithBeep()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s, u"C"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;
    // Created after the form, so signals sent while opening and binding are not counted.
    QSignalSpy moves(&source, &kit::MasterSource::MoveComplete);

    source.MovePrevious();
    QCOMPARE(fixture.messages().beeps, 1);
    QCOMPARE(txtName.text(), u"A"_s);
    QVERIFY(moves.count() >= 1);

    source.MoveNext();
    source.MoveNext();
    QCOMPARE(txtName.text(), u"C"_s);
    // Two steps from A reach C, the last row, without going past it, so the count is still the 1
    // from MovePrevious.
    QCOMPARE(fixture.messages().beeps, 1);
    // Cleared so that the next count belongs to the refused move alone.
    moves.clear();
    source.MoveNext();
    QCOMPARE(fixture.messages().beeps, 2);
    QCOMPARE(txtName.text(), u"C"_s);
    QCOMPARE(source.AbsolutePosition(), 3);
    // The source must not be left past the end: it reports row 3 of 3, not EOF.
    QVERIFY(!source.isEOF());
    QVERIFY(moves.count() >= 1);

    source.MoveFirst();
    QCOMPARE(txtName.text(), u"A"_s);
    source.MoveLast();
    QCOMPARE(source.AbsolutePosition(), 3);
}

// With no rows the source is at both ends at once, and the end rule does not apply: no beep and no
// signal. There is no row to mark either, so the bookmark is an invalid QVariant, and Delete
// throws instead of doing nothing.
void tst_master_source::emptySetNeitherMovesNorBeeps()
{
    support::Fixture fixture;
    kit::clsMaster source;
    source.InitializeObj(u"TestMaster"_s, fixture.db());
    QSignalSpy moves(&source, &kit::MasterSource::MoveComplete);
    source.MoveNext();
    source.MovePrevious();
    QCOMPARE(fixture.messages().beeps, 0);
    QCOMPARE(moves.count(), 0);
    QVERIFY(source.isEOF() && source.isBOF());
    QVERIFY(!source.BookMark().isValid());
    QVERIFY_THROWS_EXCEPTION(kit::NavigationError, source.Delete());
}

// The code typed into a new row is provisional. Update draws the real one from the table as it
// stands at that moment, so two workstations adding at once do not end up with the same code.
void tst_master_source::addNewDrawsCodeAtSaveAndMovesToLast()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"MOHAN"_s, u"RAVI"_s});
    kit::clsMaster source;
    source.InitializeObj(u"TestMaster"_s, fixture.db());
    QLineEdit txtCode;
    QLineEdit txtName;
    QLineEdit txtUserCode;
    source.bind(&txtCode, u"Code"_s);
    source.bind(&txtName, u"Name"_s);
    source.bind(&txtUserCode, u"UserCode"_s);

    source.AddNew();
    QVERIFY(source.EditingRecord());
    QCOMPARE(txtName.text(), QString());
    txtCode.setText(u"3"_s); // the number the window expects
    txtName.setText(u"ANIL"_s);
    txtUserCode.setText(u"7"_s);
    // Meanwhile another workstation takes code 3.
    auto other = fixture.openSecond(u"other"_s);
    db::run(other, u"INSERT INTO TestMaster (Code, Name) VALUES (?, ?)"_s, {u"3"_s, u"SUNIL"_s});

    // Codes 1 to 3 are taken by now, so the new row gets 4 and the bound box is corrected from
    // "3". UserCode is saved as typed.
    source.Update();
    QVERIFY(!source.EditingRecord());
    QCOMPARE(txtCode.text(), u"4"_s);
    // The set holds MOHAN, RAVI and then ANIL: the new row goes to the end in spite of its name,
    // and SUNIL is not in the set because nothing was queried again.
    QCOMPARE(source.AbsolutePosition(), 3); // the new row, last in the set
    QCOMPARE(fixture.count(u"TestMaster"_s,
                           u"Code = ? AND Name = ? AND UserCode = ?"_s,
                           {u"4"_s, u"ANIL"_s, u"7"_s}),
             1);
    // Two rows from the start, SUNIL from the other connection and ANIL.
    QCOMPARE(fixture.count(u"TestMaster"_s), 4);
}

void tst_master_source::cancelDropsNewRowAndReturnsToBookmark()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s, u"C"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;
    source.MoveNext();
    // Taken on B before the new row exists; adding and cancelling must leave it usable.
    const QVariant mark = source.BookMark();

    source.AddNew();
    txtName.setText(u"NEW"_s);
    source.Cancel();
    QCOMPARE(source.RecordCount(), 3);
    QVERIFY(!source.EditingRecord());
    // Moves away first, so that the return to B is proved to come from the bookmark and not from
    // Cancel.
    source.MoveLast();
    source.setBookMark(mark);
    QCOMPARE(txtName.text(), u"B"_s);
    source.Update(); // nothing pending
    QCOMPARE(fixture.count(u"TestMaster"_s), 3);
}

void tst_master_source::modifyThroughBoundControlsAndCancel()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;
    QLineEdit txtRate;
    source.bind(&txtRate, u"Rate"_s);

    // Changing a bound box is enough to begin an edit; no call has to announce it. Cancel then
    // puts the stored A back in the box.
    txtName.setText(u"CHANGED"_s);
    source.Cancel();
    QCOMPARE(txtName.text(), u"A"_s);
    QVERIFY(!source.EditingRecord());

    txtName.setText(u"AA"_s);
    txtRate.setText(u"12.5"_s);
    // Both boxes go out in one save, and the typed "12.5" is found again as the number 12.5.
    source.Update();
    QCOMPARE(fixture.count(
                 u"TestMaster"_s, u"Code = ? AND Name = ? AND Rate = ?"_s, {u"1"_s, u"AA"_s, 12.5}),
             1);
    // The neighbouring row must stay untouched, which shows that the update is limited to the
    // current row.
    QCOMPARE(fixture.count(u"TestMaster"_s, u"Name = ?"_s, {u"B"_s}), 1);
}

void tst_master_source::amountRetypedAsItWasIsNoChange_data()
{
    // The value as the database driver would deliver it: a double in one case, a decimal value in
    // the other.
    QTest::addColumn<QVariant>("read");
    QTest::newRow("read from SQLite") << QVariant(150.5);
    QTest::newRow("read from PostgreSQL") << db::decimalValue(u"150.5"_s);
}

// An amount is compared by its digits, whichever database it was read from: typed again as it
// was it changes nothing, typed otherwise it is written exactly as typed.
void tst_master_source::amountRetypedAsItWasIsNoChange()
{
    QFETCH(QVariant, read);
    support::Fixture fixture; // the tables declared
    kit::MasterRowsModel model;
    model.table = u"HProc"_s;
    model.reset({{u"Code"_s, u"Fees"_s},
                 {QMetaType::fromType<QString>(), QMetaType::fromType<double>()},
                 {{u"7"_s, read}}},
                {u"Fees"_s});
    // "150.50" differs from 150.5 as text but not as an amount, so setData accepts it and the row
    // still counts as unchanged.
    QVERIFY(model.setData(model.index(0, 1), u"150.50"_s, Qt::EditRole));
    QVERIFY(!model.changed(0));
    QVERIFY(model.setData(model.index(0, 1), u"150.75"_s, Qt::EditRole));
    QVERIFY(model.changed(0));
    const core::MasterRowChange change = model.change(0, 0);
    // Just the changed column is listed, with the typed digits as a decimal value and not as a
    // double.
    QCOMPARE(change.values, (QVariantList{db::decimalValue(u"150.75"_s)}));
    // The original keeps the value exactly as it was read, in its own type, although the new value
    // is always compared here as a decimal.
    QCOMPARE(change.originals, (QVariantList{read}));
}

// A check box is bound like a text box: ticking it begins an edit, and Update stores it as 1 in
// Tag.
void tst_master_source::yesNoControlWritesTag()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s});
    kit::clsMaster source;
    source.InitializeObj(u"TestMaster"_s, fixture.db());
    QCheckBox chkTag;
    source.bind(&chkTag, u"Tag"_s);
    QVERIFY(!chkTag.isChecked());
    chkTag.setChecked(true);
    source.Update();
    QCOMPARE(fixture.count(u"TestMaster"_s, u"Tag = ?"_s, {1}), 1);
    // Reads the row from the table again, so the tick checked next comes from the stored 1 and not
    // from the earlier click.
    source.Requery();
    QVERIFY(chkTag.isChecked());
}

// The source read the name as A, but the table holds THEIRS by the time it saves. Update throws
// instead of overwriting, and the edit stays open with MINE in the box, so the user's typing is
// not lost.
void tst_master_source::changeMadeElsewhereRefusesSaveAndKeepsEdit()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;
    auto other = fixture.openSecond(u"other"_s);
    db::run(other, u"UPDATE TestMaster SET Name = ? WHERE Code = ?"_s, {u"THEIRS"_s, u"1"_s});

    txtName.setText(u"MINE"_s);
    QVERIFY_THROWS_EXCEPTION(db::Error, source.Update());
    QVERIFY(source.EditingRecord());
    QCOMPARE(txtName.text(), u"MINE"_s);
    QCOMPARE(fixture.count(u"TestMaster"_s, u"Name = ?"_s, {u"THEIRS"_s}), 1);
    // Cancel is the way out of the refused save: it ends the edit that Update left pending.
    source.Cancel();
    QVERIFY(!source.EditingRecord());
}

// Despite its name, FindName looks for a code: "2" finds B, the second row added.
void tst_master_source::findNameFollowsCodeExactly()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s, u"C"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;

    source.FindName(u"2"_s);
    QCOMPARE(txtName.text(), u"B"_s);
    // A blank code is no search at all, and the source stays on row 2.
    source.FindName(u"   "_s);
    QCOMPARE(source.AbsolutePosition(), 2);
    // The code is not trimmed, so " 2" is not "2". The miss leaves the source at EOF with an empty
    // box and shows no message.
    source.FindName(u" 2"_s);
    QVERIFY(source.isEOF());
    QCOMPARE(fixture.messages().shown.size(), 0);
    QCOMPARE(txtName.text(), QString());
}

// The list and the detail window read the same table through separate sources, and a row from
// another connection reaches each of them in its own way.
void tst_master_source::rowAddedElsewhereIsFoundAfterRequery()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"C"_s});
    kit::clsMaster detail;
    kit::clsMasterMsg list;
    detail.InitializeObj(u"TestMaster"_s, fixture.db());
    list.InitializeObj(u"TestMaster"_s, fixture.db());
    ui::FlexGrid msgName;
    list.bind(&msgName);
    QLineEdit txtName;
    detail.bind(&txtName, u"Name"_s);

    auto other = fixture.openSecond(u"other"_s);
    db::run(other, u"INSERT INTO TestMaster (Code, Name) VALUES (?, ?)"_s, {u"9"_s, u"Bina"_s});
    // The grid keeps its two rows until its source is asked to read again.
    QCOMPARE(msgName.Rows(), 2);
    list.Requery();
    QCOMPARE(msgName.Rows(), 3);
    QCOMPARE(msgName.TextMatrix(1, 0), u"BINA"_s);
    // Column 1 of the grid carries the code, here "9". The detail source was not told to requery,
    // yet it finds the row and then counts three. Its box shows the name as stored, "Bina", where
    // the list shows "BINA".
    detail.FindName(msgName.TextMatrix(1, 1));
    QCOMPARE(txtName.text(), u"Bina"_s);
    QCOMPARE(detail.RecordCount(), 3);
}

void tst_master_source::deleteMovesOnWithEndRule()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s, u"C"_s});
    NameForm form(fixture.db());
    auto &[source, txtName] = form;

    source.Delete(); // A: on to B, no beep
    QCOMPARE(txtName.text(), u"B"_s);
    QCOMPARE(fixture.messages().beeps, 0);
    // B and C are left, so this stands on C and the next Delete has no row after it to move to.
    source.MoveLast();
    source.Delete(); // C, the last: a beep, B again
    QCOMPARE(fixture.messages().beeps, 1);
    QCOMPARE(txtName.text(), u"B"_s);
    source.Delete(); // the only row: empty, at its end, no beep
    QCOMPARE(fixture.messages().beeps, 1);
    QVERIFY(source.isEOF() && source.isBOF());
    QCOMPARE(txtName.text(), QString());
    QCOMPARE(fixture.count(u"TestMaster"_s), 0);
}

// Names are put in capitals by the list's statement and the stored text stays as it was. Anil was
// added second, so the first line reads ANIL with code 2.
void tst_master_source::listSourceServesUpperCaseNamesToGrid()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ravi"_s, u"Anil"_s});
    kit::clsMasterMsg list;
    list.InitializeObj(u"TestMaster"_s, fixture.db());
    ui::FlexGrid msgName;
    list.bind(&msgName);
    // Binding leaves no heading row, so grid row 0 is the first record and the grid's row numbers
    // begin one lower than AbsolutePosition.
    QCOMPARE(msgName.FixedRows(), 0);
    QCOMPARE(msgName.Rows(), 2);
    QCOMPARE(msgName.Cols(), 2);
    QCOMPARE(msgName.TextMatrix(0, 0), u"ANIL"_s);
    QCOMPARE(msgName.TextMatrix(0, 1), u"2"_s);
    QCOMPARE(msgName.TextMatrix(1, 0), u"RAVI"_s);
    QCOMPARE(msgName.Row(), 0);
}

// Before InitializeObj there is no data member to offer. Afterwards there is one, "Primary", which
// gives the rows as a model; a name that is not known yields null, so callers have to check.
void tst_master_source::dataMemberIsPrimaryOnly()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s});
    kit::clsMaster source;
    QVERIFY(source.DataMembers().isEmpty());
    source.InitializeObj(u"TestMaster"_s, fixture.db());
    QCOMPARE(source.DataMembers(), QStringList{u"Primary"_s});
    QVERIFY(source.GetDataMember(u"Primary"_s) != nullptr);
    QCOMPARE(source.GetDataMember(u"Primary"_s)->rowCount(), 1);
    QVERIFY(source.GetDataMember(u"Other"_s) == nullptr);
}

void tst_master_source::pickListSourceReportsMissingCode()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"A"_s, u"B"_s});
    // This list takes its statement and parameters ready made in the constructor, so no
    // InitializeObj call follows.
    kit::clsHelpMasterListMsg list(
        fixture.db(), u"SELECT Name, Code FROM TestMaster ORDER BY Name"_s, {});
    list.FindName(u"2"_s);
    QCOMPARE(list.value(u"Name"_s).toString(), u"B"_s);
    QCOMPARE(fixture.messages().shown.size(), 0);
    // Unlike clsMaster in findNameFollowsCodeExactly, which misses silently, this source reports a
    // missing code with the message "EOF" and then stands at adPosEOF.
    list.FindName(u"7"_s);
    QCOMPARE(fixture.messages().lastText(), u"EOF"_s);
    QCOMPARE(list.AbsolutePosition(), kit::MasterSource::adPosEOF);
}

HOSPITAL_TEST(tst_master_source)
#include "tst_master_source.moc"
