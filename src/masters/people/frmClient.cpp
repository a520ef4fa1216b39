/*
 * Runs the shared master form on the client version of the address-book description, with no
 * overrides.
 */
#include "frmClient.h"

#include "address_book.h"

using namespace Qt::StringLiterals;

namespace masters {

frmClient::frmClient(QWidget *parent)
    : MasterForm(addressBookDescription(u"Client"_s, u"Client "_s, false), parent)
{
    setObjectName(u"frmClient"_s);
    Form_Load();
}

} // namespace masters
