#pragma once

#include <QByteArray>
#include <QString>

namespace support {

// Compares bytes with the golden file tests/reports/golden/<name>; with HOSPITAL_UPDATE_GOLDEN
// set, writes them there instead (review the difference before committing it).
bool matchesGolden(const QString &name, const QByteArray &actual);
QByteArray fileBytes(const QString &path);
// A file or folder under the tests' source folder, e.g. "platform/data/templates".
QString testSource(const QString &relative);

} // namespace support
