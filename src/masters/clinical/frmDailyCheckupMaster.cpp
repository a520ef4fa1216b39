/*
 * Edits the daily check-ups and keeps their serial numbers in order. The combo box for the number
 * of values is not a field of the description: rowShown sets it from the hidden AllowedValues box
 * and beforeWrite copies it back. A save goes through writeRow, which moves the other check-ups
 * aside; the Up and Down buttons renumber the whole list from the order in the grid. Both read the
 * table again afterwards, since rows other than the edited one have changed.
 */
#include "frmDailyCheckupMaster.h"

#include "checkup_store.h"
#include "clinical_masters.h"

#include <core/text/conversions.h>
#include <kit/data/master_source.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>
#include <platform/ui/buttons.h>
#include <platform/ui/flexgrid.h>
#include <platform/ui/guard.h>
#include <platform/ui/named.h>

#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace kit;

namespace masters {

namespace {

// These indexes must match the fields in checkup(), because txtField finds the boxes by them.
constexpr int allowedValuesBox = 3;
constexpr int serialBox = 4;

MasterField range(int index, const QString &column, const QString &caption)
{
    return numberField(index, column, caption, 12);
}

MasterDescription checkup()
{
    using F = frmDailyCheckupMaster;
    MasterDescription description = clinicalMaster(u"DailyCheckup"_s, u"Daily Checkup"_s);
    description.navigationBarTellsAdding = false; // the new row's position shows instead
    description.fields = {
        textField(1, u"Name"_s, F::tr("Name:"), 50),
        textField(2, u"ShortName"_s, F::tr("Short Name:"), 10),
        numberField(serialBox, u"SlNo"_s, F::tr("Sl No.:"), 5),
        range(5, u"StartValue"_s, F::tr("1. Start Value:")),
        range(6, u"Gap"_s, F::tr("Gap:")),
        range(7, u"EndValue"_s, F::tr("End Value:")),
        range(8, u"StartValue2"_s, F::tr("2. Start Value:")),
        range(9, u"Gap2"_s, F::tr("Gap:")),
        range(10, u"EndValue2"_s, F::tr("End Value:")),
        hiddenText(0, u"Code"_s, 10),
        hiddenText(allowedValuesBox, u"AllowedValues"_s, 1),
        hiddenText(11, u"UserCode"_s, 10),
        hiddenText(12, u"UserName"_s, 12),
        hiddenCheck(13, u"Tag"_s),
    };
    return description;
}

} // namespace

frmDailyCheckupMaster::frmDailyCheckupMaster(QWidget *parent)
    : MasterForm(checkup(), parent)
    , cboNoValues(ui::named(new QComboBox, u"cboNoValues"_s))
    , cmdUp(ui::commandButton(tr("&Up"), u"cmdUp"_s))
    , cmdDown(ui::commandButton(tr("Do&wn"), u"cmdDown"_s))
{
    setObjectName(u"frmDailyCheckupMaster"_s);
    cboNoValues->addItems({u"1"_s, u"2"_s});
    // Rows count from zero, so this one comes after Name and Short Name and before Sl No.
    detailLayout()->insertRow(2, tr("No. of values:"), cboNoValues);
    auto *fraSerial = ui::named(new QFrame, u"fraSerial"_s);
    auto *serial = new QHBoxLayout(fraSerial);
    serial->setContentsMargins(0, 0, 0, 0);
    serial->addWidget(cmdUp);
    serial->addWidget(cmdDown);
    serial->addStretch();
    addBelowDetail(fraSerial);
    connect(cmdUp, &QPushButton::clicked, this, [this] { MoveDailyCheckupUpDown(1); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { MoveDailyCheckupUpDown(2); });
    // Called last, when the combo box has its items, since rowShown picks one of them by index.
    Form_Load();
}

void frmDailyCheckupMaster::newRow()
{
    cboNoValues->setCurrentIndex(0);
}

void frmDailyCheckupMaster::rowShown()
{
    const QString values = txtField(allowedValuesBox)->text();
    // Any stored value but 1 or 2 leaves the combo box without a choice; its text is then empty,
    // and a save writes that empty text back.
    cboNoValues->setCurrentIndex(values == u"1" ? 0 : values == u"2" ? 1 : -1);
}

void frmDailyCheckupMaster::cancelRow()
{
    // The base class goes first: rowShown reads the hidden box, which must hold the row's own
    // value again.
    MasterForm::cancelRow();
    rowShown();
}

void frmDailyCheckupMaster::beforeWrite()
{
    txtField(allowedValuesBox)->setText(cboNoValues->currentText());
}

// The row and the shift it causes are one save. The shift starts from the number the row holds
// in the table; an empty number takes no part in a shift.
void frmDailyCheckupMaster::writeRow()
{
    const bool adding = mode() == Add;
    const QString typed = txtField(serialBox)->text();
    // Read before Update, which replaces the stored number; the shift needs the old one to know
    // which rows lie between the two places.
    const QVariant stored = primary()->storedValue(u"SlNo"_s);
    const double newNo = core::Val(typed);
    primary()->Update([&](const QString &code) {
        if (typed.isEmpty())
            return;
        // A new row has no old place, so everything from its number upwards moves. For a changed
        // row only the rows between the places move: with 5 stored and 3 typed, those at 3 and 4
        // become 4 and 5.
        if (adding)
            makeRoomForCheckup(db::connection(), code, newNo);
        else if (!stored.isNull())
            shiftCheckups(db::connection(), code, stored.toDouble(), newNo);
    });
    // The shifted numbers, so that the detail shows what the table holds.
    ui::guard(u"cmdSave_Click"_s, [this] { primary()->Requery(); });
}

void frmDailyCheckupMaster::MoveDailyCheckupUpDown(int intUpDown)
{
    // Moving a row during an edit would requery the table under the unsaved values.
    if (mode() != View)
        return;
    auto *grid = findChild<ui::FlexGrid *>(u"msgName"_s);
    const int row = grid->Row();
    const int other = intUpDown == 1 ? row - 1 : row + 1;
    // Up on the first row gives -1 and Down on the last gives Rows(); both end here, as does a
    // grid without a current row.
    if (grid->Rows() == 0 || row < 0 || other < 0 || other >= grid->Rows())
        return;
    const auto swap = [grid, row, other] {
        // Keeps the grid from signalling while its two rows are half exchanged.
        const QSignalBlocker quiet(grid);
        // Column 0 is the shown text and column 1 the code; both must move together, because the
        // codes are read from the grid below.
        for (const int col : {0, 1}) {
            const QString text = grid->TextMatrix(row, col);
            grid->setTextMatrix(row, col, grid->TextMatrix(other, col));
            grid->setTextMatrix(other, col, text);
        }
    };
    // Done before the codes are collected, so that reading the grid from top to bottom gives the
    // new order.
    swap();
    QStringList codes;
    for (int i = 0; i < grid->Rows(); ++i)
        codes << grid->TextMatrix(i, 1);
    bool numbered = false;
    ui::guard(u"MoveDailyCheckupUpDown"_s, [&] {
        numberCheckups(db::connection(), codes);
        // Set between storing and requerying: if only the requery fails, the new order is already
        // in the table and the grid must not be swapped back.
        numbered = true;
        primary()->Requery();
    });
    if (!numbered) {
        // Exchanging the same two rows again restores the list.
        swap(); // nothing was stored: the list as it was
        return;
    }
    // The selection follows the moved check-up, so that pressing the button again moves it
    // further.
    grid->setCurrentCell(other, 0);
}

} // namespace masters
