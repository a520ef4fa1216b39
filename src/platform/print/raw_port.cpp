/*
 * Carries raw bytes to the port set for this workstation, either appended to a device or file or
 * as one raw CUPS job. The port travels as the text of its setting: sendRawJob parses it, has it
 * checked and then picks one of the two ways. A failure on either way ends in unavailable(), which
 * throws, so the code after such a call needs no return. The setting is also read and saved here,
 * trimmed both times.
 */
#include "raw_port.h"

#include "printer.h"

#include <platform/settings/settings.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef HOSPITAL_HAS_CUPS
#include <cups/cups.h>
#endif

using namespace Qt::StringLiterals;

namespace platform::print {

namespace {

// A queue setting is shown as it stands; a path gets the separators its user knows, so that LPT or
// folder names read as typed on Windows.
QString portText(const QString &port)
{
    return port.startsWith(queuePrefix) ? port : QDir::toNativeSeparators(port);
}

[[noreturn]] void unavailable(const QString &port, const QString &reason)
{
    throw PrintError(
        PrintError::deviceUnavailable,
        QCoreApplication::translate("platform::print",
                                    "Device unavailable: the dot-matrix printer's port %1 could "
                                    "not take the report (%2), so nothing was printed. The port "
                                    "is set under File > Setting.")
            .arg(portText(port), reason));
}

void writeToDevice(const QString &path, const QByteArray &bytes)
{
    QFile port(path);
    // A file of jobs that the port makes holds patient data: its owner's alone from the start.
    if (!port.open(QIODevice::WriteOnly | QIODevice::Append,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        unavailable(path, port.errorString());
    // QFile buffers, so write() may accept all the bytes before the device has seen one; a refusal
    // by the device can first show at the flush.
    if (port.write(bytes) != bytes.size() || !port.flush())
        unavailable(path, port.errorString());
}

#ifdef HOSPITAL_HAS_CUPS
QString cupsReason()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// One raw job through the printing system's own library: the queue passes the bytes on
// unchanged, as "application/vnd.cups-raw".
void sendToQueue(const QString &port,
                 const QString &queue,
                 const QByteArray &bytes,
                 const QString &jobName)
{
    const QByteArray name = queue.toUtf8();
    const QByteArray title = jobName.toUtf8();
    // The printing system's server as it is set now (CUPS_SERVER, client.conf), not as it was
    // when the library was first used: a change applies without a restart.
    cupsSetServer(nullptr);
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, name.constData(), title.constData(), 0, nullptr);
    // Job number 0 is the library's sign of failure: no job exists then, and there is nothing to
    // cancel.
    if (job == 0)
        unavailable(port, cupsReason());
    if (cupsStartDocument(
            CUPS_HTTP_DEFAULT, name.constData(), job, title.constData(), CUPS_FORMAT_RAW, 1)
        != HTTP_STATUS_CONTINUE) {
        // Read before the cancel, which is a request of its own and replaces the library's last
        // error.
        const QString reason = cupsReason();
        cupsCancelJob(name.constData(), job);
        unavailable(port, reason);
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.constData(), size_t(bytes.size()))
        != HTTP_STATUS_CONTINUE) {
        const QString reason = cupsReason();
        // The request that carries the document is still open on this connection and has to be
        // ended before the cancel can be sent over it.
        cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData());
        cupsCancelJob(name.constData(), job);
        unavailable(port, reason);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK)
        unavailable(port, cupsReason());
}
#else
// Without CUPS a queue setting still parses and passes rawPortProblem(), so the job is turned down
// here, with the same PrintError as a port that fails.
void sendToQueue(const QString &port, const QString &, const QByteArray &, const QString &)
{
    unavailable(port,
                QCoreApplication::translate("platform::print",
                                            "this computer has no printing system for queues"));
}
#endif

} // namespace

// Spaces around the setting and after the prefix are dropped: " cups: Matrix " gives the queue
// "Matrix". The prefix is matched by case, so other text, blank text included, becomes a device
// path.
RawPort RawPort::parse(const QString &setting)
{
    const QString port = setting.trimmed();
    if (port.startsWith(queuePrefix))
        return {Kind::Queue, port.mid(queuePrefix.size()).trimmed()};
    return {Kind::Device, port};
}

QString defaultRawPort()
{
#ifdef Q_OS_WIN
    return u"LPT1"_s;
#else
    return u"/dev/usb/lp0"_s;
#endif
}

QString rawPortPath()
{
    const QString port =
        settings::get(u"Hospital"_s, u"Printer"_s, u"RawPort"_s, defaultRawPort()).toString();
    // A setting saved as blanks counts as not set, so callers get a port to try and not an empty
    // text.
    return port.trimmed().isEmpty() ? defaultRawPort() : port.trimmed();
}

void setRawPortPath(const QString &path)
{
    settings::save(u"Hospital"_s, u"Printer"_s, u"RawPort"_s, path.trimmed());
}

// Judges the text and whether the path is a folder, without opening anything: a path that does not
// exist or an unknown queue passes here and fails when a job is sent.
QString rawPortProblem(const QString &setting)
{
    const RawPort port = RawPort::parse(setting);
    if (port.target.isEmpty())
        return port.kind == RawPort::Kind::Queue
                   ? QCoreApplication::translate("platform::print",
                                                 "Enter the printer queue's name after cups:")
                   : QCoreApplication::translate("platform::print",
                                                 "Enter the dot-matrix printer's port");
    if (port.kind == RawPort::Kind::Device && QFileInfo(port.target).isDir())
        return QCoreApplication::translate("platform::print",
                                           "The port %1 is a folder: enter a device or a file")
            .arg(QDir::toNativeSeparators(port.target));
    return {};
}

void sendRawJob(const QString &setting, const QByteArray &bytes, const QString &jobName)
{
    const RawPort port = RawPort::parse(setting);
    if (const QString problem = rawPortProblem(setting); !problem.isEmpty())
        unavailable(setting, problem);
    // The queue's way gets the whole setting as well, so that its message names the port with the
    // prefix; a device's path names itself.
    if (port.kind == RawPort::Kind::Queue)
        sendToQueue(setting, port.target, bytes, jobName);
    else
        writeToDevice(port.target, bytes);
}

} // namespace platform::print
