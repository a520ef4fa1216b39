/*
 * Runs a private cupsd whose only queue prints to a TCP listener inside the test process, so that
 * a test can look at the bytes a printer would get. start writes the configuration, launches the
 * daemon and points CUPS_SERVER at it once it answers. Jobs then come back through m_printer into
 * m_jobs, which needs a running event loop. The destructor stops the daemon and puts the variable
 * back.
 */
#include "cups_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTest>

using namespace Qt::StringLiterals;

namespace support {

namespace {

QString cupsdProgram()
{
    // Only the two folders given are searched, not PATH; the result is empty when neither has the
    // program.
    return QStandardPaths::findExecutable(u"cupsd"_s, {u"/usr/sbin"_s, u"/sbin"_s});
}

quint16 freePort()
{
    // Listening without a port number lets the system pick one. The probe closes on return, which
    // releases the port for cupsd; 0 means that none was found.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 0;
    return probe.serverPort();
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
{
    QObject::connect(&m_printer, &QTcpServer::newConnection, &m_printer, [this] {
        while (QTcpSocket *socket = m_printer.nextPendingConnection()) {
            // The buffer lives until the connection closes. Only then is it added to m_jobs, so a
            // job listed there is whole, not one still arriving.
            auto *job = new QByteArray;
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, job] {
                *job += socket->readAll();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket, job] {
                *job += socket->readAll();
                m_jobs.append(*job);
                delete job;
                socket->deleteLater();
            });
        }
    });
}

CupsServer::~CupsServer()
{
    if (m_cupsd.state() != QProcess::NotRunning) {
        // The daemon gets ten seconds to end by itself before it is killed. Waiting here keeps it
        // from outliving the folder it works in.
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    // A variable that was set but empty before ends up unset.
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

bool CupsServer::writeConfiguration(quint16 port)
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
    // Every path lies under the private folder, so the spool, state and logs of an installed
    // printing system are not touched.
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
    // The queue's device is the listener's port, which is 0 until m_printer listens.
    const QString printers = uR"(<Printer %1>
State Idle
Accepting Yes
DeviceURI socket://127.0.0.1:%2
</Printer>
)"_s.arg(m_queue)
                                 .arg(m_printer.serverPort());
    return writeFile(dir.filePath(u"root/cupsd.conf"_s), cupsd)
           && writeFile(dir.filePath(u"root/cups-files.conf"_s), files)
           && writeFile(dir.filePath(u"root/printers.conf"_s), printers);
}

bool CupsServer::start()
{
    if (const QString why = missing(); !why.isEmpty()) {
        m_failure = why;
        return false;
    }
    // The backend runs as the printing system's own user, which reads the spooled job.
    QFile::setPermissions(m_dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                              | QFileDevice::ReadOther | QFileDevice::ExeOther
                              | QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const quint16 port = freePort();
    // The order of the conditions matters: m_printer must be listening before writeConfiguration
    // reads its port.
    if (!m_dir.isValid() || port == 0 || !m_printer.listen(QHostAddress::LocalHost)
        || !writeConfiguration(port)) {
        m_failure = u"the private printing system could not be set up"_s;
        return false;
    }
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // With -f cupsd stays in the foreground, so m_cupsd is the daemon itself and its state and
    // termination can be relied on below.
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
    // Tries until the port accepts a connection, and gives up early if cupsd exits. CUPS_SERVER
    // changes only on success.
    while (!deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        if (probe.waitForConnected(200)) {
            qputenv("CUPS_SERVER", u"127.0.0.1:%1"_s.arg(port).toLatin1());
            return true;
        }
        QTest::qWait(100);
    }
    m_failure = u"cupsd did not answer: "_s + QString::fromUtf8(m_cupsd.readAll());
    return false;
}

} // namespace support
