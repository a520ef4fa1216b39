#include "required_fields.h"

#include "field_values.h"

#include <kit/data_combo.h>
#include <platform/ui/messages.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace platform;

namespace kit {

SaveChecks saveChecksFor(CheckFocus focus, bool blankLineBetween, bool joined)
{
    return SaveChecks(focus == CheckFocus::Last ? SaveChecks::Focus::Last
                                                : SaveChecks::Focus::First,
                      blankLineBetween,
                      joined);
}

SaveChecks
failBlankFields(const QWidget *window, const QList<RequiredField> &required, SaveChecks checks)
{
    for (const RequiredField &needed : required) {
        auto *field = window->findChild<QWidget *>(needed.field);
        if (!field || (needed.when && !needed.when()))
            continue;
        const auto *list = qobject_cast<const QComboBox *>(field);
        const QString text = fieldValue(field).toString();
        const bool blank = list && !list->isEditable() && !qobject_cast<const DataCombo *>(field)
                               ? list->currentIndex() < 0
                               : (needed.blanksAreText ? text : text.trimmed()).isEmpty();
        const bool other =
            std::any_of(needed.orElse.cbegin(), needed.orElse.cend(), [&](const QString &name) {
                const auto *instead = window->findChild<QWidget *>(name);
                return instead && !fieldValue(instead).toString().trimmed().isEmpty();
            });
        if (blank && !other)
            checks.fail(needed.message,
                        needed.focus.isEmpty() ? field
                                               : window->findChild<QWidget *>(needed.focus));
    }
    return checks;
}

bool timeGiven(const QWidget *window, const QString &field, const QString &message)
{
    auto *box = window->findChild<QLineEdit *>(field);
    if (!box || QTime::fromString(box->text(), u"HH:mm"_s).isValid())
        return true;
    ui::messages().notify(message);
    box->setFocus();
    return false;
}

} // namespace kit
