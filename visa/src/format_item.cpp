/*
 * Parses one conversion of a format string into a FormatItem, for both printing and scanning.
 * parseFormatItem drives small readers that share one cursor: each consumes the characters it
 * recognises and leaves the cursor on the next one, so they must run in the order of the format's
 * grammar. The item is reset first, so nothing carries over from an earlier conversion. No
 * arguments are fetched here; a '*' or '#' is only recorded in the item.
 */
#include "format_item.h"

#include <bit>
#include <cctype>
#include <climits>
#include <cstring>

namespace ondri::visa::format {
namespace {

// A decimal number of the format; false when it does not fit an int.
bool readNumber(const char *&cursor, int &value) {
    // The wider type lets the check run after each digit: the number is at most INT_MAX before the
    // next step, so ten times it plus nine still fits. No digits at all give 0, which makes "%.f"
    // a precision of 0.
    long long number = 0;
    while (std::isdigit(static_cast<unsigned char>(*cursor))) {
        number = number * 10 + (*cursor++ - '0');
        if (number > INT_MAX) return false;
    }
    value = static_cast<int>(number);
    return true;
}

// Leaves `value` untouched for '*' and '#', because the number then comes from the arguments.
ViStatus readCount(const char *&cursor, Count &count, int &value, bool pointerAllowed) {
    if (*cursor == '*') {
        ++cursor;
        count = Count::Argument;
        return VI_SUCCESS;
    }
    if (*cursor == '#' && pointerAllowed) {
        ++cursor;
        count = Count::Pointer;
        return VI_SUCCESS;
    }
    if (!std::isdigit(static_cast<unsigned char>(*cursor))) return VI_ERROR_INV_FMT;
    if (!readNumber(cursor, value)) return VI_ERROR_INV_FMT;
    count = Count::Number;
    return VI_SUCCESS;
}

// Scanning takes one '*' only, so in "%**b" the second one is left to be read as the width.
// Printing takes its flags in any order; since '0' is a flag, "%08d" gives zeroPad and then the
// width 8.
void readFlags(const char *&cursor, FormatItem &item, bool scanning) {
    if (scanning) {
        if (*cursor == '*') {
            item.suppress = true;
            ++cursor;
        }
        return;
    }
    for (;; ++cursor) {
        switch (*cursor) {
        case '-':
            item.leftAlign = true;
            break;
        case '+':
            item.plus = true;
            break;
        case ' ':
            item.space = true;
            break;
        case '#':
            item.alternate = true;
            break;
        case '0':
            item.zeroPad = true;
            break;
        default:
            return;
        }
    }
}

Length readLength(const char *&cursor) {
    switch (*cursor) {
    case 'h':
        ++cursor;
        if (*cursor == 'h') {
            ++cursor;
            return Length::Char;
        }
        return Length::Short;
    case 'l':
        ++cursor;
        if (*cursor == 'l') {
            ++cursor;
            return Length::LongLong;
        }
        return Length::Long;
    case 'L':
        ++cursor;
        return Length::LongDouble;
    case 'z':
        ++cursor;
        return Length::Float32;
    case 'Z':
        ++cursor;
        return Length::Float64;
    default:
        return Length::None;
    }
}

ViStatus readSet(const char *&cursor, FormatItem &item) {
    if (*cursor == '^') {
        item.negatedSet = true;
        ++cursor;
    }
    // A ']' directly after "[" or "[^" belongs to the set, so "%[]a]" yields the set "]a" instead
    // of ending at once.
    if (*cursor == ']') item.set.push_back(*cursor++);
    while (*cursor && *cursor != ']') item.set.push_back(*cursor++);
    if (*cursor != ']') return VI_ERROR_INV_FMT;
    ++cursor;
    return VI_SUCCESS;
}

bool knownConversion(char c, bool scanning) {
    const char *printing = "diouxXfFeEgGaAcsbByn";
    const char *scanned = "diouxXfFeEgGaAcsbBytn[";
    // strchr also finds the terminating NUL, so `c` has to be tested first.
    return c && std::strchr(scanning ? scanned : printing, c);
}

} // namespace

ViStatus parseFormatItem(const char *&cursor, FormatItem &item, bool scanning) {
    item = FormatItem{};
    readFlags(cursor, item, scanning);
    if (*cursor == '*' || *cursor == '#' || std::isdigit(static_cast<unsigned char>(*cursor))) {
        if (ViStatus s = readCount(cursor, item.width, item.widthValue, scanning); s != VI_SUCCESS)
            return s;
    }
    if (*cursor == ',') {
        ++cursor;
        item.array = true;
        if (ViStatus s = readCount(cursor, item.arraySize, item.arraySizeValue, true);
            s != VI_SUCCESS)
            return s;
    }
    if (*cursor == '.') {
        ++cursor;
        if (*cursor == '*') {
            ++cursor;
            item.precision = Count::Argument;
        } else {
            item.precision = Count::Number;
            if (!readNumber(cursor, item.precisionValue)) return VI_ERROR_INV_FMT;
        }
    }
    if (*cursor == '@') {
        ++cursor;
        if (!*cursor || !std::strchr("123HQB", *cursor)) return VI_ERROR_INV_FMT;
        item.numericForm = *cursor++;
    }
    if (*cursor == '!') {
        // The tests stop at the first mismatch, so a format that ends after '!' or "!o" is not
        // read beyond its terminator.
        if (cursor[1] != 'o' || (cursor[2] != 'l' && cursor[2] != 'b')) return VI_ERROR_INV_FMT;
        item.byteOrderGiven = true;
        item.littleEndian = cursor[2] == 'l';
        cursor += 3;
    }
    item.length = readLength(cursor);
    item.conversion = *cursor;
    if (!item.conversion) return VI_ERROR_INV_FMT;
    ++cursor;
    if (item.conversion == '[') return scanning ? readSet(cursor, item) : VI_ERROR_NSUP_FMT;
    if (!knownConversion(item.conversion, scanning)) return VI_ERROR_NSUP_FMT;
    return VI_SUCCESS;
}

std::size_t binaryElementSize(Length length) {
    switch (length) {
    case Length::Short:
        return 2;
    case Length::Long:
        return 4;
    case Length::LongLong:
        return 8;
    case Length::Float32:
        return 4;
    case Length::Float64:
        return 8;
    default:
        return 1;
    }
}

bool hostIsLittleEndian() { return std::endian::native == std::endian::little; }

} // namespace ondri::visa::format
