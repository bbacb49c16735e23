#include "ident_scan.h"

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

int KvCoreInt_BoundedScan(const std::string &text, const char *format, int fields,
                          std::string out[]) {
    if (KvCoreInt_StoredConversions(format) > fields || fields > 3) return -2;
    // Every conversion writes at most the text's length plus a terminator, or a number of
    // at most 16 bytes, so buffers of the text's size plus 32 are never overrun.
    const size_t size = text.size() + 32;
    std::vector<std::vector<char>> buffers(3, std::vector<char>(size, '\0'));
    const int stored = std::sscanf(text.c_str(), format, buffers[0].data(), buffers[1].data(),
                                   buffers[2].data());
    for (int i = 0; i < fields && i < stored; ++i) out[i] = buffers[i].data();
    return stored;
}
