/*
 * Sets up the diagnosis form from the shared clinical description, adding the unique-name rule and
 * its fields; the name is the only one of them that is not hidden.
 */
#include "frmMDiagnosis.h"

#include "clinical_masters.h"

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

MasterDescription diagnosis()
{
    MasterDescription description = clinicalMaster(u"Diagnosis"_s, u"Diagnosis "_s);
    description.uniqueName = uniqueNameRule();
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        textField(1, u"Name"_s, frmMDiagnosis::tr("Name:"), 50),
        hiddenCheck(4, u"Tag"_s),
    };
    return description;
}

} // namespace

frmMDiagnosis::frmMDiagnosis(QWidget *parent)
    : MasterForm(diagnosis(), parent)
{
    setObjectName(u"frmMDiagnosis"_s);
    // Called here and not in the initialiser list, when the base class has received the
    // description.
    Form_Load();
}

} // namespace masters
