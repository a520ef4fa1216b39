#pragma once

#include <platform/db/connection.h>

#include <memory>

namespace support {

// A link between the program and the PostgreSQL server that a test breaks as a network or a
// stopped server breaks it: a port on the loopback that passes every byte both ways until told
// otherwise.
class ServerLink
{
public:
    explicit ServerLink(const platform::db::Config &server);
    ~ServerLink();
    ServerLink(const ServerLink &) = delete;
    ServerLink &operator=(const ServerLink &) = delete;

    // The server's configuration with the link in the server's place.
    platform::db::Config config() const;
    // Ends every connection through the link and refuses new ones, as a server that is down.
    void cut();
    // Takes connections again, as a server that is back.
    void mend();
    // Ends every connection through the link as a server shut down fast ends its sessions: in
    // place of any answer still to come, each client reads the server's message that an
    // administrator ended the session. The link then ends every new connection as soon as it is
    // made, as a server stopped or starting up refuses it, until mend(); given `refusals`, only
    // that many, and takes connections again after them, as a server restarted.
    void shutDownFast(int refusals = -1);
    // The same at the moment a client next sends a statement, which does not reach the server: a
    // server shut down fast as the client sets its connection up.
    void shutDownFastAtNextStatement();
    // What reaches the client of the answer to statements that held a COMMIT, before the link
    // ends the connection (see cutAfterNextCommit).
    enum class CommitAnswer {
        Lost, // nothing, as a network that fails at that moment
        // the answers before the COMMIT's, then, in place of the COMMIT's, the server's message
        // that an administrator ended the session: a server shut down fast, which may end a
        // session just after its commit
        Terminated,
        // the answers up to the COMMIT's, which came back done, then the same message
        TerminatedAfterCommit,
        // every statement's answer, the COMMIT's and those after it, but not the end of the round
        // trip (the Sync's): a server that died while it wrote the commit to its disk
        LostBeforeSync,
    };
    // The next statements a client sends that hold a COMMIT reach the server, which runs them;
    // the link then ends that connection, passing on only what `answer` says of their answer.
    void cutAfterNextCommit(CommitAnswer answer = CommitAnswer::Lost);

private:
    class Worker;
    std::unique_ptr<Worker> m_worker;
    platform::db::Config m_config;
};

} // namespace support
