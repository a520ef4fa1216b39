#pragma once

#include <QString>
#include <QVariant>

namespace platform::settings {

// Per-user settings by application, section and key (the registry's place). Tests point the
// store at a folder of their own.
QVariant get(const QString &application,
             const QString &section,
             const QString &key,
             const QVariant &fallback = {});
void save(const QString &application,
          const QString &section,
          const QString &key,
          const QVariant &value);
// The view switches keep the texts "True" and "False"; an absent key reads as false.
bool getFlag(const QString &application, const QString &section, const QString &key);
void saveFlag(const QString &application, const QString &section, const QString &key, bool value);

void setStoreFolder(const QString &folder); // empty = the per-user default

} // namespace platform::settings
