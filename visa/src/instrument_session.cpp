/*
 * Carries out the I/O of one instrument session over a Transport: direct, file and buffered
 * transfers, status byte, trigger, clear and flush. Transfer calls check the resource lock, then
 * hold ioMutex_; private helpers such as readLocked, writeLocked and flushWriteBuffer expect it to
 * be held already. Received bytes pass through input_ inside readMessage, and buffered reads keep
 * them in readBuffer_ as a second stage. Buffered writes collect in writeBuffer_ until it is full,
 * flushed or sent by the flush-on-access mode. attach must come before the transfers, since it
 * supplies transport_.
 */
#include "instrument_session.h"

#include "message_reader.h"
#include "resource_locks.h"
#include "unique_fd.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <new>

namespace ondri::visa {
namespace {

constexpr std::size_t kFileChunk = 65536;
constexpr ViUInt16 kSetBufMask = VI_READ_BUF | VI_WRITE_BUF | VI_IO_IN_BUF | VI_IO_OUT_BUF;
// flush accepts the low eight bits of the mask; a higher bit makes it invalid.
constexpr ViUInt16 kFlushMask = 0xFF;
// The largest buffer viSetBuf grants: far above any reply the drivers read, and small
// enough that a mistaken size cannot take gigabytes of memory.
constexpr ViUInt32 kMaxBufferSize = 64u << 20;

// True when both bits are set, as when a flush asks to send and to discard the same buffer.
bool conflicting(ViUInt16 mask, ViUInt16 a, ViUInt16 b) { return (mask & a) && (mask & b); }

// Keeps the earliest error while later steps still run. Failures are negative, so a positive
// warning in `next` is dropped and `current` stands.
ViStatus firstFailure(ViStatus current, ViStatus next) {
    return current < VI_SUCCESS ? current : (next < VI_SUCCESS ? next : current);
}

// Tells whether more of the same message may follow: the caller's count was reached, or a timeout
// struck after some bytes had come. A timeout with no bytes does not count as an open message.
bool messageStillOpen(const IoResult &result) {
    return result.status == VI_SUCCESS_MAX_CNT ||
           (result.status == VI_ERROR_TMO && result.count > 0);
}

// write() may accept fewer bytes than asked, so the loop goes on from where it stopped. A signal
// is retried; an error or a zero result gives false, and part of the data may then be in the file.
bool writeWhole(int fd, const ViByte *bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Fills up to `count` bytes; fewer only at the end of the file. -1 on a read error.
ssize_t readWhole(int fd, ViByte *bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        // Zero from read() is the end of the file, which is no error; the shorter count tells the
        // caller.
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

} // namespace

// Service requests are left out of the supported events here, because it is not known until attach
// whether the transport can deliver them.
InstrumentSession::InstrumentSession(ViSession resourceManager, ParsedResource resource)
    : Resource(ObjectKind::Instrument, resourceManager), resource_(std::move(resource)),
      events_({VI_EVENT_IO_COMPLETION, VI_EVENT_EXCEPTION}) {}

// Takes ownership of the transport. The callback captures `this`, so the session must outlive the
// transport's thread.
void InstrumentSession::attach(std::unique_ptr<Transport> transport) {
    transport_ = std::move(transport);
    // The transport's thread raises the event; cancel() in onClose() ends that thread.
    const bool serviceRequests = transport_->startServiceRequests([this] {
        EventRecord record;
        record.type = VI_EVENT_SERVICE_REQ;
        events_.raise(handle(), record, settingsSnapshot().maxQueueLength);
    });
    if (serviceRequests) events_.support(VI_EVENT_SERVICE_REQ);
}

ViStatus lookupInstrument(ViObject handle, std::shared_ptr<InstrumentSession> &out) {
    return lookupObject(handle, ObjectKind::Instrument, out);
}

// The lock table is keyed by the canonical resource name and the session's handle, so sessions on
// the same resource are checked against each other.
ViStatus InstrumentSession::checkAccess() const {
    return ResourceLocks::instance().checkAccess(resource_.canonicalName, handle());
}

// The transport is cancelled first so that its thread raises no service request on an event queue
// already shut down. Locks go last, after this session has stopped its I/O.
void InstrumentSession::onClose() {
    transport_->cancel();
    events_.shutdown();
    ResourceLocks::instance().releaseAll(resource_.canonicalName, handle());
}

// Expects ioMutex_ to be held. Settings come from one snapshot, so a change made during the read
// does not affect it. `returned` is set on failure too, because a timeout can leave a partial
// message in `buf`.
ViStatus InstrumentSession::readLocked(ViByte *buf, ViUInt32 count, ViUInt32 &returned) {
    const SessionSettings snapshot = settingsSnapshot();
    const IoResult result = readMessage(*transport_, input_, snapshot, buf, count,
                                        Deadline::afterMs(snapshot.timeoutMs));
    returned = static_cast<ViUInt32>(result.count);
    // flush and bufferedRead use this to know whether the rest of the message is still to come.
    // Direct reads update it too, since they draw on the same input.
    readBuffer_.messageEnded = !messageStillOpen(result);
    return result.status;
}

// Expects ioMutex_ to be held. `end` tells the transport whether this piece finishes the message;
// `returned` is also set when the write fails part way.
ViStatus InstrumentSession::writeLocked(const ViByte *buf, ViUInt32 count, bool end,
                                        ViUInt32 &returned) {
    const SessionSettings snapshot = settingsSnapshot();
    const IoResult result =
        transport_->write(buf, count, end, snapshot, Deadline::afterMs(snapshot.timeoutMs));
    returned = static_cast<ViUInt32>(result.count);
    return result.status;
}

ViStatus InstrumentSession::read(ViByte *buf, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    // Checked before waiting for ioMutex_, so a session without access does not queue behind a
    // running transfer.
    if (ViStatus status = checkAccess(); status != VI_SUCCESS) return status;
    std::lock_guard io(ioMutex_);
    return readLocked(buf, count, returned);
}

ViStatus InstrumentSession::write(const ViByte *buf, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    if (ViStatus status = checkAccess(); status != VI_SUCCESS) return status;
    std::lock_guard io(ioMutex_);
    return writeLocked(buf, count, settingsSnapshot().sendEndEnabled, returned);
}

// Reads the message in chunks until it ends, `count` is reached or something fails. The file is
// opened before reading, so even a count of zero creates it, or empties it when append is off.
ViStatus InstrumentSession::readToFile(const char *path, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    if (ViStatus status = checkAccess(); status != VI_SUCCESS) return status;
    const bool append = settingsSnapshot().fileAppendEnabled;
    UniqueFd file(
        ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0666));
    if (!file.valid()) return VI_ERROR_FILE_ACCESS;
    std::lock_guard io(ioMutex_);
    std::vector<ViByte> chunk(kFileChunk);
    // VI_SUCCESS_MAX_CNT means that the message has more to give, so it both starts the loop and
    // keeps it going.
    ViStatus status = VI_SUCCESS_MAX_CNT;
    while (returned < count && status == VI_SUCCESS_MAX_CNT) {
        const ViUInt32 wanted = std::min<ViUInt32>(count - returned, kFileChunk);
        ViUInt32 got = 0;
        status = readLocked(chunk.data(), wanted, got);
        // Bytes that came with an error status are still written, so a timeout leaves the partial
        // message in the file. `returned` counts only chunks written in full.
        if (!writeWhole(file.get(), chunk.data(), got)) return VI_ERROR_FILE_IO;
        returned += got;
    }
    return status;
}

// Sends up to `count` bytes of the file as one message. An empty file or a zero count sends
// nothing, not even END.
ViStatus InstrumentSession::writeFromFile(const char *path, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    if (ViStatus status = checkAccess(); status != VI_SUCCESS) return status;
    UniqueFd file(::open(path, O_RDONLY | O_CLOEXEC));
    if (!file.valid()) return VI_ERROR_FILE_ACCESS;
    std::lock_guard io(ioMutex_);
    const bool sendEnd = settingsSnapshot().sendEndEnabled;
    // Reads one chunk ahead so that END goes with the last chunk.
    std::vector<ViByte> current(kFileChunk), next(kFileChunk);
    // `count` bounds the first read as well, so a file longer than that is not read past it.
    ssize_t have = readWhole(file.get(), current.data(), std::min<std::size_t>(count, kFileChunk));
    if (have < 0) return VI_ERROR_FILE_IO;
    while (have > 0) {
        // Bytes still allowed after the current chunk. At zero the file is not read again, so the
        // chunk in hand is the last.
        const std::size_t left = count - returned - static_cast<std::size_t>(have);
        const ssize_t following =
            left == 0 ? 0 : readWhole(file.get(), next.data(), std::min(left, kFileChunk));
        if (following < 0) return VI_ERROR_FILE_IO;
        ViUInt32 written = 0;
        // For a file of 100000 bytes the first write has 65536 bytes and no END, because 34464
        // follow; the second carries END. A file of exactly 65536 bytes gets END on its one write.
        const ViStatus status = writeLocked(current.data(), static_cast<ViUInt32>(have),
                                            sendEnd && following == 0, written);
        returned += written;
        if (status != VI_SUCCESS) return status;
        // The chunk read ahead becomes the current one without copying, and its old storage takes
        // the next read.
        current.swap(next);
        have = following;
    }
    return VI_SUCCESS;
}

// With the IEEE 488.2 string protocol the status byte and triggers travel as "*STB?" and
// "*TRG" messages; otherwise the interface provides them or does not support them.
ViStatus InstrumentSession::queryStatusByteText(ViUInt16 &status) {
    static constexpr ViByte kQuery[] = {'*', 'S', 'T', 'B', '?', '\n'};
    ViUInt32 count = 0;
    // END is sent whatever the session's sendEndEnabled says, because the query must be a complete
    // message to be answered.
    ViStatus result = writeLocked(kQuery, sizeof kQuery, true, count);
    if (result < VI_SUCCESS) return result;
    // The termination character is changed in this copy alone; the session's own settings stay as
    // they are.
    SessionSettings snapshot = settingsSnapshot();
    snapshot.termChar = '\n';
    snapshot.termCharEnabled = VI_TRUE;
    ViByte reply[32] = {};
    const Deadline deadline = Deadline::afterMs(snapshot.timeoutMs);
    // One byte is held back: the array starts zeroed, so the reply stays null-terminated for
    // strtol even at 31 bytes.
    const IoResult got =
        readMessage(*transport_, input_, snapshot, reply, sizeof reply - 1, deadline);
    if (got.status < VI_SUCCESS) return got.status;
    // A longer reply is read to its end, so that its rest is not taken as the next reply.
    if (got.status == VI_SUCCESS_MAX_CNT) {
        if (ViStatus rest = discardRestOfMessage(snapshot, deadline); rest < VI_SUCCESS)
            return rest;
    }
    char *end = nullptr;
    const long value = std::strtol(reinterpret_cast<const char *>(reply), &end, 10);
    // An unmoved `end` means there was no number. "32\n" gives 32; a value outside 0 to 65535
    // would not fit the result and is an I/O error.
    if (end == reinterpret_cast<const char *>(reply) || value < 0 || value > 0xFFFF)
        return VI_ERROR_IO;
    status = static_cast<ViUInt16>(value);
    return VI_SUCCESS;
}

ViStatus InstrumentSession::readStatusByte(ViUInt16 &status) {
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    // The text query goes through the normal message path, so it needs ioMutex_ just as a read
    // does, or its reply could mix with another transfer.
    if (settingsSnapshot().ioProtocol == VI_PROT_4882_STRS) return queryStatusByteText(status);
    return transport_->readStatusByte(&status, settingsSnapshot());
}

// VI_TRIG_PROT_DEFAULT is the one protocol accepted, and it is tested before the lock check.
ViStatus InstrumentSession::assertTrigger(ViUInt16 protocol) {
    if (protocol != VI_TRIG_PROT_DEFAULT) return VI_ERROR_INV_PROT;
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    if (settingsSnapshot().ioProtocol == VI_PROT_4882_STRS) {
        static constexpr ViByte kTrigger[] = {'*', 'T', 'R', 'G', '\n'};
        ViUInt32 count = 0;
        return writeLocked(kTrigger, sizeof kTrigger, true, count);
    }
    return transport_->assertTrigger(protocol, settingsSnapshot());
}

ViStatus InstrumentSession::controlRemoteLocal(ViUInt16 mode) {
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    return transport_->controlRemoteLocal(mode, settingsSnapshot());
}

// Drops local data before clearing the device, so old bytes are gone even if the device clear
// fails. Unsent buffered writes are lost, and messageEnded is set because there is no longer an
// open message to finish.
ViStatus InstrumentSession::clear() {
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    input_.clear();
    readBuffer_.bytes.clear();
    readBuffer_.begin = 0;
    readBuffer_.messageEnded = true;
    writeBuffer_.bytes.clear();
    return transport_->deviceClear(settingsSnapshot());
}

// Sizes the buffers named in the mask without discarding unread or unsent bytes. A failed
// allocation may leave an earlier buffer in the mask already changed.
ViStatus InstrumentSession::setBuffers(ViUInt16 mask, ViUInt32 size) {
    if (mask == 0 || (mask & ~kSetBufMask)) return VI_ERROR_INV_MASK;
    if (size > kMaxBufferSize) return VI_ERROR_ALLOC;
    std::lock_guard io(ioMutex_);
    try {
        if (mask & VI_READ_BUF) {
            // Memory is reserved before the size is stored, so a failed reservation keeps the old
            // size. A size of zero is allowed; the buffered calls then work with one byte.
            readBuffer_.bytes.reserve(size);
            readBuffer_.size = size;
        }
        if (mask & VI_WRITE_BUF) {
            writeBuffer_.bytes.reserve(size);
            writeBuffer_.size = size;
        }
        if (mask & VI_IO_IN_BUF) input_.resize(size);
    } catch (const std::bad_alloc &) {
        return VI_ERROR_ALLOC;
    } catch (const std::length_error &) {
        return VI_ERROR_ALLOC;
    }
    // Writes go straight to the interface: there is no output buffer to size.
    return (mask & VI_IO_OUT_BUF) ? VI_WARN_NSUP_BUF : VI_SUCCESS;
}

// Expects ioMutex_ to be held. END goes out only if the caller asks for it and the session enables
// it, so a full buffer can be sent in the middle of a message.
ViStatus InstrumentSession::flushWriteBuffer(bool end) {
    if (writeBuffer_.bytes.empty()) return VI_SUCCESS;
    ViUInt32 written = 0;
    const ViStatus status =
        writeLocked(writeBuffer_.bytes.data(), static_cast<ViUInt32>(writeBuffer_.bytes.size()),
                    end && settingsSnapshot().sendEndEnabled, written);
    // Emptied even if the write failed, so a later flush does not send the same bytes again.
    writeBuffer_.bytes.clear();
    return status;
}

// Reads and drops the rest of a message that was read only in part.
ViStatus InstrumentSession::discardUntilMessageEnd() {
    const SessionSettings snapshot = settingsSnapshot();
    const ViStatus status = discardRestOfMessage(snapshot, Deadline::afterMs(snapshot.timeoutMs));
    // Set after a failure as well, so that the next flush does not wait again for the rest of this
    // message.
    readBuffer_.messageEnded = true;
    return status;
}

// Reads and drops input until the message ends as `snapshot` defines its end.
ViStatus InstrumentSession::discardRestOfMessage(const SessionSettings &snapshot,
                                                 const Deadline &deadline) {
    // The deadline is shared by all passes, so a long message cannot extend the timeout with each
    // chunk.
    std::vector<ViByte> scratch(kFileChunk);
    for (;;) {
        const IoResult got =
            readMessage(*transport_, input_, snapshot, scratch.data(), scratch.size(), deadline);
        // Reaching the scratch size means the message goes on; another success means its end and
        // is reported as plain VI_SUCCESS.
        if (got.status != VI_SUCCESS_MAX_CNT)
            return got.status < VI_SUCCESS ? got.status : VI_SUCCESS;
    }
}

// Handles the buffers named in the mask, writing before it discards input. Later steps run even
// when an earlier one fails, and the first error is returned.
ViStatus InstrumentSession::flush(ViUInt16 mask) {
    if (mask == 0 || (mask & ~kFlushMask) || conflicting(mask, VI_READ_BUF, VI_READ_BUF_DISCARD) ||
        conflicting(mask, VI_WRITE_BUF, VI_WRITE_BUF_DISCARD) ||
        conflicting(mask, VI_IO_OUT_BUF, VI_IO_OUT_BUF_DISCARD))
        return VI_ERROR_INV_MASK;
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    ViStatus status = VI_SUCCESS;
    if (mask & VI_WRITE_BUF) status = firstFailure(status, flushWriteBuffer(true));
    if (mask & VI_WRITE_BUF_DISCARD) writeBuffer_.bytes.clear();
    // Both flags drop the buffered bytes, but only VI_READ_BUF also reads away the part of the
    // message not yet received.
    if (mask & (VI_READ_BUF | VI_READ_BUF_DISCARD)) {
        readBuffer_.bytes.clear();
        readBuffer_.begin = 0;
        if ((mask & VI_READ_BUF) && !readBuffer_.messageEnded)
            status = firstFailure(status, discardUntilMessageEnd());
    }
    // The bytes held in input_ and those still waiting in the transport are both dropped; clearing
    // one alone would let stale data reach the next read.
    if (mask & (VI_IO_IN_BUF | VI_IO_IN_BUF_DISCARD)) {
        input_.clear();
        status = firstFailure(status, transport_->discardInput());
    }
    // The argument separates waiting output that should be sent from output to be discarded.
    if (mask & VI_IO_OUT_BUF) status = firstFailure(status, transport_->drainOutput(false));
    if (mask & VI_IO_OUT_BUF_DISCARD) status = firstFailure(status, transport_->drainOutput(true));
    return status;
}

// `returned` counts bytes taken into the buffer, not bytes the device has received, so an error
// may concern data accepted by an earlier call.
ViStatus InstrumentSession::bufferedWrite(const ViByte *buf, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    const std::size_t capacity = std::max<ViUInt32>(writeBuffer_.size.load(), 1);
    while (returned < count) {
        // A full buffer is sent when more bytes arrive, not when it fills, so that the last bytes
        // can still carry END. With capacity 10 and 25 new bytes, two blocks of 10 go out without
        // END and 5 stay behind.
        if (writeBuffer_.bytes.size() >= capacity) {
            if (ViStatus status = flushWriteBuffer(false); status < VI_SUCCESS) return status;
        }
        const std::size_t take =
            std::min<std::size_t>(count - returned, capacity - writeBuffer_.bytes.size());
        writeBuffer_.bytes.insert(writeBuffer_.bytes.end(), buf + returned, buf + returned + take);
        returned += static_cast<ViUInt32>(take);
    }
    if (settingsSnapshot().writeBufferMode == VI_FLUSH_ON_ACCESS) return flushWriteBuffer(true);
    return VI_SUCCESS;
}

// Called when the buffer is used up. The vector grows to full size for the read and then shrinks
// to what came, so its size marks the end of valid data. The status is kept for the call that
// consumes the last byte.
ViStatus InstrumentSession::refillReadBuffer() {
    ReadBuffer &rb = readBuffer_;
    rb.bytes.resize(std::max<ViUInt32>(rb.size.load(), 1));
    rb.begin = 0;
    ViUInt32 got = 0;
    const ViStatus status =
        readLocked(rb.bytes.data(), static_cast<ViUInt32>(rb.bytes.size()), got);
    rb.bytes.resize(got);
    rb.endStatus = status;
    return status;
}

ViStatus InstrumentSession::bufferedRead(ViByte *buf, ViUInt32 count, ViUInt32 &returned) {
    returned = 0;
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    ReadBuffer &rb = readBuffer_;
    // Stands if `count` is filled before the end of the message, and also for a count of zero.
    ViStatus status = VI_SUCCESS_MAX_CNT;
    while (returned < count) {
        // Refills when nothing is left unread. With a buffer of 4, a reply of 6 and a count of 10,
        // the passes deliver 4 and then 2, and the end of the message stops the loop at 6.
        const ViStatus refill = rb.begin == rb.bytes.size() ? refillReadBuffer() : VI_SUCCESS;
        const std::size_t take =
            std::min<std::size_t>(count - returned, rb.bytes.size() - rb.begin);
        std::memcpy(buf + returned, rb.bytes.data() + rb.begin, take);
        rb.begin += take;
        returned += static_cast<ViUInt32>(take);
        // Tested after the copy so that bytes received before a timeout still reach the caller.
        if (refill < VI_SUCCESS) {
            status = refill;
            break;
        }
        // The status of the end is reported once the last buffered byte is taken; until then the
        // caller sees VI_SUCCESS_MAX_CNT.
        if (rb.begin == rb.bytes.size() && rb.messageEnded) {
            status = rb.endStatus;
            break;
        }
    }
    // In this mode bytes the caller did not take are dropped, so the next call starts with a
    // refill.
    if (settingsSnapshot().readBufferMode == VI_FLUSH_ON_ACCESS) {
        rb.bytes.clear();
        rb.begin = 0;
    }
    return status;
}

// Reports a finished operation as an I/O completion event and returns the new job's number. The
// counter is advanced atomically, so jobs completing at the same time get different numbers.
ViJobId InstrumentSession::completeJob(const char *operation, ViStatus status, ViByte *buf,
                                       ViUInt32 count) {
    EventRecord record;
    record.type = VI_EVENT_IO_COMPLETION;
    record.status = status;
    record.jobId = nextJob_.fetch_add(1);
    record.returnCount = count;
    record.buffer = buf;
    record.operationName = operation;
    events_.raise(handle(), record, settingsSnapshot().maxQueueLength);
    return record.jobId;
}

ViStatus InstrumentSession::readAsync(ViByte *buf, ViUInt32 count, ViJobId &job) {
    // The lambda captures the parameters by reference, so it has to run before this function
    // returns.
    return runAsJob("viReadAsync", buf, job, [&](ViUInt32 &n) { return read(buf, count, n); });
}

ViStatus InstrumentSession::writeAsync(const ViByte *buf, ViUInt32 count, ViJobId &job) {
    // The const is cast away because the event record's buffer pointer is not const; the write
    // itself takes the buffer as const.
    return runAsJob("viWriteAsync", const_cast<ViByte *>(buf), job,
                    [&](ViUInt32 &n) { return write(buf, count, n); });
}

// The sizes are atomic, so they can be read without ioMutex_ and do not wait for a running
// transfer.
ViUInt32 InstrumentSession::readBufferSize() const { return readBuffer_.size.load(); }
ViUInt32 InstrumentSession::writeBufferSize() const { return writeBuffer_.size.load(); }

ViUInt32 InstrumentSession::bytesBuffered() {
    // Does not wait: while another call holds ioMutex_ the answer is 0. Bytes already moved to
    // readBuffer_ are not counted.
    std::unique_lock io(ioMutex_, std::try_to_lock);
    return io.owns_lock() ? static_cast<ViUInt32>(input_.available()) : 0;
}

} // namespace ondri::visa
