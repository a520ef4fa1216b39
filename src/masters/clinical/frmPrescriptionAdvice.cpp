/*
 * Describes the advice window as data and passes it to MasterForm: clinicalMaster supplies the
 * base description, and advice() adds the fields and the messages for blank ones. The constructor
 * then sets the Hindi font and loads the window.
 */
#include "frmPrescriptionAdvice.h"

#include "clinical_masters.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// Used both to declare the field and to fetch its box, so the font cannot land on another field if
// the number changes.
constexpr int hindiBox = 3;

MasterDescription advice()
{
    MasterDescription description = clinicalMaster(u"Advice"_s, u"Advice"_s);
    description.blankNameMessage = frmPrescriptionAdvice::tr("Short Name cannot be blank");
    MasterField english =
        memoField(2, u"NameEnglish"_s, frmPrescriptionAdvice::tr("English:"), 250);
    english.requiredMessage = frmPrescriptionAdvice::tr("Advice in English cannot be blank");
    MasterField hindi =
        memoField(hindiBox, u"NameHindi"_s, frmPrescriptionAdvice::tr("Hindi:"), 250);
    hindi.requiredMessage = frmPrescriptionAdvice::tr("Advice in Hindi cannot be blank");
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmPrescriptionAdvice::tr("Short:"), 50),
        english,
        hindi,
        hiddenCheck(4, u"Tag"_s),
    };
    return description;
}

} // namespace

frmPrescriptionAdvice::frmPrescriptionAdvice(QWidget *parent)
    : MasterForm(advice(), parent)
{
    setObjectName(u"frmPrescriptionAdvice"_s);
    // The base constructor must have built the memo box before memoBox can find it.
    useHindiFont(memoBox(hindiBox));
    Form_Load();
}

} // namespace masters
