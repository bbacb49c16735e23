/*
 * Walks a format string and an input source in step, converting input text or binary data and
 * storing it through the caller's argument pointers. scanInput builds a Scanner for the call; its
 * scan loop matches white space and literals itself and hands each parsed FormatItem to convert,
 * which picks the routine for integers, floating numbers, text or binary blocks. Input is examined
 * with one character of lookahead and cannot be put back, so a failed conversion leaves what it
 * read consumed. Arguments are taken from the shared va_list in format order, a count before its
 * destination, and a suppressed item takes no destination.
 */
#include "formatted_input.h"

#include "format_item.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace ondri::visa::format {
namespace {

// Must equal the -1 that InputSource returns at the end. Characters arrive as 0 to 255, so no data
// byte is mistaken for it.
constexpr int kEnd = -1;
// The longest number text read: far beyond any IEEE 488.2 number.
constexpr std::size_t kMaxNumberText = 512;

bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// State of one scan: the source, the argument list and the number of bytes consumed so far. A
// Scanner serves a single call, so `consumed_` starts at 0 for every format string.
class Scanner {
public:
    Scanner(InputSource &source, va_list *args) : in_(source), args_(args) {}

    ViStatus scan(const char *format) {
        for (const char *cursor = format; *cursor;) {
            const char c = *cursor;
            // White space in the format matches any run of white space in the input, including
            // none.
            if (isSpace(static_cast<unsigned char>(c))) {
                skipSpace();
                ++cursor;
                continue;
            }
            // For "%%" the cursor moves to the second '%', which is then matched like any other
            // literal. At the end of input get() gives -1, which equals no unsigned char, so a
            // missing literal is a mismatch.
            if (c != '%' || cursor[1] == '%') {
                if (c == '%') ++cursor;
                if (get() != static_cast<unsigned char>(*cursor)) return mismatch();
                ++cursor;
                continue;
            }
            ++cursor;
            FormatItem item;
            if (ViStatus s = parseFormatItem(cursor, item, true); s != VI_SUCCESS) return s;
            if (ViStatus s = convert(item); s != VI_SUCCESS) return s;
        }
        // The format can be used up although reading failed, for example while skipping trailing
        // white space, so the source has the last word.
        return in_.failure();
    }

private:
    // Single characters are consumed through here so that %n stays right; the bulk reads in
    // scanBinary add to `consumed_` themselves.
    int get() {
        const int c = in_.get();
        if (c != kEnd) ++consumed_;
        return c;
    }
    void skipSpace() {
        while (isSpace(in_.peek())) get();
    }
    // Tells input that does not fit from input that broke off: VISA errors are negative, so an I/O
    // error of the source is passed on and anything else becomes a protocol violation.
    ViStatus mismatch() const {
        const ViStatus failed = in_.failure();
        return failed < VI_SUCCESS ? failed : VI_ERROR_INP_PROT_VIOL;
    }

    template <class T> T *destination() { return va_arg(*args_, T *); }

    ViStatus convert(const FormatItem &item) {
        const char c = item.conversion;
        // %n reads no input; it reports the bytes consumed since the scan began, skipped white
        // space included.
        if (c == 'n') {
            if (!item.suppress) {
                int *count = destination<int>();
                if (!count) return VI_ERROR_USER_BUF;
                *count = static_cast<int>(consumed_);
            }
            return VI_SUCCESS;
        }
        if (c == 'b' || c == 'B' || c == 'y') return scanBinary(item);
        if (std::strchr("diouxX", c)) return item.array ? scanArray(item, true) : scanInteger(item);
        if (std::strchr("fFeEgGaA", c))
            return item.array ? scanArray(item, false) : scanFloating(item);
        return scanText(item);
    }

    // An integer: optional sign and digits of the conversion's base, or the IEEE 488.2
    // forms "#H", "#Q" and "#B".
    bool readInteger(char conversion, std::size_t limit, long long &value) {
        skipSpace();
        std::string text;
        // The conversion only sets the starting base; a '#' form in the input overrides it, so
        // "%d" reads "#HFF" as 255. The two prefix characters are not put in `text` and so do not
        // count against the width, while a sign does.
        int base = conversion == 'o' ? 8 : (conversion == 'x' || conversion == 'X') ? 16 : 10;
        if (in_.peek() == '#') {
            get();
            const int form = std::toupper(in_.peek());
            base = form == 'H' ? 16 : form == 'Q' ? 8 : form == 'B' ? 2 : 0;
            if (!base) return false;
            get();
        } else if (in_.peek() == '+' || in_.peek() == '-') {
            text.push_back(static_cast<char>(get()));
        }
        while (text.size() < limit && text.size() < kMaxNumberText) {
            const int d = in_.peek();
            if (d == kEnd) break;
            const bool digit =
                base == 16 ? std::isxdigit(d) != 0 : (d >= '0' && d < '0' + std::min(base, 10));
            if (!digit) break;
            text.push_back(static_cast<char>(get()));
        }
        // from_chars accepts no sign for an unsigned type, so the digits are parsed alone and the
        // sign is applied afterwards. A sign without digits is rejected.
        std::size_t start = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
        if (text.size() == start) return false;
        unsigned long long magnitude = 0;
        const auto [end, error] =
            std::from_chars(text.data() + start, text.data() + text.size(), magnitude, base);
        // Fails for a magnitude that does not fit 64 bits, and for text not used up completely.
        if (error != std::errc() || end != text.data() + text.size()) return false;
        value =
            text[0] == '-' ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
        return true;
    }

    // A decimal or hexadecimal floating number, or INF, -INF, NAN as IEEE 488.2 writes them.
    bool readFloating(std::size_t limit, double &value) {
        skipSpace();
        std::string text;
        // Appends input characters while they satisfy the predicate and the text is below both
        // limits. The first character that does not fit stays in the source for the next
        // conversion.
        auto accept = [&](auto predicate) {
            while (text.size() < limit && text.size() < kMaxNumberText && in_.peek() != kEnd &&
                   predicate(in_.peek()))
                text.push_back(static_cast<char>(get()));
        };
        if (in_.peek() == '+' || in_.peek() == '-') text.push_back(static_cast<char>(get()));
        if (std::isalpha(in_.peek())) {
            accept([](int ch) { return std::isalpha(ch) != 0; });
        } else {
            accept([](int ch) { return std::isdigit(ch) != 0; });
            if (in_.peek() == '.') {
                text.push_back(static_cast<char>(get()));
                accept([](int ch) { return std::isdigit(ch) != 0; });
            }
            // The 'e' is consumed before it is known whether digits follow. "1.5e" therefore fails
            // below, because from_chars stops after "1.5" and the end check does not hold.
            if (in_.peek() == 'e' || in_.peek() == 'E') {
                text.push_back(static_cast<char>(get()));
                if (in_.peek() == '+' || in_.peek() == '-')
                    text.push_back(static_cast<char>(get()));
                accept([](int ch) { return std::isdigit(ch) != 0; });
            }
        }
        const char *first = text.data();
        // from_chars takes a leading '-' but not a '+', so the plus is stepped over.
        if (!text.empty() && text[0] == '+') ++first;
        const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size();
    }

    // Zero or no number means no limit, so a positive limit always leaves room for at least a sign
    // or one digit.
    std::size_t widthLimit(const FormatItem &item) const {
        return item.width == Count::Number && item.widthValue > 0
                   ? static_cast<std::size_t>(item.widthValue)
                   : SIZE_MAX;
    }

    // `index` counts elements of T, so element 3 of a ViInt16 array lands at byte 6. Copying with
    // memcpy puts no alignment demand on the caller's pointer.
    template <class T> static void store(void *array, std::size_t index, T value) {
        std::memcpy(static_cast<char *>(array) + index * sizeof(T), &value, sizeof value);
    }

    // Integers: hh ViInt8, h ViInt16, none and l ViInt32, ll ViInt64.
    static ViStatus storeInteger(const FormatItem &item, void *to, std::size_t index, long long v) {
        // The length alone decides how many bytes are written, so it must agree with the caller's
        // variable. Values too large for it are narrowed without an error: 300 read with "%hhd" is
        // stored as 44.
        switch (item.length) {
        case Length::Char:
            store(to, index, static_cast<ViInt8>(v));
            break;
        case Length::Short:
            store(to, index, static_cast<ViInt16>(v));
            break;
        case Length::None:
        case Length::Long:
            store(to, index, static_cast<ViInt32>(v));
            break;
        case Length::LongLong:
        case Length::LongDouble:
            store(to, index, static_cast<ViInt64>(v));
            break;
        default:
            return VI_ERROR_INV_FMT;
        }
        return VI_SUCCESS;
    }

    // Floating: none ViReal32, l ViReal64, L long double.
    static ViStatus storeFloating(const FormatItem &item, void *to, std::size_t index, double v) {
        switch (item.length) {
        case Length::None:
        case Length::Float32:
            store(to, index, static_cast<ViReal32>(v));
            break;
        case Length::Long:
        case Length::Float64:
            store(to, index, v);
            break;
        case Length::LongDouble:
            store(to, index, static_cast<long double>(v));
            break;
        default:
            return VI_ERROR_INV_FMT;
        }
        return VI_SUCCESS;
    }

    // The input is read before the argument is fetched, so on a mismatch the destination is
    // neither taken nor written.
    ViStatus scanInteger(const FormatItem &item) {
        long long value = 0;
        if (!readInteger(item.conversion, widthLimit(item), value)) return mismatch();
        if (item.suppress) return VI_SUCCESS;
        void *to = destination<void>();
        if (!to) return VI_ERROR_USER_BUF;
        return storeInteger(item, to, 0, value);
    }

    ViStatus scanFloating(const FormatItem &item) {
        double value = 0;
        if (!readFloating(widthLimit(item), value)) return mismatch();
        if (item.suppress) return VI_SUCCESS;
        void *to = destination<void>();
        if (!to) return VI_ERROR_USER_BUF;
        return storeFloating(item, to, 0, value);
    }

    // The room of an array or text: a number in the format, or for '#' an int that the
    // call overwrites with what was read. '*' takes the room from an int argument.
    ViStatus room(Count count, int number, int *&counter, std::size_t &size) {
        // `counter` stays null unless the count was '#'; callers use that to tell whether fewer
        // items are acceptable and whether to write a count back.
        counter = nullptr;
        switch (count) {
        case Count::Number:
            size = static_cast<std::size_t>(number);
            return VI_SUCCESS;
        case Count::Argument: {
            const int given = va_arg(*args_, int);
            if (given < 0) return VI_ERROR_INV_FMT;
            size = static_cast<std::size_t>(given);
            return VI_SUCCESS;
        }
        case Count::Pointer:
            counter = va_arg(*args_, int *);
            if (!counter || *counter < 0) return VI_ERROR_USER_BUF;
            size = static_cast<std::size_t>(*counter);
            return VI_SUCCESS;
        default:
            return VI_ERROR_INV_FMT;
        }
    }

    // "%,Nd" reads N comma-separated numbers; "%,#d" up to *count of them, as many as the
    // input holds, and writes back how many it read.
    ViStatus scanArray(const FormatItem &item, bool integer) {
        int *counter = nullptr;
        std::size_t size = 0;
        // The count argument precedes the array pointer in the list, so room() has to run before
        // destination().
        if (ViStatus s = room(item.arraySize, item.arraySizeValue, counter, size); s != VI_SUCCESS)
            return s;
        void *to = item.suppress ? nullptr : destination<void>();
        if (!item.suppress && !to && size > 0) return VI_ERROR_USER_BUF;
        std::size_t read = 0;
        while (read < size) {
            if (read > 0) {
                skipSpace();
                // Anything but a comma ends the list and stays in the input. The loop also stops
                // once `size` is reached, so "%,2d" on "1,2,3" leaves ",3" unread.
                if (in_.peek() != ',') break;
                get();
            }
            ViStatus stored = VI_SUCCESS;
            if (integer) {
                long long v = 0;
                // After a comma a number must follow: "1,,3" is a mismatch even with '#', and the
                // count is then not written back.
                if (!readInteger(item.conversion, SIZE_MAX, v)) return mismatch();
                if (to) stored = storeInteger(item, to, read, v);
            } else {
                double v = 0;
                if (!readFloating(SIZE_MAX, v)) return mismatch();
                if (to) stored = storeFloating(item, to, read, v);
            }
            if (stored != VI_SUCCESS) return stored;
            ++read;
        }
        // With '#' and a count of 10, "1,2,3" succeeds and sets the count to 3. With "%,5d" the
        // same input is a mismatch, though the three numbers are already stored.
        if (counter)
            *counter = static_cast<int>(read);
        else if (read < size)
            return mismatch();
        return VI_SUCCESS;
    }

    // A set lists characters and ranges "a-z"; a '-' first or last stands for itself.
    static bool inSet(const FormatItem &item, int c) {
        const std::string &set = item.set;
        bool listed = false;
        for (std::size_t i = 0; i < set.size() && !listed; ++i) {
            const auto low = static_cast<unsigned char>(set[i]);
            // A range needs a character on both sides of the '-'. In "a-cx" the first step covers
            // 'a' to 'c' and skips to 'x'; in "a-" the bound is missing, so both characters stand
            // for themselves.
            if (i + 2 < set.size() && set[i + 1] == '-') {
                listed = c >= low && c <= static_cast<unsigned char>(set[i + 2]);
                i += 2;
            } else {
                listed = c == low;
            }
        }
        return item.negatedSet ? !listed : listed;
    }

    // %s a word, %c characters (no terminator added), %[set] characters of the set, %t the
    // rest of the message; the room is the width or '#' count (for %c also the count read).
    ViStatus scanText(const FormatItem &item) {
        const char c = item.conversion;
        int *counter = nullptr;
        std::size_t size = SIZE_MAX;
        if (item.width == Count::Pointer || item.width == Count::Argument) {
            if (ViStatus s = room(item.width, 0, counter, size); s != VI_SUCCESS) return s;
        } else if (item.width == Count::Number) {
            size = static_cast<std::size_t>(item.widthValue);
        }
        if (c == 'c' && item.width == Count::None) size = 1;
        char *to = item.suppress ? nullptr : destination<char>();
        if (!item.suppress && !to) return VI_ERROR_USER_BUF;
        // With a '#' count the room includes the terminator; a number is the most characters.
        const bool terminated = c != 'c';
        // `size` is the room asked for, `keep` the most characters stored. For "%#s" with a count
        // of 4, `keep` is 3: "abcdef" stores "abc" and a NUL, the rest of the word is read and
        // dropped, and the count becomes 3.
        std::size_t keep = size;
        if (counter && terminated) {
            if (size == 0) return VI_ERROR_USER_BUF;
            keep = size - 1;
        }
        if (c == 's') skipSpace();
        // `taken` counts characters consumed and `stored` those kept; they part when a '#' room is
        // full.
        std::size_t taken = 0, stored = 0;
        for (;;) {
            const int next = in_.peek();
            if (next == kEnd) break;
            if (c == 's' && isSpace(next)) break;
            if (c == '[' && !inSet(item, next)) break;
            // Without '#' the width limits what is consumed, so "%3s" on "abcdef" leaves "def" for
            // the next conversion.
            if (!counter && taken >= size) break;
            get();
            ++taken;
            if (stored < keep) {
                if (to) to[stored] = static_cast<char>(next);
                ++stored;
            } else if (c == 'c') {
                break;
            }
        }
        // Only %t may match nothing, giving an empty string when the message is already at its
        // end.
        if (taken == 0 && c != 't') return mismatch();
        // A numbered %c is exact: "%5c" fails on four characters.
        if (c == 'c' && taken < size && !counter) return mismatch();
        // The terminator comes on top of a numbered width, so "%5s" needs a buffer of 6.
        if (to && terminated) to[stored] = '\0';
        if (counter) *counter = static_cast<int>(stored);
        return VI_SUCCESS;
    }

    // The length of an IEEE 488.2 block: "#<digits><length>" (definite) or "#0" (indefinite,
    // to the end of the message: `definite` false).
    bool readBlockHeader(std::size_t &length, bool &definite) {
        skipSpace();
        if (get() != '#') return false;
        // The digit says how many length digits follow: "#3256" announces 256 bytes. At most nine
        // can follow, so the length stays below 1,000,000,000. End of input is -1, which fails the
        // range tests.
        const int digits = get();
        if (digits < '0' || digits > '9') return false;
        definite = digits != '0';
        length = 0;
        for (int i = 0; i < digits - '0'; ++i) {
            const int d = get();
            if (d < '0' || d > '9') return false;
            length = length * 10 + static_cast<std::size_t>(d - '0');
        }
        return true;
    }

    // %b / %B a block (most or least significant byte first), %y raw binary; the count of
    // elements is the width, an int for '*', or for '#' an int holding the room that the call
    // overwrites with the elements read. Elements beyond the room are read and dropped.
    ViStatus scanBinary(const FormatItem &item) {
        // These lengths have no binary element here; binaryElementSize would treat them as one
        // byte.
        if (item.length == Length::Char || item.length == Length::LongDouble)
            return VI_ERROR_INV_FMT;
        int *counter = nullptr;
        std::size_t room_ = 0;
        if (item.width == Count::None) return VI_ERROR_INV_FMT;
        if (ViStatus s = room(item.width, item.widthValue, counter, room_); s != VI_SUCCESS)
            return s;
        const std::size_t size = binaryElementSize(item.length);
        char *to = item.suppress ? nullptr : destination<char>();
        if (!item.suppress && !to && room_ > 0) return VI_ERROR_USER_BUF;
        // This byte count stands for %y, which has no header; for %b and %B the header replaces
        // it.
        std::size_t bytes = room_ * size;
        bool definite = true;
        if (item.conversion != 'y') {
            if (!readBlockHeader(bytes, definite)) return mismatch();
        }
        std::size_t got = 0;
        if (definite) {
            // With "%#hb" and a count of 3 the room is 6 bytes. A block announcing 10 stores 6,
            // drops 4 and reports 3 elements.
            const std::size_t wanted = std::min(bytes, room_ * size);
            got = in_.read(to, wanted, true);
            consumed_ += got;
            if (got < wanted) return mismatch();
            // The rest of the block is consumed so that the next conversion starts behind it and
            // not inside binary data.
            const std::size_t dropped = in_.read(nullptr, bytes - wanted, true);
            consumed_ += dropped;
            if (dropped < bytes - wanted) return mismatch();
        } else {
            // An indefinite block gives no length, so it is collected to the end of the message
            // first; only then is it known whether the last byte is the closing line feed.
            std::vector<char> data;
            while (in_.peek() != kEnd) data.push_back(static_cast<char>(get()));
            // The line feed that ends an indefinite block is no data.
            if (!data.empty() && data.back() == '\n') data.pop_back();
            got = std::min(data.size(), room_ * size);
            if (to) std::memcpy(to, data.data(), got);
        }
        // Bytes that do not fill an element are not counted: 7 bytes of 2-byte elements give 3.
        const std::size_t elements = got / size;
        // %b data is big-endian and %B little-endian by definition; only %y follows "!ol", and is
        // big-endian without it. Elements are reversed in place when that differs from the host.
        const bool little = item.conversion == 'B' || (item.conversion == 'y' && item.littleEndian);
        if (to && size > 1 && little != hostIsLittleEndian())
            for (std::size_t e = 0; e < elements; ++e)
                for (std::size_t b = 0; b < size / 2; ++b)
                    std::swap(to[e * size + b], to[e * size + size - 1 - b]);
        // Only a '#' count accepts fewer elements than there is room for.
        if (counter)
            *counter = static_cast<int>(elements);
        else if (elements < room_)
            return mismatch();
        return VI_SUCCESS;
    }

    InputSource &in_;
    // Points at the caller's list, so each argument taken here advances that list too.
    va_list *args_;
    std::size_t consumed_ = 0;
};

} // namespace

// The string's NUL is the end of the message, so a zero byte inside block data ends the read there
// and returns fewer bytes than asked. The position never moves past the terminator.
std::size_t StringSource::read(void *out, std::size_t count, bool /*pastTermChar*/) {
    std::size_t n = 0;
    while (n < count && text_[n]) ++n;
    if (out) std::memcpy(out, text_, n);
    text_ += n;
    return n;
}

ViStatus scanInput(InputSource &source, const char *format, va_list *args) {
    if (!format) return VI_ERROR_USER_BUF;
    Scanner scanner(source, args);
    return scanner.scan(format);
}

} // namespace ondri::visa::format
