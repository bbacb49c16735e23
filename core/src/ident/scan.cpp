#include "ident/scan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

int KvCoreInt_StoredConversions(const char *format) {
    int count = 0;
    for (const char *p = format; *p; ++p) {
        if (*p != '%') continue;
        if (p[1] == '%') {
            ++p;
            continue;
        }
        if (p[1] != '*') ++count;
    }
    return count;
}

namespace {

constexpr unsigned long kMaxFieldWidth = 65536;

// The largest field width a conversion of the format names (0 when none).
unsigned long largestFieldWidth(const char *format) {
    unsigned long largest = 0;
    for (const char *p = std::strchr(format, '%'); p; p = std::strchr(p + 1, '%')) {
        const char *digits = p + 1;
        if (*digits == '*') ++digits;
        unsigned long width = 0;
        while (*digits >= '0' && *digits <= '9' && width <= kMaxFieldWidth)
            width = width * 10 + static_cast<unsigned long>(*digits++ - '0');
        if (width > largest) largest = width;
    }
    return largest;
}

} // namespace

int KvCoreInt_BoundedScan(const std::string &text, const char *format, int fields,
                          std::string out[]) {
    if (KvCoreInt_StoredConversions(format) > fields || fields > 3) return -2;
    const unsigned long width = largestFieldWidth(format);
    if (width > kMaxFieldWidth) return -2;
    // A conversion writes at most the text's length (or its field width) plus a
    // terminator, or a number of at most 16 bytes: these buffers are never overrun.
    const size_t size = std::max<size_t>(text.size(), width) + 32;
    std::vector<std::vector<char>> buffers(3, std::vector<char>(size, '\0'));
    const int stored =
        std::sscanf(text.c_str(), format, buffers[0].data(), buffers[1].data(), buffers[2].data());
    for (int i = 0; i < fields && i < stored; ++i) out[i] = buffers[i].data();
    return stored;
}
