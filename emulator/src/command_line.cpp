/*
 * Turns the argument list into a CommandLine: options filled in over their defaults, a help flag,
 * or the text of the first error. parseCommandLine splits an argument into name and value, handles
 * the flags without a value itself and looks other names up in the table of setters. A setter
 * parses the text, checks it and stores it into Options, or returns false to refuse it. Arguments
 * are taken in order, so a repeated option keeps its last value, except --push-error, which
 * appends. The help text repeats defaults and limits by hand, so a change to them has to be made
 * there too.
 */
#include "command_line.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

namespace zarnemu {

namespace {
// Accepts the text only when all of it is a decimal integer within min..max, both ends included.
// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused, as are an empty
// text and a number too large for int64_t. `out` is written on success only, so a refused text
// leaves the caller's value alone.
bool parseInteger(const std::string &text, int64_t min, int64_t max, int64_t &out) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "80x" from_chars succeeds with 80 and stops at the x; comparing end with the end of the
    // text is what refuses it.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

// A reply count: a number, or "all" for every reply.
bool parseCount(const std::string &text, int64_t &out) {
    // The word is the one way to get kEveryReply here: its value -1 lies below the minimum of 0
    // for a number, so the text "-1" is refused.
    if (text == "all") {
        out = kEveryReply;
        return true;
    }
    return parseInteger(text, 0, 1000000000, out);
}

// "<code>,<text>" for an error pushed at start-up.
bool parseError(const std::string &text, Options &options) {
    // Without a comma, find gives npos and substr(0, npos) takes the whole text as the code, so
    // "-200" is an error with an empty text. "-200,a,b" splits at the first comma only and keeps
    // "a,b" as the text.
    auto comma = text.find(',');
    int64_t code = 0;
    // Code 0 is refused because SCPI reserves it for "No error", the answer of an empty queue. The
    // bounds are those of a signed 16-bit number.
    if (!parseInteger(text.substr(0, comma), -32768, 32767, code) || code == 0) return false;
    options.initialErrors.emplace_back(static_cast<int>(code), comma == std::string::npos
                                                                   ? std::string()
                                                                   : text.substr(comma + 1));
    return true;
}

// A BD address: exactly twelve hexadecimal digits.
bool parseEutAddress(const std::string &text, Options &options) {
    uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // In base 16 from_chars takes no 0x prefix, and for an unsigned type no minus sign, so
    // together with the size test only twelve digits pass. They make 48 bits, which cannot
    // overflow the 64-bit value.
    if (text.size() != 12 || ec != std::errc() || end != text.data() + text.size()) return false;
    options.eutAddress = value;
    return true;
}

using Setter = std::function<bool(const std::string &, Options &)>;

// Builds a setter from a range and a store step. The lambda captures copies, since it outlives
// this call inside the table. `store` runs only with a number already in range, which is what lets
// the table cast to narrower types: a port is at most 65535 and so fits uint16_t.
Setter integerInto(int64_t min, int64_t max, std::function<void(Options &, int64_t)> store) {
    return [=](const std::string &text, Options &options) {
        int64_t value = 0;
        if (!parseInteger(text, min, max, value)) return false;
        store(options, value);
        return true;
    };
}

// The pointer to member picks which string of Options the setter fills, so one function serves all
// the plain text options. The text is taken as it stands, an empty one included: "--options="
// clears the list of installed options.
Setter textInto(std::string Options::*field) {
    return [field](const std::string &text, Options &options) {
        options.*field = text;
        return true;
    };
}

// The member pointer goes into FaultSettings and is applied to options.faults. parseCount writes
// straight into that field, which is left unchanged when the text is refused.
Setter countInto(int64_t FaultSettings::*field) {
    return [field](const std::string &text, Options &options) {
        return parseCount(text, options.faults.*field);
    };
}

// The map is a local static: it is built on the first call and the same object is returned
// afterwards. Its keys are the option names with their dashes, without any "=value" part.
const std::map<std::string, Setter> &setters() {
    using std::chrono::milliseconds;
    // Options that take a value. The port options of VXI-11 and HiSLIP only store a number and do
    // not switch the service on. Their minimum is 0, so the default of -1 for the HiSLIP port and
    // the portmapper port, which tries the standard port first, is had only by leaving the option
    // out. --idle-timeout counts in seconds, the other durations in milliseconds.
    static const std::map<std::string, Setter> table = {
        {"--port",
         integerInto(0, 65535, [](Options &o, int64_t v) { o.port = static_cast<uint16_t>(v); })},
        {"--listen", textInto(&Options::listenAddress)},
        {"--root", textInto(&Options::root)},
        {"--store-quota",
         integerInto(0, INT64_MAX, [](Options &o, int64_t v) { o.fileStoreQuota = v; })},
        {"--manufacturer", textInto(&Options::manufacturer)},
        {"--model", textInto(&Options::model)},
        {"--serial", textInto(&Options::serial)},
        {"--firmware", textInto(&Options::firmware)},
        {"--options", textInto(&Options::installedOptions)},
        {"--reset-time",
         integerInto(0, 600000, [](Options &o, int64_t v) { o.resetDuration = milliseconds(v); })},
        {"--measure-time",
         integerInto(0, 600000,
                     [](Options &o, int64_t v) { o.measurementDuration = milliseconds(v); })},
        {"--error-queue",
         integerInto(2, 100000, [](Options &o, int64_t v) { o.errorQueueLength = v; })},
        {"--max-clients", integerInto(1, 1024, [](Options &o, int64_t v) { o.maxClients = v; })},
        {"--max-message",
         integerInto(256, 1LL << 30, [](Options &o, int64_t v) { o.maxMessageText = v; })},
        {"--max-block",
         integerInto(0, 1LL << 32, [](Options &o, int64_t v) { o.maxBlockBytes = v; })},
        {"--max-message-total",
         integerInto(256, 1LL << 34, [](Options &o, int64_t v) { o.maxMessageBytes = v; })},
        {"--idle-timeout",
         integerInto(0, 86400,
                     [](Options &o, int64_t v) { o.idleTimeout = std::chrono::seconds(v); })},
        {"--reply-delay",
         integerInto(0, 600000,
                     [](Options &o, int64_t v) { o.faults.replyDelay = milliseconds(v); })},
        {"--drop-after", integerInto(0, 1LL << 40,
                                     [](Options &o, int64_t v) {
                                         // One option sets two fields: dropCount starts at 0,
                                         // which applies the drop to no reply, so a byte limit
                                         // alone would do nothing.
                                         o.faults.dropAfterBytes = v;
                                         o.faults.dropCount = kEveryReply;
                                     })},
        {"--garbage-replies", countInto(&FaultSettings::garbageCount)},
        {"--truncate-replies", countInto(&FaultSettings::truncateCount)},
        {"--stuck-stb", integerInto(0, 255,
                                    [](Options &o, int64_t v) {
                                        // The range 0 to 255 is checked before this runs, so the
                                        // cast loses no bit of the mask.
                                        o.faults.stuckStatusBits = static_cast<uint8_t>(v);
                                    })},
        {"--push-error", parseError},
        {"--hislip-port",
         integerInto(0, 65535, [](Options &o, int64_t v) { o.hislipPort = int(v); })},
        {"--vxi11-portmapper-port",
         integerInto(0, 65535, [](Options &o, int64_t v) { o.vxi11PortmapperPort = int(v); })},
        {"--vxi11-rpcbind-port",
         integerInto(0, 65535, [](Options &o, int64_t v) { o.vxi11RpcbindPort = int(v); })},
        {"--seed", integerInto(0, INT64_MAX,
                               [](Options &o, int64_t v) { o.seed = static_cast<uint64_t>(v); })},
        {"--eut-address", parseEutAddress},
    };
    return table;
}
} // namespace

// Works from left to right and returns at the first error. The options may then hold the settings
// of earlier arguments, so the caller has to look at `error` before using them. The list must not
// contain the program name, since the first element is already read as an option.
CommandLine parseCommandLine(const std::vector<std::string> &args) {
    CommandLine result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasValue = false;
        // Only an argument that starts with two dashes is split, and at its first equals sign:
        // "--model=A=B" gives the name "--model" and the value "A=B".
        if (auto eq = name.find('='); eq != std::string::npos && name.rfind("--", 0) == 0) {
            // The value has to be copied out before resize cuts it off the name.
            value = name.substr(eq + 1);
            name.resize(eq);
            hasValue = true;
        }
        if (name == "--help" || name == "-h") {
            // Help does not end the loop: later arguments are still parsed, so "--help --bogus"
            // sets both the help flag and an error.
            result.help = true;
            continue;
        }
        // A flag with a value attached is not matched: "--vxi11=1" goes on to the table, which has
        // no such key, and ends as an unknown option. The two HiSLIP flags work the same way.
        if (name == "--vxi11" && !hasValue) {
            result.options.vxi11 = true;
            continue;
        }
        if (name == "--hislip" && !hasValue) {
            result.options.hislip = true;
            continue;
        }
        if (name == "--hislip-overlapped" && !hasValue) {
            // Asking for overlapped mode switches the service on as well, so --hislip need not be
            // given beside it.
            result.options.hislip = true;
            result.options.hislipOverlapped = true;
            continue;
        }
        auto setter = setters().find(name);
        // setters() returns the same map on each call, so the iterator found above may be compared
        // with this end().
        if (setter == setters().end()) {
            result.error = "unknown option " + name;
            return result;
        }
        // hasValue decides, not whether the value is empty: "--root=" passes an empty text to the
        // setter and does not use up the next argument.
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                result.error = "option " + name + " needs a value";
                return result;
            }
            // The next argument is taken whatever it looks like, which lets "--push-error -200"
            // work although the value starts with a dash. Advancing i here keeps the loop from
            // reading the value as an option.
            value = args[++i];
        }
        if (!setter->second(value, result.options)) {
            result.error = "invalid value for " + name + ": " + value;
            return result;
        }
    }
    return result;
}

// Returns a string literal, which lives as long as the program and must not be freed. It is a raw
// literal, so line breaks, quotes and indentation reach the terminal exactly as typed here.
const char *helpText() {
    return R"(Usage: zarnemu [options]

A virtual ZARN radio-communication tester that speaks SCPI and IEEE 488.2 over a raw TCP
socket. It prints the VISA resource name to use (TCPIP::<address>::<port>::SOCKET) on its
first line and serves until it receives SIGTERM or SIGINT.

Connection:
  --port N             TCP port to listen on (default 5025; 0 picks a free port)
  --listen ADDRESS     IP address to listen on (default 127.0.0.1)
  --max-clients N      clients served at once; a client beyond them receives an error
                       line and is disconnected (default 16)
  --idle-timeout S     close a connection that has sent nothing and has no reply
                       pending for S seconds (default 300; 0: never)
  --max-message N      bytes of a program message outside blocks (default 1048576);
                       a longer message is discarded with -363 "Input buffer overrun"
  --max-block N        bytes of one block in a program message (default 67108864);
                       a larger block is refused at its header with -223 "Too much
                       data", and its message is discarded up to the next line feed
  --max-message-total N
                       bytes of a whole program message, text and blocks together
                       (default 83886080); a block that would pass it is refused at
                       its header as above, and longer text as by --max-message
  --vxi11              serve VXI-11 too (TCPIP::<address>::inst0::INSTR): a portmapper,
                       the core and abort channels and service requests; the second and
                       third lines printed are the INSTR name and "portmapper <port>"
  --vxi11-portmapper-port N
                       port of the VXI-11 portmapper (default 111 when it may be bound,
                       else a free port; 0 picks a free port)
  --vxi11-rpcbind-port N
                       port of the machine's own portmapper (rpcbind) on 127.0.0.1 that
                       learns the core port while zarnemu runs, when it is not zarnemu's
                       own (default 111; 0: no registration); failures are printed and
                       not fatal
  --hislip             serve HiSLIP too (TCPIP::<address>::hislip0[,<port>]::INSTR):
                       sessions of two channels, status, device clear, locks and service
                       requests; the next line printed is the hislip0 INSTR name
  --hislip-port N      port of the HiSLIP service (default 4880 when it may be bound,
                       else a free port; 0 picks a free port)
  --hislip-overlapped  serve HiSLIP, preferring overlapped mode (every query answered in
                       turn, never interrupted) to synchronised mode (the default)

Instrument:
  --manufacturer TEXT  *IDN? manufacturer (default Vexholm)
  --model TEXT         *IDN? model (default ZARN42)
  --serial TEXT        *IDN? serial number
  --firmware TEXT      *IDN? firmware version
  --options LIST       *OPT? answer, comma-separated (default KB12,K21,B31X; empty: "0")
  --root DIR           directory of the MMEMory file store (default: a fresh temporary
                       directory, removed on exit); names never leave it
  --store-quota N      bytes the files of the store may hold together, files already
                       in DIR included (default 1073741824; 0: no bound); a write
                       beyond it is refused with -254 "Media full"
  --reset-time MS      how long *RST and SYST:PRES take in simulated time (default 20)
  --measure-time MS    how long one measurement run takes in simulated time (default 25)
  --error-queue N      length of the error queue (default 32)
  --seed N             seed of the measurement results (default 1): the same seed and
                       the same sequence of measurements give the same results
  --eut-address HEX    BD address of the simulated EUT, twelve hexadecimal digits
                       (default 123456789012): signaling inquiries find it, pages reach it

Faults (also switched at run time by the EMULator commands below; they act on raw
socket connections and VXI-11 links alike):
  --reply-delay MS     hold every reply back for MS milliseconds
  --drop-after N       close the connection (end the VXI-11 link) after N bytes of each
                       reply
  --garbage-replies C  replace the next C replies by garbage ("all": every reply)
  --truncate-replies C cut the next C replies to half their length; a block keeps its
                       header and loses half its data ("all": every reply)
  --stuck-stb MASK     status byte bits (0-255) that *STB? always reports
  --push-error CODE[,TEXT]
                       put an error into the queue at start (repeatable)

Emulator commands (a private header tree; <count> is a number of replies, -1 every
reply, 1 when left out):
  EMULator:FAULt:DELay <ms>            reply delay; DELay? reads it
  EMULator:FAULt:DROP <bytes>[,<count>] drop the connection after <bytes> of a reply
  EMULator:FAULt:GARBage [<count>]     garbage replies
  EMULator:FAULt:TRUNcate [<count>]    truncated replies and blocks
  EMULator:FAULt:STB <mask>            stuck status byte bits (0 clears)
  EMULator:FAULt:ERRor <code>[,'<text>'] push an error into the queue
  EMULator:FAULt:CLEar                 switch every fault off
  EMULator:OPERation[:STARt] <ms>      start an operation that completes after <ms>
  EMULator:OPERation:PENDing?          1 while an operation is pending
  EMULator:REMote?                     the remote/local state the VXI-11 and HiSLIP
                                       remote/local controls set: LOCS (local), REMS
                                       (remote), LWLS or RWLS (with local lockout)
  EMULator:REMote:ENABle?              1 while remote is enabled
  EMULator:TIME:RST <ms>               reset duration; RST? reads it
  EMULator:TIME:MEASurement <ms>       duration of one measurement run; MEASurement? reads it
  EMULator:TIME:SIGNaling <ms>         duration of each transient signaling state:
                                       inquiry, paging, test mode entry, detach (default 100)

What the EMULator commands change (faults, the reset, measurement and signaling times)
returns to the values of the command line when the last client disconnects, so that each
program meets the emulator as it was started. Instrument settings stay, as on a tester.

  -h, --help           show this text
)";
}

} // namespace zarnemu
