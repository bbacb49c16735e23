/*
 * Turns one raw piece of the option string into a Token: "Model=A=B" gives key "model" and value
 * "A=B". The cut comes before the split, so an equals sign beyond it does not count.
 */
#include "options/token.h"

#include "format/internal.h"

namespace kvoptions {

namespace {
constexpr size_t kMaxTokenLength = 254;
}

Token parseToken(std::string_view raw) {
    Token token;
    std::string text(raw.substr(0, kMaxTokenLength));
    token.whole = KvCoreInt_TrimmedUnquoted(text);
    const size_t eq = text.find('=');
    if (eq == std::string::npos) return token;
    token.hasEquals = true;
    token.key = KvCoreInt_LowerAscii(KvCoreInt_TrimmedUnquoted(text.substr(0, eq)));
    token.value = KvCoreInt_TrimmedUnquoted(text.substr(eq + 1));
    token.hasKey = !token.key.empty();
    return token;
}

} // namespace kvoptions
