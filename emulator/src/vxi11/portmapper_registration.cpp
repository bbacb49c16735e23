/*
 * Makes one blocking portmapper call at a time over a fresh loopback TCP connection: connect, send
 * the framed call, wait for one reply record, close. Announcing and withdrawing both go through
 * the same call helper and differ in the procedure number. A successful announcement stores the
 * two ports and a flag, and withdrawal needs them to name the same mapping again.
 */
#include "portmapper_registration.h"

#include "tcp_client.h"

#include <oncrpc/record_marking.h>
#include <oncrpc/rpc_message.h>
#include <oncrpc/vxi11.h>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <vector>

namespace zarnemu::vxi11server {
namespace {

using Clock = std::chrono::steady_clock;

// The whole call, connection included, takes at most this long.
constexpr int kCallTimeoutMs = 1000;
// A portmapper's reply to SET or UNSET is a few dozen bytes.
constexpr std::size_t kMaxReplyRecord = 1024;

// NoPortmapper means the connection failed. NoAnswer means it was made, but sending failed, the
// peer closed or time ran out. Garbage means bytes came that do not form a valid boolean reply.
enum class Outcome { Done, NoPortmapper, NoAnswer, Garbage };

struct Answer {
    Outcome outcome;
    bool result = false; // the portmapper's boolean when Done
};

// Never negative: poll() takes a negative timeout as "wait forever", while 0 makes it return at
// once when the deadline has passed.
int msLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

bool sendWhole(int fd, const std::string &bytes, Clock::time_point deadline) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a connection closed by the peer into an EPIPE error instead of a
        // SIGPIPE that would end the process.
        const ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // The socket is non-blocking, so a full send buffer is no failure: the loop waits for room
        // and goes on from `done`.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return false;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, msLeft(deadline)) <= 0) return false;
    }
    return true;
}

// The first whole reply record, bounded in size and time.
std::optional<std::string> receiveRecord(int fd, Clock::time_point deadline, bool &garbage) {
    oncrpc::RecordDecoder decoder(kMaxReplyRecord);
    std::vector<std::string> records;
    char buffer[512];
    while (records.empty()) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, msLeft(deadline)) <= 0) return std::nullopt;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // An orderly close (0) or a hard error leaves `garbage` unset, so the caller reports no
        // answer rather than an invalid one.
        if (n <= 0) return std::nullopt;
        if (decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)), records) !=
            oncrpc::RecordDecoder::Result::Ok) {
            garbage = true;
            return std::nullopt;
        }
    }
    return records.front();
}

// One SET or UNSET call to the portmapper at 127.0.0.1:port over TCP.
Answer callPortmapper(std::uint16_t port, std::uint32_t procedure,
                      const vxi11::PortMapping &mapping) {
    // Taken before connecting, so the time spent there counts: a connect of 300 ms leaves 700 ms
    // for sending and receiving together.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kCallTimeoutMs);
    const int fd = connectIpv4(INADDR_LOOPBACK, port, kCallTimeoutMs);
    if (fd < 0) return {Outcome::NoPortmapper};
    oncrpc::XdrWriter arguments;
    mapping.encode(arguments);
    const auto xid = static_cast<std::uint32_t>(Clock::now().time_since_epoch().count());
    const std::string call = oncrpc::frameRecord(oncrpc::encodeCall(
        {xid, vxi11::kPortmapperProgram, vxi11::kPortmapperVersion, procedure}, arguments.bytes()));
    Answer answer{Outcome::NoAnswer};
    bool garbage = false;
    if (sendWhole(fd, call, deadline)) {
        if (std::optional<std::string> record = receiveRecord(fd, deadline, garbage)) {
            const std::optional<std::uint32_t> value = oncrpc::parseSingleResultReply(*record, xid);
            // An XDR boolean is 0 or 1, so a larger number is no valid reply.
            if (!value || *value > 1)
                answer = {Outcome::Garbage};
            else
                answer = {Outcome::Done, *value == 1};
        } else if (garbage) {
            answer = {Outcome::Garbage};
        }
    }
    ::close(fd);
    return answer;
}

vxi11::PortMapping coreMapping(std::uint16_t corePort) {
    return {vxi11::kCoreProgram, vxi11::kVersion, vxi11::kProtocolTcp, corePort};
}

} // namespace

std::string PortmapperRegistration::announce(std::uint16_t portmapperPort, std::uint16_t corePort) {
    const std::string where = "the portmapper on 127.0.0.1:" + std::to_string(portmapperPort);
    const Answer answer =
        callPortmapper(portmapperPort, vxi11::kPortmapperSet, coreMapping(corePort));
    switch (answer.outcome) {
    case Outcome::NoPortmapper:
        return {};
    case Outcome::Done:
        if (!answer.result)
            return "VXI-11 core port " + std::to_string(corePort) + " not registered: " + where +
                   " refused the mapping (another server holds DEVICE_CORE)";
        // Kept only after a confirmed SET, so withdraw() never removes a mapping that another
        // server holds.
        portmapperPort_ = portmapperPort;
        corePort_ = corePort;
        registered_ = true;
        return "VXI-11 core port " + std::to_string(corePort) + " registered with " + where;
    case Outcome::NoAnswer:
        return "VXI-11 core port not registered: " + where + " gave no answer in time";
    default:
        return "VXI-11 core port not registered: " + where + " answered no valid reply";
    }
}

void PortmapperRegistration::withdraw() {
    if (!registered_) return;
    // Cleared before the call, so the destructor sends nothing after an explicit withdraw(), and
    // an UNSET that fails is not tried again.
    registered_ = false;
    (void)callPortmapper(portmapperPort_, vxi11::kPortmapperUnset, coreMapping(corePort_));
}

} // namespace zarnemu::vxi11server
