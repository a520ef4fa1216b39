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
bool saveWith(const QString &procedure,
              const std::function<void()> &write,
              const std::function<bool(const platform::Error &)> &told = {});

} // namespace kit
