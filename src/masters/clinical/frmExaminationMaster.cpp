/*
 * Sets up the form from the shared examination-list description, with 50 characters each for the
 * user's name and code.
 */
#include "frmExaminationMaster.h"

#include "examination_lists.h"

using namespace Qt::StringLiterals;

namespace masters {

frmExaminationMaster::frmExaminationMaster(QWidget *parent)
    : MasterForm(examinationList(u"frmExaminationMaster"_s, 50, 50), parent)
{
    setObjectName(u"frmExaminationMaster"_s);
    Form_Load();
}

} // namespace masters
