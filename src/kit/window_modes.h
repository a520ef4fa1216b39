#pragma once

#include <QString>
#include <QStringList>

namespace kit {

// A window that works in modes a user switches between (view, add, modify, ...). What walks
// every window (the window check, the screenshots) enters each mode in turn through it; every
// kit whose windows have modes implements it.
class WindowModes
{
public:
    virtual ~WindowModes() = default;

    // The window's modes by name, the one it opens in first.
    virtual QStringList modeNames() const = 0;
    // Enters the named mode as a user would (the window's own command); false when the window
    // cannot enter it now (a right not held, no row to modify).
    virtual bool enterMode(const QString &name) = 0;
};

} // namespace kit
