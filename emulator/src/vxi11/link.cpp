#include "link.h"

#include <oncrpc/vxi11.h>

#include <algorithm>
#include <exception>
#include <vector>

namespace zarnemu::vxi11server {
namespace {

// How long a queued message waits for a device_read to run it before the link's own thread
// does (a query's read usually comes within a round trip).
constexpr auto kHandOver = std::chrono::milliseconds(2);

} // namespace

Link::Link(std::int32_t id, Instrument &instrument, const CommandTree &tree, bool waitForOperations,
           bool ownThread)
    : id_(id), instrument_(instrument), presence_(instrument),
      waitForOperations_(waitForOperations), interrupt_(!waitForOperations),
      session_(instrument, tree, interrupt_), framer_(clientInputFramer(instrument.options())) {
    if (ownThread) worker_ = std::thread([this] { runMessages(); });
}

Link::~Link() {
    stop();
    if (worker_.joinable()) worker_.join();
}

void Link::stop() {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    workerWake_.notify_all();
    interruptExecution(lock);
}

// Wakes a message waiting for operations (*OPC?, *WAI); `lock` (the link's) is released
// while the instrument lock is taken, the one order both locks are ever taken in.
void Link::interruptExecution(std::unique_lock<std::mutex> &lock) {
    interrupt_.store(true);
    changed_.notify_all();
    lock.unlock();
    {
        std::lock_guard instrumentLock(instrument_.mutex());
        instrument_.wakeWaiters();
    }
    lock.lock();
}

bool Link::write(std::string_view data, bool end, std::uint32_t tag) {
    std::vector<ProgramMessage> messages;
    std::lock_guard lock(mutex_);
    if (cut_) return false;
    framer_.feed(data, messages);
    // END ends the message even without its line feed.
    if (end && (data.empty() || data.back() != '\n')) framer_.feed("\n", messages);
    const auto now = std::chrono::steady_clock::now();
    for (ProgramMessage &message : messages) pending_.push_back({std::move(message), now, tag});
    if (!messages.empty()) {
        changed_.notify_all();
        if (workerIdle_) workerWake_.notify_one();
    }
    return true;
}

// A queued message is left to a device_read for kHandOver; then this thread runs it. While a
// message executes in a read's thread, the next look comes a hand-over time later.
void Link::runMessages() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (pending_.empty()) {
            workerIdle_ = true;
            workerWake_.wait(lock);
            workerIdle_ = false;
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        const auto due = executing_ ? now + kHandOver : pending_.front().queued + kHandOver;
        if (now < due) {
            workerWake_.wait_until(lock, due);
            continue;
        }
        executeFront(lock);
    }
}

void Link::executeFront(std::unique_lock<std::mutex> &lock) {
    ProgramMessage message = std::move(pending_.front().message);
    const std::uint32_t tag = pending_.front().tag;
    pending_.pop_front();
    executing_ = true;
    const std::uint64_t clearCount = clearCount_;
    const bool unread = !output_.empty();
    lock.unlock();
    Reply reply;
    ReplyPlan plan;
    bool requestService = true;
    try {
        std::unique_lock instrumentLock(instrument_.mutex());
        session_.setUnreadOutput(unread);
        reply = session_.execute(message, instrumentLock);
        if (!reply.empty()) plan = instrument_.faults().takeReplyPlan();
        requestService = instrument_.status().statusByte(
                             unread, instrument_.faults().settings().stuckStatusBits) &
                         stb::kRequestService;
    } catch (const std::exception &) {
        reply = Reply{}; // out of memory for this message: it gives no reply
    }
    lock.lock();
    executing_ = false;
    // A message that cleared the request-service condition (*ESR?, *CLS) re-arms the
    // service request at once, before the next poll of the server could see it.
    if (!requestService) lastRequestService_ = false;
    if (!reply.empty() && clearCount == clearCount_) queueOutput(std::move(reply), plan, tag);
    changed_.notify_all();
}

// The fault switches act on a link's reply as on the raw socket's: garbage and truncation
// change its bytes, the delay holds it back, the drop fault keeps its first bytes and then
// cuts the link.
void Link::queueOutput(Reply reply, const ReplyPlan &plan, std::uint32_t tag) {
    mangleReply(plan, reply);
    Output output{std::move(reply.bytes), std::chrono::steady_clock::now() + plan.delay, false,
                  tag};
    if (plan.dropAfterBytes >= 0) {
        output.bytes.resize(
            std::min(output.bytes.size(), static_cast<std::size_t>(plan.dropAfterBytes)));
        output.cutsLink = true;
    }
    output_.push_back(std::move(output));
}

bool Link::outputDue(std::chrono::steady_clock::time_point now) const {
    return !output_.empty() && output_.front().due <= now;
}

LinkRead Link::read(std::uint32_t requestSize, std::optional<char> termChar,
                    std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    abortRead_ = false;
    bool ready = false;
    for (;;) {
        const auto now = std::chrono::steady_clock::now();
        ready = stopping_ || cut_ || abortRead_ || outputDue(now);
        if (ready) break;
        if (!executing_ && !pending_.empty()) {
            executeFront(lock); // the reply this read waits for, made in this thread
            continue;
        }
        if (now >= deadline) break;
        // A reply held back by the delay fault wakes the read when it is due.
        const auto wake = output_.empty() ? deadline : std::min(deadline, output_.front().due);
        changed_.wait_until(lock, wake);
    }
    if (abortRead_) return {vxi11::error::kAbort, 0, {}};
    if (stopping_ || cut_) return {vxi11::error::kIoError, 0, {}};
    if (!ready) return {vxi11::error::kIoTimeout, 0, {}};
    return takeOutput(requestSize, termChar);
}

LinkRead Link::takeOutput(std::uint32_t requestSize, std::optional<char> termChar) {
    Output &output = output_.front();
    const std::string &front = output.bytes;
    std::size_t take = std::min<std::size_t>(requestSize, front.size() - frontOffset_);
    LinkRead result;
    result.tag = output.tag;
    result.clearCount = clearCount_;
    if (termChar) {
        const std::size_t at = front.find(*termChar, frontOffset_);
        if (at != std::string::npos && at < frontOffset_ + take) {
            take = at - frontOffset_ + 1;
            result.reason |= vxi11::reason::kTermChar;
        }
    }
    const bool endsReply = frontOffset_ + take == front.size();
    const bool cutsLink = endsReply && output.cutsLink;
    if (frontOffset_ == 0 && endsReply)
        result.data = std::move(output.bytes); // a whole reply: handed over, not copied
    else
        result.data.assign(front, frontOffset_, take);
    frontOffset_ += take;
    if (cutsLink) {
        // The bytes before the cut, without END; the next call finds the link gone.
        output_.clear();
        frontOffset_ = 0;
        cut_ = true;
        result.reason &= ~vxi11::reason::kEnd;
    } else if (endsReply) {
        output_.pop_front();
        frontOffset_ = 0;
        result.reason |= vxi11::reason::kEnd;
    } else if (result.reason == 0) {
        result.reason = vxi11::reason::kRequestCount;
    }
    return result;
}

void Link::catchUp() {
    std::unique_lock lock(mutex_);
    while (!executing_ && !pending_.empty() && !stopping_) executeFront(lock);
}

void Link::abort() {
    std::lock_guard lock(mutex_);
    abortRead_ = true;
    changed_.notify_all();
}

void Link::clear() {
    std::unique_lock lock(mutex_);
    pending_.clear();
    framer_ = clientInputFramer(instrument_.options());
    ++clearCount_;
    interruptExecution(lock);
    changed_.wait(lock, [this] { return !executing_ || stopping_; });
    interrupt_.store(!waitForOperations_);
    output_.clear();
    frontOffset_ = 0;
}

bool Link::waitForOutput(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, deadline, [this] { return stopping_ || !output_.empty(); });
    return !stopping_ && !output_.empty();
}

std::uint64_t Link::clearCount() {
    std::lock_guard lock(mutex_);
    return clearCount_;
}

bool Link::hasOutput() {
    std::lock_guard lock(mutex_);
    return outputDue(std::chrono::steady_clock::now());
}

bool Link::hasUntakenOutput() {
    std::lock_guard lock(mutex_);
    return !output_.empty();
}

void Link::dropOutput() {
    std::lock_guard lock(mutex_);
    output_.clear();
    frontOffset_ = 0;
}

void Link::enableServiceRequest(bool enable, std::string handle) {
    std::lock_guard lock(mutex_);
    srqEnabled_ = enable;
    srqHandle_ = std::move(handle);
    lastRequestService_ = false;
}

bool Link::serviceRequestRises(bool requestService, std::string &handle) {
    std::lock_guard lock(mutex_);
    const bool rises = srqEnabled_ && requestService && !lastRequestService_;
    lastRequestService_ = requestService;
    if (rises) handle = srqHandle_;
    return rises;
}

} // namespace zarnemu::vxi11server
