/*
 * Translates message texts in the context indoor::frmIndoorBill, whichever file asks.
 */
#include "bill_host.h"

#include <QCoreApplication>

namespace indoor {

QString billText(const char *text)
{
    return QCoreApplication::translate("indoor::frmIndoorBill", text);
}

} // namespace indoor
