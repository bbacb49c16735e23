// Shared steps of command building: walking comma-separated lists without copying them,
// and resolving placeholders against a session that is already found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "kvcore/types.h"

namespace kvrepcap {

struct ListElement {
    std::string_view text;
    size_t start;
};

// Lists are runs of short elements (i1,i2,...,i16): a branch taken per element is
// mispredicted often, so delimiters are counted a block at a time.
constexpr size_t kCountBlock = 16;

inline size_t countInBlock(const char *block, char delimiter) {
    size_t count = 0;
    for (size_t i = 0; i < kCountBlock; ++i) count += block[i] == delimiter;
    return count;
}

// Start of element `index`, or none when the list has fewer delimiters than `index`.
inline std::optional<size_t> startOfElement(std::string_view list, char delimiter, size_t index) {
    if (index == 0) return 0;
    size_t position = 0, seen = 0;
    while (position + kCountBlock <= list.size()) {
        size_t inBlock = countInBlock(list.data() + position, delimiter);
        if (seen + inBlock >= index) break;
        seen += inBlock;
        position += kCountBlock;
    }
    for (; position < list.size(); ++position)
        if (list[position] == delimiter && ++seen == index) return position + 1;
    return std::nullopt;
}

// Element `index` (0-based) of a delimited list; none when the list is shorter.
inline std::optional<ListElement> elementAt(std::string_view list, char delimiter, size_t index) {
    std::optional<size_t> start = startOfElement(list, delimiter, index);
    if (!start) return std::nullopt;
    size_t end = list.find(delimiter, *start);
    if (end == std::string_view::npos) end = list.size();
    return ListElement{list.substr(*start, end - *start), *start};
}

// Whether list[start, end) equals `element`; length and last character are compared first,
// since the ids of one list mostly share their first characters.
inline bool elementEquals(std::string_view list, size_t start, size_t end,
                          std::string_view element) {
    size_t length = element.size();
    if (end - start != length) return false;
    if (length == 0) return true;
    return list[end - 1] == element[length - 1] &&
           std::memcmp(list.data() + start, element.data(), length) == 0;
}

// Bit 8k+7 is set for each byte k of `word` that equals the delimiter.
inline uint64_t delimiterBits(uint64_t word, char delimiter) {
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    uint64_t zeroWhereEqual = word ^ (kOnes * static_cast<unsigned char>(delimiter));
    return ~(((zeroWhereEqual & kLow7) + kLow7) | zeroWhereEqual | kLow7);
}

// Index of the first element equal to `element`; none when no element is equal. The
// delimiters are found eight bytes at a time; only elements of the right length and last
// character are compared in full.
inline std::optional<size_t> indexOf(std::string_view list, char delimiter,
                                     std::string_view element) {
    // Ids of other repeated capabilities usually begin with a letter absent from this list.
    if (!element.empty() && list.find(element[0]) == std::string_view::npos) return std::nullopt;
    size_t start = 0, index = 0, position = 0;
    for (; position + sizeof(uint64_t) <= list.size(); position += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, list.data() + position, sizeof word);
        for (uint64_t bits = delimiterBits(word, delimiter); bits != 0; bits &= bits - 1) {
            size_t end = position + (static_cast<size_t>(__builtin_ctzll(bits)) >> 3);
            if (elementEquals(list, start, end, element)) return index;
            ++index;
            start = end + 1;
        }
    }
    for (; position < list.size(); ++position) {
        if (list[position] != delimiter) continue;
        if (elementEquals(list, start, position, element)) return index;
        ++index;
        start = position + 1;
    }
    if (elementEquals(list, start, list.size(), element)) return index;
    return std::nullopt;
}

// Number of elements: delimiters plus one.
inline size_t elementCount(std::string_view list, char delimiter) {
    size_t count = 1;
    for (char c : list)
        if (c == delimiter) ++count;
    return count;
}

// KvCore_GetListElement on a list whose length is known.
ViStatus copyElement(std::string_view list, char delimiter, ViInt32 index, ViChar buffer[],
                     ViInt32 bufferSize, ViInt32 *start);

// FindRepCap on the table of a session already found; records its failures.
ViStatus findRow(ViSession io, const KvSession &session, std::string_view name,
                 const KvRepCapRow **row);

// KvCoreInt_ResolveRepCap on a session already found.
ViStatus resolve(ViSession io, const KvSession &session, std::string_view name,
                 ViConstString selector, ViInt32 bufferSize, ViChar buffer[], ViBoolean *found);

} // namespace kvrepcap
