#pragma once

#include <core/data/patient.h>
#include <kit/DocumentWindow.h>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSqlDatabase;
class QWidget;

namespace kit {

// A field of the patient block as a desk's description lays it out, by its control's name
// (txtRegistrationNo, cboSalutation, txtName, txtFHName, txtAge, cboPeriod, cboSex, cboAddress,
// txtAdd1, txtAdd2, txtAdd3, txtPhone, txtNationality; the stay's txtPhoneNo, txtUHID and
// txtIPDTolgarth): its caption and length, the names and the address in capitals, the age in
// digits, the fixed lists on their first entry when cleared. A maxLength above 0 takes the place
// of the block's own.
HeaderField patientField(const QString &name, int maxLength = 0);
// The address: the list of first lines (cboAddress, keeping txtAdd1) and the two lines below;
// the first line in capitals, or as typed.
QList<HeaderField> patientAddressFields(bool capitals = true);

// Leaving the salutation: Mrs. and Miss. choose the sex Female, Mr. and Master. Male; any other
// salutation, or none, leaves the sex as it was.
void sexFromSalutation(const QComboBox *salutation, QComboBox *sex);
// The other way, where the salutation is not chosen: Female gives the salutation Mrs., Male Mr.
void salutationFromSex(const QComboBox *sex, QComboBox *salutation);

// The patient block of a desk, reached by its controls' names: the registration number and its
// look-up, the patient's particulars shown from and read into a core::Patient, its lists, and
// the matching of a typed address, disease or client against them. The particulars (salutation,
// name, F/H name, age and its unit, sex, the three address lines) are every desk's; the other
// controls a desk may leave out, and their members are then null: a desk without the address
// list (cboAddress) types the first address line into txtAdd1.
class PatientBlock
{
public:
    // Finds the block's controls among the desk's children.
    explicit PatientBlock(QWidget *desk);

    // Empties and refills the lists (sex, salutation, age unit, diseases, clients, the address
    // lines given); the fixed lists stand on their first entry.
    void fillLists(const QSqlDatabase &db, const QStringList &addresses);
    // The patient: salutation and age unit as stored (showStoredText: a blank one blank, one the
    // list lacks as an entry of its own), name, age, sex ("Female" or else "Male"), F/H name,
    // phone, nationality, address.
    void show(const core::Patient &patient);
    // The patient as typed, the sex as the chosen entry.
    core::Patient patient() const;

    // The registration number typed, without surrounding blanks: its registration's code, and
    // its patient when no name is typed yet. A number that is not registered is wiped.
    void lookUpRegistration(const QSqlDatabase &db);

    // Leaving a list box: a text that differs from an entry in case only takes the entry's text.
    void cboAddress_LostFocus();
    void cboDisease_LostFocus(const QSqlDatabase &db);
    // A client the list does not hold is wiped: no client is made here.
    void cboClient_LostFocus(const QSqlDatabase &db);
    // A referring doctor typed by name but not picked from the doctors' list (no code behind
    // it): the message that says how to pick or add the doctor; empty when there is none.
    QString unpickedReferringDoctor() const;
    // The sex follows the salutation (sexFromSalutation): now, and whenever the clerk chooses a
    // salutation from then on (a patient shown keeps the sex stored with it).
    void sexFollowsSalutation();
    void followSalutation();
    // The salutation follows the sex (salutationFromSex), where the clerk does not choose it: now,
    // and whenever the clerk chooses a sex from then on (a patient shown keeps the salutation
    // stored with it).
    void salutationFollowsSex();
    void followSex();

    // The lab's layout: the first row picks the client, salutation and name move to a row of
    // their own.
    void layOutForLab(QFormLayout *detail, QWidget *nameRow);
    QList<QWidget *> enlarged() const;
    // The patient's controls from top to bottom, as Tab takes them in a desk's own order:
    // salutation, name, age and its unit, sex, F/H name, the address lines.
    QList<QWidget *> entryOrder() const;

    QLineEdit *txtRegistrationNo;
    QLineEdit *txtRegistrationCode;
    QLabel *lblClient;
    QLabel *lblName;
    QComboBox *cboSalutation;
    QLineEdit *txtName;
    QComboBox *cboClient;
    QLineEdit *txtClient;
    QLineEdit *txtFHName;
    QLineEdit *txtAge;
    QComboBox *cboPeriod;
    QComboBox *cboSex;
    QComboBox *cboAddress;
    QLineEdit *txtAdd1;
    QLineEdit *txtAdd2;
    QLineEdit *txtAdd3;
    QLineEdit *txtPhone;
    QLineEdit *txtNationality;
    QComboBox *cboDisease;
    QLineEdit *txtDisease;
    QLineEdit *txtRef;
    QLineEdit *txtRefCode;
    QLineEdit *txtReceiptByName;
    QLineEdit *txtReceiptByCode;
};

} // namespace kit
