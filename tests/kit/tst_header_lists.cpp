/*
 * Drives kit::HeaderLists against a small test table and plain widgets: it fills combo boxes,
 * shows the name that belongs to a code, and settles a name typed into a picked box. The widgets
 * are found by object name under the window, so each test makes and names them first. Rows added
 * to the table get the codes 1, 2 and so on in the order of adding, and the expected codes rest on
 * that.
 */
#include <kit/data_combo.h>
#include <kit/document/header_lists.h>
#include <kit/entry/choice_lists.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/test_master.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The header's lists alone: filled from their sources, the names of codes shown, and a name
// typed into a picked box settled as the save needs it.
class tst_header_lists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsAreFilledAnew();
    void codeNoRowHasShowsNoName();
    void pickedNameIsSettledBeforeTheSave_data();
    void pickedNameIsSettledBeforeTheSave();
};

void tst_header_lists::initTestCase()
{
    testmaster::declare();
}

void tst_header_lists::listsAreFilledAnew()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ML"_s, u"GM"_s});
    QWidget window;
    auto *fixed = new QComboBox(&window);
    fixed->setObjectName(u"cboFixed"_s);
    fixed->addItem(u"OLD"_s);
    auto *entries = new QComboBox(&window);
    entries->setObjectName(u"cboEntries"_s);
    entries->setEditable(true);
    auto *master = new kit::DataCombo(&window);
    master->setObjectName(u"cboMaster"_s);
    // The boxes are filled in different ways: by a fill function, by entries a callback returns,
    // and from a master table. cboGone names no widget in the window, and fill() has to pass over
    // it without a message.
    const kit::HeaderLists lists(&window,
                                 {{u"cboFixed"_s, &kit::fillSex, {}, {}},
                                  {u"cboEntries"_s,
                                   nullptr,
                                   [](const QSqlDatabase &) {
                                       return QStringList{u"COLD"_s, u"FEVER"_s};
                                   },
                                   {}},
                                  kit::masterNameList(u"cboMaster"_s, u"TestMaster"_s),
                                  {u"cboGone"_s, &kit::fillSex, {}, {}}},
                                 {},
                                 {});
    lists.fill();
    lists.fill(); // a list is emptied before it is filled
    QStringList texts;
    for (const QComboBox *list : {fixed, entries, static_cast<QComboBox *>(master)}) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        // After the @ stands the current text: cboFixed starts on Male, the other two with nothing
        // chosen.
        texts << items.join(u',') + u'@' + list->currentText();
    }
    QCOMPARE(texts, (QStringList{u"Male,Female@Male"_s, u"COLD,FEVER@"_s, u"GM,ML@"_s}));
    // The list runs by name, GM before ML, so index 1 is ML. The bound text is its code and not
    // its place.
    master->setCurrentIndex(1);
    QCOMPARE(master->boundText(), u"1"_s); // ML, the first row added
    QVERIFY(fixture.messages().shown.isEmpty());
}

void tst_header_lists::codeNoRowHasShowsNoName()
{
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ML"_s});
    QWidget window;
    auto *name = new QLineEdit(u"OLD NAME"_s, &window);
    name->setObjectName(u"txtUnit"_s);
    auto *code = new QLineEdit(u"9"_s, &window);
    code->setObjectName(u"txtUnitCode"_s);
    const kit::HeaderLists lists(
        &window, {}, {{u"txtUnit"_s, u"txtUnitCode"_s, u"TestMaster"_s, {}}}, {});
    // No row has the code 9. The old name must go, or it would stand beside a code it does not
    // belong to; the code stays as typed.
    lists.showCodeNames();
    QCOMPARE(name->text(), QString());
    QCOMPARE(code->text(), u"9"_s);
    code->setText(u"1"_s);
    lists.showCodeNames();
    QCOMPARE(name->text(), u"ML"_s);
}

void tst_header_lists::pickedNameIsSettledBeforeTheSave_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    // Case does not matter in the match: the box takes the table's spelling, GM, and the code box
    // gets 2, for the second row added.
    QTest::newRow("a name of the list") << u"gm"_s << true << u"GM"_s << u"2"_s;
    // Under Unmatched::Refuse a name not found empties both boxes, and settlePicks() answers
    // false.
    QTest::newRow("a name the list lacks") << u"KG"_s << false << QString() << QString();
}

void tst_header_lists::pickedNameIsSettledBeforeTheSave()
{
    QFETCH(QString, typed);
    QFETCH(bool, settled);
    QFETCH(QString, name);
    QFETCH(QString, code);
    support::Fixture fixture;
    testmaster::addRows(fixture.db(), {u"ML"_s, u"GM"_s});
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *nameBox = new QLineEdit(&window);
    nameBox->setObjectName(u"txtUnit"_s);
    auto *codeBox = new QLineEdit(&window);
    codeBox->setObjectName(u"txtUnitCode"_s);
    layout->addWidget(nameBox);
    layout->addWidget(codeBox);
    kit::PickerOptions options;
    options.source = {u"TestMaster"_s};
    options.unmatched = kit::Unmatched::Refuse;
    options.refusal = u"Unit not in the list"_s;
    const kit::HeaderLists lists(
        &window, {}, {}, {{u"txtUnit"_s, u"txtUnitCode"_s, u"msgUnit"_s, options, 4}});
    // This comes before any typing: it sets the length limit of 4 from the description, hides the
    // code box and makes msgUnit.
    lists.fillPicks();
    QCOMPARE(nameBox->maxLength(), 4);
    QVERIFY(codeBox->isHidden());
    QVERIFY(window.findChild<QWidget *>(u"msgUnit"_s));
    window.show();
    // The box can take the keyboard focus only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    nameBox->setFocus();

    // A button pressed by its shortcut takes no focus: the name typed is still in its box.
    QTest::keyClicks(nameBox, typed);
    QCOMPARE(lists.settlePicks(), settled);
    QCOMPARE(nameBox->text(), name);
    QCOMPARE(codeBox->text(), code);
    QCOMPARE(fixture.messages().texts(),
             settled ? QStringList() : QStringList{u"Unit not in the list"_s});
}

HOSPITAL_TEST(tst_header_lists)
#include "tst_header_lists.moc"
