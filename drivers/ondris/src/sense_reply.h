// Replies of the EUT sense queries: one line of comma-separated fields, each stored into its
// output through a small table (mnemonic words, support flags, numbers, switches or text).
// A field list names the outputs in reply order:
//
//   ondris::sense::read(io, instance, "SENS:BLU:SIGN{instance}:EUT:CAP:PSAV?",
//                       ondris::sense::kInstrumentState,
//                       {Field::support(3, "Hold Mode", holdMode), ...});
//
// The reply is read into a 4096-byte buffer and the status check runs before it is split; a
// missing field ends the call with the given status, the outputs already filled keep their
// values. A numeric field that is no number is an incorrect response.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "ondri_common/command_template.h"
#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"

namespace ondris::sense {

inline constexpr ViStatus kInstrumentState = ondri::results::kInstrumentState;
inline constexpr ViStatus kIncorrectResponse = ondri::results::kIncorrectResponse;

enum class Kind {
    Word,    // the index of the word in its table, -1 for another word (ViInt32)
    Support, // OFF 0, ON 1, any other word (NAV) -1 (ViInt32)
    Integer, // a whole number, NAV -1 (ViInt32)
    Real,    // a number; the not-a-number words give 9.91e37 (ViReal64)
    Switch,  // OFF 0, any other word 1 (ViBoolean)
    Text,    // quoted: up to the closing quote; else up to the field's end (ViChar[size])
};

struct Field {
    Kind kind;
    ViInt32 position;
    const char *name;
    void *output;
    const ViConstString *words = nullptr;
    ViInt32 size = 0;      // Text: the buffer's size in bytes
    bool optional = false; // left unchanged when the reply ends before it

    static Field word(ViInt32 p, const char *n, const ViConstString *w, ViInt32 *out) {
        return {Kind::Word, p, n, out, w};
    }
    static Field support(ViInt32 p, const char *n, ViInt32 *out) {
        return {Kind::Support, p, n, out};
    }
    static Field integer(ViInt32 p, const char *n, ViInt32 *out) {
        return {Kind::Integer, p, n, out};
    }
    static Field real(ViInt32 p, const char *n, ViReal64 *out, bool optional = false) {
        return {Kind::Real, p, n, out, nullptr, 0, optional};
    }
    static Field onOff(ViInt32 p, const char *n, ViBoolean *out) {
        return {Kind::Switch, p, n, out};
    }
    static Field text(ViInt32 p, const char *n, ViInt32 size, ViChar *out) {
        return {Kind::Text, p, n, out, nullptr, size};
    }
};

// Fields of a reply line: separated by "," (the last one by "," or a line end); a field that
// starts with a double quote runs to the closing quote, which may enclose commas.
class Splitter {
public:
    explicit Splitter(std::string_view text) : rest_(text), done_(text.empty()) {}
    bool next(std::string_view &field, bool &quoted);

private:
    std::string_view rest_;
    bool done_;
};

// Checks the outputs for null, then reads and splits the reply to `command` into them.
ondri::ExportFrame &readInto(ondri::ExportFrame &frame, const std::string &command,
                             ViStatus missing, std::span<const Field> fields);

// The whole frame of a sense query of one instance.
ViStatus read(ViSession io, ViInt32 instance, ondri::CheckedTemplate<1, 0> command,
              ViStatus missing, std::initializer_list<Field> fields);

// Stores one field into its output; false when a numeric field holds no number.
bool store(const Field &field, std::string_view token, bool quoted);

} // namespace ondris::sense
