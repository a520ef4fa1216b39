#include "box_rules.h"

#include "number_box.h"

#include <core/entry/entry_helpers.h>

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace kit {

void applyBoxRules(QLineEdit *box, const BoxRules &rules)
{
    Q_ASSERT(box);
    if (rules.numeric) {
        box->setValidator(new NumberValidator(rules.maxLength, rules.maximum, box));
    } else {
        if (!rules.refused.isEmpty()) {
            const QRegularExpression pattern(u"[^"_s + QRegularExpression::escape(rules.refused)
                                             + u"]*"_s);
            box->setValidator(new QRegularExpressionValidator(pattern, box));
        }
        if (rules.maxLength > 0)
            box->setMaxLength(rules.maxLength);
    }
    if (rules.upperCase)
        core::typeInCapitals(box);
    box->setReadOnly(rules.readOnly);
    if (rules.selectsOnFocus)
        core::selectWholeTextOnFocus(box);
}

} // namespace kit
