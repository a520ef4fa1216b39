#include "server_link.h"

#include <QByteArray>
#include <QtGlobal>

#include <arpa/inet.h>
#include <condition_variable>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace platform;

namespace support {

namespace {

// One connection through the link: the client's socket and the server's.
struct Pair
{
    int client = -1;
    int server = -1;
    bool swallowing = false; // a COMMIT went by: the server's answer is read, not passed on
    QByteArray answer;       // what was read of it
    ServerLink::CommitAnswer passed = ServerLink::CommitAnswer::Lost; // what of it goes on
};

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The length of the server's message at `at` with its type byte, 0 when it is not whole yet.
qsizetype messageLength(const QByteArray &answer, qsizetype at)
{
    if (at + 5 > answer.size())
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(answer.constData() + at);
    const quint32 length = (quint32(bytes[1]) << 24) | (quint32(bytes[2]) << 16)
                           | (quint32(bytes[3]) << 8) | quint32(bytes[4]);
    return at + 1 + qsizetype(length) > answer.size() ? 0 : 1 + qsizetype(length);
}

// Whether the server's messages read so far end a round trip (a ReadyForQuery message whole).
bool answerEnded(const QByteArray &answer)
{
    qsizetype at = 0;
    while (const qsizetype length = messageLength(answer, at)) {
        if (answer.at(at) == 'Z')
            return true;
        at += length;
    }
    return false;
}

// The server's messages of a whole answer up to the COMMIT's completion, without it or with it.
QByteArray answerUpToCommit(const QByteArray &answer, bool withCommit)
{
    qsizetype at = 0;
    while (const qsizetype length = messageLength(answer, at)) {
        if (answer.at(at) == 'C' && answer.mid(at + 5, length - 5).startsWith("COMMIT"))
            return answer.left(withCommit ? at + length : at);
        at += length;
    }
    return answer;
}

// The server's messages of a whole answer before the end of its round trip (the ReadyForQuery).
QByteArray answerBeforeSync(const QByteArray &answer)
{
    qsizetype at = 0;
    while (const qsizetype length = messageLength(answer, at)) {
        if (answer.at(at) == 'Z')
            return answer.left(at);
        at += length;
    }
    return answer;
}

// The message a server sends as an administrator's command ends the session.
QByteArray terminatedMessage()
{
    QByteArray fields;
    for (const char *field :
         {"SFATAL", "VFATAL", "C57P01", "Mterminating connection due to administrator command"})
        fields.append(field).append('\0');
    fields.append('\0');
    const quint32 length = quint32(fields.size() + 4);
    QByteArray message(1, 'E');
    for (const int shift : {24, 16, 8, 0})
        message.append(char((length >> shift) & 0xff));
    return message + fields;
}

int connectTo(const QString &host, int port)
{
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found)
        != 0)
        return -1;
    int fd = -1;
    for (addrinfo *each = found; each && fd < 0; each = each->ai_next) {
        fd = ::socket(each->ai_family, each->ai_socktype, each->ai_protocol);
        if (fd >= 0 && ::connect(fd, each->ai_addr, each->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    return fd;
}

} // namespace

// The link's thread: it accepts, passes bytes on, and carries out what the test asks.
class ServerLink::Worker
{
public:
    Worker(QString host, int port)
        : m_host(std::move(host))
        , m_serverPort(port)
    {
        if (::pipe(m_wake) != 0)
            qFatal("ServerLink: no pipe");
        listen(0);
        m_thread = std::thread([this] { loop(); });
    }
    ~Worker()
    {
        ask(Ask::Stop);
        m_thread.join();
        ::close(m_wake[0]);
        ::close(m_wake[1]);
    }

    int port() const { return m_port; }

    enum class Ask { Nothing, Cut, Mend, CutAfterCommit, ShutDown, ShutDownAtStatement, Stop };
    // Asks the thread and waits until it has done it.
    void ask(Ask what, CommitAnswer answer = CommitAnswer::Lost, int refusals = -1)
    {
        std::unique_lock lock(m_mutex);
        m_asked = what;
        m_askedAnswer = answer;
        m_askedRefusals = refusals;
        const char byte = 1;
        if (::write(m_wake[1], &byte, 1) != 1)
            qFatal("ServerLink: cannot wake its thread");
        m_done.wait(lock, [this] { return m_asked == Ask::Nothing; });
    }

private:
    void listen(int port)
    {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(quint16(port));
        if (::bind(m_listen, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::listen(m_listen, 64) != 0)
            qFatal("ServerLink: cannot listen on port %d", port);
        socklen_t size = sizeof address;
        ::getsockname(m_listen, reinterpret_cast<sockaddr *>(&address), &size);
        m_port = ntohs(address.sin_port);
    }

    void closeAll()
    {
        for (const Pair &pair : m_pairs) {
            ::close(pair.client);
            ::close(pair.server);
        }
        m_pairs.clear();
    }

    // A server shut down fast: every session ended with its message, new connections refused.
    void shutDown(int refusals)
    {
        const QByteArray message = terminatedMessage();
        for (const Pair &pair : m_pairs)
            writeAll(pair.client, message.constData(), message.size());
        closeAll();
        if (m_listen < 0)
            listen(m_port);
        m_down = true;
        m_refusalsLeft = refusals;
    }

    // What the test asked; false when the thread is to end.
    bool carryOut()
    {
        char bytes[16];
        [[maybe_unused]] const ssize_t read = ::read(m_wake[0], bytes, sizeof bytes);
        const std::lock_guard lock(m_mutex);
        const Ask asked = m_asked;
        switch (asked) {
        case Ask::Cut:
        case Ask::Stop:
            closeAll();
            if (m_listen >= 0)
                ::close(m_listen);
            m_listen = -1;
            break;
        case Ask::Mend:
            if (m_listen < 0)
                listen(m_port);
            m_down = false;
            break;
        case Ask::ShutDown:
            shutDown(m_askedRefusals);
            break;
        case Ask::ShutDownAtStatement:
            m_shutDownAtStatement = true;
            break;
        case Ask::CutAfterCommit:
            m_cutAfterCommit = true;
            m_commitAnswer = m_askedAnswer;
            break;
        case Ask::Nothing:
            break;
        }
        m_asked = Ask::Nothing;
        m_done.notify_all();
        return asked != Ask::Stop;
    }

    void accept()
    {
        const int client = ::accept(m_listen, nullptr, nullptr);
        if (client < 0)
            return;
        if (m_down) { // refused: the client reads the end of its connection
            ::close(client);
            m_down = m_refusalsLeft < 0 || --m_refusalsLeft > 0;
            return;
        }
        const int server = connectTo(m_host, m_serverPort);
        if (server < 0) {
            ::close(client);
            return;
        }
        Pair pair;
        pair.client = client;
        pair.server = server;
        m_pairs.push_back(pair);
    }

    // Passes what one side sent on; false when the connection is to end.
    bool pass(Pair &pair, bool fromClient)
    {
        char buffer[65536];
        const ssize_t got =
            ::recv(fromClient ? pair.client : pair.server, buffer, sizeof buffer, 0);
        if (got <= 0)
            return false;
        if (fromClient) {
            // A statement (a simple query or the parse of one; what a client sends before its
            // first statement starts with a length, whose first byte is 0).
            if (m_shutDownAtStatement && (buffer[0] == 'Q' || buffer[0] == 'P')) {
                m_shutDownAtStatement = false;
                m_shutDownNow = true;
                return true; // held back: the server never sees it
            }
            if (m_cutAfterCommit && QByteArray::fromRawData(buffer, got).contains("COMMIT")) {
                m_cutAfterCommit = false;
                pair.swallowing = true;
                pair.passed = m_commitAnswer;
            }
            return writeAll(pair.server, buffer, got);
        }
        if (!pair.swallowing)
            return writeAll(pair.client, buffer, got);
        pair.answer.append(buffer, got);
        if (!answerEnded(pair.answer))
            return true;
        // The server has run it all: the link fails.
        if (pair.passed == CommitAnswer::LostBeforeSync) {
            const QByteArray passed = answerBeforeSync(pair.answer);
            writeAll(pair.client, passed.constData(), passed.size());
        } else if (pair.passed != CommitAnswer::Lost) {
            const QByteArray passed =
                answerUpToCommit(pair.answer, pair.passed == CommitAnswer::TerminatedAfterCommit)
                + terminatedMessage();
            writeAll(pair.client, passed.constData(), passed.size());
        }
        return false;
    }

    void loop()
    {
        for (;;) {
            std::vector<pollfd> watched{{m_wake[0], POLLIN, 0}};
            if (m_listen >= 0)
                watched.push_back({m_listen, POLLIN, 0});
            const size_t first = watched.size();
            for (const Pair &pair : m_pairs) {
                watched.push_back({pair.client, POLLIN, 0});
                watched.push_back({pair.server, POLLIN, 0});
            }
            if (::poll(watched.data(), watched.size(), -1) < 0)
                continue;
            if (watched[0].revents && !carryOut())
                return;
            if (watched[0].revents)
                continue; // the sockets may have changed
            if (m_listen >= 0 && watched[1].revents)
                accept();
            std::vector<Pair> kept;
            for (size_t i = 0; i < m_pairs.size(); ++i) {
                Pair &pair = m_pairs[i];
                const bool fromClient = watched[first + 2 * i].revents != 0;
                const bool fromServer = watched[first + 2 * i + 1].revents != 0;
                if ((fromClient && !pass(pair, true)) || (fromServer && !pass(pair, false))) {
                    ::close(pair.client);
                    ::close(pair.server);
                } else {
                    kept.push_back(pair);
                }
            }
            m_pairs = std::move(kept);
            if (std::exchange(m_shutDownNow, false))
                shutDown(-1);
        }
    }

    QString m_host;
    int m_serverPort = 0;
    int m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    bool m_cutAfterCommit = false;
    bool m_down = false;
    int m_refusalsLeft = -1; // while down: how many more connections it refuses; -1 all
    bool m_shutDownAtStatement = false;
    bool m_shutDownNow = false;
    int m_askedRefusals = -1;
    CommitAnswer m_commitAnswer = CommitAnswer::Lost;
    CommitAnswer m_askedAnswer = CommitAnswer::Lost;
    std::vector<Pair> m_pairs;
    std::mutex m_mutex;
    std::condition_variable m_done;
    Ask m_asked = Ask::Nothing;
    std::thread m_thread;
};

ServerLink::ServerLink(const db::Config &server)
    : m_worker(std::make_unique<Worker>(server.host, server.port))
    , m_config(server)
{
    m_config.host = QStringLiteral("127.0.0.1");
    m_config.port = m_worker->port();
}

ServerLink::~ServerLink() = default;

db::Config ServerLink::config() const
{
    return m_config;
}

void ServerLink::cut()
{
    m_worker->ask(Worker::Ask::Cut);
}

void ServerLink::mend()
{
    m_worker->ask(Worker::Ask::Mend);
}

void ServerLink::shutDownFast(int refusals)
{
    m_worker->ask(Worker::Ask::ShutDown, CommitAnswer::Lost, refusals);
}

void ServerLink::shutDownFastAtNextStatement()
{
    m_worker->ask(Worker::Ask::ShutDownAtStatement);
}

void ServerLink::cutAfterNextCommit(CommitAnswer answer)
{
    m_worker->ask(Worker::Ask::CutAfterCommit, answer);
}

} // namespace support
