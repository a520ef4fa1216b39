#include "save.h"

#include <platform/error.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

namespace kit {

namespace {

void show(const QString &procedure, int number, const QString &description)
{
    if (procedure.isEmpty())
        platform::ui::messages().notify(description);
    else
        platform::ui::ShowErrorMessage(number, description, procedure);
}

} // namespace

bool saveWith(const QString &procedure,
              const std::function<void()> &write,
              const std::function<bool(const platform::Error &)> &told)
{
    try {
        write();
        return true;
    } catch (const platform::Error &error) {
        if (error.isToldElsewhere())
            return false;
        if (error.isRefusedValue())
            platform::ui::messages().warning(error.description());
        else if (!told || !told(error))
            show(procedure, error.number(), error.description());
    } catch (const std::exception &error) {
        show(procedure, -1, QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace kit
