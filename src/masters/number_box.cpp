/*
 * Converts between the box's text and its number; a null shows as an empty box, which reads back
 * as 0.
 */
#include "number_box.h"

#include <core/conversions.h>

namespace masters {

NumberBox::NumberBox(QWidget *parent)
    : QLineEdit(parent)
{}

QVariant NumberBox::number() const
{
    return core::Val(text());
}

void NumberBox::setNumber(const QVariant &value)
{
    setText(value.isNull() || !value.isValid() ? QString() : core::generalFormat(value.toDouble()));
}

} // namespace masters
