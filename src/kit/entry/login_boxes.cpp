#include "login_boxes.h"

#include "entry_helpers.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace kit {

void setUpLoginBox(QLineEdit *box, bool secret)
{
    Q_ASSERT(box);
    constexpr int maxLength = 12;
    box->setMaxLength(maxLength);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[^ ]*"_s), box));
    if (secret)
        box->setEchoMode(QLineEdit::Password);
    selectWholeTextOnFocus(box);
}

QString takeSecret(QLineEdit *box)
{
    QString text = box->text();
    box->clear(); // the box lets go of the characters it shared with `text`
    return text;
}

} // namespace kit
