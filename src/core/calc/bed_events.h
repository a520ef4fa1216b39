#pragma once

#include <QObject>

namespace core {

// Tells the bed map that this workstation changed which beds are occupied (an admission, a
// discharge, a change of bed, a bed set by hand), so that it repaints.
class BedEvents final : public QObject
{
    Q_OBJECT

signals:
    void bedsChanged();
};

BedEvents &bedEvents();
void notifyBedsChanged();

} // namespace core
