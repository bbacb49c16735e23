// Discrete attribute values and their SCPI mnemonics, in both directions.
#include <climits>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Translates integer values to mnemonics and back by scanning a table from its start, so the first
// matching entry wins. The way out hands over the table's own string pointer; the way back trims
// the response, tries an exact match and falls back to the tolerant one when the session enables
// it. A miss in either direction composes a message listing the table and records
// KV_ERROR_INVALID_VALUE. The appenders that build such messages stand at the end.
std::string_view mnemonicOf(const KvDiscreteEntry &entry) {
    return entry.cmdString ? std::string_view(entry.cmdString) : std::string_view();
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isWhiteSpace(text.back())) text.remove_suffix(1);
    while (!text.empty() && isWhiteSpace(text.front())) text.remove_prefix(1);
    return text;
}

ViInt32 exactMatch(std::string_view response, const KvDiscreteRangeTable &table) {
    // An entry without a mnemonic is skipped here, since mnemonicOf would turn it into an empty
    // text that equals an empty response.
    for (ViInt32 i = 0; i < table.count; ++i)
        if (table.entries[i].cmdString && mnemonicOf(table.entries[i]) == response) return i;
    return -1;
}

ViStatus recordUnknownValue(ViSession io, const KvDiscreteRangeTable &table, ViInt32 value) {
    KvElaborationText e;
    e.add("Entered integer value ");
    e.addInt(value);
    e.add(" is not in the list of the recognized discrete values:");
    for (ViInt32 i = 0; i < table.count; ++i) {
        e.add("\n");
        e.addInt(table.entries[i].value);
        e.add(": [ ");
        e.add(mnemonicOf(table.entries[i]));
        e.add(" ]");
    }
    KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, e.text());
    return KV_ERROR_INVALID_VALUE;
}

ViStatus recordUnknownResponse(ViSession io, const KvDiscreteRangeTable &table,
                               std::string_view response) {
    KvElaborationText e;
    e.add("Cannot find the instrument response '");
    e.add(response);
    e.add("' in the list of recognized values: ' ");
    for (ViInt32 i = 0; i < table.count; ++i) {
        if (i > 0) e.add(", ");
        e.add(mnemonicOf(table.entries[i]));
    }
    e.add(" '");
    KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, e.text());
    return KV_ERROR_INVALID_VALUE;
}

bool isUsableTable(const KvDiscreteRangeTable *table) {
    // With a count of zero or less the scans never touch the entries, so a null pointer is
    // accepted there.
    return table != nullptr && (table->count <= 0 || table->entries != nullptr);
}

} // namespace

ViStatus KvCoreInt_DiscreteValueToCmd(ViSession io, const KvDiscreteRangeTable *table,
                                      ViInt32 value, ViConstString *mnemonic) {
    if (!isUsableTable(table) || mnemonic == nullptr) return KV_ERROR_NULL_POINTER;
    *mnemonic = nullptr;
    for (ViInt32 i = 0; i < table->count; ++i) {
        if (table->entries[i].value != value) continue;
        // A value listed without a mnemonic counts as unknown, and the search ends here even if a
        // later entry repeats the value with one.
        if (table->entries[i].cmdString == nullptr) break;
        *mnemonic = table->entries[i].cmdString;
        return VI_SUCCESS;
    }
    return recordUnknownValue(io, *table, value);
}

ViStatus KvCoreInt_DiscreteCmdToValue(ViSession io, const KvDiscreteRangeTable *table,
                                      ViConstString response, ViInt32 *value) {
    if (!isUsableTable(table) || response == nullptr || value == nullptr)
        return KV_ERROR_NULL_POINTER;
    std::string_view wanted = trimmed(response);
    ViInt32 index = exactMatch(wanted, *table);
    if (index < 0) {
        KvSession *session = nullptr;
        // A failed session lookup is not reported itself: matching just stays exact.
        bool smart = KvCore_GetSession(io, &session) == VI_SUCCESS && session->smartEnumMatching;
        if (smart) index = KvCoreInt_SmartEnumMatchText(wanted, *table);
    }
    // A miss leaves INT_MIN in the output, whereas the null checks above return without touching
    // it.
    if (index < 0) {
        *value = INT_MIN;
        return recordUnknownResponse(io, *table, wanted);
    }
    *value = table->entries[index].value;
    return VI_SUCCESS;
}

// The fixed-size message builder used for the core's composed elaborations.
void KvElaborationText::add(std::string_view part) {
    // One byte stays reserved for the terminator, and length_ never passes that limit, so the
    // subtraction cannot wrap. With 3 bytes of room a part of 5 adds its first 3, and later parts
    // add nothing.
    size_t room = sizeof text_ - 1 - length_;
    size_t n = part.size() < room ? part.size() : room;
    if (n > 0) std::memcpy(text_ + length_, part.data(), n);
    length_ += n;
    text_[length_] = '\0';
}

void KvElaborationText::addInt(long value) {
    // The longest 64-bit value, -9223372036854775808, takes 20 characters and a terminator, so 24
    // bytes suffice.
    char number[24];
    std::snprintf(number, sizeof number, "%ld", value);
    add(number);
}
