// The calling side of ONC RPC over one TCP connection: one call at a time, each bounded by
// its deadline. A reply to an earlier call that came too late is recognised by its
// transaction id and dropped. A connection that ended, or whose stream is no RPC (a record
// mark over the limit, a reply that does not parse), is lost: every later call says so.
#pragma once

#include "deadline.h"
#include "fd_channel.h"

#include <oncrpc/record_marking.h>

#include <visa/visa.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ondri::visa {

// The results of a call: the reply record, kept whole so that its data are not copied.
struct RpcResults {
    std::string record;
    std::size_t offset = 0;
    std::string_view bytes() const { return std::string_view(record).substr(offset); }
};

// One call as it goes out: the procedure and its encoded arguments.
struct RpcCall {
    std::uint32_t program, version, procedure;
    std::string_view arguments;
};

class RpcClient {
public:
    // maxRecord bounds every reply record (and so the memory one reply can take).
    RpcClient(UniqueFd fd, std::size_t maxRecord);

    // VI_SUCCESS with the encoded results; VI_ERROR_TMO when no reply came by the deadline;
    // VI_ERROR_CONN_LOST once the connection is lost; VI_ERROR_IO for garbage (the
    // connection is lost from then on); VI_ERROR_NSUP_OPER for a program, version or
    // procedure the server does not offer; VI_ERROR_ABORT after cancel().
    ViStatus call(std::uint32_t program, std::uint32_t version, std::uint32_t procedure,
                  std::string_view arguments, const Deadline &deadline, RpcResults &results);

    // Sends the calls in one send, so that the server sees them together, and gives each one's
    // transaction id in `xids` (as many as calls); their replies are awaited with receive().
    // A failed send sent none of them whole.
    ViStatus post(std::initializer_list<RpcCall> calls, const Deadline &deadline,
                  std::uint32_t *xids);
    // The reply to the posted call `xid`, with the statuses of call(). Replies to calls
    // posted before it that were not awaited are dropped on the way.
    ViStatus receive(std::uint32_t xid, const Deadline &deadline, RpcResults &results);

    // Lets reply records of up to maxRecord bytes in from now on; the bound only grows, so
    // that the late reply to an earlier, larger call still passes.
    void allowRecordsOf(std::size_t maxRecord) {
        maxRecord_ = std::max(maxRecord, maxRecord_);
        decoder_.setMaxRecord(maxRecord_);
    }

    int fd() const { return channel_.fd(); }
    bool lost() const { return lost_; }
    // Wakes a call in progress (and every later one) with VI_ERROR_ABORT.
    void cancel();

private:
    ViStatus send(const std::string &record, const Deadline &deadline);
    ViStatus receiveReply(std::uint32_t xid, const Deadline &deadline, RpcResults &results);
    ViStatus lose(ViStatus status);
    void setReceiveTimeout(int ms);

    FdChannel channel_;
    std::size_t maxRecord_;
    oncrpc::RecordDecoder decoder_;
    std::deque<std::string> records_;
    std::string scratch_;
    std::uint32_t nextXid_;
    bool lost_ = false;
    int receiveTimeoutMs_ = -1;
    std::atomic<bool> cancelled_{false};
};

} // namespace ondri::visa
