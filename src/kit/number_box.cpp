#include "number_box.h"

#include <core/text/conversions.h>

using namespace core;

namespace kit {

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

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    if (!validator() || hasAcceptableInput()) {
        QLineEdit::keyPressEvent(event); // the validator judges the key
        return;
    }
    const QString before = text();
    const int caret = cursorPosition();
    QLineEdit::keyPressEvent(event);
    if (!hasAcceptableInput() && core::Val(text()) > core::Val(before)) {
        setText(before);
        setCursorPosition(caret);
    }
}

NumberValidator::NumberValidator(int limit, std::optional<double> maximum, QObject *parent)
    : QValidator(parent)
    , m_limit(limit)
    , m_maximum(maximum)
{}

QValidator::State NumberValidator::validate(QString &input, int &) const
{
    if (m_limit > 0 && input.size() > m_limit)
        return Invalid;
    for (const QChar character : std::as_const(input)) {
        if (!character.isDigit() && character != u'.')
            return Invalid;
    }
    if (m_maximum && core::Val(input) > *m_maximum)
        return Invalid;
    return Acceptable;
}

} // namespace kit
