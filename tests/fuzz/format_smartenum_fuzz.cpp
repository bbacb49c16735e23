// Fuzzes KvCoreInt_SmartEnumMatch: the input is split at line feeds into a response (first
// line) and mnemonics (the other lines). Checks that a match is an index into the table and
// that a mnemonic equal to the response (within the compared length) is found at its first
// position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string input(reinterpret_cast<const char *>(data), size);
    std::vector<std::string> lines;
    size_t start = 0;
    while (lines.size() < 64) {
        size_t end = input.find('\n', start);
        std::string line = input.substr(start, end == std::string::npos ? end : end - start);
        lines.push_back(line.substr(0, line.find('\0')));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    const std::string &response = lines[0];
    std::vector<KvDiscreteEntry> entries;
    for (size_t i = 1; i < lines.size(); ++i)
        entries.push_back({static_cast<ViInt32>(i), lines[i].c_str()});
    const KvDiscreteRangeTable table = {static_cast<ViInt32>(entries.size()),
                                        entries.empty() ? nullptr : entries.data()};

    ViInt32 index = KvCoreInt_SmartEnumMatch(response.c_str(), &table);
    if (index < -1 || index >= table.count) std::abort();
    for (size_t i = 0; response.size() < 4095 && i < entries.size(); ++i) {
        if (lines[i + 1] == response) {
            if (index != static_cast<ViInt32>(i)) std::abort();
            break;
        }
    }
    return 0;
}
