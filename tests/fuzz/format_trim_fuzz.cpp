// Fuzzes KvCore_TrimAndUnquote: the first byte picks the mode, the rest is the text.
// Checks that the result is terminated, that the returned length is its length, and that it
// is a part of the input: the trimmed input with the same number of characters removed at
// both ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"

namespace {

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string trimmed(const std::string &text) {
    size_t begin = 0, end = text.size();
    while (end > begin && isWhiteSpace(text[end - 1])) --end;
    while (begin < end && isWhiteSpace(text[begin])) ++begin;
    return text.substr(begin, end - begin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0) return 0;
    ViInt32 mode = static_cast<int8_t>(data[0]) % 5;
    std::string input(reinterpret_cast<const char *>(data + 1), size - 1);
    input = input.substr(0, input.find('\0'));
    std::vector<char> buffer(input.begin(), input.end());
    buffer.push_back('\0');

    ViInt32 length = KvCore_TrimAndUnquote(buffer.data(), mode);
    std::string result(buffer.data());
    if (length != static_cast<ViInt32>(result.size())) std::abort();

    std::string base = trimmed(input);
    if (result.size() > base.size() || (base.size() - result.size()) % 2 != 0) std::abort();
    size_t removed = (base.size() - result.size()) / 2;
    if (base.compare(removed, result.size(), result) != 0) std::abort();
    bool unquotes = mode >= 0 && mode <= 2;
    if (!unquotes && removed != 0) std::abort();
    // Only quote characters of an enabled kind are removed.
    for (size_t i = 0; i < removed; ++i) {
        char front = base[i], back = base[base.size() - 1 - i];
        if (front != back) std::abort();
        bool single = front == '\'' && mode != 2;
        bool dbl = front == '"' && mode != 1;
        if (!single && !dbl) std::abort();
    }
    return 0;
}
