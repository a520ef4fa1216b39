#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

// The wait pointer while a piece of work runs; the pointer comes back when the guard goes,
// also when the work throws.
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace platform::ui
