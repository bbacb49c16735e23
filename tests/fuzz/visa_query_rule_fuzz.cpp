// Any text as a message written to a VXI-11 session with read-ahead: the query rule (query_rule.h)
// never reads outside the text, says "query" only when the last byte that is not white space is
// '?', and does not change when white space follows.
#include "query_rule.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view message(reinterpret_cast<const char *>(data), size);
    const bool query = ondri::visa::endsWithQuery(message);
    const std::size_t last = message.find_last_not_of(" \t\r\n");
    if (query && (last == std::string_view::npos || message[last] != '?')) __builtin_trap();
    if (ondri::visa::endsWithQuery(std::string(message) + " \r\n") != query) __builtin_trap();
    return 0;
}
