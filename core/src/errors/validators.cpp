// Parameter validators of the exported functions. A rejected value is recorded (always
// replacing what was there) with a message that names the validator and the value.
#include <cstring>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Validator messages hold at most 254 characters.
constexpr size_t kMessageSize = 255;

// Records a rejection, always replacing what was recorded; the format is one of the
// literals below.
template <typename... Args> ViStatus reject(ViSession io, const char *format, Args... args) {
    // The result of recording is not used, so the validator reports the same code however the
    // recording went.
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_PARAMETER, 0, kMessageSize, format,
                          args...);
    return KV_ERROR_INVALID_PARAMETER;
}

ViStatus rejectNull(ViSession io) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_PARAMETER, 0, kMessageSize,
                          "InvalidNullPointer: parameter pointer is NULL");
    return KV_ERROR_INVALID_PARAMETER;
}

} // namespace

ViStatus InvalidNullPointer(ViSession io, const void *pointer) {
    // Does not ask whether range checking is enabled, so a null pointer is rejected in either
    // case.
    return pointer ? VI_SUCCESS : rejectNull(io);
}

ViStatus InvalidStringLength(ViSession io, ViConstString text, ViInt32 minLength,
                             ViInt32 maxLength) {
    // Must precede both the range-check switch and std::strlen: a null text is rejected even with
    // range checking off, and its length cannot be taken.
    if (!text) return rejectNull(io);
    if (!KvCore_RangeCheckEnabled(io)) return VI_SUCCESS;
    long length = static_cast<long>(std::strlen(text));
    // A negative maximum means no upper limit. With minimum 1 and maximum -1, "abc" passes and ""
    // is rejected with the shorter message.
    if (maxLength < 0) {
        if (length >= minLength) return VI_SUCCESS;
        return reject(io,
                      "InvalidStringLength: string length %ld is below defined minimum "
                      "length %ld. String value: '%s'",
                      length, static_cast<long>(minLength), text);
    }
    if (length >= minLength && length <= maxLength) return VI_SUCCESS;
    return reject(io,
                  "InvalidStringLength: string length %ld is out of defined range "
                  "%ld..%ld. String value: '%s'",
                  length, static_cast<long>(minLength), static_cast<long>(maxLength), text);
}

ViStatus InvalidViInt32Range(ViSession io, ViInt32 value, ViInt32 minimum, ViInt32 maximum) {
    // Both limits belong to the range: for 1..8, the values 1 and 8 pass, 0 and 9 do not.
    if (!KvCore_RangeCheckEnabled(io) || (value >= minimum && value <= maximum)) return VI_SUCCESS;
    return reject(io, "InvalidViInt32Range: value %ld is out of allowed range %ld..%ld",
                  static_cast<long>(value), static_cast<long>(minimum), static_cast<long>(maximum));
}

ViStatus InvalidViInt32RangeMin(ViSession io, ViInt32 value, ViInt32 minimum) {
    if (!KvCore_RangeCheckEnabled(io) || value >= minimum) return VI_SUCCESS;
    return reject(io, "InvalidViInt32RangeMin: value %ld is smaller than allowed minimum %ld",
                  static_cast<long>(value), static_cast<long>(minimum));
}

ViStatus InvalidViInt32Value(ViSession io, ViInt32 value) {
    // Nothing is compared here: the caller has already found the value to be wrong, for example in
    // the default branch of a switch. With range checking off even such a value is accepted.
    if (!KvCore_RangeCheckEnabled(io)) return VI_SUCCESS;
    return reject(io, "InvalidViInt32Value: value %ld is invalid", static_cast<long>(value));
}

ViStatus InvalidViUInt32Range(ViSession io, ViUInt32 value, ViUInt32 minimum, ViUInt32 maximum) {
    if (!KvCore_RangeCheckEnabled(io) || (value >= minimum && value <= maximum)) return VI_SUCCESS;
    // The casts make the arguments match %lu on platforms where ViUInt32 is not an unsigned long.
    return reject(io, "InvalidViUInt32Range: value %lu is out of allowed range %lu..%lu",
                  static_cast<unsigned long>(value), static_cast<unsigned long>(minimum),
                  static_cast<unsigned long>(maximum));
}

ViStatus InvalidViReal64Range(ViSession io, ViReal64 value, ViReal64 minimum, ViReal64 maximum) {
    // Written as two comparisons so that a NaN passes.
    if (!KvCore_RangeCheckEnabled(io) || !(value < minimum || value > maximum)) return VI_SUCCESS;
    // The KvNumberText temporaries live until the end of this full expression, so their texts can
    // still be read while the message is formatted.
    return reject(io, "InvalidViReal64Range: value %s is out of allowed range %s..%s",
                  KvNumberText(value).text(), KvNumberText(minimum).text(),
                  KvNumberText(maximum).text());
}

ViStatus InvalidViInt32ArrayRange(ViSession io, const ViInt32 array[], ViInt32 count,
                                  ViInt32 minimum, ViInt32 maximum) {
    // Comes before the null test, so a null array passes when there are no elements to read or
    // when range checking is off.
    if (!KvCore_RangeCheckEnabled(io) || count <= 0) return VI_SUCCESS;
    if (!array) return rejectNull(io);
    for (ViInt32 index = 0; index < count; ++index) {
        ViInt32 value = array[index];
        // Stops at the first bad element. For {1, 9, 12} with the range 0..5 the message names
        // value 9 on index 1, and 12 is not looked at.
        if (value >= minimum && value <= maximum) continue;
        return reject(io,
                      "InvalidViInt32ArrayRange: array element value %ld on index %ld is "
                      "out of allowed range %ld..%ld",
                      static_cast<long>(value), static_cast<long>(index),
                      static_cast<long>(minimum), static_cast<long>(maximum));
    }
    return VI_SUCCESS;
}
