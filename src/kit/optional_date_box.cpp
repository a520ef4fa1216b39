#include "optional_date_box.h"

#include <QKeyEvent>

using namespace Qt::StringLiterals;

namespace kit {

namespace {

// The box's own "no date": the earliest date it takes, shown as nothing.
const QDate noDate(1752, 9, 14);

} // namespace

OptionalDateBox::OptionalDateBox(QWidget *parent)
    : DateBox(parent)
{
    setCalendarPopup(true);
    setMinimumDate(noDate);
    setSpecialValueText(u" "_s);
}

QDate OptionalDateBox::value() const
{
    return date() == noDate ? QDate() : date();
}

void OptionalDateBox::setValue(const QDate &date)
{
    setDate(date.isValid() ? date : noDate);
}

void OptionalDateBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        setValue({});
        event->accept();
        return;
    }
    DateBox::keyPressEvent(event);
}

} // namespace kit
