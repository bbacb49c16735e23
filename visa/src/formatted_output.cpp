/*
 * Turns a printf-like format string and a va_list into bytes appended to the caller's string.
 * formatOutput copies literal text and gives each parsed item to a fresh Printer, which settles
 * width and precision, takes the value from the argument list and picks the integer, floating,
 * array or binary path. Text and C-style numbers end in appendFormatted, which runs a rebuilt
 * conversion through snprintf. The Printers advance one shared va_list, so arguments must be taken
 * in a fixed order: width, precision, count, then the value or pointer. Output appended before an
 * error stays in the string.
 */
#include "formatted_output.h"

#include "format_item.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace ondri::visa::format {
namespace {

// One printf conversion rebuilt from the parsed item with the C length of the value.
std::string cFormat(const FormatItem &item, const char *cLength, char conversion, int width,
                    int precision) {
    std::string text = "%";
    if (item.leftAlign) text += '-';
    if (item.plus) text += '+';
    if (item.space) text += ' ';
    if (item.alternate) text += '#';
    if (item.zeroPad) text += '0';
    // A negative width or precision means none was given and is left out, so C's default applies.
    // Left-aligned with width 8, precision 2, length "L" and 'f', the result is "%-8.2Lf".
    if (width >= 0) text += std::to_string(width);
    if (precision >= 0) text += "." + std::to_string(precision);
    return text + cLength + conversion;
}

// T must be the C type that the length and conversion in cFormat name, because snprintf cannot
// check its variable arguments. The value is held by copy, so the second call can format it again.
template <class T> void appendFormatted(std::string &out, const std::string &cFormat, T value) {
    char small[128];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int needed = std::snprintf(small, sizeof small, cFormat.c_str(), value);
    // A negative result is an encoding or format failure; nothing is appended then and the caller
    // is not told.
    if (needed < 0) return;
    // The comparison is strict because the terminating null needs a byte too: 127 characters fit
    // in the array, 128 go to the vector.
    if (static_cast<std::size_t>(needed) < sizeof small) {
        out.append(small, static_cast<std::size_t>(needed));
        return;
    }
    std::vector<char> large(static_cast<std::size_t>(needed) + 1);
    std::snprintf(large.data(), large.size(), cFormat.c_str(), value);
#pragma GCC diagnostic pop
    out.append(large.data(), static_cast<std::size_t>(needed));
}

bool isInteger(char c) { return std::strchr("diouxX", c) != nullptr; }
bool isSigned(char c) { return c == 'd' || c == 'i'; }
bool isFloating(char c) { return std::strchr("fFeEgGaA", c) != nullptr; }

// A number in an IEEE 488.2 non-decimal form: "#H1F", "#Q17", "#B11111".
std::string nonDecimal(char form, unsigned long long value) {
    std::string digits;
    // Each digit covers 4, 3 or 1 bits. For 31 in form 'H' the loop takes F, then 1, and the
    // reversal gives "1F".
    const unsigned bits = form == 'H' ? 4 : form == 'Q' ? 3 : 1;
    // The body runs before the test so that zero still yields one digit, as in "#H0".
    do {
        digits.push_back("0123456789ABCDEF"[value & ((1u << bits) - 1)]);
        value >>= bits;
    } while (value);
    std::reverse(digits.begin(), digits.end());
    return std::string("#") + form + digits;
}

// Prints a single item. leftAlignFromWidth_ is set by a negative width argument and nothing resets
// it, so an object reused for a second item would carry the alignment over. The va_list and the
// output string belong to the caller and must outlive the object.
class Printer {
public:
    Printer(va_list *args, std::string &out) : args_(args), out_(out) {}

    ViStatus print(const FormatItem &item) {
        // -1 stands for "not given" until the item or an argument supplies a number.
        int width = -1, precision = -1;
        if (ViStatus s = resolveWidthAndPrecision(item, width, precision); s != VI_SUCCESS)
            return s;
        const char c = item.conversion;
        // These come before the array and scalar cases because their width is an element count,
        // not a field width.
        if (c == 'b' || c == 'B' || c == 'y') return printBinary(item, width);
        if (item.array) return printArray(item, width, precision);
        if (c == 's') {
            const char *text = va_arg(*args_, const char *);
            if (!text) return VI_ERROR_USER_BUF;
            // A precision limits how many characters snprintf reads, so a string with a precision
            // need not be null-terminated within that length.
            appendFormatted(out_, cFormat(item, "", 's', width, precision), text);
            return VI_SUCCESS;
        }
        if (c == 'c') {
            // A char argument is promoted to int when passed, so it is fetched as int. Precision
            // has no meaning for 'c' and is dropped with -1.
            appendFormatted(out_, cFormat(item, "", 'c', width, -1), va_arg(*args_, int));
            return VI_SUCCESS;
        }
        // In C this conversion stores a count through a pointer instead of printing. It is refused
        // before its argument is taken.
        if (c == 'n') return VI_ERROR_NSUP_FMT;
        if (isInteger(c)) return printInteger(item, width, precision, scalarInteger(item));
        // Whatever the tests above did not claim is treated as floating.
        return printFloating(item, width, precision, scalarFloating(item));
    }

private:
    // Must run before the value is fetched, since '*' arguments precede it in the list. A binary
    // conversion's '*' count is left in the list for printBinary; taking it here as well would
    // shift the arguments after it.
    ViStatus resolveWidthAndPrecision(const FormatItem &item, int &width, int &precision) {
        const bool binary = std::strchr("bBy", item.conversion) != nullptr;
        if (item.width == Count::Number) width = item.widthValue;
        // A binary conversion's count may come from the '*' width or the '#' flag.
        if (item.width == Count::Argument && !binary) {
            width = va_arg(*args_, int);
            // As in C, a negative width argument means left alignment: -8 becomes width 8 with the
            // '-' flag. The item is const, so the flag waits in the object until withAlignment
            // applies it.
            if (width < 0) {
                width = -width;
                leftAlignFromWidth_ = true;
            }
        }
        if (item.precision == Count::Number) precision = item.precisionValue;
        if (item.precision == Count::Argument) {
            precision = va_arg(*args_, int);
            // C treats a negative precision argument as if none were given, and -1 is the mark for
            // that.
            if (precision < 0) precision = -1;
        }
        return VI_SUCCESS;
    }

    // va_arg must name the type the caller passed after promotion; a wrong size would misread this
    // argument and those after it.
    long long scalarInteger(const FormatItem &item) {
        switch (item.length) {
        case Length::LongLong:
        case Length::LongDouble:
            return va_arg(*args_, long long);
        default:
            return va_arg(*args_, int); // char, short and ViInt32 arrive as int
        }
    }

    long double scalarFloating(const FormatItem &item) {
        if (item.length == Length::LongDouble) return va_arg(*args_, long double);
        return va_arg(*args_, double); // float arrives as double
    }

    // Returns a copy so that the parsed item stays as it was.
    FormatItem withAlignment(const FormatItem &item) const {
        FormatItem adjusted = item;
        if (leftAlignFromWidth_) adjusted.leftAlign = true;
        return adjusted;
    }

    // Serves both scalars and array elements; the value comes widened to long long, whatever its
    // length.
    ViStatus printInteger(const FormatItem &item, int width, int precision, long long value) {
        const FormatItem s = withAlignment(item);
        if (s.length == Length::Float32 || s.length == Length::Float64) return VI_ERROR_INV_FMT;
        const char c = s.conversion;
        if (s.numericForm == 'H' || s.numericForm == 'Q' || s.numericForm == 'B') {
            out_ += nonDecimal(s.numericForm, static_cast<unsigned long long>(value));
            return VI_SUCCESS;
        }
        // The conversion is passed explicitly, so printFloating does not interpret numericForm a
        // second time. With form '2' and no precision, 5 prints as "5.000000".
        if (s.numericForm == '2' || s.numericForm == '3') {
            return printFloating(s, width, precision, static_cast<long double>(value),
                                 s.numericForm == '2' ? 'f' : 'E');
        }
        // The rebuilt conversion uses "ll" for all lengths, so the value is first cut to its own
        // width. With hh, 300 prints as 44; with hx, -1 prints as ffff instead of sixteen f
        // digits.
        const unsigned long long narrowed = narrow(s.length, value, isSigned(c));
        if (isSigned(c))
            appendFormatted(out_, cFormat(s, "ll", c, width, precision),
                            static_cast<long long>(narrowed));
        else
            appendFormatted(out_, cFormat(s, "ll", c, width, precision), narrowed);
        return VI_SUCCESS;
    }

    // The value as the C type of its length would hold it.
    static unsigned long long narrow(Length length, long long value, bool isSignedValue) {
        switch (length) {
        case Length::Char:
            // The signed branch sign-extends to 64 bits, so the cast back to long long in
            // printInteger restores a negative value.
            return isSignedValue ? static_cast<unsigned long long>(static_cast<signed char>(value))
                                 : static_cast<unsigned char>(value);
        case Length::Short:
            return isSignedValue ? static_cast<unsigned long long>(static_cast<short>(value))
                                 : static_cast<unsigned short>(value);
        case Length::LongLong:
        case Length::LongDouble:
            return static_cast<unsigned long long>(value);
        default:
            return isSignedValue ? static_cast<unsigned long long>(static_cast<int>(value))
                                 : static_cast<unsigned int>(value);
        }
    }

    // A nonzero conversion overrides both the item's own conversion and its numericForm;
    // printInteger uses this for forms '2' and '3'.
    ViStatus printFloating(const FormatItem &item, int width, int precision, long double value,
                           char conversion = 0) {
        const FormatItem s = withAlignment(item);
        char c = conversion ? conversion : s.conversion;
        if (!conversion && s.numericForm) {
            // Form '1' prints without decimals and replaces a precision given in the format: 2.7
            // comes out as "3".
            if (s.numericForm == '1') {
                c = 'f';
                precision = 0;
            } else if (s.numericForm == '2') {
                c = 'f';
            } else if (s.numericForm == '3') {
                c = 'E';
            } else {
                return VI_ERROR_INV_FMT; // non-decimal forms are for integers
            }
        }
        // The value has been widened to long double, so the length is "L" whatever the item said.
        appendFormatted(out_, cFormat(s, "L", c, width, precision), value);
        return VI_SUCCESS;
    }

    // An argument count is an int placed before the array pointer, so this must run before
    // printArray takes the pointer.
    ViStatus arraySize(const FormatItem &item, int &count) {
        switch (item.arraySize) {
        case Count::Number:
            count = item.arraySizeValue;
            break;
        case Count::Argument:
        case Count::Pointer:
            count = va_arg(*args_, int);
            break;
        default:
            return VI_ERROR_INV_FMT;
        }
        return count < 0 ? VI_ERROR_INV_FMT : VI_SUCCESS;
    }

    // Copies the bytes instead of dereferencing a T pointer, so the caller's array need not be
    // aligned for T.
    template <class T> static T element(const void *data, int i) {
        T value;
        std::memcpy(&value,
                    static_cast<const char *>(data) + sizeof(T) * static_cast<std::size_t>(i),
                    sizeof value);
        return value;
    }

    // "%,Nd": N elements of the array joined by commas. Integers: none and l ViInt32, h
    // ViInt16, hh ViInt8, ll ViInt64; floating: none ViReal32, l ViReal64, L long double.
    ViStatus printArray(const FormatItem &item, int width, int precision) {
        const char c = item.conversion;
        if (!isInteger(c) && !isFloating(c)) return VI_ERROR_NSUP_FMT;
        int count = 0;
        if (ViStatus s = arraySize(item, count); s != VI_SUCCESS) return s;
        const void *data = va_arg(*args_, const void *);
        // A null array is accepted when the count is zero; the loop then prints nothing.
        if (!data && count > 0) return VI_ERROR_USER_BUF;
        // Width and precision apply to each element, not to the list: {1, 2, 3} with width 2 gives
        // " 1, 2, 3".
        for (int i = 0; i < count; ++i) {
            if (i) out_ += ',';
            ViStatus s = VI_SUCCESS;
            if (isInteger(c)) {
                long long v = 0;
                switch (item.length) {
                case Length::Char:
                    v = element<ViInt8>(data, i);
                    break;
                case Length::Short:
                    v = element<ViInt16>(data, i);
                    break;
                case Length::LongLong:
                case Length::LongDouble:
                    v = element<ViInt64>(data, i);
                    break;
                case Length::None:
                case Length::Long:
                    v = element<ViInt32>(data, i);
                    break;
                default:
                    return VI_ERROR_INV_FMT;
                }
                s = printInteger(item, width, precision, v);
            } else {
                long double v = 0;
                switch (item.length) {
                case Length::None:
                case Length::Float32:
                    v = element<ViReal32>(data, i);
                    break;
                case Length::Long:
                case Length::Float64:
                    v = element<ViReal64>(data, i);
                    break;
                case Length::LongDouble:
                    v = element<long double>(data, i);
                    break;
                default:
                    return VI_ERROR_INV_FMT;
                }
                s = printFloating(item, width, precision, v);
            }
            if (s != VI_SUCCESS) return s;
        }
        return VI_SUCCESS;
    }

    // %b / %B: an IEEE 488.2 definite-length block of `count` elements, most significant byte
    // first (%b) or least significant first (%B); %y: the elements alone, in the byte order of
    // "!ob" (the default) or "!ol". The count is the width, or an int argument for '*' or '#'.
    ViStatus printBinary(const FormatItem &item, int width) {
        // With no width and no '#' flag the count stays -1 and is refused below.
        int count = width;
        if (item.width == Count::Argument || (item.width == Count::None && item.alternate))
            count = va_arg(*args_, int);
        if (count < 0) return VI_ERROR_INV_FMT;
        if (item.length == Length::Char || item.length == Length::LongDouble)
            return VI_ERROR_INV_FMT;
        const std::size_t size = binaryElementSize(item.length);
        const void *data = va_arg(*args_, const void *);
        if (!data && count > 0) return VI_ERROR_USER_BUF;
        const std::size_t bytes = size * static_cast<std::size_t>(count);
        // The header is '#', the number of digits in the byte length, then that length. Five
        // 2-byte elements are 10 bytes, so the block starts with "#210".
        if (item.conversion != 'y') {
            const std::string length = std::to_string(bytes);
            out_ += '#';
            out_ += std::to_string(length.size());
            out_ += length;
        }
        const bool little = item.conversion == 'B' || (item.conversion == 'y' && item.littleEndian);
        const auto *source = static_cast<const char *>(data);
        // Elements already in the wanted byte order, or one byte long, are copied in one piece.
        if (little == hostIsLittleEndian() || size == 1) {
            out_.append(source, bytes);
            return VI_SUCCESS;
        }
        // Reverses the bytes within each element but keeps the element order: for size 2, bytes 0
        // 1 2 3 go out as 1 0 3 2.
        for (std::size_t i = 0; i < bytes; i += size)
            for (std::size_t b = size; b > 0; --b) out_.push_back(source[i + b - 1]);
        return VI_SUCCESS;
    }

    va_list *args_;
    std::string &out_;
    bool leftAlignFromWidth_ = false;
};

} // namespace

// Stops at the first item that fails, leaving the text before it in `out`, so a caller must check
// the status before using the result.
ViStatus formatOutput(const char *format, va_list *args, std::string &out) {
    if (!format) return VI_ERROR_USER_BUF;
    for (const char *cursor = format; *cursor;) {
        if (*cursor != '%') {
            const char *next = std::strchr(cursor, '%');
            const std::size_t run =
                next ? static_cast<std::size_t>(next - cursor) : std::strlen(cursor);
            out.append(cursor, run);
            cursor += run;
            continue;
        }
        ++cursor;
        // "%%" takes no argument and is settled here, before the item parser sees it.
        if (*cursor == '%') {
            out.push_back('%');
            ++cursor;
            continue;
        }
        FormatItem item;
        // Parsing starts just after the '%'. The loop relies on the parser moving the cursor past
        // the item, since nothing else here does.
        if (ViStatus s = parseFormatItem(cursor, item, false); s != VI_SUCCESS) return s;
        Printer printer(args, out);
        if (ViStatus s = printer.print(item); s != VI_SUCCESS) return s;
    }
    return VI_SUCCESS;
}

} // namespace ondri::visa::format
