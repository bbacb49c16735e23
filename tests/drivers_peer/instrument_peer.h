// A scripted instrument on a loopback socket for the driver: it answers the common queries
// of an opening and the status check as a well-behaved tester does, and hands every other
// program message to the test's answer function, which may reply late, twice, endlessly or
// not at all.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "loopback_server.h"
#include "ondrim.h"

namespace peertest {

using ondri::visa::test::LoopbackServer;
using ondri::visa::test::Peer;
using namespace std::chrono_literals;

// The reply of a well-behaved tester to one query header, or "" for none.
inline std::string commonReply(const std::string &query) {
    if (query == "*IDN?") return "Vexholm,ZARN,100001,1.23";
    if (query == "*OPT?") return "B1";
    if (query == "*OPC?") return "1";
    if (query == "*STB?" || query == "*ESR?") return "0";
    if (query == "SYST:ERR?") return "0,\"No error\"";
    return "";
}

class InstrumentPeer {
public:
    // Called for every program message that is not a common query; it owns the reply.
    using Answer = std::function<void(Peer &, const std::string &message)>;

    // An override sees every message first and answers those it returns true for.
    using Override = std::function<bool(Peer &, const std::string &message)>;

    explicit InstrumentPeer(Answer answer, Override override = nullptr)
        : server_([this, answer = std::move(answer), override = std::move(override)](Peer &peer) {
              serve(peer, answer, override);
          }) {}

    std::string resource() const { return server_.resource(); }
    // The program messages received so far, without their line feeds.
    std::vector<std::string> messages() const {
        std::lock_guard<std::mutex> guard(mutex_);
        return messages_;
    }
    bool closedByClient() const { return closed_; }

private:
    void serve(Peer &peer, const Answer &answer, const Override &override) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (std::chrono::steady_clock::now() < deadline) {
            std::string line = peer.receiveUntil('\n', 200ms);
            if (line.empty()) {
                if (peerClosed(peer)) break;
                continue;
            }
            if (line.back() != '\n') break; // the client closed within a message
            line.pop_back();
            {
                std::lock_guard<std::mutex> guard(mutex_);
                messages_.push_back(line);
            }
            if (override && override(peer, line)) continue;
            const std::string reply = commonReplies(line);
            if (reply == "-") continue; // settings: no reply
            if (!reply.empty())
                peer.send(reply + "\n");
            else
                answer(peer, line);
        }
        closed_ = true;
    }

    // The joined replies of a message made only of common commands and queries, "-" for a
    // message of settings without queries, "" when the test's answer is wanted.
    static std::string commonReplies(const std::string &message) {
        std::string replies;
        bool queried = false;
        std::size_t start = 0;
        while (start <= message.size()) {
            std::size_t end = message.find(';', start);
            if (end == std::string::npos) end = message.size();
            const std::string unit = message.substr(start, end - start);
            start = end + 1;
            if (unit.find('?') == std::string::npos) {
                if (!isCommonSetting(unit)) return "";
                continue;
            }
            const std::string reply = commonReply(unit);
            if (reply.empty()) return "";
            replies += (queried ? ";" : "") + reply;
            queried = true;
        }
        return queried ? replies : "-";
    }

    static bool isCommonSetting(const std::string &unit) {
        return unit.empty() || unit[0] == '*' || unit.rfind(":FORM", 0) == 0 ||
               unit.rfind(":SYST:DISP", 0) == 0;
    }

    static bool peerClosed(Peer &peer) {
        char c;
        return ::recv(peer.fd(), &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
    }

    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
    std::atomic<bool> closed_{false};
    LoopbackServer server_;
};

// Opens a measurement driver session on the peer without identification query and reset.
inline ViStatus openOn(const InstrumentPeer &peer, const char *options, ViSession *io) {
    return ondrim_InitWithOptions(const_cast<ViRsrc>(peer.resource().c_str()), VI_FALSE, VI_FALSE,
                                  const_cast<ViString>(options), io);
}

inline std::string errorText(ViSession io) {
    ViStatus code = 0;
    char description[4096] = {};
    (void)ondrim_GetError(io, &code, sizeof description, description);
    return description;
}

inline ViString text(const char *s) { return const_cast<ViString>(s); }

} // namespace peertest
