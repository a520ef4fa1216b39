/*
 * Hands the MasterForm base a description of the User table and overrides two of its hooks. The
 * description carries the fields, their captions and lengths, and the uniqueness rules on Name and
 * UserName. The hooks supply a starting password for an added user and look up whether a value is
 * already taken.
 */
#include "frmUser.h"

#include <core/registry/windows.h>
#include <core/session/password.h>
#include <core/session/user_store.h>
#include <kit/data/master_source.h>
#include <platform/db/connection.h>
#include <platform/db/error.h>

#include <QLineEdit>

using namespace Qt::StringLiterals;
using namespace platform;
using namespace kit;

namespace admin {

namespace {

// The description, the starting password and the duplicate check all find the login field by this
// index, so it must stay the index of UserName.
constexpr int loginField = 2;

MasterField withUniqueRule(MasterField field, const QString &message)
{
    field.unique = UniqueNameRule{message, u"chkDuplicateName"_s, false};
    return field;
}

MasterDescription user()
{
    MasterDescription description;
    description.table = u"User"_s;
    description.caption = u"User "_s;
    description.facility = core::governingFacility(u"frmUser"_s);
    description.condition = core::usersTheMasterLists();
    description.hidesRefusedCommands = false;
    description.navigationBar = true;

    MasterField code = textField(0, u"Code"_s, {}, 10);
    code.readOnly = true;
    MasterField login = textField(loginField, u"UserName"_s, frmUser::tr("User Name:"), 50);
    login.requiredMessage = frmUser::tr("User Name cannot be blank");

    description.fields = {
        code,
        withUniqueRule(textField(1, u"Name"_s, frmUser::tr("Name:"), 50),
                       frmUser::tr("This Name already exists")),
        withUniqueRule(login, frmUser::tr("This User Name already exists")),
        textField(3, u"Add1"_s, frmUser::tr("Address:"), 50),
        textField(4, u"Add2"_s, {}, 50),
        textField(5, u"Add3"_s, {}, 50),
        textField(6, u"Add4"_s, {}, 50),
        textField(7, u"Pin"_s, frmUser::tr("Pin:"), 6),
        textField(8, u"Phone"_s, frmUser::tr("Phone:"), 20),
        textField(9, u"Fax"_s, frmUser::tr("Fax:"), 20),
        textField(10, u"EMail"_s, frmUser::tr("E-Mail:"), 30),
        checkField(11, u"Tag"_s, frmUser::tr("Tag:")),
    };
    return description;
}

} // namespace

frmUser::frmUser(QWidget *parent)
    : MasterForm(user(), parent)
{
    setObjectName(u"frmUser"_s);
    Form_Load();
}

void frmUser::beforeWrite()
{
    // Only an added user gets a password here; saving a modified one leaves the stored password
    // alone, even when the login name changes.
    if (mode() != Add)
        return;
    // A new user's password is the login name, stored hashed with the row itself.
    const QString stored = core::hashPassword(txtField(loginField)->text());
    // An empty hash counts as failure, and throwing here keeps it from ever being set on the row.
    if (stored.isEmpty())
        throw core::PasswordError(tr("The password of the new user cannot be stored."));
    primary()->setValue(u"UserPassword"_s, stored);
}

bool frmUser::isTaken(const MasterField &field, const QString &value, const QString &ownCode)
{
    // Every field other than the login is looked up as Name, so a unique rule on a third field
    // would need its own case here.
    const auto column =
        field.index == loginField ? core::UserField::UserName : core::UserField::Name;
    return core::userValueTaken(db::connection(), column, value, ownCode);
}

} // namespace admin
