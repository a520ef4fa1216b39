/*
 * Carries values between header controls and variants, choosing the conversion by the control's
 * class at run time. Reading and writing test the same classes in the same order, so a value read
 * from a control can be written back to one of its kind. The input mask alone tells a time box
 * from a text box.
 */
#include "field_values.h"

#include <kit/data_combo.h>
#include <kit/entry/choice_lists.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTime>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

const QString timeFormat = u"HH:mm"_s;

bool isTimeBox(const QLineEdit *box)
{
    return box->inputMask().startsWith(u"99:99"_s);
}

} // namespace

QVariant storedText(const QString &text)
{
    return QVariant::fromValue(StoredText{text});
}

QVariant fieldValue(const QWidget *control)
{
    if (const auto *date = qobject_cast<const QDateEdit *>(control))
        return date->date();
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        if (isTimeBox(box))
            return QTime::fromString(box->text(), timeFormat);
        return box->text();
    }
    // Tested ahead of QComboBox so that a data list gives its code and not the text it displays.
    if (const auto *data = qobject_cast<const DataCombo *>(control))
        return data->boundText();
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *option = qobject_cast<const QRadioButton *>(control))
        return option->isChecked();
    // Any other kind of control gives an invalid variant.
    return {};
}

void setFieldValue(QWidget *control, const QVariant &value)
{
    if (auto *date = qobject_cast<QDateEdit *>(control)) {
        // An invalid date is ignored and the box goes on showing the date it had.
        if (value.toDate().isValid())
            date->setDate(value.toDate());
        return;
    }
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // The variant must hold a QTime to be formatted: 8:05 is shown as "08:05" and an invalid
        // time empties the box. Anything else goes in as its text.
        if (value.typeId() == QMetaType::QTime) {
            const QTime time = value.toTime();
            box->setText(time.isValid() ? time.toString(timeFormat) : QString());
        } else {
            box->setText(value.toString());
        }
        return;
    }
    if (auto *data = qobject_cast<DataCombo *>(control)) {
        data->setBoundText(value.toString());
        return;
    }
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        // The order decides. Stored text is handled first, then typing, and only then does an int
        // count as a position: 2 chooses the third entry, while the text "2" is searched for.
        // Blanks around a text are dropped before the search, and a miss gives -1, which chooses
        // nothing.
        if (value.metaType() == QMetaType::fromType<StoredText>() && !list->isEditable())
            showStoredText(list, value.value<StoredText>().text);
        else if (list->isEditable())
            list->setEditText(value.toString());
        else if (value.typeId() == QMetaType::Int)
            list->setCurrentIndex(value.toInt());
        else
            list->setCurrentIndex(list->findText(value.toString().trimmed(), Qt::MatchFixedString));
        return;
    }
    if (auto *option = qobject_cast<QRadioButton *>(control)) {
        if (value.toBool()) {
            option->setChecked(true); // the others of its group are cleared
            return;
        }
        // An option of a group cannot be cleared while it excludes the others.
        const bool exclusive = option->autoExclusive();
        option->setAutoExclusive(false);
        option->setChecked(false);
        // Put back as it was, or a later click on this option would not clear the others.
        option->setAutoExclusive(exclusive);
    }
}

} // namespace kit
