// Trimming of white space and removal of enclosing quote layers from response text.
#include <climits>
#include <cstring>
#include <string>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

constexpr ViInt32 kModeBothQuotes = 0;
constexpr ViInt32 kModeSingleQuotes = 1;
constexpr ViInt32 kModeDoubleQuotes = 2;
constexpr size_t kNoLayer = static_cast<size_t>(-1);

// White space of the classic "C" locale, independent of the process locale.
bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

struct QuoteKinds {
    bool single;
    bool dbl;
};

QuoteKinds quoteKindsFor(ViInt32 mode) {
    return {mode == kModeBothQuotes || mode == kModeSingleQuotes,
            mode == kModeBothQuotes || mode == kModeDoubleQuotes};
}

// A view [begin, end) of the text being worked on.
struct Span {
    size_t begin;
    size_t end;
    size_t length() const { return end - begin; }
};

Span trimmedSpan(const char *text) {
    Span s{0, std::strlen(text)};
    while (s.end > 0 && isWhiteSpace(text[s.end - 1])) --s.end;
    while (s.begin < s.end && isWhiteSpace(text[s.begin])) ++s.begin;
    return s;
}

bool containsChar(const char *text, Span s, char c) {
    return std::memchr(text + s.begin, c, s.length()) != nullptr;
}

bool isEnclosedBy(const char *text, Span s, char quote) {
    return s.length() >= 2 && text[s.begin] == quote && text[s.end - 1] == quote;
}

// Empty quotes "''" or "\"\"" of an enabled kind become empty; anything else of one or two
// characters stays as it is.
Span unquoteShortText(const char *text, Span s, QuoteKinds kinds) {
    if ((kinds.single && isEnclosedBy(text, s, '\'')) || (kinds.dbl && isEnclosedBy(text, s, '"')))
        return {s.begin, s.begin};
    return s;
}

struct PeeledLayers {
    size_t count = 0;
    size_t firstSingle = kNoLayer; // layer index at which a single-quote pair was first peeled
    size_t firstDouble = kNoLayer;
    Span inner{};
};

// Peels one layer of `quote` when the text encloses it; false when nothing was peeled or
// the text left inside is too short to peel further.
bool peelLayer(const char *text, PeeledLayers &layers, char quote, size_t &firstAt, bool &peeled) {
    if (!isEnclosedBy(text, layers.inner, quote)) return true;
    if (firstAt == kNoLayer) firstAt = layers.count;
    ++layers.count;
    ++layers.inner.begin;
    --layers.inner.end;
    peeled = true;
    return layers.inner.length() >= 3;
}

// Peels quote layers from the outside in, single quotes first in each round, until a round
// peels nothing or fewer than three characters are left inside.
PeeledLayers peelQuoteLayers(const char *text, Span s, QuoteKinds kinds) {
    PeeledLayers layers;
    layers.inner = s;
    for (;;) {
        bool peeled = false;
        if (kinds.single && !peelLayer(text, layers, '\'', layers.firstSingle, peeled)) break;
        if (kinds.dbl && !peelLayer(text, layers, '"', layers.firstDouble, peeled)) break;
        if (!peeled) break;
    }
    return layers;
}

// A quote of a kind that is still inside the text means its first layer of that kind was
// part of the content (as in 'it's'), so only the layers outside that one are removed.
size_t layersToRemove(const char *text, const PeeledLayers &layers) {
    size_t count = layers.count;
    if (layers.firstSingle != kNoLayer && containsChar(text, layers.inner, '\'') &&
        layers.firstSingle < count)
        count = layers.firstSingle;
    if (layers.firstDouble != kNoLayer && containsChar(text, layers.inner, '"') &&
        layers.firstDouble < count)
        count = layers.firstDouble;
    return count;
}

Span unquoteSpan(const char *text, Span s, QuoteKinds kinds) {
    if (s.length() <= 2) return unquoteShortText(text, s, kinds);
    PeeledLayers layers = peelQuoteLayers(text, s, kinds);
    size_t remove = layersToRemove(text, layers);
    return {s.begin + remove, s.end - remove};
}

ViInt32 storeSpan(ViChar *text, Span s) {
    if (s.begin > 0) std::memmove(text, text + s.begin, s.length());
    text[s.length()] = '\0';
    return s.length() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<ViInt32>(s.length());
}

} // namespace

ViInt32 KvCore_TrimAndUnquote(ViChar *text, ViInt32 mode) {
    if (text == nullptr) return 0;
    Span s = trimmedSpan(text);
    bool unquote = mode >= kModeBothQuotes && mode <= kModeDoubleQuotes;
    if (unquote && s.length() > 0) s = unquoteSpan(text, s, quoteKindsFor(mode));
    return storeSpan(text, s);
}

// Text helpers of the core's own parsers (option string, option list, model map).
std::string KvCoreInt_TrimmedUnquoted(std::string_view text) {
    std::string copy(text);
    copy.push_back('\0');
    const ViInt32 length = KvCore_TrimAndUnquote(copy.data(), 0);
    copy.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return copy;
}

std::string KvCoreInt_LowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}
