// Shared steps of command building: walking comma-separated lists without copying them,
// and resolving placeholders against a session that is already found.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "kvcore/types.h"

namespace kvrepcap {

struct ListElement {
    std::string_view text;
    size_t start;
};

// Element `index` (0-based) of a delimited list; none when the list is shorter.
inline std::optional<ListElement> elementAt(std::string_view list, char delimiter,
                                            size_t index) {
    size_t start = 0;
    for (size_t i = 0; i < index; ++i) {
        size_t next = list.find(delimiter, start);
        if (next == std::string_view::npos) return std::nullopt;
        start = next + 1;
    }
    size_t end = list.find(delimiter, start);
    if (end == std::string_view::npos) end = list.size();
    return ListElement{list.substr(start, end - start), start};
}

// Index of the first element equal to `element`; none when no element is equal.
inline std::optional<size_t> indexOf(std::string_view list, char delimiter,
                                     std::string_view element) {
    size_t start = 0;
    for (size_t index = 0;; ++index) {
        size_t end = list.find(delimiter, start);
        std::string_view candidate =
            list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (candidate == element) return index;
        if (end == std::string_view::npos) return std::nullopt;
        start = end + 1;
    }
}

// Number of elements: delimiters plus one.
inline size_t elementCount(std::string_view list, char delimiter) {
    size_t count = 1;
    for (char c : list)
        if (c == delimiter) ++count;
    return count;
}

// FindRepCap on the table of a session already found; records its failures.
ViStatus findRow(ViSession io, const KvSession &session, std::string_view name,
                 const KvRepCapRow **row);

// KvCoreInt_ResolveRepCap on a session already found.
ViStatus resolve(ViSession io, const KvSession &session, std::string_view name,
                 ViConstString selector, ViInt32 bufferSize, ViChar buffer[], ViBoolean *found);

} // namespace kvrepcap
