// Comma-separated plain decimal fields read in bulk for the drivers' result readers.
#include "convert/plain_decimal.h"
#include "kvcore/convert.h"

ViInt32 KvCoreInt_ReadPlainDecimalFields(const char *first, const char *last, ViReal64 values[],
                                         ViInt32 capacity, const char **next) {
    ViInt32 count = 0;
    while (count < capacity) {
        // Read into a local: a field that is declined leaves its element as it was.
        ViReal64 value = 0;
        const char *end = kvconvert::readPlainDecimal(first, last, &value);
        if (end == nullptr) break;
        values[count++] = value;
        *next = end;
        if (end == last) break;
        first = end + 1;
    }
    return count;
}
