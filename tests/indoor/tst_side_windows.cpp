/*
 * Drives three hospital windows through their child widgets, found by object name, and compares
 * what the grids show with what the database and the pictures folder hold. Each test runs on its
 * own Fixture, which supplies the database, the user rights, the planned file choices and the
 * recorded messages. The helpers seed rows, open windows and turn grids or tables into string
 * lists, so a whole state is checked in one comparison. Expected file names and dates carry the
 * moment 15 June 2026, 10:30:00, which nothing here sets, so they rest on the clock the windows
 * see under the fixture.
 */
#include <indoor/side/frmAnaesthesia.h>
#include <indoor/side/frmIndoorCommission.h>
#include <indoor/side/frmScannedDocument.h>
#include <indoor/side/scanned_store.h>
#include <platform/db/query.h>
#include <platform/settings/home.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;

// The anaesthesia list, the incentive editor and the scanned documents of a visit.
class tst_side_windows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anaesthesiaKindAdded();
    void incentiveSavesChangedRowsUnderItsOwnRight();
    void incentiveRefusesRowChangedElsewhere();
    void incentiveBeyondTheLargestAmountIsRefused();
    // Qt Test pairs this slot with pictureNames() by the _data suffix and runs that test once for
    // each row set up here.
    void pictureNames_data();
    void pictureNames();
    void scannedDocumentSavedAndUpdated();
    void twoSavesInOneSecondKeepBothFiles();
    void documentOfAnotherVisitKeepsItsVisit();
    void noVisitSavesNothing();

private:
    // Held by pointer so that init() can build a new one for each test function and cleanup() can
    // destroy it at a known point.
    std::unique_ptr<support::Fixture> m_fixture;
};

namespace {

// Gives the form a fixed range through the interface it asks. incentiveWindow() passes it as a
// temporary that dies at the end of that statement, so the form has to take what it needs during
// the call.
class Range final : public core::IncentiveRangeSource
{
public:
    explicit Range(core::IncentiveRange range)
        : m_range(range)
    {}
    core::IncentiveRange incentiveRange() const override { return m_range; }

private:
    core::IncentiveRange m_range;
};

// Incentive rows 1 to 3 (patients P1 to P3, only P1 known) of two years, discharged on the 10th,
// 11th and 12th of June.
void incentives(const QSqlDatabase &db)
{
    db::run(db, u"INSERT INTO Doctor (Code, Name) VALUES ('D1', 'DR RAO')"_s);
    db::run(db, u"INSERT INTO Indoor (Code, Name) VALUES ('P1', 'ASHA')"_s);
    for (int sl = 1; sl <= 3; ++sl) {
        // The values follow the placeholders: for sl = 2 they are serial 2, day "11", IPDNo 2,
        // patient "P2" and Year "2026". Year is separate from DateYear: row 1 has Year 2025
        // although all three dates lie in 2026, so a save that reaches all the rows has to cope
        // with two years.
        db::run(
            db,
            u"INSERT INTO IndoorComm (SLNo, DateDay, DateMonth, DateYear, IPDNo, DoctorCode,"
            " PatientCode, BillAmount, PAmount, CAmount, Year) VALUES (?, ?, '06', '2026', ?,"
            " 'D1', ?, 1000, 100, 100, ?)"_s,
            {sl, QString::number(9 + sl), sl, u"P%1"_s.arg(sl), sl == 1 ? u"2025"_s : u"2026"_s});
    }
}

// The range goes in before the window is shown. A window that does not become active gives a
// warning and not a failure, because the checks of the calling test decide the result; the warning
// helps to explain a keyboard test that fails afterwards.
std::unique_ptr<indoor::frmIndoorCommission> incentiveWindow(const core::IncentiveRange &range)
{
    auto form = std::make_unique<indoor::frmIndoorCommission>();
    form->setCommissionVariables(Range(range));
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the incentive window is not active");
    return form;
}

// The incentive rows 2 and 3 listed and open for editing by a user with every right on them.
std::unique_ptr<indoor::frmIndoorCommission> editingRowsTwoAndThree(support::Fixture &fixture)
{
    incentives(fixture.db());
    fixture.grantRights(u"0000000000"_s, u"T15"_s, {true, true, true, true});
    core::IncentiveRange bySerial;
    // Row 1 stays outside the range, so it must still read "1:100" in the table whatever the
    // calling test does to rows 2 and 3.
    bySerial.bySerial = true;
    bySerial.fromSlNo = 2;
    bySerial.toSlNo = 3;
    auto form = incentiveWindow(bySerial);
    form->enterMode(u"edit"_s);
    return form;
}

// Gives each grid row as "serial:amount" from columns 0 and 7, for example "2:100". Counting
// starts at row 0 because this grid has no heading row; documentList() has to skip one.
QStringList amounts(QWidget &form)
{
    const auto *grid = child<ui::FlexGrid>(form, u"msgName"_s);
    QStringList rows;
    for (int row = 0; row < grid->Rows(); ++row)
        rows << grid->TextMatrix(row, 0) + u':' + grid->TextMatrix(row, 7);
    return rows;
}

// Reads the table in the same "serial:amount" form as amounts(), so the grid and the database can
// be held against the same expected list. The ORDER BY makes the order of that list certain.
QStringList storedAmounts()
{
    auto rows = db::run(db::connection(), u"SELECT SLNo, CAmount FROM IndoorComm ORDER BY SLNo"_s);
    QStringList found;
    while (rows.next())
        found << QString::number(db::integer(rows, 0)) + u':'
                     + QString::number(db::number(rows, 1));
    return found;
}

void typeAmount(QWidget &form, const QString &text)
{
    auto *box = child<QLineEdit>(form, u"txtAmount"_s);
    QVERIFY(box->isVisible());
    // The box opens with the amount already in the cell; selecting it makes the typed keys replace
    // it instead of adding to it. Return then enters the amount and moves the box to the next row,
    // so calls in sequence fill the rows downwards.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A first visit V1 of a registered patient (registration number "CC/7 x") and his second
// visit V2.
void visits(const QSqlDatabase &db)
{
    db::run(db, u"INSERT INTO Registration (Code, RegistrationNo) VALUES ('R1', 'CC/7 x')"_s);
    // code.mid(1) drops the letter, so V1 gets SnoYear "1" on the 1st of June and V2 gets "2" on
    // the 10th.
    for (const auto &[code, day] : {std::pair{u"V1"_s, u"01"_s}, std::pair{u"V2"_s, u"10"_s}}) {
        // Both visits carry OldPatientCode V1, which ties V2 to the first visit, and both point to
        // registration R1. The tests rely on this tie when V2 shows the serial number and the
        // documents of V1.
        db::run(db,
                u"INSERT INTO OutDoor (PatientCode, OldPatientCode, SnoYear, Day, Month, Year,"
                " Salutation, Name, Age, AgePeriod, Sex, FHName, RegNo) VALUES (?, 'V1', ?, ?,"
                " '06', '2026', 'Mrs.', 'ASHA', '30', 'Years', 'f', 'RAM', 'R1')"_s,
                {code, code.mid(1), day});
        db::run(db,
                u"INSERT INTO OutDoorProc (PatientCode, OldPatientCode, SnoYear, Day, Month, Year)"
                " VALUES (?, 'V1', ?, ?, '06', '2026')"_s,
                {code, code.mid(1), day});
    }
}

// Writes a real PNG, since the window has to load and copy it. The size of 40 by 30 is checked
// again when the stored copy is displayed, so a change here must be made there too.
QString pickedPicture(const QString &folder, const QString &name)
{
    const QString path = QDir(folder).filePath(name);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    picture.save(path, "PNG");
    return path;
}

// Sorted by name so that expected lists are stable: "..._20260615103000.jpg" comes before
// "..._20260615103000_2.jpg" because the dot sorts ahead of the underscore.
QStringList pictures()
{
    return QDir(settings::picturesPath()).entryList(QDir::Files, QDir::Name);
}

void enterDocument(QWidget &form, const QString &heading, const QString &file, support::Fixture &f)
{
    child<QPlainTextEdit>(form, u"txtDocumentHeading"_s)->setPlainText(heading);
    // The answer must be planned before the click, because click() runs the browse handler to its
    // end before it returns.
    f.messages().planFile(file);
    child<QPushButton>(form, u"cmdBrowseFile"_s)->click();
    // Emptied so that a later look at texts() finds what saving reported and nothing from the
    // browsing; noVisitSavesNothing() counts exactly one message.
    f.messages().clear(); // the file dialog
}

QStringList documentList(QWidget &form)
{
    const auto *grid = child<ui::FlexGrid>(form, u"msgTermsAndConditions"_s);
    QStringList rows;
    // Row 0 is the heading. Each further row becomes its cells joined by a bar, as in
    // "1|15/06/2026|X-RAY|...".
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int col = 0; col < grid->Cols(); ++col)
            cells << grid->TextMatrix(row, col);
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

void tst_side_windows::init()
{
    m_fixture = std::make_unique<support::Fixture>();
}

// The windows are locals of the test functions or of their helpers' callers, so they are gone
// before the fixture and its database are released here.
void tst_side_windows::cleanup()
{
    m_fixture.reset();
}

void tst_side_windows::anaesthesiaKindAdded()
{
    // No rights at all: every user keeps the list, nobody deletes from it.
    m_fixture->grantRights(u"0000000000"_s, u"M1"_s, {});
    indoor::frmAnaesthesia form;
    form.show();
    QCOMPARE(form.windowTitle(), u"Anaesthesia  -View"_s);
    // isHidden() reports that the button itself was hidden, whereas isVisible() would also be
    // false if merely the window were not shown.
    QVERIFY(child<QPushButton>(form, u"cmdDelete"_s)->isHidden());
    child<QPushButton>(form, u"cmdAdd"_s)->click();
    auto *name = child<QLineEdit>(form, u"txtFields(1)"_s);
    // Typed in lower case; the stored name below is expected in capitals.
    QTest::keyClicks(name, u"spinal"_s);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    auto row = db::run(m_fixture->db(), u"SELECT Code, Name, UserCode FROM Anaesthesia"_s);
    QVERIFY(row.next());
    // The first entry of an empty list gets code 1, and the row records the user who added it.
    QCOMPARE(db::text(row, 0) + u' ' + db::text(row, 1) + u' ' + db::text(row, 2),
             u"1 SPINAL 0000000000"_s);
    QCOMPARE(form.windowTitle(), u"Anaesthesia  -View"_s);
}

// Opens the editor twice with different flags on T15. With the first flag alone the rows are
// listed but edit mode is refused, even though T14 has all four; with the third flag added, edit
// mode opens and the changes can be saved.
void tst_side_windows::incentiveSavesChangedRowsUnderItsOwnRight()
{
    incentives(m_fixture->db());
    // The right on T14 (the equipment's) does not count; T15 does.
    m_fixture->grantRights(u"0000000000"_s, u"T14"_s, {true, true, true, true});
    m_fixture->grantRights(u"0000000000"_s, u"T15"_s, {true, false, false, false});
    core::IncentiveRange byDate;
    byDate.byDate = true;
    // Row 1 was discharged on the 10th, one day before the range starts, so rows 2 and 3 remain.
    // Row 2 on the 11th shows that the first day counts.
    byDate.fromDate = QDate(2026, 6, 11);
    byDate.toDate = QDate(2026, 6, 30);
    auto viewer = incentiveWindow(byDate);
    QCOMPARE(amounts(*viewer), (QStringList{u"2:100"_s, u"3:100"_s}));
    QVERIFY(!viewer->enterMode(u"edit"_s));

    m_fixture->grantRights(u"0000000000"_s, u"T15"_s, {true, false, true, false});
    core::IncentiveRange bySerial;
    bySerial.bySerial = true;
    bySerial.fromSlNo = 1;
    bySerial.toSlNo = 3;
    auto form = incentiveWindow(bySerial);
    QCOMPARE(child<ui::FlexGrid>(*form, u"msgName"_s)->TextMatrix(0, 3), u"DR RAO"_s);
    QVERIFY(form->enterMode(u"edit"_s));
    QCOMPARE(form->windowTitle(), u"Incentive  -Edit"_s);
    // The x is dropped and the rest kept, so "1x2.5" becomes 12.5.
    typeAmount(*form, u"1x2.5"_s); // letters do not go in
    typeAmount(*form, u"90"_s);
    typeAmount(*form, u"80"_s); // the last row: the box stays there
    QCOMPARE(child<ui::FlexGrid>(*form, u"msgName"_s)->Rows(), 3);
    // The box is still on row 3, so 70 replaces the 80 entered before; the row count above shows
    // that Return on the last row adds none.
    typeAmount(*form, u"70"_s);
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // Row 1 has Year 2025 and the others 2026, so a save confined to a single year would leave one
    // of these amounts at 100.
    QCOMPARE(storedAmounts(), (QStringList{u"1:12.5"_s, u"2:90"_s, u"3:70"_s}));
    QCOMPARE(form->windowTitle(), u"Incentive  -View"_s);
    QCOMPARE(amounts(*form), (QStringList{u"1:12.5"_s, u"2:90"_s, u"3:70"_s}));
}

void tst_side_windows::incentiveRefusesRowChangedElsewhere()
{
    auto form = editingRowsTwoAndThree(*m_fixture);
    typeAmount(*form, u"40"_s);
    typeAmount(*form, u"30"_s);
    // Plays the other workstation: the window listed row 3 with 100 and the table now has 55, so
    // the save finds a value different from the one it started from.
    db::run(m_fixture->db(), u"UPDATE IndoorComm SET CAmount = 55 WHERE SLNo = 3"_s);
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"The incentive of SL 3 was changed at another workstation since it was "
                         u"listed. Nothing was saved; Cancel lists the rows again."_s});
    // Row 2 was unchanged in the table and its 40 was acceptable, yet it still reads 100: one
    // conflict holds back the whole save.
    QCOMPARE(storedAmounts(), (QStringList{u"1:100"_s, u"2:100"_s, u"3:55"_s}));
    // Cancel reads the table again, so the grid drops the typed 40 and 30 and shows the 55 written
    // from outside.
    child<QPushButton>(*form, u"cmdCancel"_s)->click();
    QCOMPARE(amounts(*form), (QStringList{u"2:100"_s, u"3:55"_s}));

    // A first serial above the last lists nothing; Modify then does nothing.
    core::IncentiveRange bySerial;
    bySerial.bySerial = true;
    bySerial.fromSlNo = 3;
    bySerial.toSlNo = 2;
    auto none = incentiveWindow(bySerial);
    QCOMPARE(amounts(*none), QStringList());
    QVERIFY(!none->enterMode(u"edit"_s));
}

// An amount is read as money: one the database would not keep exactly is refused with a
// message and nothing is written.
void tst_side_windows::incentiveBeyondTheLargestAmountIsRefused()
{
    auto form = editingRowsTwoAndThree(*m_fixture);
    typeAmount(*form, u"40"_s);
    // Twelve digits, just above the limit of 99999999999.9999 with its eleven before the point.
    // The valid 40 in the row before must not be written either.
    typeAmount(*form, u"100000000000"_s);
    child<QPushButton>(*form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(),
             QStringList{u"The amount 100000000000.00 is larger than the largest that can be "
                         u"stored (99999999999.9999). Nothing was saved."_s});
    QCOMPARE(storedAmounts(), (QStringList{u"1:100"_s, u"2:100"_s, u"3:100"_s}));
}

void tst_side_windows::pictureNames_data()
{
    QTest::addColumn<QString>("registrationNo");
    QTest::addColumn<QString>("name");
    // Must match the date and time that pictureNames() passes, written as year, month, day, hour,
    // minute and second without separators.
    const QString moment = u"_20260615103000.jpg"_s;
    QTest::newRow("plain") << u"CC-17"_s << u"CC-17"_s + moment;
    // Without a registration number the name is still usable and begins with the underscore.
    QTest::newRow("none found") << QString() << moment;
    // Letters, digits and the hyphen of the row "plain" survive; dots, both kinds of slash, the
    // colon and the star go, which leaves "xyz".
    QTest::newRow("separators and dots dropped") << u"../..\\x/y:z*"_s << u"xyz"_s + moment;
    QTest::newRow("letters of other scripts dropped") << u"Ä1 2"_s << u"12"_s + moment;
}

void tst_side_windows::pictureNames()
{
    QFETCH(QString, registrationNo);
    QFETCH(QString, name);
    QCOMPARE(indoor::pictureFileName(registrationNo, QDateTime(QDate(2026, 6, 15), QTime(10, 30))),
             name);
    // A stored place resolves to its name in PICTURES, whatever it tries.
    const QDir pictures(settings::picturesPath());
    // Backslashes part the folders on every platform, since the stored form uses them; the last
    // part is then looked up in the pictures folder.
    QCOMPARE(indoor::resolvedPicturePath(u"\\PICTURES\\"_s + name), pictures.filePath(name));
    QCOMPARE(indoor::resolvedPicturePath(u"/etc/../"_s + name), pictures.filePath(name));
    // Here the last part is "..", which is no file name, so the result is an empty path and not
    // the parent folder.
    QCOMPARE(indoor::resolvedPicturePath(u"\\PICTURES\\.."_s), QString());
}

void tst_side_windows::scannedDocumentSavedAndUpdated()
{
    visits(m_fixture->db());
    const QString first = pickedPicture(m_fixture->folder(), u"scan1.png"_s);
    indoor::frmScannedDocument form;
    form.showPrescription(u"V2"_s);
    form.show();
    // The patient as his first visit recorded him.
    QCOMPARE(child<QLineEdit>(form, u"txtSlNo"_s)->text(), u"1"_s);
    // The box shows "CC-" in front of the registration number "CC/7 x". The picture name below is
    // built from the number without that prefix: slash and blank drop out and "CC7x" remains.
    QCOMPARE(child<QLineEdit>(form, u"txtRegNo"_s)->text(), u"CC-CC/7 x"_s);
    QCOMPARE(child<QLabel>(form, u"lblRegNo"_s)->text(), u"Reg. No"_s);

    // The blanks around the heading are deliberate: the list below must show them untouched.
    enterDocument(form, u" X-ray chest "_s, first, *m_fixture);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    QCOMPARE(pictures(), QStringList{u"CC7x_20260615103000.jpg"_s});
    QCOMPARE(documentList(form),
             QStringList{u"1|15/06/2026| X-ray chest |\\PICTURES\\CC7x_20260615103000.jpg|1"_s});
    QCOMPARE(child<QPlainTextEdit>(form, u"txtDocumentHeading"_s)->toPlainText(), QString());

    // The picture of the clicked row shows.
    auto *list = child<ui::FlexGrid>(form, u"msgTermsAndConditions"_s);
    // Emitting the signal by hand does not move the current cell as a mouse click would, so the
    // cell is set first.
    list->setCurrentCell(1, 2);
    emit list->cellClicked(1, 2);
    QCOMPARE(child<QLabel>(form, u"Picture1"_s)->pixmap().size(), QSize(40, 30));

    // Update without another file keeps the stored path and copies nothing.
    emit list->cellDoubleClicked(1, 2);
    // The double click turns the form from saving to updating the chosen row; the last check of
    // this test expects the Save button back once the update is done.
    QVERIFY(child<QPushButton>(form, u"cmdUpdate"_s)->isVisible());
    child<QPlainTextEdit>(form, u"txtDocumentHeading"_s)->setPlainText(u"X-RAY"_s);
    child<QPushButton>(form, u"cmdUpdate"_s)->click();
    QCOMPARE(documentList(form),
             QStringList{u"1|15/06/2026|X-RAY|\\PICTURES\\CC7x_20260615103000.jpg|1"_s});
    QCOMPARE(pictures().size(), 1);

    // Update with another file: a new copy, the earlier one stays.
    emit list->cellDoubleClicked(1, 2);
    const QString second = pickedPicture(m_fixture->folder(), u"scan2.png"_s);
    // Planned directly and not through enterDocument(), so that the heading loaded from the row
    // stays as it is and the file alone changes.
    m_fixture->messages().planFile(second);
    child<QPushButton>(form, u"cmdBrowseFile"_s)->click();
    child<QPushButton>(form, u"cmdUpdate"_s)->click();
    // The moment is the same as at the first save, so the plain name is taken and the new copy
    // gets "_2".
    QCOMPARE(pictures(),
             (QStringList{u"CC7x_20260615103000.jpg"_s, u"CC7x_20260615103000_2.jpg"_s}));
    QCOMPARE(m_fixture->count(u"ScannedDocument"_s,
                              u"DocumentFilePath = ? AND PatientCode = 'V2'"_s,
                              {u"\\PICTURES\\CC7x_20260615103000_2.jpg"_s}),
             1);
    QVERIFY(child<QPushButton>(form, u"cmdSave"_s)->isVisible());
}

void tst_side_windows::twoSavesInOneSecondKeepBothFiles()
{
    visits(m_fixture->db());
    const QString picked = pickedPicture(m_fixture->folder(), u"scan.png"_s);
    indoor::frmScannedDocument form;
    // The form is never shown here; click() needs an enabled button, not a visible one.
    form.showPrescription(u"V1"_s);
    // Both rounds ask for the same name, as number and second are equal. The second must step
    // aside to "_2" instead of overwriting the first picture.
    for (const auto &heading : {u"ONE"_s, u"TWO"_s}) {
        enterDocument(form, heading, picked, *m_fixture);
        child<QPushButton>(form, u"cmdSave"_s)->click();
    }
    QCOMPARE(pictures(),
             (QStringList{u"CC7x_20260615103000.jpg"_s, u"CC7x_20260615103000_2.jpg"_s}));
    QCOMPARE(documentList(form).size(), 2);
    QCOMPARE(m_fixture->count(u"ScannedDocument"_s, u"ScannedID IN (1, 2)"_s), 2);

    // A save whose row cannot be written leaves no copy behind.
    db::run(m_fixture->db(), u"DROP TABLE ScannedDocument"_s);
    enterDocument(form, u"THREE"_s, picked, *m_fixture);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    QCOMPARE(pictures().size(), 2);
    // The heading stays in the box after the failed save, while a successful one empties it.
    QCOMPARE(child<QPlainTextEdit>(form, u"txtDocumentHeading"_s)->toPlainText(), u"THREE"_s);
}

// The list shows the documents of all the patient's visits; Update rewrites a document of
// another visit and leaves it with that visit. The copies are their owner's alone.
void tst_side_windows::documentOfAnotherVisitKeepsItsVisit()
{
    visits(m_fixture->db());
    const QString picked = pickedPicture(m_fixture->folder(), u"scan.png"_s);
    {
        // This window is destroyed at the end of the block, so the one opened next can know the
        // document from the database alone.
        indoor::frmScannedDocument first;
        first.showPrescription(u"V1"_s);
        enterDocument(first, u"ECG"_s, picked, *m_fixture);
        child<QPushButton>(first, u"cmdSave"_s)->click();
    }
    indoor::frmScannedDocument form;
    form.showPrescription(u"V2"_s);
    form.show();
    auto *list = child<ui::FlexGrid>(form, u"msgTermsAndConditions"_s);
    QCOMPARE(documentList(form).size(), 1);
    emit list->cellDoubleClicked(1, 2);
    child<QPlainTextEdit>(form, u"txtDocumentHeading"_s)->setPlainText(u"ECG REPORT"_s);
    child<QPushButton>(form, u"cmdUpdate"_s)->click();
    QCOMPARE(m_fixture->messages().texts(), QStringList());
    // The form is open on V2, but the row must keep V1 as its PatientCode while taking the new
    // heading.
    QCOMPARE(m_fixture->count(u"ScannedDocument"_s,
                              u"PatientCode = 'V1' AND DocumentHeading = 'ECG REPORT'"_s),
             1);
#ifndef Q_OS_WIN
    // The mask covers the group and other bits; a result of no flags means that the owner alone
    // has access. Windows is left out because Qt does not check NTFS permissions there by default.
    const auto others = QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup
                        | QFileDevice::WriteOther | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QCOMPARE(QFileInfo(settings::picturesPath()).permissions() & others,
             QFileDevice::Permissions());
    const QString copy = QDir(settings::picturesPath()).filePath(pictures().constFirst());
    QCOMPARE(QFileInfo(copy).permissions() & others, QFileDevice::Permissions());
#endif
}

void tst_side_windows::noVisitSavesNothing()
{
    const QString picked = pickedPicture(m_fixture->folder(), u"scan.png"_s);
    indoor::frmScannedDocument form;
    form.showPrescription(QString());
    QCOMPARE(child<QLineEdit>(form, u"txtName"_s)->text(), QString());
    enterDocument(form, u"ONE"_s, picked, *m_fixture);
    child<QPushButton>(form, u"cmdSave"_s)->click();
    // One message is expected; its wording is left open. The two checks after it make sure that
    // neither a picture nor a row was left behind.
    QCOMPARE(m_fixture->messages().texts().size(), 1);
    QCOMPARE(pictures(), QStringList());
    QCOMPARE(m_fixture->count(u"ScannedDocument"_s), 0);
}

// The .moc include that follows supplies the meta-object code for a Q_OBJECT class defined in a
// source file; without it the program does not link.
HOSPITAL_TEST(tst_side_windows)
#include "tst_side_windows.moc"
