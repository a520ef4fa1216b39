/*
 * Compares a test's output byte for byte with a stored file, or rewrites that file when
 * HOSPITAL_UPDATE_GOLDEN is set.
 */
#include "golden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace support {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so matchesGolden() checks that the file exists
    // first.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool matchesGolden(const QString &name, const QByteArray &actual)
{
    const QString path = QDir(QStringLiteral(HOSPITAL_GOLDEN_DIR)).filePath(name);
    // Being set is enough, whatever the value, even 0.
    if (qEnvironmentVariableIsSet("HOSPITAL_UPDATE_GOLDEN")) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(actual) == actual.size();
    }
    if (!QFileInfo::exists(path)) {
        qWarning("%s is missing: make it with HOSPITAL_UPDATE_GOLDEN=1 and review it",
                 qPrintable(name));
        return false;
    }
    const QByteArray expected = fileBytes(path);
    if (expected == actual)
        return true;
    // Show the first line that differs, with its control codes visible.
    const QList<QByteArray> want = expected.split('\n');
    const QList<QByteArray> got = actual.split('\n');
    for (qsizetype i = 0; i < qMax(want.size(), got.size()); ++i) {
        if (want.value(i) != got.value(i)) {
            qWarning("%s line %lld differs:\n want: %s\n got:  %s",
                     qPrintable(name),
                     static_cast<long long>(i + 1),
                     want.value(i).toPercentEncoding(" |-.:/()'").constData(),
                     got.value(i).toPercentEncoding(" |-.:/()'").constData());
            break;
        }
    }
    return false;
}

QString testSource(const QString &relative)
{
    // cleanPath() resolves the two steps up, from tests/reports/golden to tests.
    return QDir::cleanPath(QStringLiteral(HOSPITAL_GOLDEN_DIR "/../../") + relative);
}

} // namespace support
