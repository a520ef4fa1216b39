#include <kit/pick/frmBillInvestigation.h>
#include <kit/pick/frmBillProcedure.h>
#include <kit/pick/frmEquipmentQty.h>
#include <kit/pick/frmIndoorDrVisitInBill.h>
#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace platform;

// The pick lists of the bills and desks: any number of items chosen, OK or Cancel told by the
// hidden tick, and one list of investigations per diagnostic centre.
class tst_pick_lists : public QObject
{
    Q_OBJECT

private slots:
    void okAndCancelTellTheOpener_data();
    void okAndCancelTellTheOpener();
    void eachCentreKeepsItsOwnChoices();
    void quantitiesAreTakenByEveryKey();
    void visitDialogChoosesTheDoctorAndHisFee();
    void visitDialogKeepsALinesRate();
};

void tst_pick_lists::okAndCancelTellTheOpener_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << u"cmdOK"_s << true;
    QTest::newRow("Cancel") << u"cmdCancel"_s << false;
    QTest::newRow("Enter presses OK") << u"Return"_s << true;
    QTest::newRow("Esc presses Cancel") << u"Escape"_s << false;
}

void tst_pick_lists::okAndCancelTellTheOpener()
{
    QFETCH(QString, button);
    QFETCH(bool, accepted);
    kit::frmBillProcedure dialog;
    QCOMPARE(dialog.windowTitle(), u"Procedure Bill"_s);
    for (const QString &item : {u"DRESSING"_s, u"INJECTION"_s, u"SUTURE"_s})
        dialog.AddItem(item);
    dialog.setSelected(0, true);
    dialog.setSelected(2, true);
    dialog.setSelected(0, false);
    if (auto *pressed = dialog.findChild<QPushButton *>(button)) {
        pressed->click();
    } else {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(QApplication::focusWidget(),
                        button == u"Return" ? Qt::Key_Return : Qt::Key_Escape);
    }
    QCOMPARE(dialog.accepted(), accepted);
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.SelCount(), 1);
    QVERIFY(dialog.isSelected(2));
}

void tst_pick_lists::eachCentreKeepsItsOwnChoices()
{
    support::Fixture fixture;
    for (const auto &[code, name] : {std::pair{u"2"_s, u"zenith lab"_s}, {u"1"_s, u"City Lab"_s}})
        db::run(db::connection(),
                u"INSERT INTO Diagnostic (Code, Name, ShortName) VALUES (?, ?, ?)"_s,
                {code, name, code});
    kit::frmBillInvestigation dialog;
    auto *centres = dialog.findChild<ui::FlexGrid *>(u"msgName"_s);
    QCOMPARE(centres->Rows(), 2);
    QCOMPARE(centres->TextMatrix(1, 0), u"ZENITH LAB"_s);
    QCOMPARE(centres->TextMatrix(1, 1), u"2"_s);
    dialog.addList();
    for (const int list : {1, 2})
        for (const QString &item : {u"SUGAR"_s, u"UREA"_s})
            dialog.AddItem(list, item);
    auto *stack = dialog.findChild<QStackedWidget *>();
    QCOMPARE(stack->currentWidget()->objectName(), u"lstProcedure(1)"_s);

    centres->setRow(1);
    QCOMPARE(stack->currentWidget()->objectName(), u"lstProcedure(2)"_s);
    dialog.setSelected(2, 0, true);
    centres->setRow(0);
    dialog.setSelected(1, 0, true);
    dialog.setSelected(1, 1, true);
    centres->setRow(1);
    QVERIFY(dialog.isSelected(2, 0)); // kept while another centre's list was shown
    QCOMPARE(dialog.SelCount(), 3);
    dialog.findChild<QPushButton *>(u"cmdOK"_s)->click();
    QVERIFY(dialog.accepted());
}

// The quantity dialog: the box lies over the first quantity; digits and the point only; Enter
// takes the quantity and moves down, staying on the last row; the arrows take it too; a quantity
// typed and confirmed only by OK is taken.
void tst_pick_lists::quantitiesAreTakenByEveryKey()
{
    kit::frmEquipmentQty dialog;
    dialog.setItems({{u"E1"_s, u"OXYGEN"_s, u"2"_s},
                     {u"E2"_s, u"MONITOR"_s, u"1"_s},
                     {u"E3"_s, u"SUCTION"_s, u"1"_s}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), u"Equipment Quantity"_s);
    auto *grid = dialog.findChild<ui::FlexGrid *>(u"msgName"_s);
    auto *box = dialog.findChild<QLineEdit *>(u"txtAmount"_s);
    const auto type = [](const QString &keys) {
        QTest::keyClicks(QApplication::focusWidget(), keys);
    };
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    QCOMPARE(QApplication::focusWidget(), box);
    QCOMPARE(box->text(), u"2"_s);
    type(u"a-1.5x"_s);
    QCOMPARE(box->text(), u"1.5"_s);
    press(Qt::Key_Return);
    QCOMPARE(grid->TextMatrix(0, 1), u"1.5"_s);
    QCOMPARE(grid->Row(), 1);
    type(u"3"_s);
    press(Qt::Key_Down);
    QCOMPARE(grid->TextMatrix(1, 1), u"3"_s);
    QCOMPARE(grid->Row(), 2);
    type(u"4"_s);
    press(Qt::Key_Up);
    QCOMPARE(grid->TextMatrix(2, 1), u"4"_s);
    press(Qt::Key_Down);
    type(u"5"_s);
    press(Qt::Key_Return); // the last row: taken, the box stays
    QCOMPARE(grid->TextMatrix(2, 1), u"5"_s);
    QCOMPARE(grid->Row(), 2);
    QCOMPARE(QApplication::focusWidget(), box);
    type(u"7"_s);
    dialog.findChild<QPushButton *>(u"cmdOK"_s)->click();
    QVERIFY(dialog.isHidden());
    QCOMPARE(dialog.quantities(), (QStringList{u"1.5"_s, u"3"_s, u"7"_s}));
}

// A key in the doctor box opens the doctor list with it; leaving the box puts the doctor's fee in
// the rate; the rate and quantity take numbers only; Enter is OK. A doctor left unchosen makes
// the rate 0; Esc cancels.
void tst_pick_lists::visitDialogChoosesTheDoctorAndHisFee()
{
    support::Fixture fixture;
    db::run(db::connection(),
            u"INSERT INTO Doctor (Code, Name, Fees, Consultant) VALUES ('3', 'RAO', 150, 0),"
            u" ('4', 'SEN', 90, 1)"_s);
    kit::frmIndoorDrVisitInBill dialog;
    QCOMPARE(dialog.windowTitle(), u"Dr. Visit"_s);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    const auto box = [&](const QString &name) { return dialog.findChild<QLineEdit *>(name); };
    QCOMPARE(QApplication::focusWidget(), box(u"txtDrName"_s));
    QString searched;
    support::whenPickListShows([&searched](QDialog *list) {
        auto *find = list->findChild<QLineEdit *>(u"txtFind"_s);
        searched = find->text();
        QTest::keyClick(find, Qt::Key_Return);
    });
    QTest::keyClick(box(u"txtDrName"_s), Qt::Key_R);
    QCOMPARE(searched, u"R"_s);
    QCOMPARE(box(u"txtDrName"_s)->text(), u"RAO"_s);
    QCOMPARE(box(u"txtDoctorCode"_s)->text(), u"3"_s);
    QCOMPARE(box(u"txtRate"_s)->text(), QString()); // until the box is left
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), box(u"txtRate"_s));
    QCOMPARE(box(u"txtRate"_s)->text(), u"150"_s);
    QCOMPARE(box(u"txtRate"_s)->selectedText(), u"150"_s);
    QTest::keyClicks(box(u"txtRate"_s), u"1a2.5"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(box(u"txtQty"_s), u"x3"_s);
    QTest::keyClick(box(u"txtQty"_s), Qt::Key_Return);
    QVERIFY(dialog.ok());
    QVERIFY(dialog.isHidden());
    const auto visit = dialog.visit();
    QCOMPARE((QStringList{visit.doctorName, visit.rate, visit.qty, visit.doctorCode}),
             (QStringList{u"RAO"_s, u"12.5"_s, u"3"_s, u"3"_s}));

    // Again: the list left without a choice empties the doctor, and leaving makes the rate 0.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box(u"txtDrName"_s)->setFocus();
    support::whenPickListShows([](QDialog *list) { list->reject(); });
    QTest::keyClick(box(u"txtDrName"_s), Qt::Key_S);
    QCOMPARE(box(u"txtDrName"_s)->text(), QString());
    QCOMPARE(box(u"txtDoctorCode"_s)->text(), QString());
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(box(u"txtRate"_s)->text(), u"0"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!dialog.ok());
    QVERIFY(dialog.isHidden());
}

// A line changed in the dialog keeps its rate while the doctor stays, though the doctor's fee is
// another; a doctor chosen just before OK brings his fee.
void tst_pick_lists::visitDialogKeepsALinesRate()
{
    support::Fixture fixture;
    db::run(db::connection(),
            u"INSERT INTO Doctor (Code, Name, Fees, Consultant) VALUES ('3', 'RAO', 150, 0),"
            u" ('4', 'SEN', 90, 1)"_s);
    kit::frmIndoorDrVisitInBill dialog;
    dialog.setVisit({u"RAO"_s, u"100"_s, u"5"_s, u"3"_s});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), u"4"_s);
    dialog.findChild<QPushButton *>(u"cmdOk"_s)->click();
    QVERIFY(dialog.ok());
    QCOMPARE(dialog.visit().rate, u"100"_s);
    QCOMPARE(dialog.visit().qty, u"4"_s);

    dialog.findChild<QLineEdit *>(u"txtDoctorCode"_s)->setText(u"4"_s);
    dialog.findChild<QLineEdit *>(u"txtDrName"_s)->setText(u"SEN"_s);
    dialog.findChild<QPushButton *>(u"cmdOk"_s)->click();
    QCOMPARE(dialog.visit().rate, u"90"_s);
}

HOSPITAL_TEST(tst_pick_lists)
#include "tst_pick_lists.moc"
