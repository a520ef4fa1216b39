/*
 * Sets up the form from the shared examination-list description, with 50 characters for the user's
 * name and 10 for the code.
 */
#include "frmExaminationFromWhen.h"

#include "examination_lists.h"

using namespace Qt::StringLiterals;

namespace masters {

frmExaminationFromWhen::frmExaminationFromWhen(QWidget *parent)
    : MasterForm(examinationList(u"frmExaminationFromWhen"_s, 50, 10), parent)
{
    setObjectName(u"frmExaminationFromWhen"_s);
    Form_Load();
}

} // namespace masters
