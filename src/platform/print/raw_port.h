#pragma once

#include <QByteArray>
#include <QString>

namespace platform::print {

// Where the dot-matrix printer's raw jobs go, a setting of each workstation (File > Setting):
// a device ("/dev/usb/lp0", "LPT1"), a file, which collects the jobs one after the other, or a
// printer queue of the computer's printing system, "cups:NAME", which takes each job raw (no
// filter, no driver), also for a printer shared on another computer.
struct RawPort
{
    enum class Kind { Device, Queue };
    Kind kind = Kind::Device;
    QString target; // the path, or the queue's name

    static RawPort parse(const QString &setting);
};

inline constexpr QLatin1StringView queuePrefix{"cups:"};

// The port set for this workstation; by default LPT1 on Windows and /dev/usb/lp0 elsewhere.
QString rawPortPath();
void setRawPortPath(const QString &path);
QString defaultRawPort();
// Why a typed port cannot be taken; empty when it can.
QString rawPortProblem(const QString &setting);

// Sends one job to the port, unchanged; throws PrintError (number 68, "Device unavailable")
// naming the port and the reason when it cannot be opened or did not take every byte.
void sendRawJob(const QString &port, const QByteArray &bytes, const QString &jobName);

} // namespace platform::print
