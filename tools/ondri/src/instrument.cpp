/*
 * Wraps the VISA calls so that a failed status becomes a ToolError carrying the resource name
 * where there is one and the status text. An Instrument opens its session from a ResourceManager's
 * handle, so the manager has to be built first and outlive it. The constructor sets the trace,
 * timeout and line feed termination, and read depends on that termination to find the end of a
 * reply. Write and read share this one session, while isQuery looks only at the text and tells a
 * caller whether a reply is due.
 */
#include "instrument.h"

#include "tool_error.h"

#include <visa/ondri_visa_ext.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace ondri::tool {
namespace {

// A reply longer than this is not taken: it is no answer the tool can print.
constexpr std::size_t kMaxReplyBytes = 64u << 20;
constexpr ViUInt32 kReadChunk = 65536;

} // namespace

std::string describeStatus(ViStatus status) {
    ViChar text[256] = {};
    viStatusDesc(VI_NULL, status, text);
    return text;
}

ResourceManager::ResourceManager() {
    const ViStatus status = viOpenDefaultRM(&rm_);
    if (status < VI_SUCCESS)
        throw ToolError("cannot open the VISA resource manager: " + describeStatus(status));
}

ResourceManager::~ResourceManager() { viClose(rm_); }

Instrument::Instrument(const ResourceManager &rm, const std::string &resource,
                       const SessionOptions &options)
    : resource_(resource) {
    const ViStatus opened = viOpen(rm.handle(), resource.c_str(), VI_NULL, options.timeoutMs, &vi_);
    if (opened < VI_SUCCESS) {
        // The session value is cleared before the reason is asked of the resource manager, as
        // there is no instrument session to ask.
        vi_ = VI_NULL;
        ViChar reason[256] = {};
        // A reason from the library is preferred, followed by just the status name: "VI_ERROR_TMO:
        // Timeout expired..." is cut at the colon to "VI_ERROR_TMO". Without a colon, find gives
        // npos and substr keeps the whole text.
        if (viGetAttribute(rm.handle(), ONDRI_VISA_ATTR_OPEN_FAILURE, reason) >= VI_SUCCESS &&
            reason[0])
            throw ToolError(resource_ + ": cannot open: " + reason + " (" +
                            describeStatus(opened).substr(0, describeStatus(opened).find(':')) +
                            ")");
        fail("cannot open", opened);
    }
    if (!options.trace.empty()) {
        const ViStatus traced = viSetAttribute(
            vi_, ONDRI_VISA_ATTR_TRACE,
            static_cast<ViAttrState>(reinterpret_cast<std::uintptr_t>(options.trace.c_str())));
        // A library without the trace attribute costs only a notice and the session goes on; a
        // trace that is supported but cannot be started ends the opening.
        if (traced == VI_ERROR_NSUP_ATTR)
            std::fprintf(stderr, "ondri: this VISA library has no traffic trace\n");
        else if (traced < VI_SUCCESS)
            fail(("cannot trace to '" + options.trace + "'").c_str(), traced);
    }
    const ViStatus settings[] = {
        viSetAttribute(vi_, VI_ATTR_TMO_VALUE, options.timeoutMs),
        viSetAttribute(vi_, VI_ATTR_TERMCHAR, '\n'),
        viSetAttribute(vi_, VI_ATTR_TERMCHAR_EN, VI_TRUE),
    };
    for (ViStatus status : settings)
        if (status < VI_SUCCESS) fail("cannot set up", status);
}

Instrument::~Instrument() {
    if (vi_ != VI_NULL) viClose(vi_);
}

void Instrument::fail(const char *what, ViStatus status) const {
    throw ToolError(resource_ + ": " + what + ": " + describeStatus(status));
}

void Instrument::write(const std::string &command) {
    std::string message = command;
    // An empty command is sent as a lone line feed, and "*IDN?" goes out as six bytes.
    if (message.empty() || message.back() != '\n') message.push_back('\n');
    ViUInt32 written = 0;
    const ViStatus status = viWrite(vi_, reinterpret_cast<ViConstBuf>(message.data()),
                                    static_cast<ViUInt32>(message.size()), &written);
    if (status < VI_SUCCESS) fail(("cannot send '" + command + "'").c_str(), status);
}

std::string Instrument::read() {
    std::string reply;
    std::vector<ViByte> chunk(kReadChunk);
    for (;;) {
        ViUInt32 got = 0;
        const ViStatus status = viRead(vi_, chunk.data(), kReadChunk, &got);
        if (status < VI_SUCCESS) fail("no reply", status);
        reply.append(reinterpret_cast<const char *>(chunk.data()), got);
        // VI_SUCCESS_MAX_CNT means the chunk filled before the reply ended; the other success
        // codes mark its end.
        if (status != VI_SUCCESS_MAX_CNT) break;
        // Checked only when more is to come: 1024 full chunks make exactly 67108864 bytes and
        // pass, and a full 1025th is refused. The input is discarded so that leftovers do not open
        // the next reply.
        if (reply.size() > kMaxReplyBytes) {
            viFlush(vi_, VI_READ_BUF_DISCARD | VI_IO_IN_BUF_DISCARD);
            throw ToolError(resource_ + ": the reply is longer than " +
                            std::to_string(kMaxReplyBytes) + " bytes");
        }
    }
    if (!reply.empty() && reply.back() == '\n') reply.pop_back();
    return reply;
}

bool isQuery(const std::string &command) {
    std::size_t begin = 0;
    while (begin <= command.size()) {
        std::size_t end = command.find(';', begin);
        if (end == std::string::npos) end = command.size();
        std::size_t start = command.find_first_not_of(" \t", begin);
        // An empty unit, as in "*CLS;;*IDN?", finds its first non-blank at or after its own end
        // and is skipped.
        if (start < end) {
            // The header stops at the first blank, so "CONF? 1" is a query and "CONF 1?" is not.
            const std::size_t headerEnd = std::min(end, command.find_first_of(" \t\n", start));
            if (headerEnd > start && command[headerEnd - 1] == '?') return true;
        }
        begin = end + 1;
    }
    return false;
}

} // namespace ondri::tool
