/*
 * Supplies the parts of number entry: a line edit that converts between text and number, a
 * validator that judges characters, length and size, and a notice for digits turned away. The
 * caller puts them together: NumberBox also works without a validator, and tellRefusedDigits
 * serves any line edit that emits inputRejected.
 */
#include "number_box.h"

#include <core/text/conversions.h>
#include <platform/ui/messages.h>

#include <QKeyEvent>

using namespace core;

namespace kit {

namespace {

// Remembers the text of the last key the box was given, which QLineEdit's rejection signal
// does not tell.
class LastKey final : public QObject
{
public:
    using QObject::QObject;
    QString text;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter sees the key before the box does, so text is up to date when the box rejects
        // it. Returning false lets the key go on.
        if (event->type() == QEvent::KeyPress)
            text = static_cast<QKeyEvent *>(event)->text();
        return false;
    }
};

} // namespace

NumberBox::NumberBox(QWidget *parent)
    : QLineEdit(parent)
{}

QVariant NumberBox::number() const
{
    return core::Val(text());
}

void NumberBox::setNumber(const QVariant &value)
{
    // A null value empties the box instead of showing 0; number() then reads the empty box as 0.
    setText(value.isNull() || !value.isValid() ? QString() : core::generalFormat(value.toDouble()));
}

void NumberBox::keyPressEvent(QKeyEvent *event)
{
    // QLineEdit takes back an invalid edit only if the text before it was valid, so a box already
    // out of bounds needs the comparison below. With a maximum of 100 and 500 in the box, a
    // further 0 gives 5000 and is undone, while Backspace gives 50 and stays.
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
    // Invalid, not Intermediate, makes the box drop the key at once: with a maximum of 100, the
    // last 0 of 1000 does not get in.
    if (m_maximum && core::Val(input) > *m_maximum)
        return Invalid;
    return Acceptable;
}

void tellRefusedDigits(QLineEdit *box, const std::function<QString()> &refusal)
{
    // Child of the box and context of the connection, so filter and connection end with the box.
    auto *last = new LastKey(box);
    box->installEventFilter(last);
    QObject::connect(box, &QLineEdit::inputRejected, last, [box, last, refusal] {
        if (last->text.size() != 1 || !(last->text.at(0).isDigit() || last->text == u"."))
            return; // other keys the box never takes
        // Cleared before the notice, so one key is told once even if the signal comes again
        // without a new key.
        last->text.clear();
        platform::ui::messages().notify(refusal());
        box->setFocus();
    });
}

} // namespace kit
