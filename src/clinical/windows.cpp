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

#include <clinical/diseases/frmDisease.h>
#include <clinical/diseases/frmDiseaseEntry.h>
#include <clinical/diseases/frmEnterDiseaseCode.h>
#include <clinical/diseases/frmVaccination.h>
#include <clinical/diseases/frmVaccinationChart.h>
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
    // The disease and vaccine masters, the vaccination chart and the disease coding of visits;
    // no facility code governs them (the single visit's Save asks for the modify right on T02).
    registry.add(u"frmDisease"_s, factory<frmDisease>());
    registry.add(u"frmVaccination"_s, factory<frmVaccination>());
    registry.add(u"frmVaccinationChart"_s, factory<frmVaccinationChart>());
    registry.add(u"frmEnterDiseaseCode"_s, factory<frmEnterDiseaseCode>()).ownPosition();
    registry.add(u"frmDiseaseEntry"_s, factory<frmDiseaseEntry>()).ownPosition();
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
