/*
 * Supplies the translatable notice for a missing diagnostic centre; the text is looked up at each
 * call.
 */
#include "offers.h"

#include <QCoreApplication>

namespace kit {

QString noCentresText()
{
    return QCoreApplication::translate(
        "kit",
        "Diagnostic Center not present. Set up a diagnostic centre under Master, Diagnostic "
        "Center, and the charges of its investigations under Master, Investigation Charges.");
}

} // namespace kit
