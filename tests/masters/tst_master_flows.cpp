/*
 * Plays whole keyboard sessions in the master forms and then checks the database. A KeyFlow is
 * built as a chain of steps: press and type name the widget expected to hold the focus afterwards,
 * and check tests a condition at that point. The chain is carried out by run(), and failure()
 * supplies the text for the report. Most tests add a record, while others follow the Tab order,
 * the focus after a mouse pick and the window size. The last two let a second workstation save the
 * same doctor in between, to test merging and refusal.
 */
#include "master_window.h"

#include <core/data/master_store.h>
#include <kit/entry/tab_order.h>
#include <masters/investigations/frmInvestigation.h>
#include <masters/medicine/frmMedicineCompound.h>
#include <masters/people/frmDoctor.h>
#include <masters/people/frmProcedure.h>
#include <masters/rooms/frmRoom.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>
#include <support/widgets.h>

using namespace Qt::StringLiterals;
using namespace masterwindow;

// A clerk's work in the masters by the keyboard alone: Alt+A, the fields in Tab order, the pick
// lists by typing and Enter, Alt+S; then what was stored.
class tst_master_flows : public QObject
{
    Q_OBJECT

private slots:
    void doctorIsAdded();
    void procedureIsAdded();
    void roomIsAddedWithItsRoomTypePicked();
    void investigationIsAddedWithItsCategoryPicked();
    void medicineIsAddedWithTwoCompositionLines();
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void aPickByTheMouseGivesTheFocusBackToItsBox();
    void windowKeepsItsSizeThroughASave();
    void savedDoctorShowsWhatAnotherWorkstationSaved();
    void doctorChangedMeanwhileIsRefusedAndShownAsStored_data();
    void doctorChangedMeanwhileIsRefusedAndShownAsStored();
};

namespace {

// Trims the result so that spaces around a stored text do not matter to the comparison.
QString value(const QString &sql, const QVariantList &values = {})
{
    return read(sql, values).toString().trimmed();
}

// The starting point of the two workstation tests: qualification MBBS, fees 100, Consultant not
// ticked. The expected values there are changes from these.
void addRao()
{
    insert(u"Doctor"_s,
           {u"Code"_s, u"Name"_s, u"Add1"_s, u"Qualification"_s, u"Fees"_s, u"Consultant"_s},
           {u"1"_s, u"RAO"_s, u"MAIN ROAD"_s, u"MBBS"_s, 100, 0});
}

} // namespace

void tst_master_flows::doctorIsAdded()
{
    support::Fixture fixture;
    masters::frmDoctor form;
    open(&form);
    support::KeyFlow flow;
    // Tab follows the layout and not the box numbers: from the name it goes to 21, 22, 20 and 10
    // before the first check box. A box added or moved on the form changes this chain.
    flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"ramesh"_s, u"txtFields(1)"_s)
        .press(u"Tab"_s, u"txtFields(21)"_s)
        .type(u"mbbs"_s)
        .press(u"Tab"_s, u"txtFields(22)"_s)
        .press(u"Tab"_s, u"txtFields(20)"_s)
        .press(u"Tab"_s, u"txtFields(10)"_s)
        .type(u"10"_s)
        .press(u"Tab"_s, u"chkFields(11)"_s)
        .press(u"Space"_s);
    // The speciality marks of the edition that shows them.
    for (const QString &mark : {u"chkFields(18)"_s, u"chkFields(17)"_s}) {
        // The number is cut out of the name: in "chkFields(18)" the two characters from position
        // 10 are 18. A mark that the edition hides gets no Tab step, since hidden widgets are
        // passed over by Tab. isVisibleTo asks about the mark within the form.
        if (check(&form, mark.mid(10, 2).toInt())->isVisibleTo(&form))
            flow.press(u"Tab"_s, mark);
    }
    flow.press(u"Tab"_s, u"txtFields(12)"_s)
        .type(u"200"_s)
        .press(u"Tab"_s, u"txtFields(19)"_s)
        .type(u"300"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"main road"_s)
        .press(u"Alt+S"_s, u"txtFind"_s);
    // After Alt+S the focus is expected in txtFind, which is how these flows see that the save
    // went through; a refused save leaves the form in edit mode.
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(fixture.messages().shown.isEmpty());
    // The address was typed last and saved by Alt+S without a Tab, so this also shows that text in
    // the box still being edited is stored.
    QCOMPARE(value(u"SELECT Add1 FROM Doctor WHERE Name = ?"_s, {u"RAMESH"_s}), u"MAIN ROAD"_s);
    QCOMPARE(value(u"SELECT Qualification FROM Doctor WHERE Name = ?"_s, {u"RAMESH"_s}), u"MBBS"_s);
    // Consultant was ticked with Space on box 11, and the night fees of 300 came from box 19.
    QCOMPARE(read(u"SELECT Consultant FROM Doctor WHERE Name = ?"_s, {u"RAMESH"_s}).toInt(), 1);
    QCOMPARE(read(u"SELECT NightFees FROM Doctor WHERE Name = ?"_s, {u"RAMESH"_s}).toInt(), 300);
}

void tst_master_flows::procedureIsAdded()
{
    support::Fixture fixture;
    masters::frmProcedure form;
    open(&form);
    support::KeyFlow flow;
    // The x in "50x" is refused by the fees box, so 50 is stored. The name is typed in small
    // letters and stored in capitals.
    flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"dressing"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"50x"_s, u"txtFields(2)"_s)
        .press(u"Alt+S"_s, u"txtFind"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(read(u"SELECT Fees FROM HProc WHERE Name = ?"_s, {u"DRESSING"_s}).toInt(), 50);
    // After the save the list must stand on the new procedure.
    QCOMPARE(listName(&form), u"DRESSING"_s);
}

void tst_master_flows::roomIsAddedWithItsRoomTypePicked()
{
    support::Fixture fixture;
    // DELUXE comes first, so a pick that ignored the typed letters and took the first row would
    // store code 1 and not 2.
    insert(u"RoomType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"DELUXE"_s});
    insert(u"RoomType"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"GENERAL"_s});
    masters::frmRoom form;
    open(&form);
    support::KeyFlow flow;
    flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"gen"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"g"_s)
        .press(u"Tab"_s, u"txtRoomType"_s)
        .type(u"GE"_s, u"txtFind"_s) // the first key opens the pick list
        .press(u"Return"_s, u"txtRoomType"_s)
        .press(u"Tab"_s, u"txtFields(3)"_s)
        .type(u"300"_s)
        .press(u"Tab"_s, u"txtFields(7)"_s)
        .type(u"1"_s)
        .press(u"Tab"_s, u"txtFields(8)"_s)
        .type(u"2"_s)
        .press(u"Alt+S"_s, u"txtFind"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(value(u"SELECT RoomTypeCode FROM Room WHERE Name = ?"_s, {u"GEN"_s}), u"2"_s);
    // Numbers 1 to 2 and the room name GEN give exactly the beds GEN01 and GEN02.
    QCOMPARE(
        read(u"SELECT COUNT(*) FROM Bed WHERE Name IN (?, ?)"_s, {u"GEN01"_s, u"GEN02"_s}).toInt(),
        2);
}

void tst_master_flows::investigationIsAddedWithItsCategoryPicked()
{
    support::Fixture fixture;
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"HAEMATOLOGY"_s});
    masters::frmInvestigation form;
    open(&form);
    support::KeyFlow flow;
    flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"cbc"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"150"_s)
        .press(u"Tab"_s, u"chkFields(6)"_s)
        .press(u"Space"_s)
        .press(u"Tab"_s, u"chkFields(7)"_s)
        .press(u"Tab"_s, u"chkFields(8)"_s)
        .press(u"Tab"_s, u"txtInvestigationCategory"_s)
        .type(u"h"_s, u"txtFind"_s)
        .press(u"Return"_s, u"txtInvestigationCategory"_s)
        .press(u"Alt+S"_s, u"txtFind"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(fixture.messages().shown.isEmpty());
    // The form shows the category by name but stores its code, so the typed h must end up as 1.
    QCOMPARE(
        value(u"SELECT InvestigationCategoryCode FROM Investigation WHERE Name = ?"_s, {u"CBC"_s}),
        u"1"_s);
    // Space was pressed on box 6 alone; boxes 7 and 8 were just passed with Tab. Lab being 1 ties
    // box 6 to that column.
    QCOMPARE(read(u"SELECT Lab FROM Investigation WHERE Name = ?"_s, {u"CBC"_s}).toInt(), 1);
    QCOMPARE(read(u"SELECT Amount FROM Investigation WHERE Name = ?"_s, {u"CBC"_s}).toInt(), 150);
}

void tst_master_flows::medicineIsAddedWithTwoCompositionLines()
{
    support::Fixture fixture;
    insert(u"MedicineType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"TABLET"_s});
    // The compounds are numbered in name order, CAFFEINE before PARACETAMOL, while the flow enters
    // them the other way round. The order checked at the end can therefore only come from the
    // entry.
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"CAFFEINE"_s});
    insert(u"MCompound"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"PARACETAMOL"_s});
    insert(u"MedicineQtyMeasurements"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"MG"_s});
    masters::frmMedicineCompound form;
    open(&form);
    // The pointer is taken now, but the check reads the combo box's text when its step is reached,
    // after the Down key.
    auto *type = form.findChild<QComboBox *>(u"dbcboMedicineType"_s);
    support::KeyFlow flow;
    // In the composition grid Return moves from compound to quantity to measurement and then to
    // the compound of a new line. The part typed is completed from the master tables: par becomes
    // PARACETAMOL and m becomes MG. Alt+S is pressed with the third line still empty.
    flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
        .type(u"fevex"_s)
        .press(u"Tab"_s, u"txtFields(2)"_s)
        .type(u"fvx"_s)
        .press(u"Tab"_s, u"dbcboMedicineType"_s)
        .press(u"Down"_s, u"dbcboMedicineType"_s)
        .check(u"the type chosen"_s, [type] { return type->currentText() == u"TABLET"_s; })
        .press(u"Tab"_s, u"txtCompound"_s) // the grid opens its first cell
        .type(u"par"_s, u"txtCompound"_s)
        .press(u"Return"_s, u"txtQty"_s)
        .type(u"500"_s)
        .press(u"Return"_s, u"txtMeasurement"_s)
        .type(u"m"_s)
        .press(u"Return"_s, u"txtCompound"_s)
        .type(u"caf"_s)
        .press(u"Return"_s, u"txtQty"_s)
        .type(u"30"_s)
        .press(u"Return"_s, u"txtMeasurement"_s)
        .type(u"m"_s)
        .press(u"Return"_s, u"txtCompound"_s)
        .press(u"Alt+S"_s, u"txtFind"_s);
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QVERIFY(fixture.messages().shown.isEmpty());
    const QString code = value(u"SELECT Code FROM Medicine WHERE Name = ?"_s, {u"FEVEX"_s});
    QCOMPARE(value(u"SELECT MedicineTypeCode FROM Medicine WHERE Code = ?"_s, {code}), u"1"_s);
    // Sorting by SlNo gives back the order of entry. The empty third line must not be stored, so
    // exactly two rows are expected.
    auto rows = platform::db::run(
        platform::db::connection(),
        u"SELECT Name, Qty, QtyMeasurement FROM MedicineCompound WHERE MedicineCode = ?"
        u" ORDER BY SlNo"_s,
        {code});
    // The quantity is formatted from a double, so 500 reads the same whatever number of decimals
    // the column carries.
    QStringList lines;
    while (rows.next())
        lines << u"%1 %2 %3"_s.arg(platform::db::text(rows, 0))
                     .arg(rows.value(1).toDouble())
                     .arg(platform::db::text(rows, 2));
    QCOMPARE(lines, (QStringList{u"PARACETAMOL 500 MG"_s, u"CAFFEINE 30 MG"_s}));
}

void tst_master_flows::tabFollowsTheLayout_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order"); // from the name, in add mode
    // The list runs past the last field to show that Tab reaches Save and then Cancel.
    QTest::newRow("room") << u"frmRoom"_s
                          << QStringList{u"txtFields(1)"_s,
                                         u"txtFields(2)"_s,
                                         u"txtRoomType"_s,
                                         u"txtFields(3)"_s,
                                         u"txtFields(7)"_s,
                                         u"txtFields(8)"_s,
                                         u"cmdSave"_s,
                                         u"cmdCancel"_s};
    QTest::newRow("investigation") << u"frmInvestigation"_s
                                   << QStringList{u"txtFields(1)"_s,
                                                  u"txtFields(2)"_s,
                                                  u"chkFields(6)"_s,
                                                  u"chkFields(7)"_s,
                                                  u"chkFields(8)"_s,
                                                  u"txtInvestigationCategory"_s,
                                                  u"cmdSave"_s};
    // Tab from the medicine type must open the cell editor in the composition grid, so the order
    // ends at txtCompound. Inside the grid Return takes over.
    QTest::newRow("medicine") << u"frmMedicineCompound"_s
                              << QStringList{u"txtFields(1)"_s,
                                             u"txtFields(2)"_s,
                                             u"dbcboMedicineType"_s,
                                             u"txtCompound"_s};
}

void tst_master_flows::tabFollowsTheLayout()
{
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    support::Fixture fixture;
    // A row name other than the first two builds the medicine form, so a new row in the data needs
    // its own branch here.
    std::unique_ptr<QWidget> window;
    if (form == u"frmRoom")
        window = std::make_unique<masters::frmRoom>();
    else if (form == u"frmInvestigation")
        window = std::make_unique<masters::frmInvestigation>();
    else
        window = std::make_unique<masters::frmMedicineCompound>();
    open(window.get());
    support::KeyFlow flow;
    // The first name in the list is where Alt+A puts the focus; the loop therefore starts at 1 and
    // uses one Tab for each name after it.
    flow.press(u"Alt+A"_s, order.constFirst());
    for (qsizetype i = 1; i < order.size(); ++i)
        flow.press(u"Tab"_s, order.at(i));
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
}

void tst_master_flows::aPickByTheMouseGivesTheFocusBackToItsBox()
{
    support::Fixture fixture;
    insert(u"RoomType"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"GENERAL"_s});
    masters::frmRoom form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"ward one"_s);
    auto *roomType = form.findChild<QLineEdit *>(u"txtRoomType"_s);
    roomType->setFocus();
    // The handler has to be in place before the key below, because the list opens during that key
    // press.
    support::whenPickListShows([](QDialog *list) {
        auto *names = list->findChild<platform::ui::FlexGrid *>(u"msgName"_s);
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // grid itself. The ward is the only one, in row 0.
        const QRect cell = names->visualRect(names->model()->index(0, 0));
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseClick(list->findChild<QPushButton *>(u"cmdOk"_s), Qt::LeftButton);
    });
    QTest::keyClick(roomType, 'g');
    QCOMPARE(roomType->text(), u"GENERAL"_s);
    QTRY_COMPARE(support::KeyFlow::focused(), u"txtRoomType"_s); // once the window is active again
    support::whenPickListShows([](QDialog *) {}); // the next key opens the list again
    // The key goes to whatever widget holds the focus, as a clerk's would, and not to the ward box
    // by name.
    QTest::keyClick(QApplication::focusWidget(), 'x');
    // Had the focus gone back to the name box, the x would have landed there and changed WARD ONE.
    QCOMPARE(field(&form, 1)->text(), u"WARD ONE"_s);
}

void tst_master_flows::windowKeepsItsSizeThroughASave() // it grew wider at every save
{
    support::Fixture fixture;
    insert(u"InvestigationCategory"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"HAEMATOLOGY"_s});
    masters::frmInvestigation form;
    open(&form);
    // The size is taken once, before the first save, so growth that builds up over both saves is
    // caught as well.
    const QSize before = form.size();
    // The second name is wider than the list, so fitting the window to its contents after a save
    // would stretch it.
    for (const QString &name : {u"cbc"_s, u"a much longer investigation name than the list"_s}) {
        support::KeyFlow flow;
        flow.press(u"Alt+A"_s, u"txtFields(1)"_s)
            .type(name)
            .press(u"Tab"_s, u"txtFields(2)"_s)
            .type(u"150"_s)
            .press(u"Alt+S"_s, u"txtFind"_s);
        QVERIFY2(flow.run(), qPrintable(flow.failure()));
        QCOMPARE(form.size(), before);
    }
}

// Both workstations show doctor RAO; the other ticks Consultant and saves, this one changes the
// fees and saves: both changes are stored, and this window shows them both.
void tst_master_flows::savedDoctorShowsWhatAnotherWorkstationSaved()
{
    support::Fixture fixture;
    addRao();
    masters::frmDoctor form;
    open(&form);
    support::KeyFlow flow;
    // The other save comes after Alt+M, when this form has already loaded Consultant as not
    // ticked. An empty result from saveElsewhere counts as success. The typed 150 must replace the
    // old 100, which the check on box 12 confirms before saving.
    flow.press(u"Alt+M"_s, u"txtFields(1)"_s)
        .check(u"Consultant ticked and saved at another workstation"_s,
               [&] {
                   return saveElsewhere(
                              fixture.config(), u"Doctor"_s, u"1"_s, {{u"Consultant"_s, true}})
                       .isEmpty();
               })
        .pressUntil(u"Tab"_s, u"txtFields(12)"_s)
        .type(u"150"_s)
        .check(u"the fees typed"_s, [&] { return field(&form, 12)->text() == u"150"_s; })
        .press(u"Alt+S"_s, u"txtFind"_s)
        .check(u"Consultant shown ticked"_s, [&] { return check(&form, 11)->isChecked(); });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // Both changes survive only if this save leaves Consultant alone. Writing back the whole row
    // as loaded would set it to 0 again.
    QCOMPARE(fixture.count(u"Doctor"_s, u"Fees = 150 AND Consultant = 1"_s), 1);
    QCOMPARE(field(&form, 12)->text(), u"150"_s);
}

void tst_master_flows::doctorChangedMeanwhileIsRefusedAndShownAsStored_data()
{
    QTest::addColumn<bool>("cancelled"); // after the refusal; else saved again at once
    QTest::newRow("saved again") << false;
    QTest::newRow("cancelled and modified again") << true;
}

// The other workstation sets the fees this one is changing: the save is refused in the program's
// words, the window shows the fees as stored and keeps the qualification typed, and the next save
// writes over what is stored now.
void tst_master_flows::doctorChangedMeanwhileIsRefusedAndShownAsStored()
{
    QFETCH(bool, cancelled);
    support::Fixture fixture;
    addRao();
    masters::frmDoctor form;
    open(&form);
    // Boxes 21 and 12 hold the qualification and the fees, the two values that tell the stored,
    // typed and saved states apart.
    const auto shows = [&form](const QString &qualification, const QString &fees) {
        return field(&form, 21)->text() == qualification && field(&form, 12)->text() == fees;
    };
    support::KeyFlow flow;
    // Both workstations change the same column: the fees go from 100 to 300 elsewhere and to 150
    // here. After the refusal the fees box shows 300, while MD stays because nobody else touched
    // the qualification. The form remains in modify mode, so the clerk can decide.
    flow.press(u"Alt+M"_s, u"txtFields(1)"_s)
        .check(u"the fees set to 300 at another workstation"_s,
               [&] {
                   return saveElsewhere(fixture.config(), u"Doctor"_s, u"1"_s, {{u"Fees"_s, 300}})
                       .isEmpty();
               })
        .press(u"Tab"_s, u"txtFields(21)"_s)
        .type(u"md"_s)
        .pressUntil(u"Tab"_s, u"txtFields(12)"_s)
        .type(u"150"_s)
        .check(u"what was typed"_s, [&] { return shows(u"MD"_s, u"150"_s); })
        .press(u"Alt+S"_s)
        .check(
            u"refused in the program's words"_s,
            [&] { return fixture.messages().texts() == QStringList{core::masterRowChangedText()}; })
        .check(u"still modifying, the fees as stored, the qualification typed"_s,
               [&] { return form.mode() == kit::MasterForm::Modify && shows(u"MD"_s, u"300"_s); });
    if (cancelled) {
        // Escape also drops the typed MD, so the form is back to MBBS and 300. The second attempt
        // then changes the fees alone.
        flow.press(u"Escape"_s, u"txtFind"_s)
            .check(u"the doctor as stored"_s, [&] { return shows(u"MBBS"_s, u"300"_s); })
            .press(u"Alt+M"_s, u"txtFields(1)"_s)
            .pressUntil(u"Tab"_s, u"txtFields(12)"_s);
    } else {
        // Ctrl+A selects the 300 now shown, so that the next typing replaces it and is not added
        // to it.
        flow.press(u"Ctrl+A"_s, u"txtFields(12)"_s); // the focus stayed in the fees
    }
    // The form now starts from the stored 300, so the same 150 is accepted. The row ends with MD
    // if the edit was carried on, or MBBS if it was cancelled.
    flow.type(u"150"_s).press(u"Alt+S"_s, u"txtFind"_s).check(u"the doctor as saved"_s, [&] {
        return shows(cancelled ? u"MBBS"_s : u"MD"_s, u"150"_s);
    });
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    // Still one message in all: the second save must not be refused again.
    QCOMPARE(fixture.messages().texts(), QStringList{core::masterRowChangedText()});
    QCOMPARE(fixture.count(u"Doctor"_s,
                           u"Fees = 150 AND Qualification = ?"_s,
                           {cancelled ? u"MBBS"_s : u"MD"_s}),
             1);
}

HOSPITAL_TEST(tst_master_flows)
#include "tst_master_flows.moc"
