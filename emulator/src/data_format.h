// The data format of numeric results that FORMat sets: ASCii (with a length that ASCII data
// ignores) or REAL with 32 or 64 bits. One setting for the instrument; *RST returns it to
// ASCII.
#pragma once

#include <cstdint>

namespace zarnemu {

struct DataFormat {
    bool real = false;
    int64_t length = 0; // bits of a REAL value: 32 or 64
    void reset() { *this = DataFormat{}; }
};

} // namespace zarnemu
