#pragma once

#include <QString>

#include <functional>

namespace platform {
class Error;
}

namespace kit {

// The one way a window saves (or deletes). `write` does the whole write and opens and commits
// its own transaction; anything it throws leaves nothing written. A failure is shown, and false
// is returned: the window stays as it is, in its editing mode with what was typed, and the caller
// neither prints, clears nor leaves that mode. True when everything was written.
//
// The failure shows in the common error box under `procedure`, or, with no procedure, as its
// description alone in a plain box under the application's title (the windows that have always
// told a refused save so); a value the database layer refused (Error::isRefusedValue) in a
// plain warning. `told`, when given, sees the failure first and returns true when the
// window has told the user itself (say, a check repeated after a unique index refused a name).
//
//     if (!kit::saveWith(u"saveThing"_s, [&] { saveThing(db::connection(), thing); }))
//         return;
//     setForm(View);
//
// A lost connection to the database server is told before `told` sees anything, and once
// within guarded steps (platform::ui::GuardedSteps; the write does not run when a step before it
// lost the connection), in the program's words alone, with no procedure; a server out of reach
// with unsavedNote().
bool saveWith(const QString &procedure,
              const std::function<void()> &write,
              const std::function<bool(const platform::Error &)> &told = {});
// The same for a delete: a server out of reach is told as nothing deleted.
bool deleteWith(const QString &procedure, const std::function<void()> &remove);

// What follows the server out of reach when a save finds it so: nothing saved, save again.
QString unsavedNote();

} // namespace kit
