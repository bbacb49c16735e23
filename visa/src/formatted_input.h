// The reading half of formatted I/O: bytes read against a VISA format string into the
// caller's arguments.
#pragma once

#include <visa/visa.h>

#include <cstdarg>
#include <cstddef>

namespace ondri::visa::format {

// Where the scanned bytes come from: the session's formatted read buffer or a user string.
// At the end of the message (or string) peek and get return -1.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual int peek() = 0;
    virtual int get() = 0;
    // Up to `count` bytes into `out` (null: dropped); fewer only at the end of the message.
    // `pastTermChar`: the data of a definite-length block, whose length counts and which may
    // hold the termination character, so a message ended by it goes on.
    virtual std::size_t read(void *out, std::size_t count, bool pastTermChar) = 0;
    // The I/O failure that ended the input early, VI_SUCCESS when none did.
    virtual ViStatus failure() const = 0;
};

// Scans `source` against `format`, storing through the pointers of `*args`.
// VI_ERROR_INV_FMT / VI_ERROR_NSUP_FMT for a format this library cannot apply,
// VI_ERROR_USER_BUF for a null destination, the I/O status when reading failed, and
// VI_ERROR_INP_PROT_VIOL when the input ends or stops matching before the format is done
// (the conversions before it have been stored).
ViStatus scanInput(InputSource &source, const char *format, va_list *args);

// A NUL-terminated user buffer as input (viSScanf).
class StringSource final : public InputSource {
public:
    explicit StringSource(const char *text) : text_(text) {}
    int peek() override { return *text_ ? static_cast<unsigned char>(*text_) : -1; }
    int get() override { return *text_ ? static_cast<unsigned char>(*text_++) : -1; }
    std::size_t read(void *out, std::size_t count, bool pastTermChar) override;
    ViStatus failure() const override { return VI_SUCCESS; }

private:
    const char *text_;
};

} // namespace ondri::visa::format
