#include <platform/db/connection.h>
#include <platform/db/query.h>
#include <platform/ui/flexgrid.h>
#include <support/fixture.h>
#include <support/registry.h>

#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <kit/pick/frmBillInvestigation.h>
#include <kit/pick/frmBillProcedure.h>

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
};

void tst_pick_lists::okAndCancelTellTheOpener_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("OK") << u"cmdOK"_s << true;
    QTest::newRow("Cancel") << u"cmdCancel"_s << false;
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
    dialog.findChild<QPushButton *>(button)->click();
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

HOSPITAL_TEST(tst_pick_lists)
#include "tst_pick_lists.moc"
