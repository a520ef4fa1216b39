#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <mutex>
#include <thread>

namespace support {

// A printing system of the test's own: cupsd on a free loopback port, its configuration, spool
// and logs in a temporary folder, with one raw queue whose device is a network printer on
// another loopback port, which this object plays: it keeps each job the queue sends it. (The
// socket backend passes a raw queue's jobs on unchanged; a file: device gets nothing from a raw
// queue without a filter.) The client library is pointed at it through CUPS_SERVER.
class CupsServer
{
public:
    explicit CupsServer(const QString &queue);
    ~CupsServer(); // stops the cupsd it started and the printer

    // Empty when cupsd is installed; else why the server cannot run.
    static QString missing();
    // Starts cupsd and waits, a few seconds at most, until it answers; false with failure().
    bool start();
    QString failure() const { return m_failure; }

    // What cupsd logged, for a test's failure.
    QString errorLog() const;

    // The jobs the printer received whole, in order.
    QList<QByteArray> jobs() const;

private:
    bool writeConfiguration(quint16 port, quint16 printerPort);
    void takeJobs();
    bool stopping() const;

    QString m_queue;
    QTemporaryDir m_dir;
    QProcess m_cupsd;
    int m_printer = -1; // the listening socket of the printer
    std::thread m_printing;
    mutable std::mutex m_lock;
    QList<QByteArray> m_jobs;
    bool m_stopping = false;
    QString m_failure;
    QByteArray m_previousServer;
};

} // namespace support
