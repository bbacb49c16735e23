// One token of the option string and the walk over all tokens: the string is split at every
// comma, a token keeps its first 254 characters and splits at its first "=" into a key
// (trimmed, unquoted, lower case) and a value (trimmed, unquoted).
#pragma once

#include <string>
#include <string_view>

#include "kvcore/kvcore.h"

namespace kvoptions {

struct Token {
    std::string whole; // trimmed and unquoted as a whole
    std::string key;   // lower case; empty when the token holds no "=" or nothing before it
    std::string value;
    bool hasEquals = false; // the token holds "=" (a Driver Setup entry such as "Model:ABC" not)
    bool hasKey = false;    // it holds "=" with a name before it
};

Token parseToken(std::string_view raw);

// Calls `visit` with each token in order until it returns a status other than VI_SUCCESS.
// A null or empty option string has no tokens.
template <typename Visit> void forEachToken(ViConstString optionString, Visit visit) {
    if (!optionString || !*optionString) return;
    std::string_view rest(optionString);
    while (true) {
        const size_t comma = rest.find(',');
        if (visit(parseToken(rest.substr(0, comma))) != VI_SUCCESS) return;
        if (comma == std::string_view::npos) return;
        rest.remove_prefix(comma + 1);
    }
}

} // namespace kvoptions
