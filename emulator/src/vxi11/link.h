// One VXI-11 link: the instrument as one client sees it through device_write and
// device_read. A write returns at once and the reply is waited for by the read, as on an
// instrument: program messages run in order, in the thread of a device_read that comes for
// their reply, or else, after a short hand-over time, in the link's own thread.
#pragma once

#include "client_presence.h"
#include "command_tree.h"
#include "faults.h"
#include "input_framer.h"
#include "instrument.h"
#include "session.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace zarnemu::vxi11server {

struct LinkRead {
    std::int32_t error = 0;
    std::uint32_t reason = 0;
    std::string data;
    std::uint32_t tag = 0;        // the tag of the write whose message made this reply
    std::uint64_t clearCount = 0; // clears before the reply was taken
};

class Link {
public:
    // Without waitForOperations, *OPC?, *WAI and the like return at once (a harness that
    // must never wait). Without ownThread messages run only in the threads of read() and
    // catchUp() (a protocol whose input thread runs each message as it arrives).
    Link(std::int32_t id, Instrument &instrument, const CommandTree &tree,
         bool waitForOperations = true, bool ownThread = true);
    ~Link();
    Link(const Link &) = delete;
    Link &operator=(const Link &) = delete;

    std::int32_t id() const { return id_; }

    // Takes the bytes of a device_write; `end` ends the program message. The replies of the
    // messages this write completes carry `tag` (HiSLIP: the id of the message that ended
    // the query). False once the link was cut by the drop fault.
    bool write(std::string_view data, bool end, std::uint32_t tag = 0);
    // Waits until output is there (or the deadline, an abort, the link's end) and returns
    // at most requestSize bytes, stopping after termChar when one is given.
    LinkRead read(std::uint32_t requestSize, std::optional<char> termChar,
                  std::chrono::steady_clock::time_point deadline);
    // Runs what was written and not yet run, in the caller's thread (device_readstb: the
    // status byte after everything written so far).
    void catchUp();
    // Ends a read in progress with the abort error.
    void abort();
    // device_clear: drops input, queued messages, the message being executed and output.
    void clear();
    // Ends the worker's waits and every read for good (link destroyed, server stopping).
    void stop();
    // Waits until output is there, without taking it: false at the deadline or the link's end.
    bool waitForOutput(std::chrono::steady_clock::time_point deadline);
    // How many clears the link has had: a reply taken before the last one is stale.
    std::uint64_t clearCount();
    // Unread output waits (the MAV bit of this link's status byte); a reply the delay fault
    // holds back counts once it is due. Takes the link's lock, so it may be called under
    // the instrument lock.
    bool hasOutput();
    // Output not yet taken whole, due or still held back by the delay fault (a HiSLIP
    // response in progress), and dropping it all (the response interrupted).
    bool hasUntakenOutput();
    void dropOutput();

    // Service requests: the handle device_enable_srq gave, and the last RQS state seen.
    void enableServiceRequest(bool enable, std::string handle);
    // True once per rising RQS condition of this link while service requests are on.
    bool serviceRequestRises(bool requestService, std::string &handle);

private:
    struct Pending {
        ProgramMessage message;
        std::chrono::steady_clock::time_point queued;
        std::uint32_t tag;
    };
    // A reply as the instrument's fault switches let it out: readable from `due` on, and
    // with the link cut after its bytes when `cutsLink` (the drop fault kept only those).
    struct Output {
        std::string bytes;
        std::chrono::steady_clock::time_point due;
        bool cutsLink = false;
        std::uint32_t tag = 0; // of the message whose reply it is (HiSLIP)
    };

    void runMessages();
    // Runs the first queued message; `lock` (the link's) is held on entry and on return.
    void executeFront(std::unique_lock<std::mutex> &lock);
    void interruptExecution(std::unique_lock<std::mutex> &lock);
    void queueOutput(Reply reply, const ReplyPlan &plan, std::uint32_t tag);
    bool outputDue(std::chrono::steady_clock::time_point now) const;
    LinkRead takeOutput(std::uint32_t requestSize, std::optional<char> termChar);

    const std::int32_t id_;
    Instrument &instrument_;
    const ClientPresence presence_; // first in, last out: a client for the link's whole life
    const bool waitForOperations_;
    std::atomic<bool> interrupt_{false}; // ends waits of the message being executed
    Session session_;

    std::mutex mutex_;
    std::condition_variable changed_;
    // The link's own thread waits here, apart from the reads: a write wakes it only when it
    // sleeps without a message to watch, so that a query answered by its read costs the
    // thread nothing.
    std::condition_variable workerWake_;
    bool workerIdle_ = false;
    InputFramer framer_;
    std::deque<Pending> pending_;
    bool executing_ = false;
    std::uint64_t clearCount_ = 0; // a reply of a message executed before a clear is dropped
    std::deque<Output> output_;
    std::size_t frontOffset_ = 0;
    bool abortRead_ = false;
    bool cut_ = false; // the drop fault ended the link: reads and writes fail from now on
    bool stopping_ = false;
    bool srqEnabled_ = false;
    bool lastRequestService_ = false;
    std::string srqHandle_;
    std::thread worker_;
};

} // namespace zarnemu::vxi11server
