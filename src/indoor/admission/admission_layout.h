#pragma once

#include "admission_store.h"

#include <kit/DocumentWindow.h>
#include <kit/document/field_binding.h>
#include <kit/document/required_fields.h>

#include <memory>

namespace indoor {

class AdmissionDate;
class AdmissionOpening;
class AdmittedPatient;
class StayDischarge;
class StaySaving;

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

    QString formName = QStringLiteral("frmIndoorPatient");

    // The layout.
    Address address = Address::StayList;
    Disease disease = Disease::Detail;
    // The edition-12 patient's marks: religion, category, registered or referred, card number,
    // the kinds of discharge, "." as condition and diagnosis, and Go to (R); the frame no mode
    // closes beside the dates. Saving writes the marks, with the admission charge.
    bool patientMarks = false;
    // Not shown: frames, or fields whose row goes with them.
    QStringList hidden;
    // Never open, showing what a stay or a visit holds.
    QStringList closed;
    // In the Hindi font, where the installation names one.
    QStringList hindiFont;
    // Fields a save does not ask for, among those an admission needs.
    QStringList unchecked;
    // What a save asks for beyond them, after them.
    QList<kit::RequiredField> alsoRequired;

    IpdScope numbers = IpdScope::Year;  // the IPD numbers drawn
    IpdScope stepping = IpdScope::Year; // the IPD numbers the browsing buttons step through

    // The behaviours.
    // The routes by which the window opens.
    std::shared_ptr<const AdmissionOpening> opening;
    // How the patient is taken: from an outdoor visit or as typed.
    std::shared_ptr<const AdmittedPatient> patient;
    // How a new stay is saved: its name, and what follows the save.
    std::shared_ptr<const StaySaving> saving;
    // How a discharge settles the account and what it writes and offers.
    std::shared_ptr<const StayDischarge> discharge;
    // Whether the admission date may be changed.
    std::shared_ptr<const AdmissionDate> date;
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
