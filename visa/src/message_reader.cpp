/*
 * Reads bytes from a transport until a terminating byte, the requested count or an error stops it.
 * Transports that delimit messages themselves handle the whole request; for the others a
 * Terminator, built from the settings and the transport's end rule, searches what arrives. Bytes
 * received beyond the end of a message stay in the input buffer, so the next read must be given
 * the same InputBuffer.
 */
#include "message_reader.h"

#include <cstring>

namespace ondri::visa {
namespace {

// Requests at least this large go straight into the caller's buffer; smaller ones fill the
// input buffer first so that many small reads cost one system call.
constexpr std::size_t kDirectReadMinimum = 4096;

class Terminator {
public:
    // An enabled termination character ends with VI_SUCCESS_TERM_CHAR even when the rule also
    // names it as END, and it still counts when END is suppressed. Suppressing END also turns off
    // the last-bit test.
    Terminator(const SessionSettings &s, const EndRule &rule)
        : charEnds_(s.termCharEnabled || (rule.termCharIsEnd && !s.suppressEndEnabled)),
          charStatus_(s.termCharEnabled ? VI_SUCCESS_TERM_CHAR : VI_SUCCESS), termChar_(s.termChar),
          lastBitMask_(s.suppressEndEnabled ? 0 : rule.lastBitMask) {}

    bool canEnd() const { return charEnds_ || lastBitMask_ != 0; }

    // Index just past the first terminating byte, or 0 when none of `count` bytes ends.
    std::size_t find(const ViByte *bytes, std::size_t count, ViStatus &status) const {
        if (lastBitMask_ == 0) {
            if (!charEnds_) return 0;
            const void *hit = std::memchr(bytes, termChar_, count);
            if (!hit) return 0;
            status = charStatus_;
            return static_cast<const ViByte *>(hit) - bytes + 1;
        }
        // With mask 0x80 the bytes 0x31 0xB0 end at index 1, so 2 is returned. The character is
        // tested first and decides the status of a byte that matches both.
        for (std::size_t i = 0; i < count; ++i) {
            if (charEnds_ && bytes[i] == termChar_) {
                status = charStatus_;
                return i + 1;
            }
            if (bytes[i] & lastBitMask_) {
                status = VI_SUCCESS;
                return i + 1;
            }
        }
        return 0;
    }

private:
    bool charEnds_;
    ViStatus charStatus_;
    ViUInt8 termChar_;
    ViUInt8 lastBitMask_;
};

} // namespace

IoResult readMessage(Transport &transport, InputBuffer &input, const SessionSettings &settings,
                     ViByte *buf, std::size_t count, const Deadline &deadline) {
    if (transport.delimitsMessages())
        return transport.readDelimited(buf, count, settings, deadline);
    const Terminator terminator(settings, transport.endRule(settings));
    std::size_t done = 0;
    ViStatus endStatus = VI_SUCCESS;
    while (done < count) {
        if (input.available() > 0) {
            const std::size_t take = std::min(input.available(), count - done);
            // Only bytes the caller has room for are searched; a terminator as the last of them
            // gives the end status, not VI_SUCCESS_MAX_CNT.
            const std::size_t end = terminator.find(input.data(), take, endStatus);
            const std::size_t used = end ? end : take;
            std::memcpy(buf + done, input.data(), used);
            input.consume(used);
            done += used;
            if (end) return {endStatus, done};
            continue;
        }
        const std::size_t wanted = count - done;
        if (wanted < kDirectReadMinimum) {
            const IoResult got = transport.readSome(input.space(), input.spaceSize(), deadline);
            if (got.status != VI_SUCCESS) return {got.status, done};
            input.commit(got.count);
            continue;
        }
        const IoResult got =
            transport.readSome(buf + done, wanted, deadline, terminator.canEnd() ? 1 : wanted);
        if (got.status != VI_SUCCESS) return {got.status, done};
        const std::size_t end = terminator.find(buf + done, got.count, endStatus);
        if (end) {
            // The input buffer is empty here, as buffered bytes are used up before any receive.
            // With 5000 bytes received and the end at 4200, 800 go back for the next read.
            input.pushFront(buf + done + end, got.count - end);
            return {endStatus, done + end};
        }
        done += got.count;
    }
    return {VI_SUCCESS_MAX_CNT, done};
}

} // namespace ondri::visa
