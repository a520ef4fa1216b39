/*
 * Plays a user at seven master windows, clicking, typing and pressing keys, then reads the tables
 * with SQL to see what the windows stored. Tests common to several windows take the window's name
 * from a data row and have make() build it; the rules of a single window are tested on the
 * concrete class. In each test support::Fixture comes first and the windows after it, so a window
 * held in a local variable is destroyed before the fixture. Rows that a window should show on
 * opening are inserted before open(). The SQL checks run after cmdSave, cmdAdd or Escape has done
 * its work, since the table, not the window, is the final proof.
 */
#include "master_window.h"

#include <accounts/frmIncomeExpense.h>
#include <clinical/diseases/frmDisease.h>
#include <clinical/diseases/frmVaccination.h>
#include <kit/data/master_source.h>
#include <masters/people/frmAddress.h>
#include <masters/people/frmClient.h>
#include <masters/people/frmClientModal.h>
#include <masters/people/frmOutDoorCategory.h>
#include <support/fixture.h>
#include <support/key_flow.h>
#include <support/registry.h>

#include <QComboBox>
#include <QPointer>
#include <QRadioButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The masters of one table each on the common design: clients, addresses, the registrations of
// the direct-entry edition, diseases, vaccines and the heads of income and expense. What every one
// of them does is tested as one table; each one's own rules after it.
class tst_simple_masters : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills a table, and the slot without
    // the ending then runs once for each row. A renamed test needs its _data slot renamed with it,
    // and the column names must match the QFETCH names.
    void addsModifiesAndCancels_data();
    void addsModifiesAndCancels();
    void refusedSaveSaysWhy_data();
    void refusedSaveSaysWhy();
    void keysAloneAddARow_data();
    void keysAloneAddARow();
    void twoWorkstationsAddingClientsGetDistinctCodes();
    void addressTakesDoctorAndTheCategoryName();
    void kindShowsAndIsSavedAsOneFlag_data();
    void kindShowsAndIsSavedAsOneFlag();
    void vaccineTakesItsChargeAndTheUnitOfItsAge();
    void registrationIdIsProposedAndDrawnAtTheSave();
    void registrationIdTypedOverAnotherIsRefused();
    void registrationSearchFindsEveryTextGiven_data();
    void registrationSearchFindsEveryTextGiven();
    void searchResultShowsItsRegistration();
    void singleRegistrationIsCorrectedAndTheWindowCloses();
};

namespace {

// Builds a window from the name used in the data rows. A name not listed here gives an empty
// pointer, which the tests pass on unchecked, so a new data row for another window needs its
// branch here first.
std::unique_ptr<kit::MasterForm> make(const QString &form)
{
    if (form == u"frmClient")
        return std::make_unique<masters::frmClient>();
    if (form == u"frmAddress")
        return std::make_unique<masters::frmAddress>();
    if (form == u"frmClientModal")
        return std::make_unique<masters::frmClientModal>();
    if (form == u"frmDisease")
        return std::make_unique<clinical::frmDisease>();
    if (form == u"frmVaccination")
        return std::make_unique<clinical::frmVaccination>();
    if (form == u"frmIncomeExpense")
        return std::make_unique<accounts::frmIncomeExpense>();
    if (form == u"frmOutDoorCategory")
        return std::make_unique<masters::frmOutDoorCategory>();
    return {};
}

// "index=text" pairs: the boxes txtFields(index) and what is typed into them.
void typeInto(const QWidget *form, const QStringList &typed)
{
    for (const QString &pair : typed) {
        // Splits at the first equals sign, so the text itself may hold more of them. "1=ram
        // clinic" types ram clinic into txtFields(1); "20=" gives an empty text and so clears
        // txtFields(20).
        const qsizetype at = pair.indexOf(u'=');
        type(field(form, pair.left(at).toInt()), pair.mid(at + 1));
    }
}

// Reads a single value as text. Some callers give no WHERE clause and rely on the table holding
// one row at that moment.
QString value(const QString &sql, const QVariantList &values = {})
{
    return read(sql, values).toString();
}

// Puts a registration straight into the table, past the window and its checks, so the caller picks
// Code and ID freely, even as another workstation would. Add1 is filled because the window refuses
// to save a registration with a blank address, which matters when a test later edits such a row.
void addRegistration(const QString &code,
                     const QString &id,
                     const QString &name,
                     const QString &fhName = u""_s,
                     const QString &phone = u""_s)
{
    insert(u"Registration"_s,
           {u"Code"_s, u"RegistrationNo"_s, u"Name"_s, u"FHName"_s, u"PhoneNo"_s, u"Add1"_s},
           {code, id, name, fhName, phone, u"ROAD"_s});
}

// Finds the radio button by object name at any depth below the window. The result is null when
// there is no such button, and the callers use it without a check, so the names must match
// exactly.
QRadioButton *option(const QWidget *form, const QString &name)
{
    return form->findChild<QRadioButton *>(name);
}

} // namespace

void tst_simple_masters::addsModifiesAndCancels_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("table");
    // The first entry must be the name, written "1=...": the test cuts off those two characters to
    // get the name it expects. Texts are typed in lower case on purpose, because the windows are
    // expected to store capitals.
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stored"); // a column of the added row and what it holds

    QTest::newRow("client") << u"frmClient"_s << u"Client"_s
                            << QStringList{u"1=ram clinic"_s, u"2=main road"_s}
                            << u"Client  -View"_s << u"Add1=MAIN ROAD"_s;
    QTest::newRow("address") << u"frmAddress"_s << u"Address"_s
                             << QStringList{u"1=shyam"_s, u"2=station road"_s, u"5=pune"_s}
                             << u"Address  -View"_s << u"City=PUNE"_s;
    // RegistrationNo is not among the typed boxes. The 1 comes from the ID the window proposes by
    // itself when the table is still empty.
    QTest::newRow("registration") << u"frmClientModal"_s << u"Registration"_s
                                  << QStringList{u"1=ramesh"_s, u"2=village"_s}
                                  << u"Registration  -View"_s << u"RegistrationNo=1"_s;
    QTest::newRow("disease") << u"frmDisease"_s << u"Disease"_s
                             << QStringList{u"1=fever"_s, u"2=r50"_s} << u"Disease  -View"_s
                             << u"DiseaseCode=R50"_s;
    QTest::newRow("vaccine") << u"frmVaccination"_s << u"Vaccination"_s
                             << QStringList{u"1=bcg"_s, u"2=150"_s}
                             << u"Vaccination Charges  -View"_s << u"Amount=150"_s;
    // Income is not typed either: a new head starts with its first option chosen, so saving the
    // name alone must store Income as 1.
    QTest::newRow("head") << u"frmIncomeExpense"_s << u"IncomeExpense"_s
                          << QStringList{u"1=electricity"_s} << u"Income/Expense  -View"_s
                          << u"Income=1"_s;
    QTest::newRow("patient category")
        << u"frmOutDoorCategory"_s << u"OutDoorCategory"_s << QStringList{u"1=bpl"_s, u"2=10"_s}
        << u"Patient Category  -View"_s << u"Fees=10"_s;
}

// Takes one window through adding, modifying and an abandoned second add. The table begins empty,
// so the codes are predictable: 1 for the saved row and 2 for the one dropped.
void tst_simple_masters::addsModifiesAndCancels()
{
    QFETCH(QString, form);
    QFETCH(QString, table);
    QFETCH(QStringList, typed);
    QFETCH(QString, caption);
    QFETCH(QString, stored);
    support::Fixture fixture;
    const auto window = make(form);
    open(window.get());
    QCOMPARE(window->windowTitle(), caption);
    QVERIFY(!shown(window.get(), u"cmdDelete"_s));

    click(window.get(), u"cmdAdd"_s);
    QCOMPARE(field(window.get(), 0)->text(), u"1"_s);
    typeInto(window.get(), typed);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    // Drops the leading "1=" and capitalises the rest: "1=ram clinic" becomes RAM CLINIC.
    const QString name = typed.first().mid(2).toUpper();
    QCOMPARE(fixture.count(table, u"Code = '1' AND Name = ?"_s, {name}), 1);
    const QString column = stored.section(u'=', 0, 0);
    // No WHERE clause is needed, as the row just added is the only one. Removing ".0" lets a
    // number read back as 150.0 match the expected 150. It removes that pair of characters
    // wherever it stands, so the expected values are whole numbers or plain text.
    QCOMPARE(value(u"SELECT "_s + column + u" FROM "_s + table).toUpper().remove(u".0"_s),
             stored.section(u'=', 1));
    QCOMPARE(listName(window.get()), name);

    click(window.get(), u"cmdModify"_s);
    type(field(window.get(), 1), u"other"_s);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.count(table, u"Code = '1' AND Name = 'OTHER'"_s), 1);

    // Code 2 is shown while adding but no row exists until the save. Escape must therefore leave
    // the count at 1, bring the list back to the row shown before, and return the caption from
    // adding to viewing.
    click(window.get(), u"cmdAdd"_s);
    QCOMPARE(field(window.get(), 0)->text(), u"2"_s);
    type(field(window.get(), 1), u"dropped"_s);
    QTest::keyClick(field(window.get(), 1), Qt::Key_Escape);
    QCOMPARE(fixture.count(table), 1);
    QCOMPARE(listName(window.get()), u"OTHER"_s);
    QCOMPARE(window->windowTitle(), caption);
}

void tst_simple_masters::refusedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("typed");
    // The whole text is compared: a heading, then one line per fault in the order the window
    // checks them. The focus must land on the box of the first fault reported, so a change in the
    // order of checks alters both columns.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    QTest::newRow("client, nothing typed")
        << u"frmClient"_s << QStringList{}
        << u"Cannot save - \nName cannot be blank\nAddress cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("client, a name of another case")
        << u"frmClient"_s << QStringList{u"1=taken"_s, u"2=road"_s}
        << u"Cannot save - \nThis Name already exists\n"_s << u"txtFields(1)"_s;
    QTest::newRow("address, a name of another case")
        << u"frmAddress"_s << QStringList{u"1=taken"_s, u"2=road"_s}
        << u"Cannot save - \nThis Name already exists\n"_s << u"txtFields(1)"_s;
    // The "20=" entry empties the ID box, which Add has filled with a proposal. Without it the ID
    // would be present and the third line of the message would not appear.
    QTest::newRow("registration, nothing typed, no ID")
        << u"frmClientModal"_s << QStringList{u"20="_s}
        << u"Cannot save - \nName cannot be blank\nAddress cannot be blank\n"
           u"Client ID cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("registration, blanks for a name pass, for an address not")
        << u"frmClientModal"_s << QStringList{u"1=  "_s, u"2=   "_s}
        << u"Cannot save - \nAddress cannot be blank\n"_s << u"txtFields(2)"_s;
    QTest::newRow("disease, no name")
        << u"frmDisease"_s << QStringList{} << u"Cannot save - \nName cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("vaccine, no name, the charge not looked at")
        << u"frmVaccination"_s << QStringList{} << u"Cannot save - \nName cannot be blank\n"_s
        << u"txtFields(1)"_s;
    QTest::newRow("head, no name")
        << u"frmIncomeExpense"_s << QStringList{} << u"Cannot save - \nName cannot be blank\n"_s
        << u"txtFields(1)"_s;
}

void tst_simple_masters::refusedSaveSaysWhy()
{
    QFETCH(QString, form);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    support::Fixture fixture;
    // Both TAKEN rows are there for every data row, though just the client and address cases meet
    // them. The typed "taken" differs from them by case alone, so a case-sensitive comparison
    // would let the duplicate through.
    insert(u"Client"_s, {u"Code"_s, u"Name"_s, u"Add1"_s}, {u"1"_s, u"TAKEN"_s, u"ROAD"_s});
    insert(u"Address"_s, {u"Code"_s, u"Name"_s, u"Add1"_s}, {u"1"_s, u"TAKEN"_s, u"ROAD"_s});
    const auto window = make(form);
    open(window.get());
    click(window.get(), u"cmdAdd"_s);
    typeInto(window.get(), typed);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), message);
    QCOMPARE(focusName(), focus);
    QVERIFY(shown(window.get(), u"cmdSave"_s)); // still adding, with what was typed
}

void tst_simple_masters::keysAloneAddARow_data()
{
    QTest::addColumn<QString>("form");
    // The third part names the control that has the focus once the step is done; it is left empty
    // where the row names none. The test splits at each colon and reads three parts, so every step
    // needs both colons and the typed text may hold none.
    QTest::addColumn<QStringList>("steps"); // "press:keys:focus" or "type:text:focus"
    QTest::addColumn<QString>("check");     // a condition the added row meets

    QTest::newRow("client") << u"frmClient"_s
                            << QStringList{u"press:Alt+A:txtFields(1)"_s,
                                           u"type:ram clinic:txtFields(1)"_s,
                                           u"press:Tab:txtFields(2)"_s,
                                           u"type:main road:"_s,
                                           u"press:Alt+S:txtFind"_s}
                            << u"SELECT COUNT(*) FROM Client WHERE Add1 = 'MAIN ROAD'"_s;
    // The Tab order does not follow the box numbers: after the name come 13, 10, 11 and the
    // category, and only then the address line in box 2. The salutation is passed over untouched,
    // yet Dr. is expected in the row, since adding starts with it.
    QTest::newRow("address") << u"frmAddress"_s
                             << QStringList{u"press:Alt+A:cboSalutation"_s,
                                            u"press:Tab:txtFields(1)"_s,
                                            u"type:shyam:"_s,
                                            u"press:Tab:txtFields(13)"_s,
                                            u"press:Tab:txtFields(10)"_s,
                                            u"press:Tab:txtFields(11)"_s,
                                            u"press:Tab:datacboCategory"_s,
                                            u"press:Tab:txtFields(2)"_s,
                                            u"type:station road:"_s,
                                            u"press:Alt+S:txtFind"_s}
                             << u"SELECT COUNT(*) FROM Address WHERE Salutation = 'Dr.'"
                                u" AND Name = 'SHYAM'"_s;
    QTest::newRow("registration") << u"frmClientModal"_s
                                  << QStringList{u"press:Alt+A:cboSalutation"_s,
                                                 u"press:Tab:txtFields(1)"_s,
                                                 u"type:ramesh:"_s,
                                                 u"press:Tab:txtFields(10)"_s,
                                                 u"press:Tab:txtFields(2)"_s,
                                                 u"type:village:"_s,
                                                 u"press:Alt+S:txtFind"_s}
                                  << u"SELECT COUNT(*) FROM Registration WHERE RegistrationNo = '1'"
                                     u" AND Salutation = 'Dr.'"_s;
    // Adding a disease starts with optOutDoor chosen, so the Right key moves the choice along with
    // the focus and no Space is needed. The check on both columns proves that the first flag was
    // cleared as the second was set.
    QTest::newRow("disease") << u"frmDisease"_s
                             << QStringList{u"press:Alt+A:txtFields(1)"_s,
                                            u"type:fever:"_s,
                                            u"press:Tab:txtFields(2)"_s,
                                            u"type:r50:"_s,
                                            u"press:Tab:optOutDoor"_s,
                                            u"press:Right:optIndoor"_s,
                                            u"press:Alt+S:txtFind"_s}
                             << u"SELECT COUNT(*) FROM Disease WHERE Indoor = 1"
                                u" AND Outdoor = 0"_s;
    // Here the age unit starts with no button chosen, unlike the kind of a disease. The Right key
    // then moves the focus alone, and leaving out the Space step would save the vaccine without a
    // unit.
    QTest::newRow("vaccine") << u"frmVaccination"_s
                             << QStringList{u"press:Alt+A:txtFields(1)"_s,
                                            u"type:bcg:"_s,
                                            u"press:Tab:txtFields(2)"_s,
                                            u"type:150:"_s,
                                            u"press:Tab:txtFields(7)"_s,
                                            u"type:at birth:"_s,
                                            u"press:Tab:txtFields(8)"_s,
                                            u"type:6:"_s,
                                            u"press:Tab:optDays"_s,
                                            u"press:Right:optMonths"_s, // none chosen yet:
                                            u"press:Space:optMonths"_s, // Space chooses
                                            u"press:Alt+S:txtFind"_s}
                             << u"SELECT COUNT(*) FROM Vaccination WHERE VaccineAge = 6"
                                u" AND AgePeriodMonths = 1 AND AgePeriodDays = 0"
                                u" AND AgeCaption = 'AT BIRTH'"_s;
    QTest::newRow("head") << u"frmIncomeExpense"_s
                          << QStringList{u"press:Alt+A:txtFields(1)"_s,
                                         u"type:stationery:"_s,
                                         u"press:Tab:optFields(2)"_s,
                                         u"press:Right:optFields(3)"_s,
                                         u"press:Alt+S:txtFind"_s}
                          << u"SELECT COUNT(*) FROM IncomeExpense WHERE Expense = 1"
                             u" AND Income = 0 AND Name = 'STATIONERY'"_s;
    // Tab passes chkFields(3) without a Space, so Free stays 0, while the Space on boxes 4 and 5
    // sets CardNo and PrintFreeForm. A mix of set and unset boxes shows up any exchange between
    // the three columns.
    QTest::newRow("patient category")
        << u"frmOutDoorCategory"_s
        << QStringList{u"press:Alt+A:txtFields(1)"_s,
                       u"type:bpl:"_s,
                       u"press:Tab:txtFields(2)"_s,
                       u"type:10:"_s,
                       u"press:Tab:chkFields(3)"_s,
                       u"press:Tab:chkFields(4)"_s,
                       u"press:Space:chkFields(4)"_s,
                       u"press:Tab:chkFields(5)"_s,
                       u"press:Space:chkFields(5)"_s,
                       u"press:Alt+S:txtFind"_s}
        << u"SELECT COUNT(*) FROM OutDoorCategory WHERE Code = '1' AND Name = 'BPL' AND Fees = 10"
           u" AND Free = 0 AND CardNo = 1 AND PrintFreeForm = 1"_s;
}

void tst_simple_masters::keysAloneAddARow()
{
    QFETCH(QString, form);
    QFETCH(QStringList, steps);
    QFETCH(QString, check);
    support::Fixture fixture;
    const auto window = make(form);
    open(window.get());
    support::KeyFlow flow;
    for (const QString &step : steps) {
        const QStringList parts = step.split(u':');
        if (parts.at(0) == u"press")
            flow.press(parts.at(1), parts.at(2));
        else
            flow.type(parts.at(1), parts.at(2));
    }
    // The result of run() is tested before the table is read, so a wrong focus is reported with
    // its own text from failure() and not as a missing row.
    QVERIFY2(flow.run(), qPrintable(flow.failure()));
    QCOMPARE(fixture.messages().texts(), QStringList());
    // The check query has to be a count. The table was empty at the start, so exactly 1 means the
    // keys added the row once and with the right values.
    QCOMPARE(read(check).toInt(), 1);
}

void tst_simple_masters::twoWorkstationsAddingClientsGetDistinctCodes()
{
    support::Fixture fixture;
    masters::frmClient first;
    masters::frmClient second;
    masters::frmClient third;
    // All three windows start adding before anything is saved, so each proposes code 1 from the
    // empty table. That makes the proposals collide, which is the point of the test. The windows
    // are not opened and their boxes are set directly, not typed into.
    for (auto *form : {&first, &second, &third}) {
        click(form, u"cmdAdd"_s);
        QCOMPARE(field(form, 0)->text(), u"1"_s);
        field(form, 2)->setText(u"ROAD"_s);
    }
    field(&first, 1)->setText(u"FIRST"_s);
    field(&second, 1)->setText(u"SECOND"_s);
    field(&third, 1)->setText(u"first"_s); // the first one's name, in another case
    // Meanwhile another workstation adds a client through its own connection.
    kit::clsMaster elsewhere;
    // This row is saved first and takes code 1, the very code the three windows still show. The
    // windows must draw their codes afresh at the save: FIRST gets 2 and SECOND gets 3.
    elsewhere.InitializeObj(u"Client"_s, fixture.openSecond(u"other"_s));
    elsewhere.AddNew();
    elsewhere.setValue(u"Name"_s, u"ELSEWHERE"_s);
    elsewhere.setValue(u"Add1"_s, u"ROAD"_s);
    elsewhere.Update();
    click(&first, u"cmdSave"_s);
    click(&second, u"cmdSave"_s);
    click(&third, u"cmdSave"_s);
    // The list holds the messages of all three saves, so a single entry means that the first two
    // passed in silence and the third alone was refused. Its refusal adds no row, which leaves
    // ELSEWHERE, FIRST and SECOND: three clients.
    QCOMPARE(fixture.messages().texts(),
             QStringList{u"Cannot save - \nThis Name already exists\n"_s});
    QCOMPARE(value(u"SELECT Code FROM Client WHERE Name = 'FIRST'"_s), u"2"_s);
    QCOMPARE(value(u"SELECT Code FROM Client WHERE Name = 'SECOND'"_s), u"3"_s);
    QCOMPARE(fixture.count(u"Client"_s), 3);
}

void tst_simple_masters::addressTakesDoctorAndTheCategoryName()
{
    support::Fixture fixture;
    // Codes 2 and 10 are chosen so that the orders differ. Sorting by name, or by code as text,
    // would put CLINICS first; the expected list has SURGEONS first.
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"SURGEONS"_s});
    insert(u"Category"_s, {u"Code"_s, u"Name"_s}, {u"10"_s, u"CLINICS"_s});
    insert(u"Address"_s,
           {u"Code"_s, u"Name"_s, u"Add1"_s, u"Salutation"_s, u"Category"_s},
           {u"1"_s, u"OLD"_s, u"ROAD"_s, u""_s, u"GONE"_s});
    masters::frmAddress form;
    open(&form);
    auto *salutation = form.findChild<QComboBox *>(u"cboSalutation"_s);
    auto *category = form.findChild<QComboBox *>(u"datacboCategory"_s);
    QCOMPARE(category->count(), 2);
    QCOMPARE(category->itemText(0), u"SURGEONS"_s); // in the order the categories were added
    QCOMPARE(salutation->currentIndex(), -1);       // a blank salutation shows none
    QCOMPARE(category->currentIndex(), -1);         // nor a category the list lacks

    click(&form, u"cmdModify"_s); // the salutation list opens on Dr. for a blank one
    QCOMPARE(focusName(), u"cboSalutation"_s);
    QCOMPARE(salutation->currentText(), u"Dr."_s);
    // Nothing was picked in the category list, so the save must keep GONE although the list cannot
    // show it. The salutation does change, because Modify itself put Dr. in place of the blank.
    click(&form, u"cmdSave"_s);
    QCOMPARE(value(u"SELECT Salutation FROM Address WHERE Code = '1'"_s), u"Dr."_s);
    QCOMPARE(value(u"SELECT Category FROM Address WHERE Code = '1'"_s), u"GONE"_s);

    click(&form, u"cmdModify"_s);
    salutation->setCurrentIndex(salutation->findText(u"Mrs."_s));
    // Setting the index from code does not raise activated, which Qt sends when a user picks an
    // entry. It is emitted by hand so that the window sees a user's choice; the category list
    // below needs the same.
    emit salutation->activated(salutation->currentIndex());
    category->setCurrentIndex(1);
    emit category->activated(1);
    click(&form, u"cmdSave"_s);
    QCOMPARE(value(u"SELECT Salutation FROM Address WHERE Code = '1'"_s), u"Mrs."_s);
    // The address stores the category's name, not its code: entry 1 of the list is CLINICS, whose
    // code is 10.
    QCOMPARE(value(u"SELECT Category FROM Address WHERE Code = '1'"_s), u"CLINICS"_s);
}

void tst_simple_masters::kindShowsAndIsSavedAsOneFlag_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("first");     // Outdoor, Income
    QTest::addColumn<int>("second");    // Indoor, Expense
    QTest::addColumn<QString>("shown"); // empty: no choice
    // One number checks both flags: 10 is the first alone, 1 the second alone, 0 neither. No row
    // expects 11, because a save must not leave both flags set.
    QTest::addColumn<int>("saved");     // first * 10 + second

    const QString disease = u"frmDisease"_s;
    QTest::newRow("disease, neither, as a desk adds it") << disease << 0 << 0 << QString() << 0;
    QTest::newRow("disease, both") << disease << 1 << 1 << u"optOutDoor"_s << 10;
    QTest::newRow("disease, indoor") << disease << 0 << 1 << u"optIndoor"_s << 1;
    QTest::newRow("disease, outdoor") << disease << 1 << 0 << u"optOutDoor"_s << 10;
    const QString head = u"frmIncomeExpense"_s;
    QTest::newRow("head, neither") << head << 0 << 0 << QString() << 0;
    // With both flags set the two windows decide differently: a disease shows its first kind and
    // saves 10, a head shows its second and saves 1. The shared test therefore takes the outcome
    // from the data row.
    QTest::newRow("head, both") << head << 1 << 1 << u"optFields(3)"_s << 1;
    QTest::newRow("head, income") << head << 1 << 0 << u"optFields(2)"_s << 10;
}

void tst_simple_masters::kindShowsAndIsSavedAsOneFlag()
{
    QFETCH(QString, form);
    QFETCH(int, first);
    QFETCH(int, second);
    // Within this function the fetched string hides the helper shown() used by other tests, so
    // that helper cannot be called here by its plain name.
    QFETCH(QString, shown);
    QFETCH(int, saved);
    support::Fixture fixture;
    const bool disease = form == u"frmDisease";
    const QString table = disease ? u"Disease"_s : u"IncomeExpense"_s;
    // The flags and the options below are matched by position: entry 0 is the first kind in both
    // lists. Swapping one list alone would make the inserted flags and the expected button
    // disagree.
    const QStringList flags =
        disease ? QStringList{u"Outdoor"_s, u"Indoor"_s} : QStringList{u"Income"_s, u"Expense"_s};
    const QStringList options = disease ? QStringList{u"optOutDoor"_s, u"optIndoor"_s}
                                        : QStringList{u"optFields(2)"_s, u"optFields(3)"_s};
    insert(table, QStringList{u"Code"_s, u"Name"_s} + flags, {u"1"_s, u"FIRST"_s, first, second});
    const auto window = make(form);
    open(window.get());
    for (const QString &name : options)
        QCOMPARE(option(window.get(), name)->isChecked(), name == shown);
    // Nothing is touched between Modify and Save, so any change in the flags comes from the window
    // itself. A disease stored as 1 and 1 comes back as 10, while one stored as 0 and 0 stays 0
    // and is not given a kind.
    click(window.get(), u"cmdModify"_s);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(read(u"SELECT "_s + flags.at(0) + u" * 10 + "_s + flags.at(1) + u" FROM "_s + table)
                 .toInt(),
             saved);

    click(window.get(), u"cmdAdd"_s); // a new row takes the first kind
    QVERIFY(option(window.get(), options.at(0))->isChecked());
}

void tst_simple_masters::vaccineTakesItsChargeAndTheUnitOfItsAge()
{
    support::Fixture fixture;
    // Sets two units at once, so the test can tell which one the window prefers when it has to
    // show a single button.
    insert(u"Vaccination"_s,
           {u"Code"_s, u"Name"_s, u"AgePeriodDays"_s, u"AgePeriodMonths"_s},
           {u"1"_s, u"DPT"_s, 1, 1});
    clinical::frmVaccination form;
    open(&form);
    QVERIFY(option(&form, u"optDays"_s)->isChecked()); // days before months
    click(&form, u"cmdAdd"_s);
    for (const QString &name : {u"optDays"_s, u"optMonths"_s, u"optYears"_s})
        QVERIFY(!option(&form, name)->isChecked());
    type(field(&form, 1), u"opv"_s);
    // The charge box drops the letter, the blank and the minus sign as they are typed, which
    // leaves 12.5. Backspace then leaves "12." with nothing after the point, and the save must
    // still store that as 12.
    QTest::keyClicks(field(&form, 2), u"1a2 .5-"_s);
    QCOMPARE(field(&form, 2)->text(), u"12.5"_s);
    QTest::keyClick(field(&form, 2), Qt::Key_Backspace);
    QCOMPARE(field(&form, 2)->text(), u"12."_s);
    click(&form, u"cmdSave"_s); // no unit: no flag, so no due date
    QCOMPARE(read(u"SELECT AgePeriodDays + AgePeriodMonths + AgePeriodYears FROM Vaccination"
                  u" WHERE Name = 'OPV'"_s)
                 .toInt(),
             0);
    QCOMPARE(read(u"SELECT Amount FROM Vaccination WHERE Name = 'OPV'"_s).toDouble(), 12.0);

    click(&form, u"cmdModify"_s);
    option(&form, u"optYears"_s)->setChecked(true);
    click(&form, u"cmdSave"_s);
    // Each flag has its own decimal place: days 100, months 10, years 1. The result 1 proves that
    // years alone is set, which a plain sum of the flags would not show.
    QCOMPARE(read(u"SELECT AgePeriodDays * 100 + AgePeriodMonths * 10 + AgePeriodYears"
                  u" FROM Vaccination WHERE Name = 'OPV'"_s)
                 .toInt(),
             1);
}

void tst_simple_masters::registrationIdIsProposedAndDrawnAtTheSave()
{
    support::Fixture fixture;
    // The values separate number order from text order. The highest code is 12, so 13 comes next,
    // though "3" sorts after "12" as text. The highest ID is 10, so 11 comes next, though "9"
    // sorts after "10" as text.
    addRegistration(u"12"_s, u"9"_s, u"A"_s);
    addRegistration(u"3"_s, u"10"_s, u"B"_s);
    masters::frmClientModal form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(field(&form, 0)->text(), u"13"_s);
    QCOMPARE(field(&form, 20)->text(), u"11"_s); // by number, not by text
    typeInto(&form, {u"1=c"_s, u"2=road"_s});
    // Another workstation registers a patient under the ID proposed here.
    addRegistration(u"13"_s, u"11"_s, u"ELSEWHERE"_s);
    // Both the code 13 and the ID 11 on show are taken by now. Since the user typed neither, the
    // save draws the next ones, 14 and 12, without a message.
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(value(u"SELECT Code FROM Registration WHERE Name = 'C'"_s), u"14"_s);
    QCOMPARE(value(u"SELECT RegistrationNo FROM Registration WHERE Name = 'C'"_s), u"12"_s);
    QCOMPARE(field(&form, 20)->text(), u"12"_s); // the window shows the ID it got

    // The check for a duplicate ID has to leave out the row being edited; otherwise saving any
    // change to a registration would be refused because of its own ID.
    click(&form, u"cmdModify"_s); // its own ID, unchanged, passes
    type(field(&form, 3), u"near school"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().texts(), QStringList());
    QCOMPARE(value(u"SELECT Add2 FROM Registration WHERE Code = '14'"_s), u"NEAR SCHOOL"_s);
}

void tst_simple_masters::registrationIdTypedOverAnotherIsRefused()
{
    support::Fixture fixture;
    addRegistration(u"1"_s, u"7"_s, u"A"_s);
    masters::frmClientModal form;
    open(&form);
    click(&form, u"cmdAdd"_s);
    // The typed 7 replaces the proposed ID. A proposal that is taken gets exchanged silently at
    // the save, but an ID the user typed must be refused, so that nobody receives a number other
    // than the one entered.
    typeInto(&form, {u"1=b"_s, u"2=road"_s, u"20=7"_s});
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nThis ID already exists\n"_s);
    QCOMPARE(focusName(), u"txtFields(20)"_s);
    // The refusal left the window still adding with the other boxes filled, so a new ID and a
    // second save are enough.
    type(field(&form, 20), u"70"_s); // a free ID typed is kept as typed
    click(&form, u"cmdSave"_s);
    QCOMPARE(value(u"SELECT RegistrationNo FROM Registration WHERE Name = 'B'"_s), u"70"_s);
}

void tst_simple_masters::registrationSearchFindsEveryTextGiven_data()
{
    // The four texts are given in the order of the list of search boxes in the test; a box added
    // there needs a text in every row here.
    QTest::addColumn<QStringList>("search"); // name, father's name, phone, Aadhar number
    QTest::addColumn<QStringList>("found");  // the names, in the grid's order

    QTest::newRow("nothing given: all, by name, then father's name")
        << QStringList{u""_s, u""_s, u""_s, u""_s}
        << QStringList{u"RAMESH"_s, u"RAMESH"_s, u"SHRIRAM"_s, u"SITA"_s};
    // SITA stays out although her father's name is RAM: the text in the name box is compared with
    // the name alone.
    QTest::newRow("a fragment anywhere, case ignored")
        << QStringList{u"ram"_s, u""_s, u""_s, u""_s}
        << QStringList{u"RAMESH"_s, u"RAMESH"_s, u"SHRIRAM"_s};
    // SITA has a phone number with 98 and the two RAMESH rows have a fitting name, but SHRIRAM,
    // with 98765, is the one row that meets both conditions.
    QTest::newRow("two boxes: both")
        << QStringList{u"ram"_s, u""_s, u"98"_s, u""_s} << QStringList{u"SHRIRAM"_s};
    QTest::newRow("blanks alone are no condition")
        << QStringList{u"  "_s, u"mohan"_s, u""_s, u""_s} << QStringList{u"RAMESH"_s};
    // Taken as a wildcard of SQL's LIKE, the sign would match all four rows. None is expected, as
    // no name contains it.
    QTest::newRow("a percent sign is itself")
        << QStringList{u"%"_s, u""_s, u""_s, u""_s} << QStringList{};
}

void tst_simple_masters::registrationSearchFindsEveryTextGiven()
{
    QFETCH(QStringList, search);
    QFETCH(QStringList, found);
    support::Fixture fixture;
    addRegistration(u"1"_s, u"1"_s, u"RAMESH"_s, u"SURESH"_s, u"111"_s);
    addRegistration(u"2"_s, u"2"_s, u"SHRIRAM"_s, u"HARI"_s, u"98765"_s);
    addRegistration(u"3"_s, u"3"_s, u"SITA"_s, u"RAM"_s, u"98111"_s);
    addRegistration(u"4"_s, u"4"_s, u"RAMESH"_s, u"MOHAN"_s, u"222"_s);
    masters::frmClientModal form;
    open(&form);
    const QStringList boxes{
        u"txtSearchName"_s, u"txtSearchFather"_s, u"txtSearchPhone"_s, u"txtSearchAadhar"_s};
    for (int i = 0; i < boxes.size(); ++i)
        form.findChild<QLineEdit *>(boxes.at(i))->setText(search.at(i));
    click(&form, u"cmdSearch"_s);
    const auto *grid = form.findChild<ui::FlexGrid *>(u"msgSearchResult"_s);
    QStringList names;
    // Row 0 is the heading, so the results start at row 1; column 2 holds the name.
    for (int row = 1; row < grid->Rows(); ++row)
        names << grid->TextMatrix(row, 2);
    if (found.isEmpty())
        QCOMPARE(names, QStringList{QString()}); // the heading and one blank row
    else
        QCOMPARE(names, found);
    // The search box keeps its text just as given, blanks included, even where the search ignores
    // them.
    QCOMPARE(form.findChild<QLineEdit *>(u"txtSearchName"_s)->text(), search.at(0));
}

void tst_simple_masters::searchResultShowsItsRegistration()
{
    support::Fixture fixture;
    // The results are ordered by name, so ANIL is in grid row 1 and ZUBIN in row 2. Code 1 is also
    // the beginning of code 12, so the double click lands on ZUBIN only if the whole code is
    // matched. Column 7 of the grid carries that code.
    addRegistration(u"12"_s, u"12"_s, u"ANIL"_s);
    addRegistration(u"1"_s, u"1"_s, u"ZUBIN"_s);
    masters::frmClientModal form;
    open(&form);
    click(&form, u"cmdSearch"_s);
    auto *grid = form.findChild<ui::FlexGrid *>(u"msgSearchResult"_s);
    QCOMPARE(grid->TextMatrix(2, 7), u"1"_s);
    emit grid->cellDoubleClicked(2, 2);
    QCOMPARE(listName(&form), u"ZUBIN"_s);
    QCOMPARE(field(&form, 1)->text(), u"ZUBIN"_s);

    click(&form, u"cmdModify"_s); // while editing the double click changes nothing
    // Row 1 is ANIL, so a jump to the clicked row would show at once in the name box and lose what
    // is being edited.
    emit grid->cellDoubleClicked(1, 2);
    QCOMPARE(field(&form, 1)->text(), u"ZUBIN"_s);
}

void tst_simple_masters::singleRegistrationIsCorrectedAndTheWindowCloses()
{
    support::Fixture fixture;
    addRegistration(u"1"_s, u"1"_s, u"ANIL"_s);
    addRegistration(u"2"_s, u"2"_s, u"ZUBIN"_s);
    // Created with new, not through make(), because this window closes after the save and may
    // delete itself. A smart pointer or a local variable would then destroy it a second time;
    // QPointer turns null when the object goes.
    auto *form = new masters::frmClientModal;
    QPointer<QWidget> alive = form;
    // Set before open(), so that the window already knows its mode when it appears.
    // showSingleClient() then goes straight to editing the given registration, with no click on
    // cmdModify, and the frame fraName stays hidden.
    form->m_blnDirectlyOpened = true;
    open(form);
    form->showSingleClient(u"2"_s);
    QVERIFY(!shown(form, u"fraName"_s));
    QCOMPARE(form->windowTitle(), u"Registration  -Edit"_s);
    QCOMPARE(field(form, 1)->text(), u"ZUBIN"_s);
    type(field(form, 7), u"555"_s);
    click(form, u"cmdSave"_s);
    QCOMPARE(value(u"SELECT PhoneNo FROM Registration WHERE Code = '2'"_s), u"555"_s);
    // The window may close only after the click has returned, so the check is repeated while
    // events are processed. Either outcome counts: the object is gone, or it is still there but
    // hidden.
    QTRY_VERIFY(!alive || !alive->isVisible());
    // Frees the window if closing merely hid it. If it has deleted itself the pointer is null, and
    // deleting null does nothing.
    delete alive.data();
}

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file:
// it brings in the meta-object through which Qt Test finds the private slots.
HOSPITAL_TEST(tst_simple_masters)
#include "tst_simple_masters.moc"
