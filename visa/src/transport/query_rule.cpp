#include "query_rule.h"

#include <cstddef>

namespace ondri::visa {
namespace {

bool isWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the definite block "#<n><n digits><data>" that starts at `at`, or 0 when the
// text there is not such a block that ends within `message` (an indefinite "#0" block runs
// to the message's end).
std::size_t definiteBlockLength(std::string_view message, std::size_t at) {
    const std::size_t rest = message.size() - at;
    if (rest < 2 || !isDigit(message[at + 1]) || message[at + 1] == '0') return 0;
    const std::size_t digits = static_cast<std::size_t>(message[at + 1] - '0');
    if (rest < 2 + digits) return 0;
    std::size_t length = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        const char c = message[at + 2 + i];
        if (!isDigit(c)) return 0;
        length = length * 10 + static_cast<std::size_t>(c - '0');
    }
    if (rest - 2 - digits < length) return 0;
    return 2 + digits + length;
}

} // namespace

bool endsWithQuery(std::string_view message) {
    char quote = 0;
    char last = 0; // the last byte that is not white space; data of strings and blocks count as 'x'
    for (std::size_t i = 0; i < message.size(); ++i) {
        const char c = message[i];
        if (quote) {
            if (c == quote) quote = 0; // a doubled quote closes and opens again
            last = 'x';
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            last = 'x';
            continue;
        }
        if (c == '#' && i + 1 < message.size() && isDigit(message[i + 1])) {
            const std::size_t block = definiteBlockLength(message, i);
            if (block == 0) return false; // open, indefinite or malformed: in doubt
            i += block - 1;
            last = 'x';
            continue;
        }
        if (!isWhite(c)) last = c;
    }
    return quote == 0 && last == '?';
}

} // namespace ondri::visa
