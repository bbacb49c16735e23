// viScanf's input: the session's formatted read buffer, refilled from the device while the
// message lasts; a scan ends at the end of the message.
#include "instrument_session.h"

#include <algorithm>
#include <cstring>

namespace ondri::visa {

class ReadBufferSource final : public format::InputSource {
public:
    explicit ReadBufferSource(InstrumentSession &session) : session_(session) {}

    int peek() override { return available() ? buffer().bytes[buffer().begin] : -1; }
    int get() override { return available() ? buffer().bytes[buffer().begin++] : -1; }
    std::size_t read(void *out, std::size_t count, bool pastTermChar) override {
        std::size_t done = 0;
        while (done < count && (available() || (pastTermChar && continueAfterTermChar()))) {
            InstrumentSession::ReadBuffer &rb = buffer();
            const std::size_t take = std::min(count - done, rb.bytes.size() - rb.begin);
            if (out) std::memcpy(static_cast<char *>(out) + done, rb.bytes.data() + rb.begin, take);
            rb.begin += take;
            done += take;
        }
        return done;
    }
    ViStatus failure() const override { return failure_; }

private:
    InstrumentSession::ReadBuffer &buffer() { return session_.readBuffer_; }

    // The message ended on the termination character inside block data: read on.
    bool continueAfterTermChar() {
        InstrumentSession::ReadBuffer &rb = buffer();
        if (failure_ < VI_SUCCESS || rb.endStatus != VI_SUCCESS_TERM_CHAR) return false;
        const ViStatus status = session_.refillReadBuffer();
        if (status < VI_SUCCESS) failure_ = status;
        return rb.begin < rb.bytes.size();
    }

    // True while a byte is at hand: the buffer holds one, or the message goes on (or none has
    // been read by this scan yet) and a refill brings one.
    bool available() {
        InstrumentSession::ReadBuffer &rb = buffer();
        while (rb.begin == rb.bytes.size()) {
            if (failure_ < VI_SUCCESS) return false;
            if (rb.messageEnded && (refilled_ || startedWithData_)) return false;
            refilled_ = true;
            const ViStatus status = session_.refillReadBuffer();
            if (status < VI_SUCCESS) failure_ = status;
            if (rb.bytes.empty() && rb.messageEnded) return false;
        }
        return true;
    }

    InstrumentSession &session_;
    ViStatus failure_ = VI_SUCCESS;
    bool refilled_ = false;
    bool startedWithData_ = session_.readBuffer_.begin < session_.readBuffer_.bytes.size();
};

ViStatus
InstrumentSession::scanBuffered(const std::function<ViStatus(format::InputSource &)> &scan) {
    if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
    std::lock_guard io(ioMutex_);
    // What is left of a finished message is its terminator when it is white space only: no
    // data for this scan, which reads the next message.
    ReadBuffer &rb = readBuffer_;
    if (rb.messageEnded &&
        std::all_of(rb.bytes.begin() + static_cast<std::ptrdiff_t>(rb.begin), rb.bytes.end(),
                    [](ViByte b) { return b == '\n' || b == '\r' || b == ' ' || b == '\t'; })) {
        rb.bytes.clear();
        rb.begin = 0;
    }
    ReadBufferSource source(*this);
    ViStatus status = scan(source);
    if (settingsSnapshot().readBufferMode == VI_FLUSH_ON_ACCESS) {
        readBuffer_.bytes.clear();
        readBuffer_.begin = 0;
        if (!readBuffer_.messageEnded) {
            const ViStatus discarded = discardUntilMessageEnd();
            if (status >= VI_SUCCESS && discarded < VI_SUCCESS) status = discarded;
        }
    }
    return status;
}

} // namespace ondri::visa
