#include "guard.h"

#include "messages.h"

#include <platform/error.h>

using namespace Qt::StringLiterals;

namespace platform::ui {

QString errorMessageText(int number, const QString &description, const QString &procedure)
{
    return u"Error No.: "_s + QString::number(number) + u'\r' + u"Error: "_s + description + u'\r'
           + u"in module:"_s + procedure;
}

void ShowErrorMessage(int number, const QString &description, const QString &procedure)
{
    QString shown = errorMessageText(number, description, procedure);
    shown.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    messages().show(shown, applicationTitle(), Icon::Critical, Buttons::Ok, Answer::Ok);
}

bool guard(const QString &procedure, const std::function<void()> &body)
{
    try {
        body();
        return true;
    } catch (const platform::Error &error) {
        if (error.isToldElsewhere())
            return false;
        if (error.isRefusedValue())
            messages().warning(error.description());
        else
            ShowErrorMessage(error.number(), error.description(), procedure);
    } catch (const std::exception &error) {
        ShowErrorMessage(-1, QString::fromUtf8(error.what()), procedure);
    }
    return false;
}

} // namespace platform::ui
