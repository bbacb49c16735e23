// Serial transport (ASRL): a terminal device in raw mode with the line settings of the
// session; END is signalled in band as VI_ATTR_ASRL_END_IN / END_OUT select.
#include "resource_fields.h"
#include "transport.h"
#include "transport_table.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace ondri::visa {
namespace {

// Pairs a rate in baud with its termios constant. The constants are codes that need not equal the
// rate, so a lookup is needed.
struct BaudEntry {
    ViUInt32 rate;
    speed_t code;
};

constexpr BaudEntry kBaudRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},   {460800, B460800},   {500000, B500000},
    {576000, B576000},   {921600, B921600},   {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

// Only exact rates match: 14400 is not in the table, so it returns false and leaves `code` as it
// was.
bool baudCode(ViUInt32 rate, speed_t &code) {
    for (const BaudEntry &entry : kBaudRates) {
        if (entry.rate == rate) {
            code = entry.code;
            return true;
        }
    }
    return false;
}

// Values other than 5, 6 and 7 give 8 data bits.
tcflag_t characterSize(ViUInt16 bits) {
    switch (bits) {
    case 5:
        return CS5;
    case 6:
        return CS6;
    case 7:
        return CS7;
    default:
        return CS8;
    }
}

// CMSPAR makes the parity bit constant: with PARODD it is 1 (mark), without it 0 (space). An
// unlisted value means no parity.
tcflag_t parityFlags(ViUInt16 parity) {
    switch (parity) {
    case VI_ASRL_PAR_ODD:
        return PARENB | PARODD;
    case VI_ASRL_PAR_EVEN:
        return PARENB;
    case VI_ASRL_PAR_MARK:
        return PARENB | PARODD | CMSPAR;
    case VI_ASRL_PAR_SPACE:
        return PARENB | CMSPAR;
    default:
        return 0;
    }
}

// Raw mode: no echo, no line editing, no character translation, no signals.
ViStatus configureLine(int fd, const SessionSettings &s) {
    // Starts from the device's present settings, so fields not touched below are kept. Everything
    // happens in this copy until tcsetattr, so an unknown baud rate leaves the line unchanged.
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) return VI_ERROR_IO;
    speed_t speed = B9600;
    if (!baudCode(s.baudRate, speed)) return VI_ERROR_NSUP_ATTR_STATE;
    ::cfmakeraw(&tio);
    // The old bits must go before new ones are OR-ed in. cfmakeraw has just set CS8, whose bits
    // include those of CS7, so 7 data bits would otherwise still read as 8.
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CLOCAL ignores the carrier line, so a device that does not drive it can still be used; CREAD
    // turns the receiver on.
    tio.c_cflag |= CLOCAL | CREAD | characterSize(s.dataBits) | parityFlags(s.parity);
    // termios has one flag for more than one stop bit, so every setting other than one stop bit
    // shares it.
    if (s.stopBits != VI_ASRL_STOP_ONE) tio.c_cflag |= CSTOPB;
    if (s.flowControl & VI_ASRL_FLOW_RTS_CTS) tio.c_cflag |= CRTSCTS;
    tio.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    if (s.parity != VI_ASRL_PAR_NONE) tio.c_iflag |= INPCK;
    // With this flow control the driver consumes the XON and XOFF characters, so binary data that
    // contains them does not arrive whole.
    if (s.flowControl & VI_ASRL_FLOW_XON_XOFF) tio.c_iflag |= IXON | IXOFF;
    tio.c_cc[VSTART] = static_cast<cc_t>(s.xonChar);
    tio.c_cc[VSTOP] = static_cast<cc_t>(s.xoffChar);
    // At least one byte must be there for a read to succeed. On the non-blocking descriptor an
    // idle line then gives EAGAIN; with VMIN 0 it would give 0, which readSome takes for a lost
    // connection.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0) return VI_ERROR_IO;
    if (::tcsetattr(fd, TCSANOW, &tio) == 0) return VI_SUCCESS;
    // The device refused a setting it cannot do (a pseudo-terminal keeps 8 data bits).
    return errno == EINVAL ? VI_ERROR_NSUP_ATTR_STATE : VI_ERROR_IO;
}

// The attributes that configureLine turns into termios settings. A change of another attribute
// needs no system call in apply.
bool isLineAttribute(ViAttr attribute) {
    switch (attribute) {
    case VI_ATTR_ASRL_BAUD:
    case VI_ATTR_ASRL_DATA_BITS:
    case VI_ATTR_ASRL_PARITY:
    case VI_ATTR_ASRL_STOP_BITS:
    case VI_ATTR_ASRL_FLOW_CNTRL:
    case VI_ATTR_ASRL_XON_CHAR:
    case VI_ATTR_ASRL_XOFF_CHAR:
        return true;
    default:
        return false;
    }
}

// A vanished device (unplugged adapter, closed pseudo-terminal master) is a lost connection.
ViStatus statusOfLineError(int error) {
    return error == EIO || error == ENXIO || error == ENODEV ? VI_ERROR_CONN_LOST : VI_ERROR_IO;
}

// A device without modem lines, such as a pseudo-terminal, fails the ioctl and reports its state
// as unknown.
ViInt16 modemLineState(int fd, int bit) {
    int lines = 0;
    if (::ioctl(fd, TIOCMGET, &lines) != 0) return VI_STATE_UNKNOWN;
    return (lines & bit) ? VI_STATE_ASSERTED : VI_STATE_UNASSERTED;
}

// Reads and writes go to the non-blocking descriptor first and wait on the channel only when it
// has nothing to give or no room. The flow control is remembered because writeLiveAttribute must
// know whether the driver owns RTS.
class SerialTransport final : public Transport {
public:
    SerialTransport(UniqueFd fd, ViUInt16 flowControl)
        : channel_(std::move(fd)), flowControl_(flowControl) {}

    // Returns what the first successful read delivers, which may be less than `max`. The bytes are
    // not searched for an END here; endRule describes how to recognise one.
    IoResult readSome(ViByte *buf, std::size_t max, const Deadline &deadline,
                      std::size_t) override {
        for (;;) {
            const ssize_t n = ::read(channel_.fd(), buf, max);
            if (n > 0) return {VI_SUCCESS, static_cast<std::size_t>(n)};
            if (n == 0) return {VI_ERROR_CONN_LOST, 0};
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return {statusOfLineError(errno), 0};
            const WaitResult waited = channel_.waitFor(POLLIN, deadline);
            if (waited != WaitResult::Ready) return {statusOfWait(waited), 0};
        }
    }

    // The END mark follows the data, so it is sent only after all of it was accepted. The last-bit
    // form is the exception: it changes the data bytes themselves and must be prepared before the
    // write.
    IoResult write(const ViByte *buf, std::size_t count, bool end, const SessionSettings &s,
                   const Deadline &deadline) override {
        if (end && s.endOut == VI_ASRL_END_LAST_BIT)
            return writeWithLastBit(buf, count, s, deadline);
        IoResult result = writeAll(buf, count, deadline);
        if (result.status != VI_SUCCESS || !end) return result;
        if (s.endOut == VI_ASRL_END_TERMCHAR) {
            // The termination character is not added to the returned byte count. If sending it
            // fails, the result carries the error together with the full count of data bytes.
            const IoResult term = writeAll(&s.termChar, 1, deadline);
            if (term.status != VI_SUCCESS) result.status = term.status;
        } else if (s.endOut == VI_ASRL_END_BREAK) {
            result.status = sendBreak(s.breakLengthMs);
        }
        return result;
    }

    EndRule endRule(const SessionSettings &s) const override {
        EndRule rule;
        // The mask picks the highest data bit: 8 data bits give 1 << 7 = 0x80, 7 give 0x40. It
        // must agree with the mask in writeWithLastBit.
        rule.termCharIsEnd = s.endIn == VI_ASRL_END_TERMCHAR;
        if (s.endIn == VI_ASRL_END_LAST_BIT)
            rule.lastBitMask = static_cast<ViUInt8>(1u << (s.dataBits - 1));
        return rule;
    }

    ViStatus discardInput() override {
        return ::tcflush(channel_.fd(), TCIFLUSH) == 0 ? VI_SUCCESS : VI_ERROR_IO;
    }

    ViStatus drainOutput(bool discard) override {
        // Discarding drops bytes not yet transmitted; otherwise tcdrain blocks until they have
        // left.
        const int rc = discard ? ::tcflush(channel_.fd(), TCOFLUSH) : ::tcdrain(channel_.fd());
        return rc == 0 ? VI_SUCCESS : VI_ERROR_IO;
    }

    // Clears both queues of the local driver and sends nothing to the device.
    ViStatus deviceClear(const SessionSettings &) override {
        return ::tcflush(channel_.fd(), TCIOFLUSH) == 0 ? VI_SUCCESS : VI_ERROR_IO;
    }

    ViStatus apply(ViAttr attribute, const SessionSettings &settings) override {
        if (!isLineAttribute(attribute)) return VI_SUCCESS;
        const ViStatus status = configureLine(channel_.fd(), settings);
        // Updated only after the device took the settings, so a refused change does not alter who
        // controls RTS.
        if (status == VI_SUCCESS) flowControl_ = settings.flowControl;
        return status;
    }

    // These values are asked from the driver at each call and are not kept in the session
    // settings.
    ViStatus readLiveAttribute(ViAttr attribute, ViAttrState &value) override {
        switch (attribute) {
        case VI_ATTR_ASRL_AVAIL_NUM: {
            int available = 0;
            // A failed query counts as no bytes available, so this attribute reports success
            // either way.
            if (::ioctl(channel_.fd(), FIONREAD, &available) != 0) available = 0;
            value = static_cast<ViAttrState>(available);
            return VI_SUCCESS;
        }
        case VI_ATTR_ASRL_CTS_STATE:
            return lineState(TIOCM_CTS, value);
        case VI_ATTR_ASRL_DSR_STATE:
            return lineState(TIOCM_DSR, value);
        case VI_ATTR_ASRL_DCD_STATE:
            return lineState(TIOCM_CD, value);
        case VI_ATTR_ASRL_RI_STATE:
            return lineState(TIOCM_RI, value);
        case VI_ATTR_ASRL_DTR_STATE:
            return lineState(TIOCM_DTR, value);
        case VI_ATTR_ASRL_RTS_STATE:
            return lineState(TIOCM_RTS, value);
        default:
            return VI_ERROR_NSUP_ATTR;
        }
    }

    ViStatus writeLiveAttribute(ViAttr attribute, ViAttrState value) override {
        // DTR and RTS are the two lines this side drives; the others are inputs. A bit still 0
        // after the two tests marks an attribute that cannot be written.
        int bit = 0;
        if (attribute == VI_ATTR_ASRL_DTR_STATE) bit = TIOCM_DTR;
        if (attribute == VI_ATTR_ASRL_RTS_STATE) bit = TIOCM_RTS;
        if (bit == 0) return VI_ERROR_NSUP_ATTR;
        // A line that handshaking drives, or a device without modem lines, cannot be set.
        if (bit == TIOCM_RTS && (flowControl_ & VI_ASRL_FLOW_RTS_CTS))
            return VI_ERROR_NSUP_ATTR_STATE;
        // These requests set or clear just the given bit and leave the other modem lines alone.
        // Any value but VI_STATE_ASSERTED clears it.
        const int request = value == VI_STATE_ASSERTED ? TIOCMBIS : TIOCMBIC;
        return ::ioctl(channel_.fd(), request, &bit) == 0 ? VI_SUCCESS : VI_ERROR_NSUP_ATTR_STATE;
    }

    void cancel() override { channel_.cancel(); }

private:
    // A break of VI_ATTR_ASRL_BREAK_LEN milliseconds after the data has left.
    ViStatus sendBreak(ViInt16 lengthMs) {
        ::tcdrain(channel_.fd());
        // The line stays in the break state until TIOCCBRK, so the sleep between the two requests
        // sets its length: 250 holds it for at least 250 ms and blocks the calling thread as long.
        if (::ioctl(channel_.fd(), TIOCSBRK) != 0) return VI_ERROR_IO;
        std::this_thread::sleep_for(std::chrono::milliseconds(lengthMs));
        return ::ioctl(channel_.fd(), TIOCCBRK) == 0 ? VI_SUCCESS : VI_ERROR_IO;
    }

    ViStatus lineState(int bit, ViAttrState &value) const {
        // The step through ViUInt16 stops sign extension: a state of -1 becomes 0xFFFF instead of
        // filling the wider type with ones. An unknown state is a value, not an error.
        value = static_cast<ViAttrState>(static_cast<ViUInt16>(modemLineState(channel_.fd(), bit)));
        return VI_SUCCESS;
    }

    // Repeats short writes until everything is accepted, and on failure returns how many bytes
    // went out before it. A count of 0 succeeds without touching the device. Success means the
    // driver holds the bytes, not that they have been transmitted.
    IoResult writeAll(const ViByte *buf, std::size_t count, const Deadline &deadline) {
        std::size_t done = 0;
        while (done < count) {
            const ssize_t n = ::write(channel_.fd(), buf + done, count - done);
            if (n > 0) {
                done += static_cast<std::size_t>(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return {statusOfLineError(errno), done};
            const WaitResult waited = channel_.waitFor(POLLOUT, deadline);
            if (waited != WaitResult::Ready) return {statusOfWait(waited), done};
        }
        return {VI_SUCCESS, done};
    }

    // END as the highest data bit: clear it on every byte but the last, set it there.
    IoResult writeWithLastBit(const ViByte *buf, std::size_t count, const SessionSettings &s,
                              const Deadline &deadline) {
        // With 7 data bits the mask is 0x40, so the bytes 0x41 0x42 go out as 0x01 0x42. The bit
        // is lost as data, which limits this mode to content that does not use it.
        const ViByte mask = static_cast<ViByte>(1u << (s.dataBits - 1));
        // Works on a copy because the caller's buffer is const.
        std::vector<ViByte> marked(buf, buf + count);
        for (ViByte &byte : marked) byte = static_cast<ViByte>(byte & ~mask);
        // Calling back() on an empty vector is undefined, so a write of no bytes has nothing to
        // carry the END.
        if (!marked.empty()) marked.back() = static_cast<ViByte>(marked.back() | mask);
        return writeAll(marked.data(), marked.size(), deadline);
    }

    FdChannel channel_;
    ViUInt16 flowControl_ = VI_ASRL_FLOW_NONE;
};

// A relative path is no device path; it goes on to the board number check, which refuses it.
// Spaces and control characters are refused as well.
bool isDevicePath(std::string_view path) {
    if (path.size() < 2 || path.front() != '/') return false;
    for (char c : path) {
        if (!std::isgraph(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

// ASRL<n>[::INSTR]: port n is the n-th serial port, /dev/ttyS<n-1>; ASRL<path>::INSTR: that
// device.
ViStatus parseSerialName(const NameFields &name, ParsedResource &out) {
    const std::string_view address = name.afterKeyword;
    // At most one field may follow the address, and it must be the class.
    if (name.rest.size() > 1 || (name.rest.size() == 1 && !name.endsWithClass))
        return VI_ERROR_INV_RSRC_NAME;
    if (isDevicePath(address)) {
        if (name.rest.empty()) return VI_ERROR_INV_RSRC_NAME; // a path needs its ::INSTR
        out.boardNumber = 0;
        out.devicePath.assign(address);
    } else {
        // "ASRL3" gives /dev/ttyS2. "ASRL" and "ASRL0" are valid names but get no device path, so
        // opening them reports that the resource was not found.
        if (!parseBoard(address, out.boardNumber)) return VI_ERROR_INV_RSRC_NAME;
        if (out.boardNumber > 0) out.devicePath = "/dev/ttyS" + std::to_string(out.boardNumber - 1);
    }
    // A number is written anew, so "ASRL03" and "ASRL3" share one canonical name, while a path is
    // kept as given. parseWithRow puts the keyword and the class around it.
    out.canonicalName = address.empty() || address.front() != '/' ? std::to_string(out.boardNumber)
                                                                  : std::string(address);
    return VI_SUCCESS;
}

// The deadline is not used, as the open below does not wait for a carrier. `out` is set only on
// success.
ViStatus openSerialTransport(const ParsedResource &resource, const SessionSettings &settings,
                             const Deadline &, std::unique_ptr<Transport> &out) {
    if (resource.devicePath.empty()) return VI_ERROR_RSRC_NFOUND;
    // O_NOCTTY keeps the port from becoming the process's controlling terminal, where a hang-up
    // would raise signals. O_NONBLOCK also gives the EAGAIN that the read and write loops rely on,
    // and O_CLOEXEC keeps the port out of programs the process starts.
    UniqueFd fd(::open(resource.devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == EACCES || errno == EPERM) return VI_ERROR_NPERMISSION;
        if (errno == EBUSY) return VI_ERROR_RSRC_BUSY;
        return VI_ERROR_RSRC_NFOUND;
    }
    // Only terminal devices are serial ports: a resource name never opens a plain file.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISCHR(info.st_mode) || !::isatty(fd.get()))
        return VI_ERROR_RSRC_NFOUND;
    // The line is configured before the queues are flushed, so bytes received under the former
    // settings do not show up as the session's first input.
    const ViStatus status = configureLine(fd.get(), settings);
    if (status != VI_SUCCESS) return status;
    ::tcflush(fd.get(), TCIOFLUSH);
    out = std::make_unique<SerialTransport>(std::move(fd), settings.flowControl);
    return VI_SUCCESS;
}

} // namespace ondri::visa
