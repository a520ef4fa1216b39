/*
 * Builds the admission windows as data: each row function fills one AdmissionVariant with layout
 * lists, numbering scopes and behaviour objects. The row is made at the first call and the same
 * object is handed out afterwards, so references to it stay valid. A row states only what differs
 * from the defaults of AdmissionVariant; a changed default therefore reaches the rows that do not
 * set that member. stayWriting reduces a row to the few choices the store needs when it writes a
 * stay.
 */
#include "admission_date.h"
#include "admission_layout.h"
#include "admission_opening.h"
#include "admission_saves.h"
#include "admitted_patient.h"
#include "stay_discharge.h"
#include "stay_saving.h"

using namespace Qt::StringLiterals;

// The table of admission windows: each window's row, its layout data and its behaviours.
namespace indoor {

// The values are positional, in the order of StayWriting's members. A row without a disease field
// gives false for it, so that a modification leaves the stored DiseaseCode alone. The row's saving
// must be set, since it is dereferenced here.
StayWriting stayWriting(const AdmissionVariant &variant)
{
    return {variant.numbers,
            variant.patientMarks,
            variant.disease != AdmissionVariant::Disease::None,
            variant.saving->namesInCapitals()};
}

const AdmissionVariant &generalAdmission()
{
    static const AdmissionVariant row = [] {
        AdmissionVariant v;
        v.opening = openedByEveryRoute();
        v.patient = patientFromVisit();
        v.saving = savedWithAdvanceReceipt();
        v.discharge = dischargeAsTheEditionSays();
        v.date = dateFixedByTheLookUp();
        return v;
    }();
    return row;
}

const AdmissionVariant &directAdmission()
{
    static const AdmissionVariant row = [] {
        AdmissionVariant v;
        v.formName = u"frmIndoorPatientDirect"_s;
        v.hidden = QStringList{u"txtRegNo"_s};
        // The user cannot fill a hidden field, so it is also taken off the fields a save asks for.
        v.unchecked = QStringList{u"txtRegNo"_s};
        v.address = AdmissionVariant::Address::Box;
        v.disease = AdmissionVariant::Disease::None;
        // IPD numbers are drawn and checked without regard to the year: a typed 12 is refused when
        // a stay of any other year bears 12.
        v.numbers = IpdScope::AllYears;
        v.stepping = IpdScope::AllYears;
        v.opening = openedAsFromTheMenu();
        v.patient = patientAsTyped();
        v.saving = savedWithAdvanceReceipt();
        v.discharge = dischargeSettlingInTurn(IncentiveBase::LessVisits);
        v.date = dateLeftOpen();
        return v;
    }();
    return row;
}

const AdmissionVariant &searchAdmission()
{
    static const AdmissionVariant row = [] {
        AdmissionVariant v;
        v.formName = u"frmMIndoorPatient"_s;
        v.address = AdmissionVariant::Address::VisitList;
        v.disease = AdmissionVariant::Disease::Open;
        // Only the stepping crosses years. The numbers scope keeps its default, so an IPD number
        // is still drawn and checked within its year.
        v.stepping = IpdScope::AllYears;
        v.opening = openedForOneStay();
        v.patient = patientFromVisit();
        v.saving = savedWithAdvanceReceipt();
        v.discharge = dischargeSettlingInTurn(IncentiveBase::EveryLine);
        v.date = dateLeftOpen();
        return v;
    }();
    return row;
}

const AdmissionVariant &brisvaneAdmission()
{
    static const AdmissionVariant row = [] {
        AdmissionVariant v;
        v.formName = u"frmIndoorPatientBrisvane"_s;
        v.disease = AdmissionVariant::Disease::Open;
        v.patientMarks = true;
        // The bed leaves the ordinary checks because alsoRequired accepts a consultant in its
        // place.
        v.unchecked = QStringList{u"txtRegNo"_s, u"dbcboBed"_s};
        // A stay needs no bed here, but one with neither a bed nor a consultant would be
        // reached by no bed map and no bill.
        v.alsoRequired = {{u"dbcboBed"_s,
                           admissionText("Bed or Consultant not selected"),
                           {},
                           {},
                           false,
                           {u"txtConCode"_s}}};
        // The staff who admitted and discharged are not shown; the salutation is never chosen.
        v.hidden = QStringList{u"fraAdmitted"_s, u"fraDischarged"_s};
        v.closed = QStringList{u"cboSalutation"_s};
        v.hindiFont = QStringList{u"txtName"_s,
                                  u"txtFHName"_s,
                                  u"txtAdd1"_s,
                                  u"txtAdd2"_s,
                                  u"txtAdd3"_s,
                                  u"cboAddress"_s};
        v.opening = openedByEveryRoute();
        v.patient = patientFromLatestVisit();
        v.saving = savedWithTicket();
        v.discharge = dischargeWithoutSettling();
        v.date = dateLeftOpen();
        return v;
    }();
    return row;
}

} // namespace indoor
