#pragma once

#include <QByteArray>
#include <QString>

namespace support {

// Compares bytes with the golden file tests/reports/golden/<name>; a missing file fails. With
// HOSPITAL_UPDATE_GOLDEN set, writes them there instead (review the difference before committing
// it). A golden file is the program's own output: beside it, check a figure worked out by hand.
bool matchesGolden(const QString &name, const QByteArray &actual);
QByteArray fileBytes(const QString &path);
// A file or folder under the tests' source folder, e.g. "platform/data/templates".
QString testSource(const QString &relative);

} // namespace support
