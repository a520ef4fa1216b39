/*
 * Runs a write or delete supplied by the caller and turns what it throws into one message and a
 * false result. saveWith and deleteWith differ only in the note for an unreachable server and in
 * the caller's chance to tell a failure itself; writeWith does the work for both.
 */
#include "save.h"

#include <platform/db/error.h>
#include <platform/error.h>
#include <platform/ui/guard.h>
#include <platform/ui/messages.h>

#include <QCoreApplication>

namespace kit {

namespace {

void show(const QString &procedure, int number, const QString &description)
{
    if (procedure.isEmpty())
        platform::ui::messages().notify(description);
    else
        platform::ui::ShowErrorMessage(number, description, procedure);
}

// A read that gave up on a lock within the write (one made before its transaction) is the save's
// failure, told in the save's words.
QString savesDescription(const platform::Error &error)
{
    // The cast gives null for an error that is not the database layer's, which then keeps its own
    // description.
    const auto *failed = dynamic_cast<const platform::db::Error *>(&error);
    return failed ? platform::db::Error::lockedSave(*failed).description() : error.description();
}

// Runs a write; a server out of reach is told with the note.
bool writeWith(const QString &procedure,
               const std::function<void()> &write,
               const std::function<bool(const platform::Error &)> &told,
               const QString &unreachableNote)
{
    if (platform::ui::stepsStopped())
        return false;
    try {
        write();
        return true;
    } catch (const platform::Error &error) {
        // The user has this message from elsewhere, so only the result reports the failure.
        if (error.isToldElsewhere())
            return false;
        if (error.isRefusedValue())
            platform::ui::messages().warning(error.description());
        else if (!platform::ui::tellConnectionFailure(error, unreachableNote)
                 && (!told || !told(error)))
            show(procedure, error.number(), savesDescription(error));
    } catch (const std::exception &error) {
        // A standard exception has no error number, so -1 is passed.
        show(procedure, -1, QString::fromUtf8(error.what()));
    }
    return false;
}

} // namespace

QString unsavedNote()
{
    return QCoreApplication::translate(
        "kit",
        "Nothing was saved, and what was typed is kept: save again once the server is back.");
}

bool saveWith(const QString &procedure,
              const std::function<void()> &write,
              const std::function<bool(const platform::Error &)> &told)
{
    return writeWith(procedure, write, told, unsavedNote());
}

bool deleteWith(const QString &procedure, const std::function<void()> &remove)
{
    return writeWith(procedure,
                     remove,
                     {},
                     QCoreApplication::translate(
                         "kit", "Nothing was deleted: delete again once the server is back."));
}

} // namespace kit
