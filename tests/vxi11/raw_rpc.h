// A plain RPC caller for tests of zarnemu's VXI-11 service: one blocking connection to a
// loopback port, calls answered in order.
#pragma once

#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace vxi11test {

class RawRpc {
public:
    explicit RawRpc(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    ~RawRpc() { ::close(fd_); }
    RawRpc(const RawRpc &) = delete;
    RawRpc &operator=(const RawRpc &) = delete;

    bool connected() const { return connected_; }

    struct Answer {
        bool replied = false;
        oncrpc::ReplyHeader header;
        std::string results;
    };

    Answer call(std::uint32_t program, std::uint32_t procedure, const std::string &arguments,
                std::uint32_t version = vxi11::kVersion) {
        const std::uint32_t xid = ++xid_;
        sendRaw(
            oncrpc::frameRecord(oncrpc::encodeCall({xid, program, version, procedure}, arguments)));
        return receive(5000);
    }
    template <class Params> Answer core(std::uint32_t procedure, const Params &params) {
        oncrpc::XdrWriter w;
        params.encode(w);
        return call(vxi11::kCoreProgram, procedure, w.bytes());
    }
    // The device error of an answer that carries only one (or begins with one).
    static std::int32_t error(const Answer &answer) {
        oncrpc::XdrReader r(answer.results);
        std::int32_t value = -1;
        return r.getI32(value) ? value : -1;
    }

    void sendRaw(const std::string &bytes) {
        (void)!::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }

    // The next reply within timeoutMs; replied == false when the server closed or is silent.
    Answer receive(int timeoutMs) {
        Answer answer;
        for (int waited = 0; records_.empty() && waited < timeoutMs; waited += 10) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            char buffer[65536];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return answer;
            decoder_.feed(std::string_view(buffer, static_cast<std::size_t>(n)), records_);
        }
        if (records_.empty()) return answer;
        const std::string record = records_.front();
        records_.erase(records_.begin());
        oncrpc::XdrReader reader(record);
        answer.replied = oncrpc::parseReply(reader, answer.header);
        answer.results.assign(reader.rest());
        return answer;
    }

    // True when the server has closed this connection (within timeoutMs).
    bool closedByPeer(int timeoutMs) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char byte = 0;
        return ::recv(fd_, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    std::uint32_t xid_ = 100;
    oncrpc::RecordDecoder decoder_{1 << 24};
    std::vector<std::string> records_;
};

} // namespace vxi11test
