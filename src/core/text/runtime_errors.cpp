/*
 * Maps error numbers to their descriptions and shows them in the common error box. report returns
 * no value, so a caller chooses its own fallback result, as getNumberOfHours does with 0.
 */
#include "runtime_errors.h"

#include <platform/ui/guard.h>

using namespace Qt::StringLiterals;

namespace core::runtime {

QString description(int number)
{
    switch (number) {
    case invalidArgument:
        return u"Invalid procedure call or argument"_s;
    case typeMismatch:
        return u"Type mismatch"_s;
    case invalidUseOfNull:
        return u"Invalid use of Null"_s;
    case itemNotFound:
        return u"Item not found in this collection."_s;
    case notAnIndex:
        return u"Not an index in this table."_s;
    }
    // Numbers without a case above end here, so the box has a description for every number.
    return u"Application-defined or object-defined error"_s;
}

void report(int number, const QString &procedure)
{
    platform::ui::ShowErrorMessage(number, description(number), procedure);
}

} // namespace core::runtime
