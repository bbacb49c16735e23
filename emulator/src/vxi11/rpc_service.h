// An ONC RPC service over TCP: a listener that serves each connection in its own thread,
// reading call records, answering them through the service's procedure table, and closing
// a connection whose stream is no RPC (a record mark over the limit, a malformed header).
#pragma once

#include <oncrpc/rpc_message.h>
#include <oncrpc/xdr.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <span>
#include <string>
#include <thread>

namespace zarnemu::vxi11server {

// A reply message: `head`, then, when the results end in bulk data, those data (`data`,
// whose length the head ends with) and their XDR padding. The data are sent from where
// they are, never copied into the head.
struct RpcReply {
    std::string head;
    std::string data;
    bool empty() const { return head.empty(); }
};

// One procedure: reads its arguments and writes its results; false means the arguments
// could not be decoded (GARBAGE_ARGS). A procedure whose results end in bulk data sets
// runWithData instead: it writes the results before the data and hands the data over.
struct Procedure {
    std::uint32_t number;
    std::function<bool(oncrpc::XdrReader &arguments, oncrpc::XdrWriter &results)> run;
    std::function<bool(oncrpc::XdrReader &arguments, oncrpc::XdrWriter &results, std::string &data)>
        runWithData = {};
};

// The answer to one call of `program`/`version`: the procedure's results, or the accept
// status that says why it did not run. Procedure 0 (NULL) is answered by every program.
RpcReply answerCall(const oncrpc::CallHeader &call, oncrpc::XdrReader &arguments,
                    std::uint32_t program, std::uint32_t version,
                    std::span<const Procedure> procedures);

// What a connection knows of its peer.
struct RpcPeer {
    int fd;
    std::uint32_t ipv4Address; // host byte order, 0 for other families
};

class RpcListener {
public:
    // Serves a connection: called in the connection's thread, returns the procedure table
    // and a function called when the connection ends.
    struct Session {
        std::function<RpcReply(const oncrpc::CallHeader &, oncrpc::XdrReader &)> answer;
        std::function<void()> closed;
    };
    using SessionFactory = std::function<Session(const RpcPeer &)>;

    RpcListener(std::string name, std::size_t maxRecord, std::size_t maxClients,
                SessionFactory factory);
    ~RpcListener();

    // Listens on address:port (0: any free port); throws std::runtime_error.
    std::uint16_t start(const std::string &address, std::uint16_t port, int wakeFd);
    // Joins the acceptor and every connection thread; the wake descriptor must be readable.
    void join();
    std::uint16_t port() const { return port_; }

private:
    struct ConnectionThread {
        std::thread thread;
        std::atomic<bool> done{false};
    };
    void acceptLoop();
    void serve(int fd, const RpcPeer &peer);
    void reap();

    std::string name_;
    std::size_t maxRecord_;
    std::size_t maxClients_;
    SessionFactory factory_;
    int listenFd_ = -1;
    int wakeFd_ = -1;
    std::uint16_t port_ = 0;
    std::thread acceptor_;
    std::list<ConnectionThread> connections_; // the acceptor's, and join()'s after it ended
};

// Sends a whole record in one fragment; false when the peer is gone or the server stops
// (wakeFd readable).
bool sendRecord(int fd, const RpcReply &reply, int wakeFd);

} // namespace zarnemu::vxi11server
