/*
 * Sends a query and spreads its comma-separated reply over the caller's output variables, in the
 * order of the field list. Control runs from read, which composes the command, to readInto, which
 * queries, takes one token per field from a Splitter and has store convert it. Outputs are written
 * as their fields are reached, so a failure midway leaves the earlier ones already set.
 */
#include "sense_reply.h"

#include <cstring>

namespace ondris::sense {

namespace {

using ondri::results::wordIndex;

constexpr ViInt32 kReplySize = 4096;
constexpr ViInt32 kNotAvailable = -1;

// A line feed needs no trimming, since Splitter ends an unquoted field before it.
std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

ViStatus missingField(ViSession io, const std::string &command, ViStatus missing,
                      const char *reply) {
    // The caller's missing status selects which of two errors a short reply becomes.
    return missing == kIncorrectResponse
               ? ondri::results::incorrectResponse(io, command, "fewer fields than expected")
               : ondri::results::unexpectedState(io, command.c_str(), reply);
}

} // namespace

// Quotes are removed and commas between them kept: "a,b",3 yields a,b and then 3. An empty reply
// still yields one empty field.
bool Splitter::next(std::string_view &field, bool &quoted) {
    if (done_) return false;
    quoted = !rest_.empty() && rest_.front() == '"';
    size_t end = 0;
    if (quoted) {
        const size_t close = rest_.find('"', 1);
        field =
            rest_.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
        // The separator search starts behind the closing quote; without one, the rest of the reply
        // is the field.
        end = close == std::string_view::npos ? rest_.size() : close + 1;
    }
    const size_t separator = rest_.find_first_of(",\n", end);
    if (!quoted) field = rest_.substr(0, separator);
    // A separate flag marks the end because an empty rest is still a field: 1, yields 1 and an
    // empty one.
    if (separator == std::string_view::npos || rest_[separator] == '\n')
        done_ = true;
    else
        rest_.remove_prefix(separator + 1);
    return true;
}

// Returns false only if a number does not parse or the kind is unknown.
bool store(const Field &field, std::string_view token, bool quoted) {
    const std::string_view word = quoted ? token : trimmed(token);
    switch (field.kind) {
    case Kind::Word:
        *static_cast<ViInt32 *>(field.output) = wordIndex(field.words, word);
        return true;
    case Kind::Support: {
        static const ViConstString kFlags[] = {"OFF", "ON", nullptr};
        *static_cast<ViInt32 *>(field.output) = wordIndex(kFlags, word);
        return true;
    }
    case Kind::Integer: {
        auto *out = static_cast<ViInt32 *>(field.output);
        // NAV is a valid reply, not a parse error.
        if (word == "NAV") {
            *out = kNotAvailable;
            return true;
        }
        return KvCoreInt_ParseStrictViInt32(word.data(), word.data() + word.size(), out) != 0;
    }
    case Kind::Real:
        return KvCoreInt_ParseStrictViReal64(word.data(), word.data() + word.size(),
                                             static_cast<ViReal64 *>(field.output)) != 0;
    case Kind::Switch:
        *static_cast<ViBoolean *>(field.output) = word == "OFF" ? VI_FALSE : VI_TRUE;
        return true;
    case Kind::Text:
        ondri::results::copyCut(static_cast<ViChar *>(field.output), field.size, word);
        return true;
    }
    return false;
}

ondri::ExportFrame &readInto(ondri::ExportFrame &frame, const std::string &command,
                             ViStatus missing, std::span<const Field> fields) {
    // Pointers are checked ahead of the query, as store writes through them unchecked.
    for (const Field &field : fields) frame.notNull(field.position, field.name, field.output);
    char reply[kReplySize] = {};
    frame
        .run([&] {
            ViInt32 length = 0;
            return KvCore_Query(frame.io(), command.c_str(), VI_TRUE, sizeof reply, reply, &length);
        })
        .checkStatus();
    return frame.run([&]() -> ViStatus {
        Splitter splitter(std::string_view(reply, strnlen(reply, sizeof reply)));
        for (const Field &field : fields) {
            std::string_view token;
            bool quoted = false;
            if (!splitter.next(token, quoted)) {
                // An absent optional field keeps the caller's value; the loop goes on, so a
                // required field after it is still reported.
                if (field.optional) continue;
                return missingField(frame.io(), command, missing, reply);
            }
            if (!store(field, token, quoted))
                return ondri::results::incorrectResponse(
                    frame.io(), command, (std::string(field.name) + ", not a number").c_str());
        }
        return VI_SUCCESS;
    });
}

ViStatus read(ViSession io, ViInt32 instance, ondri::CheckedTemplate<1, 0> command,
              ViStatus missing, std::initializer_list<Field> fields) {
    ondri::ExportFrame frame(io);
    frame.instanceNumber(instance);
    return readInto(frame, ondri::compose(command, {instance}), missing, fields).result();
}

} // namespace ondris::sense
