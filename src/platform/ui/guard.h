#pragma once

#include <QString>

#include <functional>

namespace platform::ui {

// The common error box: "Error No.: <n>" CR "Error: <description>" CR "in module:<procedure>",
// critical icon, OK, the application's title. The lone carriage returns become line breaks only
// for display.
QString errorMessageText(int number, const QString &description, const QString &procedure);
void ShowErrorMessage(int number, const QString &description, const QString &procedure);

// The one catch site of an event handler: runs the body and reports an error of the program
// (platform::Error, or any other exception) through ShowErrorMessage under the procedure's name;
// a refused value is told in a plain warning instead. Returns false when the body failed. Saves use
// kit::saveWith instead.
bool guard(const QString &procedure, const std::function<void()> &body);

} // namespace platform::ui
