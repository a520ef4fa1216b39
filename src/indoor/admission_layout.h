#pragma once

#include "admission_store.h"

#include <kit/DocumentWindow.h>
#include <kit/document/field_binding.h>

namespace indoor {

// The admission window's modes beyond the kit's view, modify and new entry.
constexpr int dischargeMode = 4;

// What the admission window states for the conditional rows of its mode table.
namespace stay {
inline const QString discharged = QStringLiteral("discharged"); // the stay shown was discharged
// No stay was taken up for modification or discharge.
inline const QString newEntry = QStringLiteral("new entry");
// Opened by the bed map's Admit: the ward and bed stay as given.
inline const QString directAdmit = QStringLiteral("direct admission");
// Opened for one admitted stay: while the bed map's Discharge prepares the window, and for the
// whole life of the copy a patient search opens. The year frame stays closed but in entry, the
// bed list offers occupied beds, loading leaves the ward and bed alone, and Cancel and a save
// close the window.
inline const QString directIndoor = QStringLiteral("direct indoor");
} // namespace stay

// What one admission window is, as a row of the table of admission windows: the general one
// (frmIndoorPatient), the direct-entry window of editions 5 and 7 (frmIndoorPatientDirect), the
// modal copy a patient search opens for one stay (frmMIndoorPatient) and the edition-12 window
// (frmIndoorPatientBrisvane). The rights are the same in all: T04 Add to admit, Edit to modify,
// and the other rights for the discharge, its ticket and the final bill.
struct AdmissionVariant
{
    // The first address line: a list of the stays' lines, of the outdoor visits' lines, or a box.
    enum class Address { StayList, VisitList, Box };
    // The disease: with the patient's details, in a frame no mode closes, or none at all.
    enum class Disease { Detail, Open, None };
    // What a registration number without a stay brings into the new admission: the outdoor visit
    // of that yearly serial number, nothing, or the latest visit of that registration number.
    enum class VisitCopy { BySerial, None, LatestOfRegistration };

    QString formName = QStringLiteral("frmIndoorPatient");
    bool regNoShown = true;   // the Reg. No. box and its label
    bool regNoChecked = true; // a save asks for it where the edition does
    bool bedRequired = true;
    Address address = Address::StayList;
    Disease disease = Disease::Detail;
    bool emptyingKeepsBed = false;      // emptying the screen leaves ward and bed as they are
    IpdScope numbers = IpdScope::Year;  // the IPD numbers drawn
    IpdScope stepping = IpdScope::Year; // the IPD numbers the browsing buttons step through
    VisitCopy visitCopy = VisitCopy::BySerial;
    // A look-up that finds no stay and has no registration number begins an admission (else the
    // edition decides).
    bool missAdmits = false;
    bool forOneStay = false; // the stay::directIndoor condition holds for the window's life
    // The edition-12 patient: religion, category, registered or referred, card number; the
    // salutation closed, "." as condition and diagnosis, the staff frames hidden, the names in
    // the Hindi font, and Go to (R). Saving writes them, with the admission charge.
    bool brisvanePatient = false;
    bool nameInCapitals =
        true; // the name of a patient admitted is stored in capitals, else as typed

    // What follows an admission or a change of a stay still in: the advance receipt, or the
    // question "Print Bill" and the edition-12 admission ticket.
    bool printsTicketAfterAdmission = false;
    // The settlement of a discharge: as the company switches say (the medicine dues first, a
    // balance left as a due where they allow it); the bill, the medicine dues and the excess in
    // turn, all three always; or none.
    enum class Settlement { CompanySwitches, BillMedicineExcess, None };
    Settlement settlement = Settlement::CompanySwitches;
    // The final-bill number by the company switch, and the incentive and the final bill offered
    // as the edition says; else no final-bill number, the incentive at every discharge and the
    // final bill (report 52) offered after it.
    bool dischargeByEdition = true;
    // The incentive's base leaves out the doctor's-visit lines where the edition does not base
    // it on the full receipts.
    bool incentiveLessVisits = false;
    // The admission date stays open while a stay is admitted or changed, and the look-up it runs
    // leaves it open (else it closes once the look-up ran, and a change keeps the date).
    bool admissionDateOpen = false;
};

// How the window of the row writes its stays: its IPD numbering, the edition-12 marks, the disease.
StayWriting stayWriting(const AdmissionVariant &variant);

const AdmissionVariant &generalAdmission();
const AdmissionVariant &directAdmission();
const AdmissionVariant &searchAdmission();
const AdmissionVariant &brisvaneAdmission();

// An admission window as the document-window kit makes it: its frames and fields, its command
// bar and the truth table of admission, modification, discharge and browsing.
kit::DocumentDescription admissionDescription(const AdmissionVariant &variant = generalAdmission());

// The fields bound to the admission record: the patient's (which an outdoor visit also fills)
// and the stay's. The names of codes (disease, doctors, users) and the ward are the window's.
// A field a window does not have is passed over.
const kit::FieldBinding<Admission> &patientFields();
const kit::FieldBinding<Admission> &stayFields();
// The discharge's date and time: shown with the stay (a date only when the stay has one), read
// only while a discharge is saved.
const kit::FieldBinding<Admission> &dischargeFields();

} // namespace indoor
