/*
 * Describes the Doctor table to the shared master form and adds no behaviour of its own. The
 * description is built while the base class is being constructed, so it comes from a free function
 * that needs no form object. The facility and the edition are read at that moment, which settles
 * the visible boxes for the life of this window's description.
 */
#include "frmDoctor.h"

#include <core/registry/editions.h>
#include <core/session/rights.h>

using namespace Qt::StringLiterals;
using namespace kit;

namespace masters {

namespace {

// A fee box takes up to ten characters, so that fees of four figures and more can be typed.
constexpr int feeLength = 10;

MasterDescription doctor()
{
    MasterDescription description;
    description.table = u"Doctor"_s;
    description.caption = u"Doctor "_s;
    description.facility = core::governingFacility(u"frmDoctor"_s);

    MasterField name = textField(1, u"Name"_s, frmDoctor::tr("Name:"), 50);
    name.before = frmDoctor::tr("Dr.");
    // Three characters are enough for 100, while 12.5 needs four and does not fit.
    MasterField incentive = numberField(10, u"Comm"_s, frmDoctor::tr("Incentive:"), 3);
    incentive.after = frmDoctor::tr("%");
    MasterField fees = numberField(12, u"Fees"_s, frmDoctor::tr("Fees:"), feeLength);
    fees.after = frmDoctor::tr("Rs.");
    MasterField nightFees =
        numberField(19, u"NightFees"_s, frmDoctor::tr("Night Fees:"), feeLength);
    nightFees.after = frmDoctor::tr("Rs.");
    MasterField gynaecologist = checkField(18, u"Gynaecologist"_s, frmDoctor::tr("Gynaecologist:"));
    MasterField anaesthetist = checkField(17, u"Anaesthetist"_s, frmDoctor::tr("Anaesthetist:"));
    // Both marks follow the edition together. They stay in the field list even when not shown, so
    // their columns remain part of the description.
    gynaecologist.visible = anaesthetist.visible =
        core::currentEdition().showsDoctorSpecialityMarks;
    // Only this first line has a required message. Add2 to Add4 have empty labels and continue the
    // address below it.
    MasterField address = textField(2, u"Add1"_s, frmDoctor::tr("Address:"), 40);
    address.requiredMessage = frmDoctor::tr("Address cannot be blank");

    // The list order is independent of the box indexes: Qualification is 21 but follows Name,
    // which is 1. Moving an entry therefore needs no renumbering.
    description.fields = {
        hiddenText(0, u"Code"_s, 10),
        name,
        textField(21, u"Qualification"_s, frmDoctor::tr("Qualification:"), 15),
        textField(22, u"Specialist"_s, frmDoctor::tr("Specialist:"), 20),
        textField(20, u"RegNo"_s, frmDoctor::tr("Reg. No.:"), 15),
        incentive,
        checkField(11, u"Consultant"_s, frmDoctor::tr("Consultant:")),
        gynaecologist,
        anaesthetist,
        fees,
        nightFees,
        address,
        textField(3, u"Add2"_s, {}, 40),
        textField(4, u"Add3"_s, {}, 40),
        textField(5, u"Add4"_s, {}, 40),
        textField(6, u"Pin"_s, frmDoctor::tr("Pin:"), 6),
        textField(7, u"Phone"_s, frmDoctor::tr("Phone:"), 20),
        textField(14, u"Mobile"_s, frmDoctor::tr("Mobile:"), 20),
        textField(8, u"Fax"_s, frmDoctor::tr("Fax:"), 20),
        textField(9, u"Email"_s, frmDoctor::tr("E-Mail:"), 30),
        hiddenCheck(13, u"Tag"_s),
        hiddenText(15, u"UserCode"_s, 10),
        hiddenText(16, u"UserName"_s, 12),
    };
    return description;
}

} // namespace

frmDoctor::frmDoctor(QWidget *parent)
    : MasterForm(doctor(), parent)
{
    setObjectName(u"frmDoctor"_s);
    Form_Load();
}

} // namespace masters
