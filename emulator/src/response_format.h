// Response data as an instrument sends it: NR1 integers, NR3 reals, quoted strings and
// definite-length blocks, and the reply message that collects a program message's
// response units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zarnemu {

std::string quotedString(std::string_view text); // "..." with embedded " doubled
std::string formatInteger(int64_t value);
std::string formatReal(double value); // NaN as 9.91E+37, as SCPI sends it
std::string formatBoolean(bool value);
std::string definiteBlock(std::string_view data); // "#<n><length><data>"
// The data of a REAL block: each value as a little-endian IEEE float of `bits` 32 or 64.
std::string littleEndianReals(const std::vector<double> &values, int bits);

// The reply to one program message: its response units joined by ";" and ended by a
// line feed. A reply that carries a block remembers where its data lies, so that a
// fault can cut the block short.
struct Reply {
    std::string bytes;
    std::size_t blockBegin = std::string::npos; // offset of the first data byte
    std::size_t blockEnd = std::string::npos;

    bool empty() const { return bytes.empty(); }
    void addUnit(std::string_view unit, bool isBlock = false);
    void terminate(); // appends the line feed if there is anything to send
};

} // namespace zarnemu
