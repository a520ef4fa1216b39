#include "bills.h"

#include <core/text/money.h>
#include <indoor/bill/frmIndoorBill.h>
#include <kit/lines/charge_grid.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/widgets.h>

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace platform;
using support::child;
using namespace bills;

// The indoor bill's lines picked from a list, each family's pick-and-place cycle: the
// procedures, the equipment with its quantities, the investigations at their centres and the
// doctors' visits; what OK, Cancel and nothing chosen leave in the bill.
class tst_bill_picked_lines : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void procedureCycle_data();
    void procedureCycle();
    void equipmentCycle_data();
    void equipmentCycle();
    void investigationCycle_data();
    void investigationCycle();
    void visitCycle_data();
    void visitCycle();

private:
    std::unique_ptr<support::Fixture> m_fixture;
};

void tst_bill_picked_lines::init()
{
    m_fixture = billFixture();
}

void tst_bill_picked_lines::cleanup()
{
    m_fixture.reset();
}

void tst_bill_picked_lines::procedureCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString dressing = u"1|Procedure||DRESSING|40|1|40"_s;
    QTest::newRow("cancel keeps the lines, drops blank rows and renumbers")
        << QStringList{u"INJECTION"_s} << QStringList{} << false
        << QStringList{dressing, u"2|Others||DIET|160|1|160"_s};
    QTest::newRow("nothing chosen removes the procedures")
        << QStringList{} << QStringList{u"DRESSING"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
    QTest::newRow("a kept line keeps its rate, a new one comes at the end")
        << QStringList{u"INJECTION"_s} << QStringList{} << true
        << QStringList{
               dressing, u"2|Others||DIET|160|1|160"_s, u"3|Procedure||INJECTION|20|1|20"_s};
}

// The lines a cycle starts from: a procedure placed with a lower-case code at an old fee, a
// blank row and an other charge.
void tst_bill_picked_lines::procedureCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    auto *grid = child<kit::ChargeGrid>(form, u"msgBill"_s);
    kit::ChargeGrid::Line procedure(u"DRESSING"_s, core::Money::whole(40), u"p1"_s, 1);
    procedure.rate = u"40"_s;
    procedure.qty = u"1"_s;
    grid->appendLine(procedure, 2);
    grid->setRows(grid->Rows() + 1);
    kit::ChargeGrid::Line diet(u"DIET"_s, core::Money::whole(160), {}, 6);
    diet.rate = u"160"_s;
    diet.qty = u"1"_s;
    grid->appendLine(diet, 4);
    bool ticked = false;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        ticked = list->findItems(u"DRESSING"_s, Qt::MatchExactly).first()->isSelected();
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdProcedure"_s);
    QVERIFY(ticked); // the code is matched whatever its letter case
    QCOMPARE(gridLines(form), lines);
    core::Money total;
    for (const QString &line : lines)
        total += core::Money::leadingAmount(line.section(u'|', 6));
    QCOMPARE(text(form, u"txtTotalAmount"_s), total.toString());
}

void tst_bill_picked_lines::equipmentCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("offered"); // empty: the quantity dialog does not open
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("lines");

    const QString diet = u"2|Others||DIET|160|1|160"_s;
    QTest::newRow("cancel asks the quantities of the bill's lines")
        << QStringList{u"MONITOR"_s} << QStringList{} << false << QStringList{u"OXYGEN=2"_s}
        << QStringList{u"3"_s} << QStringList{u"1|Equipment||OXYGEN|80|3|240"_s, diet};
    QTest::newRow("nothing chosen removes the equipment, no quantities asked")
        << QStringList{} << QStringList{u"OXYGEN"_s} << true << QStringList{} << QStringList{}
        << QStringList{u"1|Others||DIET|160|1|160"_s};
    QTest::newRow("a kept line keeps its rate, a new one takes the master's; 1.5 and 0")
        << QStringList{u"MONITOR"_s} << QStringList{} << true
        << QStringList{u"MONITOR=1"_s, u"OXYGEN=2"_s} << QStringList{u"0"_s, u"1.5"_s}
        << QStringList{
               u"1|Equipment||OXYGEN|80|1.5|120"_s, diet, u"3|Equipment||MONITOR|250|0|0"_s};
    QTest::newRow("an emptied quantity is 0")
        << QStringList{} << QStringList{} << true << QStringList{u"OXYGEN=2"_s}
        << QStringList{u""_s} << QStringList{u"1|Equipment||OXYGEN|80|0|0"_s, diet};
}

// The bill holds OXYGEN (code in small letters) at an old rate of 80, twice; a blank row; DIET.
void tst_bill_picked_lines::equipmentCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, offered);
    QFETCH(QStringList, given);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    startingLines(form, shownLine(u"OXYGEN"_s, u"e1"_s, 5, u"80"_s, u"2"_s, u"160"_s));
    bool ticked = false;
    QStringList asked;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        ticked = list->findItems(u"OXYGEN"_s, Qt::MatchExactly).first()->isSelected();
        if (offered.isEmpty())
            return tickAndClose(dialog, tick, untick, ok);
        support::whenDialogShows(u"frmEquipmentQty"_s, [&](QDialog *quantities) {
            auto *grid = quantities->findChild<ui::FlexGrid *>(u"msgName"_s);
            for (int row = 0; row < grid->Rows(); ++row) {
                asked << grid->TextMatrix(row, 0) + u'=' + grid->TextMatrix(row, 1);
                grid->setTextMatrix(row, 1, given.value(row));
            }
            quantities->findChild<QPushButton *>(u"cmdOK"_s)->click();
        });
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdEquipment"_s);
    QVERIFY(ticked);
    QCOMPARE(asked, offered);
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
}

void tst_bill_picked_lines::investigationCycle_data()
{
    QTest::addColumn<QString>("centre");   // of the bill's X-RAY line
    QTest::addColumn<QStringList>("tick"); // list number and item, "1:X-RAY"
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString diet = u"2|Others||DIET|160|1|160"_s;
    const QString kept = u"1|Investigation|CITY LAB|X-RAY|150|2|300"_s;
    // The lists: 1 APEX LAB, 2 CITY LAB; in each, BLOOD SUGAR then X-RAY.
    QTest::newRow("one investigation at two centres, each at its own rate")
        << u"D1"_s << QStringList{u"1:X-RAY"_s} << QStringList{} << true
        << QStringList{kept, diet, u"3|Investigation|APEX LAB|X-RAY|120|1|120"_s};
    QTest::newRow("moving to another centre removes the line and appends one")
        << u"D1"_s << QStringList{u"1:X-RAY"_s} << QStringList{u"2:X-RAY"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s,
                       u"2|Investigation|APEX LAB|X-RAY|120|1|120"_s};
    QTest::newRow("cancel prices the lines afresh and keeps their quantity")
        << u"D1"_s << QStringList{u"2:BLOOD SUGAR"_s} << QStringList{} << false
        << QStringList{kept, diet};
    QTest::newRow("a lost centre: not ticked; cancel keeps the line without a name")
        << u"D9"_s << QStringList{} << QStringList{} << false
        << QStringList{u"1|Investigation||X-RAY|0|2|0"_s, diet};
    QTest::newRow("a lost centre: OK removes the line")
        << u"D9"_s << QStringList{} << QStringList{} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
}

// The bill holds X-RAY at the centre given, at an old rate of 100, twice, under an old centre
// name; a blank row; DIET.
void tst_bill_picked_lines::investigationCycle()
{
    QFETCH(QString, centre);
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    kit::ChargeGrid::Line xray =
        shownLine(u"X-RAY"_s, u"I1"_s, 4, u"100"_s, u"2"_s, u"200"_s, centre);
    xray.centreName = u"OLD NAME"_s;
    startingLines(form, xray);
    QStringList held;
    support::whenDialogShows(u"frmBillInvestigation"_s, [&](QDialog *dialog) {
        for (int list = 1; list <= 2; ++list) {
            auto *box = dialog->findChild<QListWidget *>(u"lstProcedure(%1)"_s.arg(list));
            for (const auto *item : box->selectedItems())
                held << u"%1:%2"_s.arg(list).arg(item->text());
        }
        for (const QString &choice : tick + untick) {
            auto *box = dialog->findChild<QListWidget *>(
                u"lstProcedure(%1)"_s.arg(choice.section(u':', 0, 0)));
            box->findItems(choice.section(u':', 1), Qt::MatchExactly)
                .first()
                ->setSelected(tick.contains(choice));
        }
        dialog->findChild<QPushButton *>(ok ? u"cmdOK"_s : u"cmdCancel"_s)->click();
    });
    click(form, u"cmdInvestigation"_s);
    QCOMPARE(held, centre == u"D9" ? QStringList{} : QStringList{u"2:X-RAY"_s});
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));

    // Without a diagnostic centre there is nothing to pick from: the bill stays as it is.
    db::run(m_fixture->db(), u"DELETE FROM Diagnostic"_s);
    const QStringList before = gridLines(form);
    click(form, u"cmdInvestigation"_s);
    QCOMPARE(
        m_fixture->messages().texts(),
        QStringList{
            u"Diagnostic Center not present. Set up a diagnostic centre under Master, Diagnostic"
            u" Center, and the charges of its investigations under Master, Investigation Charges."_s});
    QCOMPARE(gridLines(form), before);
}

void tst_bill_picked_lines::visitCycle_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");

    const QString rao = u"1|Dr. Visit||DR RAO|100|5|500"_s;
    const QString diet = u"2|Others||DIET|160|1|160"_s;
    QTest::newRow("a kept visit keeps its quantity, a new doctor comes at his fee")
        << QStringList{u"DR SEN"_s} << QStringList{} << true
        << QStringList{rao, diet, u"3|Dr. Visit||DR SEN|12.5|1|12.5"_s};
    QTest::newRow("cancel keeps the visits")
        << QStringList{u"DR SEN"_s} << QStringList{} << false << QStringList{rao, diet};
    QTest::newRow("nothing chosen removes the visits")
        << QStringList{} << QStringList{u"DR RAO"_s} << true
        << QStringList{u"1|Others||DIET|160|1|160"_s};
}

// Outside the editions that type visits: the bill holds five visits of DR RAO at 100 (a stored
// bill's line); every doctor is offered in the list "Procedure Bill". A later cycle changes
// nothing.
void tst_bill_picked_lines::visitCycle()
{
    QFETCH(QStringList, tick);
    QFETCH(QStringList, untick);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    chargeMasters(m_fixture->db());
    indoor::frmIndoorBill form(fromBed(u"1"_s));
    startingLines(form, shownLine(u"DR RAO"_s, u"3"_s, 3, u"100"_s, u"5"_s, u"500"_s));
    QString caption;
    QStringList offered;
    support::whenDialogShows(u"frmBillProcedure"_s, [&](QDialog *dialog) {
        caption = dialog->windowTitle();
        auto *list = dialog->findChild<QListWidget *>(u"lstProcedure"_s);
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text() + (list->item(i)->isSelected() ? u"*"_s : QString());
        tickAndClose(dialog, tick, untick, ok);
    });
    click(form, u"cmdDrVisit"_s);
    QCOMPARE(caption, u"Procedure Bill"_s);
    QCOMPARE(offered, (QStringList{u"DR RAO*"_s, u"DR SEN"_s}));
    QCOMPARE(gridLines(form), lines);
    QCOMPARE(text(form, u"txtTotalAmount"_s), totalOf(lines));
    whenPicking({}, {}, true);
    click(form, u"cmdDrVisit"_s);
    QCOMPARE(gridLines(form), lines);
}

HOSPITAL_TEST(tst_bill_picked_lines)
#include "tst_bill_picked_lines.moc"
