/*
 * Drives three forms directly through their named child widgets, since the tests have no command
 * to go through. Each test builds a fixture first and then the form, clicks or reads the children
 * and checks what the form shows or whether it is still open.
 */
#include "report_fixture.h"

#include <platform/ui/flexgrid.h>
#include <reports/dialogs/frmSelPrinter.h>
#include <reports/frmPatientBillingFormat.h>
#include <reports/frmPrintPass.h>
#include <support/fixture.h>
#include <support/registry.h>
#include <support/widgets.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace reports;
using support::child;

namespace {

// Gives one text for each grid row, its first three columns joined by bars. Counting starts at row
// 0, so an empty list means that the grid has not even a heading row.
QStringList names(QWidget &form, const QString &grid)
{
    const auto *msg = child<platform::ui::FlexGrid>(form, grid);
    QStringList listed;
    for (int row = 0; row < msg->Rows(); ++row)
        listed << msg->TextMatrix(row, 0) + u'|' + msg->TextMatrix(row, 1) + u'|'
                      + msg->TextMatrix(row, 2);
    return listed;
}

} // namespace

// The three forms of the report area that no command opens.
class tst_unopened_forms : public QObject
{
    Q_OBJECT

private slots:
    void billingFormatListsEquipmentAndDoctors();
    void printerChoiceIsReadAfterItHides();
    void passCountOffersOneOrTwo();
};

void tst_unopened_forms::billingFormatListsEquipmentAndDoctors()
{
    support::Fixture fixture;
    {
        // The form is never shown, so its lists must be filled while it is constructed. That is
        // why a second form is built once the master rows are there.
        frmPatientBillingFormat empty;
        QCOMPARE(names(empty, u"msgEquipment"_s), QStringList());
        QCOMPARE(names(empty, u"msgDrVisit"_s), QStringList());
    }
    support::addMasterRows(fixture.db());
    frmPatientBillingFormat form;
    QCOMPARE(names(form, u"msgEquipment"_s),
             (QStringList{u"|OXYGEN CYLINDER|E1"_s, u"|VENTILATOR|E2"_s}));
    QCOMPARE(names(form, u"msgDrVisit"_s).size(), 4);
    QCOMPARE(fixture.messages().texts(), QStringList());
}

void tst_unopened_forms::printerChoiceIsReadAfterItHides()
{
    support::Fixture fixture;
    frmSelPrinter dialog;
    dialog.show();
    QVERIFY(!child<QCheckBox>(dialog, u"chkDotMatrix"_s)->isChecked());
    child<QPushButton>(dialog, u"cmdDotMatrix"_s)->click();
    QVERIFY(dialog.isHidden());
    QVERIFY(child<QCheckBox>(dialog, u"chkDotMatrix"_s)->isChecked());
    // A click on a button works while its dialog is hidden, so the second choice can be tried
    // without showing the dialog again.
    child<QPushButton>(dialog, u"cmdInkjet"_s)->click();
    QVERIFY(!child<QCheckBox>(dialog, u"chkDotMatrix"_s)->isChecked());
}

void tst_unopened_forms::passCountOffersOneOrTwo()
{
    support::Fixture fixture;
    frmPrintPass form;
    form.show();
    auto *passes = child<QComboBox>(form, u"cboPass"_s);
    QCOMPARE(passes->count(), 2);
    QCOMPARE(passes->itemText(1), u"2"_s);
    // Nothing is chosen at first, and printing without a choice must leave the form open.
    QCOMPARE(passes->currentIndex(), -1);
    child<QPushButton>(form, u"cmdPrint"_s)->click();
    QVERIFY(form.isVisible());
    child<QPushButton>(form, u"cmdCancel"_s)->click();
    QVERIFY(!form.isVisible());
}

HOSPITAL_TEST(tst_unopened_forms)
#include "tst_unopened_forms.moc"
