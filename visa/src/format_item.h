// One conversion of a VISA format string: "%" [flags] [width] ["," array size]
// ["." precision] ["@" numeric form] ["!o" byte order] [length] conversion, as viPrintf and
// viScanf and their relatives read it.
#pragma once

#include <visa/visa.h>

#include <string>

namespace ondri::visa::format {

// How a width, array size or precision is given.
enum class Count {
    None,     // not given
    Number,   // a number in the format
    Argument, // '*': an int argument (printing; scanning arrays too)
    Pointer,  // '#': a pointer to an int, in: the room, out: what was read (scanning)
};

enum class Length { None, Char, Short, Long, LongLong, LongDouble, Float32, Float64 };

struct FormatItem {
    // Printing flags; in scanning '*' before the width sets `suppress`.
    bool leftAlign = false, plus = false, space = false, alternate = false, zeroPad = false;
    bool suppress = false;
    Count width = Count::None;
    int widthValue = 0;
    bool array = false;
    Count arraySize = Count::None;
    int arraySizeValue = 0;
    Count precision = Count::None;
    int precisionValue = 0;
    char numericForm = 0; // '1', '2', '3', 'H', 'Q', 'B' after '@'; 0 for none
    bool littleEndian = false;
    bool byteOrderGiven = false;
    Length length = Length::None;
    char conversion = 0;
    std::string set; // the characters between '[' and ']' of a %[...] conversion
    bool negatedSet = false;
};

// Reads the conversion that begins after a '%' at `cursor` and moves `cursor` past it.
// VI_ERROR_INV_FMT for a malformed conversion, VI_ERROR_NSUP_FMT for a conversion or
// modifier this library does not have. In `scanning`, '#' as width means Count::Pointer.
ViStatus parseFormatItem(const char *&cursor, FormatItem &item, bool scanning);

// Bytes of one element of a binary block or raw binary conversion (%b, %B, %y).
std::size_t binaryElementSize(Length length);

// True on a host that stores numbers least significant byte first.
bool hostIsLittleEndian();

} // namespace ondri::visa::format
