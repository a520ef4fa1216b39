/*
 * Checks a mode table by applying it to a window built afresh for each data row. One shared sample
 * table holds plain rows and rows under conditions; the test states the conditions, takes a mode
 * with or without the right, then reads back which controls are open and which buttons the table
 * gives for Esc and Enter. Both results are compared as space-joined names, so the order in which
 * the controls are created is part of what is expected.
 */
#include <kit/document/mode_table.h>
#include <support/registry.h>

#include <QFrame>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using State = kit::ModeStep::State;
using Right = kit::ModeRow::Right;

// The mode table alone, on a window of a frame and its buttons: which rows a mode takes by its
// right and the conditions stated, and the buttons Esc and Enter press afterwards.
class tst_mode_table : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the data function by the test's name plus _data, so the two must be renamed
    // together.
    void rowsTakenByRightAndConditions_data();
    void rowsTakenByRightAndConditions();
};

namespace {

kit::ModeTable sampleTable()
{
    // The first list holds plain rows, the second pairs conditions with a row. Where a row leaves
    // its Esc or Enter name empty, the button named by an earlier row stays: in mode 1 with the
    // right, cmdClose comes from the first row and cmdEdit from the second.
    return kit::ModeTable(
        {
            {1,
             Right::Always,
             {{u"fraStay"_s, State::Disabled}, {u"cmdSave"_s, State::Hidden}},
             u"cmdClose"_s,
             {}},
            {1, Right::Held, {{u"cmdEdit"_s, State::Shown}}, {}, u"cmdEdit"_s},
            {1, Right::NotHeld, {{u"cmdEdit"_s, State::Hidden}}, {}, {}},
            // A step on a control the window lacks is passed by.
            {2,
             Right::Held,
             {{u"fraGone"_s, State::Hidden},
              {u"fraStay"_s, State::Enabled},
              {u"cmdSave"_s, State::Shown}},
             u"cmdCancel"_s,
             u"cmdSave"_s},
        },
        {
            {{u"discharged"_s}, {2, Right::Always, {{u"fraStay"_s, State::Disabled}}, {}, {}}},
            {{u"discharged"_s, u"!reopened"_s},
             {kit::everyMode, Right::Always, {{u"cmdBill"_s, State::Hidden}}, {}, {}}},
        });
}

QString nameOf(const QPushButton *button)
{
    return button ? button->objectName() : u"none"_s;
}

} // namespace

void tst_mode_table::rowsTakenByRightAndConditions_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QStringList>("stated");
    // The enabled and shown ones of fraStay, cmdSave, cmdEdit and cmdBill, then the buttons
    // of Esc and Enter.
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("keys");
    QTest::newRow("view with the right")
        << 1 << true << QStringList() << u"cmdEdit cmdBill"_s << u"cmdClose cmdEdit"_s;
    QTest::newRow("view without the right")
        << 1 << false << QStringList() << u"cmdBill"_s << u"cmdClose none"_s;
    QTest::newRow("modify with the right")
        << 2 << true << QStringList() << u"fraStay cmdSave cmdEdit cmdBill"_s
        << u"cmdCancel cmdSave"_s;
    // Mode 2 has a single plain row and it needs the right, so the controls stay as they were
    // built, all open, and no button is set.
    QTest::newRow("modify without the right: nothing taken")
        << 2 << false << QStringList() << u"fraStay cmdSave cmdEdit cmdBill"_s << u"none none"_s;
    // Rows under conditions come after the plain ones: mode 2 enables fraStay, then the discharged
    // row disables it again. The row of every mode also applies and hides cmdBill, which leaves
    // cmdSave and cmdEdit.
    QTest::newRow("modify a discharged one, after the plain rows")
        << 2 << true << QStringList{u"discharged"_s} << u"cmdSave cmdEdit"_s
        << u"cmdCancel cmdSave"_s;
    // A condition never stated counts as not holding, so "!reopened" is met here.
    QTest::newRow("a row of every mode, a negated condition")
        << 1 << true << QStringList{u"discharged"_s} << u"cmdEdit"_s << u"cmdClose cmdEdit"_s;
    QTest::newRow("a negated condition that holds")
        << 1 << true << QStringList{u"discharged"_s, u"reopened"_s} << u"cmdEdit cmdBill"_s
        << u"cmdClose cmdEdit"_s;
    QTest::newRow("a mode with no rows") << 3 << true << QStringList{u"discharged"_s}
                                         << u"fraStay cmdSave cmdEdit"_s << u"none none"_s;
}

void tst_mode_table::rowsTakenByRightAndConditions()
{
    QFETCH(int, mode);
    QFETCH(bool, held);
    QFETCH(QStringList, stated);
    QFETCH(QString, open);
    QFETCH(QString, keys);
    QWidget window;
    QList<QWidget *> controls{new QFrame(&window)};
    controls.first()->setObjectName(u"fraStay"_s);
    for (const QString &name :
         {u"cmdSave"_s, u"cmdEdit"_s, u"cmdBill"_s, u"cmdCancel"_s, u"cmdClose"_s}) {
        controls << new QPushButton(name, &window);
        controls.constLast()->setObjectName(name);
    }

    kit::ModeTable table = sampleTable();
    // Stated before the take, which picks its rows by them.
    for (const QString &condition : stated)
        table.setCondition(condition, true);
    table.take(&window, mode, held);

    QStringList opened;
    // The first four are the controls named in the open column; cmdCancel and cmdClose serve only
    // as keys. The window is never shown, so isVisible() would be false for all of them, while
    // isHidden() tells only those hidden explicitly.
    for (const QWidget *control : std::as_const(controls).first(4)) {
        if (control->isEnabled() && !control->isHidden())
            opened << control->objectName();
    }
    QCOMPARE(opened.join(u' '), open);
    QCOMPARE(nameOf(table.escapeButton()) + u' ' + nameOf(table.enterButton()), keys);
}

HOSPITAL_TEST(tst_mode_table)
#include "tst_mode_table.moc"
