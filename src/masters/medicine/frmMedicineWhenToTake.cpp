/*
 * Runs a code-list window with one derived field. whenToTake() describes the boxes, and the
 * constructor makes the total passive and sets the Hindi font. eventFilter() looks for the focus
 * leaving one of the two factor boxes, and txtFields_LostFocus() then writes their product into
 * the total box.
 */
#include "frmMedicineWhenToTake.h"

#include <core/text/conversions.h>
#include <masters/clinical/clinical_masters.h>
#include <masters/code_lists.h>
#include <platform/ui/focus_moves.h>

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// These numbers tie the field descriptions to the txtField() and memoBox() calls below, so both
// sides must go on using the same constants.
constexpr int atOneTimeBox = 5;
constexpr int timesBox = 6;
constexpr int totalBox = 7;
constexpr int hindiBox = 4;
constexpr int factorLength = 50;

MasterDescription whenToTake()
{
    MasterField hindi =
        memoField(hindiBox, u"NameHindi"_s, frmMedicineWhenToTake::tr("Hindi:"), 250);
    // Keeps the letters as typed; a change of case would alter the text that the Hindi font has to
    // show.
    hindi.upperCase = false;
    MasterField total = numberField(
        totalBox, u"QtyInOneDay"_s, frmMedicineWhenToTake::tr("Total Qty in a day:"), 0);
    total.readOnly = true;
    return codeListDescription(
        u"frmMedicineWhenToTake"_s,
        {
            codeListName(frmMedicineWhenToTake::tr("Name:")),
            memoField(3, u"NameEnglish"_s, frmMedicineWhenToTake::tr("English:"), 50),
            hindi,
            numberField(atOneTimeBox,
                        u"QtyAtOneTime"_s,
                        frmMedicineWhenToTake::tr("Qty at one time:"),
                        factorLength),
            numberField(timesBox,
                        u"NoOfTimesInOneDay"_s,
                        frmMedicineWhenToTake::tr("No. of times:"),
                        factorLength),
            total,
            hiddenText(0, u"Code"_s, 10),
            hiddenText(8, u"UserCode"_s, 10),
            hiddenText(9, u"UserName"_s, 12),
            hiddenCheck(2, u"Tag"_s),
        });
}

} // namespace

frmMedicineWhenToTake::frmMedicineWhenToTake(QWidget *parent)
    : MasterForm(whenToTake(), parent)
{
    setObjectName(u"frmMedicineWhenToTake"_s);
    // The total shows its value and never takes the focus, a click or a key.
    txtField(totalBox)->setEnabled(false);
    txtField(totalBox)->setFocusPolicy(Qt::NoFocus);
    useHindiFont(memoBox(hindiBox));
    Form_Load();
}

// The quantity a day, rewritten each time the focus leaves a factor box, changed or not.
void frmMedicineWhenToTake::txtFields_LostFocus()
{
    // Val() reads the leading number and gives 0 for a box without one: 2 and 3 give 6, while 2
    // and an empty box give 0.
    const double product =
        core::Val(txtField(atOneTimeBox)->text()) * core::Val(txtField(timesBox)->text());
    txtField(totalBox)->setText(core::generalFormat(product));
}

bool frmMedicineWhenToTake::eventFilter(QObject *watched, QEvent *event)
{
    // The total is written before the base sees the event, and the event is passed on in either
    // case, so MasterForm's own handling still runs.
    if ((watched == txtField(atOneTimeBox) || watched == txtField(timesBox))
        && platform::ui::leftInItsWindow(watched, event))
        txtFields_LostFocus();
    return MasterForm::eventFilter(watched, event);
}

} // namespace masters
