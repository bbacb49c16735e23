// The installed-options list: normalising the instrument's answer into option names, and
// looking names up in it.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Items are cut to this length before optionName sees them, which matches the "%254[KB]" width;
// with its terminator the scanned text still fits the 256-byte arrays below.
constexpr size_t kMaxItemLength = 254;

// Without a colon find returns npos and the whole text comes back; "K1:Noise" gives "K1" and
// ":Noise" gives an empty string.
std::string beforeColon(const std::string &text) { return text.substr(0, text.find(':')); }

// How many fields the pattern "%[KB]%ld" reads from a text.
int optionPatternFields(const std::string &text, char *letters, long *number) {
    // sscanf leaves the outputs of unmatched fields untouched, so both are preset; "K" alone then
    // yields one field and number 0, and weightOf can read number without checking for the second
    // field.
    letters[0] = '\0';
    *number = 0;
    return std::sscanf(text.c_str(), "%254[KB]%ld", letters, number);
}

// Ranks how much a text looks like an option name: "K10" gives 2, "K" gives 1, "Noise" gives 0 and
// an empty text -1.
int fieldsOf(const std::string &text) {
    if (text.empty()) return -1; // fewer than any non-empty part
    char letters[256];
    long number;
    const int fields = optionPatternFields(text, letters, &number);
    return fields < 0 ? 0 : fields;
}

// The form tells on which side of the first dash the name stands: 0 ignores dashes, 1 takes the
// left side, 2 the right side, and other values let the two sides compete. An empty result means
// the item has no name, and the caller drops it.
std::string optionName(const std::string &item, ViInt32 form) {
    switch (form) {
    case 0:
        return KvCoreInt_TrimmedUnquoted(beforeColon(item));
    case 1:
        return KvCoreInt_TrimmedUnquoted(
            beforeColon(KvCoreInt_TrimmedUnquoted(item.substr(0, item.find('-')))));
    case 2: {
        const size_t dash = item.find('-');
        if (dash == 0) return "";
        if (dash == std::string::npos) return KvCoreInt_TrimmedUnquoted(beforeColon(item));
        return KvCoreInt_TrimmedUnquoted(
            beforeColon(KvCoreInt_TrimmedUnquoted(item.substr(dash + 1))));
    }
    default: {
        std::string taken = beforeColon(item);
        // An item that starts with a colon has nothing before it, so the whole item is used
        // instead.
        taken = KvCoreInt_TrimmedUnquoted(taken.empty() ? item : taken);
        const size_t dash = taken.find('-');
        if (dash == std::string::npos || dash == 0) return taken;
        const std::string before = KvCoreInt_TrimmedUnquoted(taken.substr(0, dash));
        const std::string after = KvCoreInt_TrimmedUnquoted(taken.substr(dash + 1));
        // A tie goes to the part after the dash. "FSV-K10" compares 0 with 2 and gives "K10";
        // "K10-Noise" compares 2 with 0 and gives "K10" too; "ABC-" gives "ABC", because an empty
        // part ranks below any other.
        return fieldsOf(before) > fieldsOf(after) ? before : after;
    }
    }
}

// Sort key that puts K options first, then B options, then the rest: "K7" weighs 7, "B4" 1000004
// and "XYZ" 2000000.
long weightOf(const std::string &name) {
    char letters[256];
    long number;
    if (optionPatternFields(name, letters, &number) < 1) return 2000000;
    if (std::strcmp(letters, "B") == 0) return 1000000 + number;
    return number;
}

} // namespace

// Rewrites the list in the caller's own buffer, so the text must be writable; its present length
// is the only room known.
ViStatus KvCore_NormalizeOptionList(ViChar optionText[], ViInt32 itemForm, ViBoolean *k0Flag) {
    if (k0Flag) *k0Flag = VI_FALSE;
    if (!optionText) return KV_ERROR_NULL_POINTER;
    const size_t capacity = std::strlen(optionText);
    KvCore_TrimAndUnquote(optionText, 0);
    std::string text(optionText);
    // The work goes on in the copy; the caller sees an empty list if nothing remains after
    // trimming.
    optionText[0] = '\0';
    if (text.empty()) return VI_SUCCESS;

    std::vector<std::string> names;
    bool k0 = false;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.size() > kMaxItemLength) item.resize(kMaxItemLength);
        std::string name = optionName(item, itemForm);
        if (!name.empty()) {
            if (name == "K0") k0 = true;
            bool known = false;
            // A linear search keeps the first occurrence of a name and drops later ones.
            for (const std::string &n : names) known = known || n == name;
            if (!known) names.push_back(name);
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }

    std::vector<std::pair<long, size_t>> order;
    for (size_t i = 0; i < names.size(); ++i) order.emplace_back(weightOf(names[i]), i);
    // Stability keeps names of equal weight in the order the instrument gave them; "B4,XYZ,K7,ABC"
    // becomes "K7,B4,XYZ,ABC".
    std::stable_sort(order.begin(), order.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::string normalised;
    for (const auto &entry : order) {
        if (!normalised.empty()) normalised.push_back(',');
        normalised += names[entry.second];
    }
    // The result must not outgrow the text it replaces, because the real buffer size is unknown
    // here; the copy below adds the terminator in the place of the old one.
    if (normalised.size() > capacity) normalised.resize(capacity);
    std::memcpy(optionText, normalised.c_str(), normalised.size() + 1);
    if (k0Flag) *k0Flag = k0 ? VI_TRUE : VI_FALSE;
    return VI_SUCCESS;
}

// Finds an element by exact, case-sensitive comparison. In "K1,K10,B4" the text "K10" has index 1
// and start position 3. On failure index is -1, while startPosition keeps its old value.
ViStatus KvCore_FindListElement(ViConstString list, ViChar delimiter, ViConstString text,
                                ViInt32 *index, ViInt32 *startPosition) {
    if (index) *index = -1;
    if (!list) return KV_ERROR_NULL_POINTER;
    if (!text || !*text) return KV_ERROR_INVALID_VALUE;
    const size_t length = std::strlen(text);
    ViInt32 position = 0, element = 0;
    const char *cursor = list;
    while (true) {
        const char *end = std::strchr(cursor, delimiter);
        const size_t elementLength = end ? static_cast<size_t>(end - cursor) : std::strlen(cursor);
        // Comparing lengths first keeps "K1" from matching the start of "K10".
        if (elementLength == length && std::strncmp(cursor, text, length) == 0) {
            if (index) *index = element;
            if (startPosition) *startPosition = position;
            return VI_SUCCESS;
        }
        if (!end) return KV_ERROR_INVALID_VALUE;
        position += static_cast<ViInt32>(elementLength + 1);
        cursor = end + 1;
        ++element;
    }
}

ViBoolean KvCore_HasInstrumentOption(ViConstString optionList, ViConstString optionName,
                                     ViBoolean k0Override) {
    if (!optionName) return VI_FALSE;
    // With the override every name that starts with "K" counts as installed, and the list is not
    // consulted, even when it is null.
    if (k0Override && optionName[0] == 'K') return VI_TRUE;
    return KvCore_FindListElement(optionList ? optionList : "", ',', optionName, nullptr,
                                  nullptr) == VI_SUCCESS
               ? VI_TRUE
               : VI_FALSE;
}
