/*
 * Turns a set of rules into a validator, a length limit and behaviours on one line edit; the box
 * holds a single validator, so a numeric box takes NumberValidator and its refused characters are
 * not consulted.
 */
#include "box_rules.h"

#include "number_box.h"

#include <kit/entry/entry_helpers.h>
#include <platform/ui/read_only.h>

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace kit {

void applyBoxRules(QLineEdit *box, const BoxRules &rules)
{
    Q_ASSERT(box);
    // The window fills a read-only box: what it puts there is never cut.
    const int limit = rules.readOnly ? 0 : rules.maxLength;
    if (rules.numeric) {
        box->setValidator(new NumberValidator(limit, rules.maximum, box));
    } else {
        // An empty list would give the pattern [^]*, which is not a valid expression. Escaping
        // keeps characters such as ] or ^ literal inside the class.
        if (!rules.refused.isEmpty()) {
            const QRegularExpression pattern(u"[^"_s + QRegularExpression::escape(rules.refused)
                                             + u"]*"_s);
            box->setValidator(new QRegularExpressionValidator(pattern, box));
        }
        if (limit > 0)
            box->setMaxLength(limit);
    }
    if (rules.upperCase)
        kit::typeInCapitals(box);
    if (rules.readOnly)
        platform::ui::showReadOnly(box);
    if (rules.selectsOnFocus)
        kit::selectWholeTextOnFocus(box);
}

} // namespace kit
