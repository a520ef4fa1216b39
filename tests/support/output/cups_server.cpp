/*
 * Runs a private cupsd for a test and plays the network printer behind its queue. start() opens
 * the printer's socket, writes the configuration, starts the thread that collects jobs and then
 * cupsd, and points CUPS_SERVER at it once it answers. A job goes from the client through cupsd to
 * takeJobs(), and the test reads it with jobs(). The thread and the test share the job list and
 * the stop flag, both under m_lock. The destructor ends cupsd, then the thread, and only then
 * closes the socket.
 */
#include "cups_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace support {

namespace {

QString cupsdProgram()
{
    // Given a list of folders, findExecutable looks only in them and not in PATH.
    return QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
}

// A TCP socket on 127.0.0.1 at a port the system picks, listening; -1 when none.
int listeningSocket(quint16 *port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        return -1;
    // The port stays 0 from the initialisation, which asks the system to pick one in bind();
    // getsockname() then writes the chosen port back into the same structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (::bind(socket, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(socket, 4) != 0
        || ::getsockname(socket, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(socket);
        return -1;
    }
    *port = ntohs(address.sin_port);
    return socket;
}

// True when a web server answers on the loopback port: cupsd, not merely something listening
// there (another program that took the port first, which would never answer a request).
bool cupsdAnswers(quint16 port)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    bool answered = false;
    if (::connect(socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0) {
        const QByteArray request = "OPTIONS * HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        if (::write(socket, request.constData(), size_t(request.size())) == request.size()) {
            // Waits up to two seconds for the reply. A status line such as "HTTP/1.1 200 OK" gives
            // the eight bytes "HTTP/1.1", which pass; fewer than eight bytes in the one read count
            // as no answer.
            pollfd waiting{socket, POLLIN, 0};
            char head[8] = {};
            answered = ::poll(&waiting, 1, 2000) > 0
                       && ::read(socket, head, sizeof(head)) == ssize_t(sizeof(head))
                       && QByteArray(head, sizeof(head)).startsWith("HTTP/1.");
        }
    }
    ::close(socket);
    return answered;
}

bool writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

CupsServer::CupsServer(const QString &queue)
    : m_queue(queue)
    , m_previousServer(qgetenv("CUPS_SERVER"))
{}

CupsServer::~CupsServer()
{
    // Asks cupsd to end and kills it only after ten seconds; the second wait collects a killed
    // process and returns at once when it has already ended.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    {
        // The lock is held for this assignment only: takeJobs() takes it too, through stopping(),
        // so joining the thread while holding it would never end.
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    // Not joinable when start() was not called or failed before it made the thread.
    if (m_printing.joinable())
        m_printing.join();
    // Closed after the join, because the thread polls and accepts on this descriptor until it
    // ends.
    if (m_printer >= 0)
        ::close(m_printer);
    // A variable that was unset and one that was set but empty both read as empty, and both end up
    // unset.
    if (m_previousServer.isEmpty())
        qunsetenv("CUPS_SERVER");
    else
        qputenv("CUPS_SERVER", m_previousServer);
}

QString CupsServer::missing()
{
    return cupsdProgram().isEmpty() ? u"cupsd is not installed (scripts/deps installs cups)"_s
                                    : QString();
}

QString CupsServer::errorLog() const
{
    QFile log(QDir(m_dir.path()).filePath(u"log/error_log"_s));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QList<QByteArray> CupsServer::jobs() const
{
    // The copy is made before the guard lets go, so the caller's list does not change while the
    // printer thread appends.
    const std::lock_guard guard(m_lock);
    return m_jobs;
}

bool CupsServer::stopping() const
{
    const std::lock_guard guard(m_lock);
    return m_stopping;
}

// The printer: each connection is one job, read to its end. It waits a fifth of a second at a
// time, for a connection and for each piece of a job, so that it stops when the server does
// even while a peer keeps a connection open.
void CupsServer::takeJobs()
{
    while (!stopping()) {
        pollfd waiting{m_printer, POLLIN, 0};
        if (::poll(&waiting, 1, 200) <= 0)
            continue;
        const int connection = ::accept(m_printer, nullptr, nullptr);
        if (connection < 0)
            continue;
        QByteArray job;
        char buffer[4096];
        for (;;) {
            pollfd reading{connection, POLLIN, 0};
            const int ready = ::poll(&reading, 1, 200);
            if (ready == 0 && !stopping())
                continue;
            // The peer's close, a failed poll and a stop during a silence all give 0 or less here
            // and end the job; a mere silence goes round again above.
            const ssize_t got = ready > 0 ? ::read(connection, buffer, sizeof(buffer)) : 0;
            if (got <= 0)
                break;
            job.append(buffer, got);
        }
        ::close(connection);
        // A connection that sent nothing is not counted as a job.
        if (job.isEmpty())
            continue;
        const std::lock_guard guard(m_lock);
        m_jobs.append(job);
    }
}

bool CupsServer::writeConfiguration(quint16 port, quint16 printerPort)
{
    const QDir dir(m_dir.path());
    for (const QString &folder :
         {u"root"_s, u"spool"_s, u"cache"_s, u"state"_s, u"tmp"_s, u"log"_s}) {
        if (!dir.mkpath(folder))
            return false;
    }
    const QString cupsd = uR"(Listen 127.0.0.1:%1
ServerName 127.0.0.1
LogLevel warn
DefaultAuthType None
DefaultEncryption Never
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
)"_s.arg(port);
    // One arg() call fills every %1, so all these folders and logs lie under the temporary folder.
    const QString files = uR"(ServerRoot %1/root
RequestRoot %1/spool
CacheDir %1/cache
StateDir %1/state
TempDir %1/tmp
AccessLog %1/log/access_log
ErrorLog %1/log/error_log
PageLog %1/log/page_log
Sandboxing Relaxed
)"_s.arg(m_dir.path());
    const QString printers = uR"(<Printer %1>
State Idle
Accepting Yes
DeviceURI socket://127.0.0.1:%2
</Printer>
)"_s.arg(m_queue)
                                 .arg(printerPort);
    // start() names the first two files on cupsd's command line; printers.conf is found through
    // ServerRoot.
    return writeFile(dir.filePath(u"root/cupsd.conf"_s), cupsd)
           && writeFile(dir.filePath(u"root/cups-files.conf"_s), files)
           && writeFile(dir.filePath(u"root/printers.conf"_s), printers);
}

// To be called once per object, since assigning to m_printing while it still holds a thread ends
// the program. After a failure, whatever was already opened or started is left for the destructor.
bool CupsServer::start()
{
    if (const QString why = missing(); !why.isEmpty()) {
        m_failure = why;
        return false;
    }
    // The backend runs as the printing system's own user, which reads the spooled job.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                              | QFileDevice::ReadOther | QFileDevice::ExeOther);
    quint16 port = 0;
    quint16 printerPort = 0;
    // The printer's port is held before cupsd's is picked, so the two are never one port.
    m_printer = listeningSocket(&printerPort);
    const int probe = listeningSocket(&port); // a free port for cupsd, given back at once
    if (probe >= 0)
        ::close(probe);
    if (!m_dir.isValid() || probe < 0 || m_printer < 0 || !writeConfiguration(port, printerPort)) {
        m_failure = u"the private printing system could not be set up"_s;
        return false;
    }
    m_printing = std::thread([this] { takeJobs(); });
    // Merged so that the readAll() in the last failure message also holds what cupsd wrote to its
    // error output.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so m_cupsd's state is that of the server itself and
    // terminate() reaches it.
    m_cupsd.start(cupsdProgram(),
                  {u"-f"_s,
                   u"-c"_s,
                   m_dir.filePath(u"root/cupsd.conf"_s),
                   u"-s"_s,
                   m_dir.filePath(u"root/cups-files.conf"_s)});
    if (!m_cupsd.waitForStarted(5000)) {
        m_failure = u"cupsd did not start: "_s + m_cupsd.errorString();
        return false;
    }
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        if (cupsdAnswers(port)) {
            // Set only after an answer, so a failed start leaves the environment as it was.
            qputenv("CUPS_SERVER", u"127.0.0.1:%1"_s.arg(port).toLatin1());
            return true;
        }
        // Runs the event loop while waiting, so that QProcess notices a cupsd that has exited and
        // the loop ends before the fifteen seconds are up.
        QTest::qWait(100);
    }
    m_failure = u"cupsd did not answer: "_s + QString::fromUtf8(m_cupsd.readAll());
    return false;
}

} // namespace support
