/*
 * Builds one MasterDescription for two similar tables from the table, the caption and a flag for
 * the practitioner's particulars. The field list has the same columns in both cases; the flag
 * changes whether three of them are shown and what stands before the name.
 */
#include "address_book.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

QString tr(const char *text)
{
    // A free function has no class to give it a translation context, so the context is named here.
    return QCoreApplication::translate("masters::AddressBook", text);
}

// The box of a practitioner's particular: shown by the address book, hidden and kept by the
// client master.
MasterField particular(bool shown, int index, const QString &column, const char *caption, int max)
{
    // The caption arrives untranslated and is looked up only for a box that is shown.
    return shown ? textField(index, column, tr(caption), max) : hiddenText(index, column, max);
}

} // namespace

MasterDescription
addressBookDescription(const QString &table, const QString &caption, bool practitioner)
{
    MasterDescription description;
    description.table = table;
    description.caption = caption;
    description.uniqueName = UniqueNameRule{tr("This Name already exists"), u"chkDuplicateName"_s};
    MasterField name = textField(1, u"Name"_s, tr("Name:"), 50);
    // The fixed Dr. stands before the name when the practitioner's particulars are hidden.
    if (!practitioner)
        name.before = tr("Dr.");
    MasterField address = textField(2, u"Add1"_s, tr("Address:"), 50);
    // Set for Add1 alone; Add2, which has no caption, and Add3 get no such message.
    address.requiredMessage = tr("Address cannot be blank");
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        hiddenText(salutationBox, u"Salutation"_s, 10),
        name,
        particular(practitioner, 13, u"RegNo"_s, "Reg. No.:", 50),
        particular(practitioner, 10, u"Degree"_s, "Degree:", 50),
        particular(practitioner, 11, u"HospClinic"_s, "Hosp. /Clinic :", 50),
        hiddenText(categoryBox, u"Category"_s, 40),
        address,
        textField(3, u"Add2"_s, {}, 50),
        textField(4, u"Add3"_s, tr("Area:"), 50),
        textField(5, u"City"_s, tr("City:"), 50),
        textField(16, u"State"_s, tr("State:"), 50),
        textField(6, u"Pin"_s, tr("Pin:"), 6),
        textField(7, u"Phone"_s, tr("Phone:"), 50),
        textField(14, u"Mobile"_s, tr("Mobile:"), 50),
        textField(8, u"Fax"_s, tr("Fax:"), 50),
        textField(9, u"Email"_s, tr("E-Mail:"), 50),
        hiddenCheck(13, u"Tag"_s),
    };
    return description;
}

} // namespace masters
