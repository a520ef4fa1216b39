#include "master_window.h"

#include <core/session/globals.h>
#include <kit/data/master_source.h>
#include <masters/clinical/frmDailyCheckupMaster.h>
#include <masters/clinical/frmExaminationActual.h>
#include <masters/clinical/frmExaminationFromWhen.h>
#include <masters/clinical/frmExaminationMaster.h>
#include <masters/clinical/frmExaminationSubMaster.h>
#include <masters/clinical/frmMDiagnosis.h>
#include <masters/clinical/frmPrescriptionAdvice.h>
#include <platform/db/schema.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace masterwindow;

// The clinical masters: diagnoses, advice, daily check-ups, the examination lists, sub-items
// and findings.
class tst_clinical_masters : public QObject
{
    Q_OBJECT

private slots:
    void clinicalTablesHaveTheirColumns();
    void everyMasterAddsWithItsOptions_data();
    void everyMasterAddsWithItsOptions();
    void stripMovesTheDetailNotTheList();
    void duplicateNamesAreRefused_data();
    void duplicateNamesAreRefused();
    void changedSerialShiftsTheOthers_data();
    void changedSerialShiftsTheOthers();
    void upAndDownNumberTheWholeList();
    void failedRenumberingChangesNothing();
    void subItemTakesItsExaminationFromThePickList();
    void findingCarriesItsExaminationAndTheNextCode();
    void findingAddedElsewhereIsModifiedNotDuplicated();
    void twoWorkstationsAddingDiagnosesGetDifferentCodes();
};

namespace {

std::unique_ptr<kit::MasterForm> make(const QString &form)
{
    if (form == u"frmMDiagnosis")
        return std::make_unique<masters::frmMDiagnosis>();
    if (form == u"frmPrescriptionAdvice")
        return std::make_unique<masters::frmPrescriptionAdvice>();
    if (form == u"frmDailyCheckupMaster")
        return std::make_unique<masters::frmDailyCheckupMaster>();
    if (form == u"frmExaminationMaster")
        return std::make_unique<masters::frmExaminationMaster>();
    if (form == u"frmExaminationFromWhen")
        return std::make_unique<masters::frmExaminationFromWhen>();
    if (form == u"frmExaminationSubMaster")
        return std::make_unique<masters::frmExaminationSubMaster>();
    return {};
}

QPlainTextEdit *memo(const QWidget *form, int index)
{
    return form->findChild<QPlainTextEdit *>(kit::MasterForm::arrayName(u"txtFields"_s, index));
}

QString status(const QWidget *form)
{
    return form->findChild<QLabel *>(u"lblStatus"_s)->text();
}

// Check-ups A, B, C, D numbered 1 to 4 (codes 1 to 4).
void addCheckups(const QList<int> &numbers = {1, 2, 3, 4})
{
    const QStringList names{u"A"_s, u"B"_s, u"C"_s, u"D"_s};
    for (int i = 0; i < names.size(); ++i)
        insert(u"DailyCheckup"_s,
               {u"Code"_s, u"Name"_s, u"SlNo"_s},
               {QString::number(i + 1), names.at(i), numbers.at(i)});
}

QList<int> checkupNumbers()
{
    QList<int> numbers;
    auto query = db::run(db::connection(), u"SELECT SlNo FROM DailyCheckup ORDER BY Name"_s);
    while (query.next())
        numbers << query.value(0).toInt();
    return numbers;
}

// Every update that would give a check-up the number 3 is refused.
void refuseNumberThree()
{
    if (db::isPostgres(db::connection())) {
        db::run(db::connection(),
                u"CREATE FUNCTION refuse_three() RETURNS trigger LANGUAGE plpgsql AS $$"
                u" BEGIN IF NEW.slno = 3 THEN RAISE EXCEPTION 'number refused'; END IF;"
                u" RETURN NEW; END $$"_s);
        db::run(db::connection(),
                u"CREATE TRIGGER refuse_three BEFORE UPDATE ON DailyCheckup"
                u" FOR EACH ROW EXECUTE FUNCTION refuse_three()"_s);
    } else {
        db::run(db::connection(),
                u"CREATE TEMP TRIGGER refuse_three BEFORE UPDATE ON DailyCheckup"
                u" WHEN NEW.SlNo = 3 BEGIN SELECT RAISE(ABORT, 'number refused'); END"_s);
    }
}

} // namespace

void tst_clinical_masters::clinicalTablesHaveTheirColumns()
{
    support::Fixture fixture;
    const QList<QPair<QString, QStringList>> tables{
        {u"DailyCheckup"_s,
         {u"Code"_s,
          u"Name"_s,
          u"ShortName"_s,
          u"SlNo"_s,
          u"AllowedValues"_s,
          u"StartValue"_s,
          u"Gap"_s,
          u"EndValue"_s,
          u"StartValue2"_s,
          u"Gap2"_s,
          u"EndValue2"_s,
          u"Tag"_s,
          u"UserName"_s,
          u"UserCode"_s}},
        {u"Diagnosis"_s, {u"Code"_s, u"Name"_s, u"Tag"_s}},
        {u"Advice"_s, {u"Code"_s, u"Name"_s, u"NameEnglish"_s, u"NameHindi"_s, u"Tag"_s}},
        {u"ExaminationActual"_s,
         {u"Code"_s,
          u"Name"_s,
          u"ExaminationCode"_s,
          u"ExaminationSubCode"_s,
          u"Left"_s,
          u"Right"_s,
          u"UserName"_s,
          u"UserCode"_s}},
    };
    for (const auto &[table, columns] : tables) {
        QStringList stored = db::columnNames(fixture.db(), table);
        QStringList expected = columns;
        if (db::isPostgres(
                fixture.db())) { // unquoted names fold to lower case; Left and Right keep theirs
            for (auto &name : expected) {
                if (!db::isReserved(name))
                    name = name.toLower();
            }
        }
        QCOMPARE(stored, expected);
    }
}

void tst_clinical_masters::everyMasterAddsWithItsOptions_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("addStatus"); // empty: no navigation strip
    QTest::addColumn<QString>("refused");   // what an empty new row is refused with
    QTest::addColumn<QString>("user");      // what Add puts in UserName; "-": no such column

    QTest::newRow("diagnosis") << u"frmMDiagnosis"_s << u"Diagnosis"_s << u"Diagnosis "_s
                               << u"Add record"_s << u"Name cannot be blank\n"_s << u"-"_s;
    QTest::newRow("advice") << u"frmPrescriptionAdvice"_s << u"Advice"_s << u"Advice"_s
                            << u"Add record"_s
                            << u"Short Name cannot be blank\nAdvice in English cannot be blank\n"
                               u"Advice in Hindi cannot be blank\n"_s
                            << u"-"_s;
    QTest::newRow("daily check-up")
        << u"frmDailyCheckupMaster"_s << u"DailyCheckup"_s << u"Daily Checkup"_s << u"Record: 1"_s
        << u"Name cannot be blank\n"_s << u"CLERK"_s;
    QTest::newRow("examination") << u"frmExaminationMaster"_s << u"ExaminationMaster"_s
                                 << u"Examination "_s << QString() << u"Name cannot be blank\n"_s
                                 << QString();
    QTest::newRow("from when") << u"frmExaminationFromWhen"_s << u"ExaminationFromWhen"_s
                               << u"Examination From When"_s << QString()
                               << u"Name cannot be blank\n"_s << QString();
    QTest::newRow("sub-item") << u"frmExaminationSubMaster"_s << u"ExaminationSubMaster"_s
                              << u"Examination(SUB) "_s << QString() << u"Name cannot be blank\n"_s
                              << QString();
}

void tst_clinical_masters::everyMasterAddsWithItsOptions()
{
    QFETCH(QString, form);
    QFETCH(QString, table);
    QFETCH(QString, title);
    QFETCH(QString, addStatus);
    QFETCH(QString, refused);
    QFETCH(QString, user);
    support::Fixture fixture;
    fixture.loginAs(u"5"_s, u"CLERK"_s); // no rights at all: none is asked for
    const auto window = make(form);
    open(window.get());
    QCOMPARE(window->windowTitle(), title + u" -View"_s);
    QVERIFY(shown(window.get(), u"cmdAdd"_s) && shown(window.get(), u"cmdModify"_s));
    QVERIFY(!shown(window.get(), u"cmdDelete"_s));
    QCOMPARE(window->findChild<QWidget *>(u"cmdFirst"_s) != nullptr, !addStatus.isEmpty());

    click(window.get(), u"cmdAdd"_s);
    QCOMPARE(window->windowTitle(), title + u" -Add"_s);
    QCOMPARE(field(window.get(), 0)->text(), u"1"_s);
    if (!addStatus.isEmpty())
        QCOMPARE(status(window.get()), addStatus);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \n"_s + refused);
    QCOMPARE(focusName(), u"txtFields(1)"_s);

    type(field(window.get(), 1), u"ab'c"_s);
    QCOMPARE(field(window.get(), 1)->text(), u"AB'C"_s);
    if (form == u"frmPrescriptionAdvice") {
        for (const int index : {2, 3}) {
            memo(window.get(), index)->setFocus();
            QTest::keyClicks(memo(window.get(), index), u"rest"_s);
            QCOMPARE(memo(window.get(), index)->toPlainText(), u"REST"_s);
        }
    }
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(window->windowTitle(), title + u" -View"_s);
    QCOMPARE(fixture.count(table, u"Code = '1' AND Name = ? AND Tag = 0"_s, {u"AB'C"_s}), 1);
    if (user != u"-")
        QCOMPARE(read(u"SELECT UserName FROM "_s + table), user);
    if (!addStatus.isEmpty())
        QCOMPARE(status(window.get()), u"Record: 1"_s);

    click(window.get(), u"cmdModify"_s);
    QCOMPARE(window->windowTitle(), title + u" -Edit"_s);
    type(field(window.get(), 1), u"de"_s);
    click(window.get(), u"cmdSave"_s);
    QCOMPARE(fixture.count(table, u"Name = 'DE'"_s), 1);
    QCOMPARE(listNames(window.get()), QStringList{u"DE"_s});
}

void tst_clinical_masters::stripMovesTheDetailNotTheList()
{
    support::Fixture fixture;
    for (const auto &[code, name] : {std::pair{u"1", u"ASTHMA"}, {u"2", u"COLD"}, {u"3", u"FEVER"}})
        insert(u"Diagnosis"_s,
               {u"Code"_s, u"Name"_s},
               {QString::fromUtf16(code), QString::fromUtf16(name)});
    masters::frmMDiagnosis form;
    open(&form);
    QCOMPARE(status(&form), u"Record: 1"_s);
    click(&form, u"cmdLast"_s);
    QCOMPARE(field(&form, 1)->text(), u"FEVER"_s);
    QCOMPARE(status(&form), u"Record: 3"_s);
    QCOMPARE(listName(&form), u"ASTHMA"_s);
    click(&form, u"cmdNext"_s);
    QCOMPARE(fixture.messages().beeps, 1);
    click(&form, u"cmdPrevious"_s);
    QCOMPARE(field(&form, 1)->text(), u"COLD"_s);
    click(&form, u"cmdFirst"_s);
    QCOMPARE(status(&form), u"Record: 1"_s);
    click(&form, u"cmdModify"_s);
    QVERIFY(!button(&form, u"cmdNext"_s)->isEnabled());
}

void tst_clinical_masters::duplicateNamesAreRefused_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("modify"); // else a new row
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");

    QTest::newRow("another row's name")
        << u"frmMDiagnosis"_s << u"Diagnosis"_s << false << u"FEVER"_s << true;
    QTest::newRow("own name") << u"frmMDiagnosis"_s << u"Diagnosis"_s << true << u"ASTHMA"_s
                              << false;
    QTest::newRow("another's name on modify")
        << u"frmExaminationMaster"_s << u"ExaminationMaster"_s << true << u"FEVER"_s << true;
    QTest::newRow("other letter case")
        << u"frmMDiagnosis"_s << u"Diagnosis"_s << false << u"fever"_s << true;
    QTest::newRow("blanks around are another name")
        << u"frmExaminationMaster"_s << u"ExaminationMaster"_s << false << u"FEVER "_s << false;
    QTest::newRow("apostrophe") << u"frmExaminationMaster"_s << u"ExaminationMaster"_s << false
                                << u"CHILD'S EAR"_s << false;
    QTest::newRow("from-when name in the examination list")
        << u"frmExaminationMaster"_s << u"ExaminationMaster"_s << false << u"SINCE BIRTH"_s
        << false;
    QTest::newRow("sub-item of another examination")
        << u"frmExaminationSubMaster"_s << u"ExaminationSubMaster"_s << false << u"FEVER"_s << true;
}

void tst_clinical_masters::duplicateNamesAreRefused()
{
    QFETCH(QString, form);
    QFETCH(QString, table);
    QFETCH(bool, modify);
    QFETCH(QString, name);
    QFETCH(bool, refused);
    support::Fixture fixture;
    const QStringList columns{u"Code"_s, u"Name"_s};
    insert(table, columns, {u"1"_s, u"ASTHMA"_s});
    insert(table, columns, {u"2"_s, u"FEVER"_s});
    insert(u"ExaminationFromWhen"_s, columns, {u"1"_s, u"SINCE BIRTH"_s});
    const auto window = make(form);
    open(window.get());
    click(window.get(), modify ? u"cmdModify"_s : u"cmdAdd"_s);
    QCOMPARE(field(window.get(), 1)->text(), modify ? u"ASTHMA"_s : QString());
    field(window.get(), 1)->setText(name);
    click(window.get(), u"cmdSave"_s);
    if (refused) {
        QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nThis Name already exists\n"_s);
        QCOMPARE(focusName(), u"txtFields(1)"_s);
    } else {
        QVERIFY(fixture.messages().shown.isEmpty());
        QCOMPARE(fixture.count(table, u"Name = ?"_s, {name}), 1);
    }
    QCOMPARE(fixture.count(table), refused || modify ? 2 : 3);
}

void tst_clinical_masters::changedSerialShiftsTheOthers_data()
{
    QTest::addColumn<int>("row"); // the check-up changed, 0 to 3; -1 a new one, E
    QTest::addColumn<QString>("number");
    QTest::addColumn<QList<int>>("numbers"); // A, B, C, D (and E) afterwards

    QTest::newRow("C to 1") << 2 << u"1"_s << QList<int>{2, 3, 1, 4};
    QTest::newRow("A to 3") << 0 << u"3"_s << QList<int>{3, 1, 2, 4};
    QTest::newRow("unchanged") << 1 << u"2"_s << QList<int>{1, 2, 3, 4};
    QTest::newRow("new at 2") << -1 << u"2"_s << QList<int>{1, 3, 4, 5, 2};
    QTest::newRow("new without a number") << -1 << QString() << QList<int>{1, 2, 3, 4, 0};
}

void tst_clinical_masters::changedSerialShiftsTheOthers()
{
    QFETCH(int, row);
    QFETCH(QString, number);
    QFETCH(QList<int>, numbers);
    support::Fixture fixture;
    addCheckups();
    masters::frmDailyCheckupMaster form;
    open(&form);
    if (row >= 0) {
        list(&form)->setCurrentCell(row, 0);
        click(&form, u"cmdModify"_s);
    } else {
        click(&form, u"cmdAdd"_s);
        QCOMPARE(form.findChild<QComboBox *>(u"cboNoValues"_s)->currentText(), u"1"_s);
        type(field(&form, 1), u"e"_s);
    }
    type(field(&form, 4), number);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(checkupNumbers(), numbers);
    if (row < 0) // a new check-up takes one value a reading unless told otherwise
        QCOMPARE(fixture.count(u"DailyCheckup"_s, u"Name = 'E' AND AllowedValues = '1'"_s), 1);
    // The detail holds the stored numbers: a second change starts from them.
    list(&form)->setCurrentCell(3, 0);
    QCOMPARE(field(&form, 4)->text(), QString::number(numbers.at(3)));
}

void tst_clinical_masters::upAndDownNumberTheWholeList()
{
    support::Fixture fixture;
    addCheckups({4, 1, 3, 2});
    masters::frmDailyCheckupMaster form;
    open(&form);
    click(&form, u"cmdUp"_s); // on the first row: nothing
    QCOMPARE(checkupNumbers(), (QList<int>{4, 1, 3, 2}));
    list(&form)->setCurrentCell(2, 0);
    click(&form, u"cmdUp"_s);
    QCOMPARE(listNames(&form), (QStringList{u"A"_s, u"C"_s, u"B"_s, u"D"_s}));
    QCOMPARE(checkupNumbers(), (QList<int>{1, 3, 2, 4}));
    QCOMPARE(listName(&form), u"C"_s);
    QCOMPARE(field(&form, 4)->text(), u"2"_s);
    list(&form)->setCurrentCell(3, 0);
    click(&form, u"cmdDown"_s); // on the last row: nothing
    QCOMPARE(checkupNumbers(), (QList<int>{1, 3, 2, 4}));
}

void tst_clinical_masters::failedRenumberingChangesNothing()
{
    support::Fixture fixture;
    addCheckups({4, 1, 2, 5});
    refuseNumberThree();
    masters::frmDailyCheckupMaster form;
    open(&form);
    list(&form)->setCurrentCell(1, 0);
    click(&form, u"cmdDown"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(checkupNumbers(), (QList<int>{4, 1, 2, 5}));
    QCOMPARE(listNames(&form), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));

    list(&form)->setCurrentCell(0, 0);
    click(&form, u"cmdModify"_s);
    type(field(&form, 4), u"1"_s); // A to 1 would move B to 2 and C to 3: all or nothing
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 2);
    QCOMPARE(form.mode(), int(kit::MasterForm::Modify));
    QCOMPARE(checkupNumbers(), (QList<int>{4, 1, 2, 5}));
}

void tst_clinical_masters::subItemTakesItsExaminationFromThePickList()
{
    support::Fixture fixture;
    insert(u"ExaminationMaster"_s, {u"Code"_s, u"Name"_s}, {u"1"_s, u"EAR"_s});
    insert(u"ExaminationMaster"_s, {u"Code"_s, u"Name"_s}, {u"2"_s, u"EYE"_s});
    insert(u"ExaminationSubMaster"_s,
           {u"Code"_s, u"Name"_s, u"ExaminationCode"_s},
           {u"1"_s, u"DRUM"_s, u"9"_s});
    masters::frmExaminationSubMaster form;
    open(&form);
    auto *examination = form.findChild<QLineEdit *>(u"txtExamination"_s);
    QCOMPARE(examination->text(), QString()); // a code that names no examination

    click(&form, u"cmdAdd"_s);
    type(field(&form, 1), u"retina"_s);
    examination->setFocus();
    whenPickListShows([](QDialog *list) {
        auto *find = list->findChild<QLineEdit *>(u"txtFind"_s);
        QCOMPARE(find->text(), u"EY"_s);
        QTest::keyClick(find, Qt::Key_Return);
    });
    examination->setText(u"E"_s); // as shown for the row: the key adds to it
    QTest::keyClick(examination, 'y');
    QCOMPARE(examination->text(), u"EYE"_s);
    QCOMPARE(field(&form, 5)->text(), u"2"_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.count(u"ExaminationSubMaster"_s,
                           u"Name = 'RETINA' AND ExaminationCode = '2' AND UserName = ''"_s),
             1);

    click(&form, u"cmdModify"_s);
    whenPickListShows([](QDialog *list) {
        QTest::keyClick(list->findChild<QLineEdit *>(u"txtFind"_s), Qt::Key_Escape);
    });
    QTest::keyClick(examination, Qt::Key_Backspace);
    QCOMPARE(examination->text(), QString());
    QCOMPARE(field(&form, 5)->text(), QString());
    click(&form, u"cmdSave"_s);
    QCOMPARE(
        fixture.count(u"ExaminationSubMaster"_s, u"Name = 'RETINA' AND ExaminationCode = ''"_s), 1);
}

void tst_clinical_masters::findingCarriesItsExaminationAndTheNextCode()
{
    support::Fixture fixture;
    const QStringList sub{u"Code"_s, u"Name"_s, u"ExaminationCode"_s};
    insert(u"ExaminationSubMaster"_s, sub, {u"1"_s, u"RETINA"_s, u"2"_s});
    insert(u"ExaminationSubMaster"_s, sub, {u"2"_s, u"DRUM"_s, u"1"_s});
    insert(u"ExaminationActual"_s,
           {u"Code"_s, u"Name"_s, u"ExaminationSubCode"_s},
           {u"5"_s, u"PERFORATED"_s, u"1"_s});
    masters::frmExaminationActual form;
    open(&form);
    QCOMPARE(form.windowTitle(), u"Examination Actual -View"_s);
    auto *subs = form.findChild<platform::ui::FlexGrid *>(u"msgClass"_s);
    auto *findings = form.findChild<platform::ui::FlexGrid *>(u"msgFees"_s);
    QCOMPARE(subs->TextMatrix(subs->Row(), 0), u"DRUM"_s);
    QCOMPARE(findings->Rows(), 0);
    QVERIFY(!form.findChild<QFrame *>(u"fraDetail"_s)->isVisible());

    QTest::keyClick(form.findChild<QLineEdit *>(u"txtFindClass"_s), 'r');
    QCOMPARE(findings->Rows(), 1);
    click(&form, u"cmdAdd"_s);
    QCOMPARE(form.findChild<QLineEdit *>(u"txtCode"_s)->text(), u"6"_s);
    auto *name = form.findChild<QLineEdit *>(u"txtName"_s);
    QTest::keyClicks(name, u"  "_s);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().lastText(), u"Cannot save - \nName cannot be blank\n"_s);
    type(name, u"bleed"_s);
    form.findChild<QCheckBox *>(u"chkLeft"_s)->setChecked(true);
    click(&form, u"cmdSave"_s);
    QCOMPARE(fixture.messages().shown.size(), 1);
    QCOMPARE(fixture.count(u"ExaminationActual"_s,
                           u"Code = '6' AND Name = 'BLEED' AND ExaminationCode = '2'"
                           u" AND ExaminationSubCode = '1' AND \"Left\" = 1 AND \"Right\" = 0"
                           u" AND UserName = 'Administrator'"_s),
             1);
    QCOMPARE(findings->TextMatrix(findings->Row(), 1), u"6"_s);
    QCOMPARE(focusName(), u"txtFindFees"_s);

    QTest::keyClick(form.findChild<QLineEdit *>(u"txtFindFees"_s), Qt::Key_Return);
    QCOMPARE(form.mode(), int(masters::frmExaminationActual::Edit));
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(form.mode(), int(masters::frmExaminationActual::View));
}

void tst_clinical_masters::findingAddedElsewhereIsModifiedNotDuplicated()
{
    support::Fixture fixture;
    const QStringList sub{u"Code"_s, u"Name"_s, u"ExaminationCode"_s};
    insert(u"ExaminationSubMaster"_s, sub, {u"1"_s, u"DRUM"_s, u"1"_s});
    insert(u"ExaminationSubMaster"_s, sub, {u"2"_s, u"RETINA"_s, u"2"_s});
    masters::frmExaminationActual form;
    open(&form);
    db::run(fixture.openSecond(u"other"_s),
            u"INSERT INTO ExaminationActual (Code, Name, ExaminationSubCode) VALUES (?, ?, ?)"_s,
            {u"1"_s, u"PERFORATED"_s, u"1"_s});
    auto *subs = form.findChild<platform::ui::FlexGrid *>(u"msgClass"_s);
    subs->setCurrentCell(1, 0);
    subs->setCurrentCell(0, 0); // the findings are read again
    auto *findings = form.findChild<platform::ui::FlexGrid *>(u"msgFees"_s);
    QCOMPARE(findings->Rows(), 1);
    click(&form, u"cmdModify"_s);
    auto *name = form.findChild<QLineEdit *>(u"txtName"_s);
    QCOMPARE(name->text(), u"PERFORATED"_s);
    type(name, u"torn"_s);
    click(&form, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(fixture.count(u"ExaminationActual"_s), 1);
    QCOMPARE(fixture.count(u"ExaminationActual"_s, u"Code = '1' AND Name = 'TORN'"_s), 1);
}

void tst_clinical_masters::twoWorkstationsAddingDiagnosesGetDifferentCodes()
{
    support::Fixture fixture;
    masters::frmMDiagnosis first;
    masters::frmMDiagnosis second;
    click(&first, u"cmdAdd"_s);
    click(&second, u"cmdAdd"_s);
    QCOMPARE(field(&second, 0)->text(), u"1"_s);
    field(&first, 1)->setText(u"FIRST"_s);
    field(&second, 1)->setText(u"SECOND"_s);
    kit::clsMaster elsewhere;
    elsewhere.InitializeObj(u"Diagnosis"_s, fixture.openSecond(u"other"_s));
    elsewhere.AddNew();
    elsewhere.setValue(u"Name"_s, u"ELSEWHERE"_s);
    elsewhere.Update();
    click(&first, u"cmdSave"_s);
    click(&second, u"cmdSave"_s);
    QVERIFY(fixture.messages().shown.isEmpty());
    QCOMPARE(read(u"SELECT Code FROM Diagnosis WHERE Name = 'FIRST'"_s), u"2"_s);
    QCOMPARE(read(u"SELECT Code FROM Diagnosis WHERE Name = 'SECOND'"_s), u"3"_s);
}

HOSPITAL_TEST(tst_clinical_masters)
#include "tst_clinical_masters.moc"
