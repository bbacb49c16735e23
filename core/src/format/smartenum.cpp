// Tolerant matching of instrument responses against SCPI mnemonics written in long form,
// whose lower-case letters are the optional part ("ADVertiser" answers as "ADV").
#include <cstring>
#include <string_view>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Longer texts take part with their first characters only.
constexpr size_t kComparedLength = 4095;

std::string_view compared(std::string_view text) { return text.substr(0, kComparedLength); }

bool isLower(char c) { return c >= 'a' && c <= 'z'; }

bool hasLower(std::string_view text) {
    for (char c : text)
        if (isLower(c)) return true;
    return false;
}

// Compares the short form of `text` (lower-case letters and then spaces removed; a text
// without lower-case letters is its own short form) with `target`, without building it.
bool shortFormEquals(std::string_view text, std::string_view target) {
    if (!hasLower(text)) return text == target;
    size_t t = 0;
    for (char c : text) {
        if (isLower(c) || c == ' ') continue;
        if (t == target.size() || target[t] != c) return false;
        ++t;
    }
    return t == target.size();
}

bool startsWith(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && text.compare(0, start.size(), start) == 0;
}

template <typename Matches> ViInt32 firstEntry(const KvDiscreteRangeTable &table, Matches matches) {
    for (ViInt32 i = 0; i < table.count; ++i) {
        const char *mnemonic = table.entries[i].cmdString;
        if (mnemonic && matches(compared(mnemonic))) return i;
    }
    return -1;
}

} // namespace

ViInt32 KvCoreInt_SmartEnumMatchText(std::string_view response, const KvDiscreteRangeTable &table) {
    if (table.count <= 0 || table.entries == nullptr) return -1;
    std::string_view r = compared(response);
    ViInt32 index = firstEntry(table, [r](std::string_view m) { return m == r; });
    if (index >= 0) return index;
    index = firstEntry(table, [r](std::string_view m) { return shortFormEquals(m, r); });
    if (index >= 0 || !hasLower(r)) return index;
    // A response in (partial) long form: a short-form mnemonic must equal its short form,
    // a long-form mnemonic must begin with it.
    return firstEntry(table, [r](std::string_view m) {
        return hasLower(m) ? startsWith(m, r) : shortFormEquals(r, m);
    });
}

ViInt32 KvCoreInt_SmartEnumMatch(ViConstString response, const KvDiscreteRangeTable *table) {
    if (response == nullptr || table == nullptr) return -1;
    return KvCoreInt_SmartEnumMatchText(response, *table);
}
