#include "windows.h"

#include "frmCategory.h"
#include "frmDiagnosticCenter.h"
#include "frmDoctor.h"
#include "frmEquipment.h"
#include "frmInvestigation.h"
#include "frmInvestigationCategory.h"
#include "frmInvestigationCharges.h"
#include "frmMaster.h"
#include "frmOrganisation.h"
#include "frmProcedure.h"
#include "frmRoom.h"
#include "frmRoomType.h"
#include "frmViewInvestigationSummary.h"

#include <core/registry/windows.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace masters {

void registerWindows(WindowRegistry &registry)
{
    registry.add(u"frmDoctor"_s, factory<frmDoctor>(), u"M1"_s);
    registry.add(u"frmProcedure"_s, factory<frmProcedure>(), u"M2"_s);
    registry.add(u"frmEquipment"_s, factory<frmEquipment>(), u"M4"_s);
    registry.add(u"frmInvestigation"_s, factory<frmInvestigation>(), u"M5"_s);
    registry.add(u"frmInvestigationCharges"_s, factory<frmInvestigationCharges>(), u"M6"_s);
    registry.add(u"frmDiagnosticCenter"_s, factory<frmDiagnosticCenter>(), u"M7"_s);
    registry.add(u"frmOrganisation"_s, factory<frmOrganisation>());
    registry.add(u"frmCategory"_s, factory<frmCategory>());
    registry.add(u"frmInvestigationCategory"_s, factory<frmInvestigationCategory>());
    registry.add(u"frmViewInvestigationSummary"_s, factory<frmViewInvestigationSummary>());
    // The wards and rooms, opened from the company information window.
    registry.add(u"frmRoomType"_s, factory<frmRoomType>()).modal();
    registry.add(u"frmRoom"_s, factory<frmRoom>()).modal();
    // Known by name; their windows are not part of the program yet.
    for (const auto form : {u"frmMedicineType",
                            u"frmMedicineCompound",
                            u"frmMedicineMQty",
                            u"frmMedicineTiming",
                            u"frmMedicineProcess",
                            u"frmMedicineWhenToTake",
                            u"frmMCompound",
                            u"frmMQty",
                            u"frmDailyCheckupMaster",
                            u"frmPrescriptionAdvice",
                            u"frmMDiagnosis",
                            u"frmExaminationMaster",
                            u"frmExaminationSubMaster",
                            u"frmExaminationActual",
                            u"frmExaminationFromWhen",
                            u"frmAddress",
                            u"frmClient"})
        registry.planned(QString::fromUtf16(form));
    registry.planned(u"frmClientModal"_s).ownPosition();
    // The generic code-and-name master; the Master menu opens it on the insurance companies.
    registry
        .add(u"frmMaster"_s,
             [](const OpenFor &) -> QWidget * {
                 return new frmMaster(frmMaster::insuranceCompany());
             })
        .modal();
}

} // namespace masters
