/*
 * Fills the window registry with the master windows: people, investigations, medicines, clinical
 * lists, rooms and one generic master. Each call pairs the name of a window, given as text, with a
 * callable that returns the widget for it. Some entries add a short code as a third argument, and
 * some chain a setting onto what add() returns. The entries do not depend on one another; each
 * stands for one window.
 */
#include "windows.h"

#include "frmMaster.h"

#include <core/registry/windows.h>
#include <masters/clinical/frmDailyCheckupMaster.h>
#include <masters/clinical/frmExaminationActual.h>
#include <masters/clinical/frmExaminationFromWhen.h>
#include <masters/clinical/frmExaminationMaster.h>
#include <masters/clinical/frmExaminationSubMaster.h>
#include <masters/clinical/frmMDiagnosis.h>
#include <masters/clinical/frmPrescriptionAdvice.h>
#include <masters/investigations/frmDiagnosticCenter.h>
#include <masters/investigations/frmInvestigation.h>
#include <masters/investigations/frmInvestigationCategory.h>
#include <masters/investigations/frmInvestigationCharges.h>
#include <masters/investigations/frmViewInvestigationSummary.h>
#include <masters/medicine/frmMCompound.h>
#include <masters/medicine/frmMQty.h>
#include <masters/medicine/frmMedicine.h>
#include <masters/medicine/frmMedicineCompound.h>
#include <masters/medicine/frmMedicineMQty.h>
#include <masters/medicine/frmMedicineProcess.h>
#include <masters/medicine/frmMedicineTiming.h>
#include <masters/medicine/frmMedicineType.h>
#include <masters/medicine/frmMedicineWhenToTake.h>
#include <masters/people/frmAddress.h>
#include <masters/people/frmCategory.h>
#include <masters/people/frmClient.h>
#include <masters/people/frmClientModal.h>
#include <masters/people/frmDoctor.h>
#include <masters/people/frmEquipment.h>
#include <masters/people/frmOrganisation.h>
#include <masters/people/frmOutDoorCategory.h>
#include <masters/people/frmProcedure.h>
#include <masters/rooms/frmRoom.h>
#include <masters/rooms/frmRoomType.h>

using namespace Qt::StringLiterals;
using namespace core;

namespace masters {

// Works on the registry the caller hands in and keeps no state of its own. A new window needs its
// header included above and one add() here. The class name appears twice, as text and as template
// argument, and the compiler checks the second alone, so rename both together.
void registerWindows(WindowRegistry &registry)
{
    // The third argument is optional: six entries have one (M1, M2 and M4 to M7), the rest are
    // added without it. M3 does not occur in this list.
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
    // The wards and rooms, and the patient categories, opened from the company information
    // window.
    registry.add(u"frmRoomType"_s, factory<frmRoomType>()).modal();
    // modal() acts on the entry returned by the add() it is chained to. It does not carry over to
    // the next line, so each modal window repeats it.
    registry.add(u"frmRoom"_s, factory<frmRoom>()).modal();
    registry.add(u"frmOutDoorCategory"_s, factory<frmOutDoorCategory>()).modal();
    registry.add(u"frmMedicineType"_s, factory<frmMedicineType>());
    registry.add(u"frmMedicineCompound"_s, factory<frmMedicineCompound>());
    registry.add(u"frmMedicineMQty"_s, factory<frmMedicineMQty>());
    registry.add(u"frmMedicineTiming"_s, factory<frmMedicineTiming>());
    registry.add(u"frmMedicineProcess"_s, factory<frmMedicineProcess>());
    registry.add(u"frmMedicineWhenToTake"_s, factory<frmMedicineWhenToTake>());
    registry.add(u"frmMCompound"_s, factory<frmMCompound>());
    registry.add(u"frmMQty"_s, factory<frmMQty>());
    // Built, though no menu item or window opens it.
    registry.add(u"frmMedicine"_s, factory<frmMedicine>());
    registry.add(u"frmDailyCheckupMaster"_s, factory<frmDailyCheckupMaster>());
    registry.add(u"frmPrescriptionAdvice"_s, factory<frmPrescriptionAdvice>());
    registry.add(u"frmMDiagnosis"_s, factory<frmMDiagnosis>());
    registry.add(u"frmExaminationMaster"_s, factory<frmExaminationMaster>());
    registry.add(u"frmExaminationSubMaster"_s, factory<frmExaminationSubMaster>());
    registry.add(u"frmExaminationActual"_s, factory<frmExaminationActual>());
    registry.add(u"frmExaminationFromWhen"_s, factory<frmExaminationFromWhen>());
    // The clients (the registrations in the direct-entry edition) and the address book.
    registry.add(u"frmClient"_s, factory<frmClient>());
    registry.add(u"frmAddress"_s, factory<frmAddress>());
    // The setting comes from the chained call, not from the name: this entry gets ownPosition()
    // and no modal().
    registry.add(u"frmClientModal"_s, factory<frmClientModal>()).ownPosition();
    // The generic code-and-name master; the Master menu opens it on the insurance companies.
    registry
        .add(u"frmMaster"_s,
             [](const OpenFor &) -> QWidget * {
                 // Written out as a lambda because this constructor takes an argument, the master
                 // to show. The OpenFor parameter is ignored, so the name leads to the insurance
                 // companies whatever the opener passes.
                 return new frmMaster(frmMaster::insuranceCompany());
             })
        .modal();
}

} // namespace masters
