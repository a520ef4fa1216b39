#pragma once

#include "visit.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSqlDatabase;
class QWidget;

namespace outdoor {

// The patient block of an outdoor desk, reached by its controls' names: its lists, the matching
// of a typed address, disease or client against them, and a visit's patient shown in it or read
// back from it. Every outdoor desk with the common patient block uses it.
class PatientBlock
{
public:
    // Finds the block's controls among the desk's children.
    explicit PatientBlock(QWidget *desk);

    // Empties and refills the lists (sex, salutation, age unit, diseases, clients, addresses);
    // the fixed lists stand on their first entry.
    void fillLists(const QSqlDatabase &db);
    // The visit's patient, with the names of its codes.
    void show(const Visit &visit, const QString &registrationNo, const QSqlDatabase &db);
    // The patient alone: salutation, name, age, sex, F/H name, phone, nationality, address.
    void showPatient(const Patient &patient);
    // The patient and the codes the block holds; a disease typed that the list does not hold is
    // handed on by name, to be added with the visit.
    void readInto(Visit &visit, bool withClient) const;

    // Leaving a list box: a text that differs from an entry in case only takes the entry's text.
    void cboAddress_LostFocus();
    void cboDisease_LostFocus(const QSqlDatabase &db);
    // A client the list does not hold is wiped: no client is made here.
    void cboClient_LostFocus(const QSqlDatabase &db);

    // The lab's layout: the first row picks the client, salutation and name move to a row of
    // their own.
    void layOutForLab(QFormLayout *detail, QWidget *nameRow);
    QList<QWidget *> enlarged() const;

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

} // namespace outdoor
