#pragma once

#include "date_box.h"

#include <QDate>

namespace kit {

// A date box that may hold no date at all: it then shows nothing. Delete empties it; picking
// or typing a date fills it again.
class OptionalDateBox final : public DateBox
{
    Q_OBJECT

public:
    explicit OptionalDateBox(QWidget *parent = nullptr);

    // The date, or an invalid date when the box holds none.
    QDate value() const;
    // An invalid date empties the box.
    void setValue(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace kit
