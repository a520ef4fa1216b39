#include "windows.h"

#include "free_text/frmPrescriptionOrbelle.h"
#include "free_text/frmQuestionairre.h"
#include "free_text/frmQuestionairreHistory.h"
#include "frmExamination.h"
#include "frmPrescription.h"
#include "frmPrescriptionHistory.h"
#include "frmPrescriptionMedicine.h"
#include "frmPrescriptionMedicineKelvory.h"
#include "frmSelectDailyCheckUpValue.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace clinical {

void registerWindows(WindowRegistry &registry)
{
    // The pad of one outdoor visit, opened by the doctor's waiting list and the outdoor desk;
    // no rights govern it. It shows only for a visit on record whose prescription loaded.
    registry.add(u"frmPrescription"_s, factory<frmPrescription>())
        .modal()
        .readyWhen(&frmPrescription::mayOpen);
    registry.add(u"frmPrescriptionHistory"_s, factory<frmPrescriptionHistory>()).modal();
    // The pad's dialogs, each made afresh for one use.
    registry.add(u"frmSelectDailyCheckUpValue"_s, factory<frmSelectDailyCheckUpValue>()).modal();
    registry.add(u"frmExamination"_s, factory<frmExamination>()).modal();
    registry.add(u"frmPrescriptionMedicineKelvory"_s, factory<frmPrescriptionMedicineKelvory>())
        .modal();
    registry
        .add(u"frmPrescriptionMedicineKelvoryItem"_s, factory<frmPrescriptionMedicineKelvoryItem>())
        .modal();
    // The in-grid medicine dialog, which a caller may put in the place of the one above.
    registry.add(u"frmPrescriptionMedicine"_s, factory<frmPrescriptionMedicine>()).modal();
    // Known by name and facility code; the window is not part of the program yet.
    registry.planned(u"frmDisease"_s);
    registry.planned(u"frmVaccination"_s);
    registry.planned(u"frmVaccinationChart"_s);
    registry.planned(u"frmEnterDiseaseCode"_s).ownPosition();
    registry.planned(u"frmDiseaseEntry"_s, u"T02"_s).ownPosition();
    // The free-text prescription and the questionnaire of a visit, opened by the outdoor desk,
    // the prescription also by the doctor's waiting list, and their histories; no rights govern
    // them.
    registry.add(u"frmPrescriptionOrbelle"_s, factory<frmPrescriptionOrbelle>()).modal();
    registry
        .add(u"frmPrescriptionHistoryOrbelle"_s,
             [](const OpenFor &openFor) -> QWidget * {
                 return new frmPrescriptionHistory(frmPrescriptionHistory::freeTextLayout(),
                                                   openFor);
             })
        .modal();
    registry.add(u"frmQuestionairre"_s, factory<frmQuestionairre>()).modal();
    registry.add(u"frmQuestionairreHistory"_s, factory<frmQuestionairreHistory>()).modal();
}

} // namespace clinical
