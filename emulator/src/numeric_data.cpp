/*
 * Reads numbers out of program text and works out what a unit suffix multiplies them by. The two
 * scanners check digits and limits character by character, and they move the caller's position
 * only on success, so after an error it still marks the start of the number. Decimal text is
 * copied into a cleaned form for std::from_chars, while other radixes are accumulated directly.
 * Suffixes are matched separately, as a prefix followed by the whole unit.
 */
#include "numeric_data.h"
#include "text_util.h"

#include <charconv>
#include <cmath>
#include <string>

#include "error_codes.h"

namespace zarnemu {

namespace {
constexpr std::size_t kMaxMantissaDigits = 255;
constexpr long kMaxExponent = 32000;

// Returns 99 for anything that is not a hex digit, which is above every base in use.
int digitValue(char c) {
    c = toUpper(c);
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}
} // namespace

int scanDecimal(std::string_view text, std::size_t &pos, double &value) {
    std::size_t i = pos;
    std::string clean;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // std::from_chars accepts a leading minus but no plus, so a plus is skipped without being
        // copied.
        if (text[i] == '-') clean.push_back('-');
        ++i;
    }
    std::size_t mantissaDigits = 0;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (isDigit(c)) {
            ++mantissaDigits;
            clean.push_back(c);
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            clean.push_back(c);
        } else {
            break;
        }
    }
    // A sign or point alone is refused, while ".5" and "5." pass. Leading zeros count towards the
    // digit limit.
    if (mantissaDigits == 0) return err::kInvalidCharacterInNumber;
    if (mantissaDigits > kMaxMantissaDigits) return err::kTooManyDigits;
    // An E directly after the mantissa must begin an exponent, so "5E" is an error and not 5 with
    // a suffix.
    if (i < text.size() && toUpper(text[i]) == 'E') {
        std::size_t e = i + 1;
        bool negative = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) negative = text[e++] == '-';
        if (e >= text.size() || !isDigit(text[e])) return err::kInvalidCharacterInNumber;
        long exponent = 0;
        for (; e < text.size() && isDigit(text[e]); ++e) {
            exponent = exponent * 10 + (text[e] - '0');
            // Checking after each digit also keeps the long from overflowing, however many digits
            // follow.
            if (exponent > kMaxExponent) return err::kExponentTooLarge;
        }
        clean += negative ? "e-" : "e";
        clean += std::to_string(exponent);
        i = e;
    }
    auto [end, ec] = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too large is infinite (range checks refuse it); too small is zero.
        bool tooLarge = clean.find("e-") == std::string::npos;
        // The sign of the exponent is enough to tell the cases apart: with at most 255 digits the
        // mantissa alone stays within the range of a double.
        value = tooLarge ? (clean[0] == '-' ? -HUGE_VAL : HUGE_VAL) : 0.0;
    } else if (ec != std::errc() || end != clean.data() + clean.size()) {
        return err::kInvalidCharacterInNumber;
    }
    pos = i;
    return 0;
}

int scanNonDecimal(char radix, std::string_view text, std::size_t &pos, double &value) {
    int base = 0;
    switch (toUpper(radix)) {
    case 'H':
        base = 16;
        break;
    case 'Q':
        base = 8;
        break;
    case 'B':
        base = 2;
        break;
    default:
        return err::kInvalidCharacterInNumber;
    }
    std::size_t i = pos;
    double result = 0;
    std::size_t digits = 0;
    for (; i < text.size(); ++i) {
        int d = digitValue(text[i]);
        // A letter from G to Z is an error, whereas other characters such as a comma end the
        // number. A hex digit too large for the base, like the 2 in "#B12", is also an error.
        if (d == 99 && (toUpper(text[i]) >= 'G' && toUpper(text[i]) <= 'Z'))
            return err::kInvalidCharacterInNumber;
        if (d == 99) break;
        if (d >= base) return err::kInvalidCharacterInNumber;
        result = result * base + d;
        // The limit also keeps the result finite, since 255 hex digits stay below 2 to the power
        // 1020. Beyond 53 significant bits the low digits are rounded.
        if (++digits > kMaxMantissaDigits) return err::kTooManyDigits;
    }
    if (digits == 0) return err::kInvalidCharacterInNumber;
    pos = i;
    value = result;
    return 0;
}

bool suffixMultiplier(std::string_view suffix, std::string_view unit, double &factor) {
    struct Prefix {
        const char *text;
        double factor;
    };
    // "M" is milli in IEEE 488.2 suffixes, except in "MHZ" and "MOHM" where it is mega;
    // "MA" is always mega.
    static constexpr Prefix kPrefixes[] = {{"", 1.0},   {"EX", 1e18}, {"PE", 1e15}, {"T", 1e12},
                                           {"G", 1e9},  {"MA", 1e6},  {"K", 1e3},   {"M", 1e-3},
                                           {"U", 1e-6}, {"N", 1e-9},  {"P", 1e-12}, {"F", 1e-15}};
    if (unit.empty()) return false;
    bool megaM = equalsIgnoringCase(unit, "HZ") || equalsIgnoringCase(unit, "OHM");
    for (const auto &prefix : kPrefixes) {
        std::string_view p = prefix.text;
        // The lengths must add up exactly, so the prefix is all that precedes the unit. "MS" for
        // unit "S" gives 1e-3, and "MHZ" for "HZ" gives 1e6.
        if (suffix.size() != p.size() + unit.size()) continue;
        if (!equalsIgnoringCase(suffix.substr(0, p.size()), p) ||
            !equalsIgnoringCase(suffix.substr(p.size()), unit))
            continue;
        factor = (megaM && p == "M") ? 1e6 : prefix.factor;
        // dB-based units take no prefixes: "MDBM" is not a unit.
        if (!p.empty() && (equalsIgnoringCase(unit, "DB") || equalsIgnoringCase(unit, "DBM")))
            return false;
        return true;
    }
    return false;
}

} // namespace zarnemu
