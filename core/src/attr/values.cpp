// Attribute values: type conversion, coercion, range checks, storing and copying out.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "attrstore/internal.h"
#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Converts, coerces, checks, stores and copies attribute values, which travel as untyped pointers
// whose layout the type code alone decides. The engine's set casts a value to the attribute's
// type, moves it to an entry of the coerced table, tests it against limits or a discrete table and
// finally stores it. Its get copies the stored value out or casts it to the requested type. A type
// code that does not fit the pointer therefore means wrong bytes, not an error.
bool isNumeric(ViInt32 type) {
    return type == KV_VAL_INT32 || type == KV_VAL_INT64 || type == KV_VAL_REAL64 ||
           type == KV_VAL_BOOLEAN;
}

// Copies bytes rather than casting the pointer, so the buffer needs neither a particular alignment
// nor a matching object type.
template <typename T> T load(const void *p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
template <typename T> void save(void *p, T v) { std::memcpy(p, &v, sizeof v); }

// Halves move away from zero: 2.5 becomes 3 and -2.5 becomes -3, while 2.4 becomes 2.
ViReal64 roundHalfAway(ViReal64 v) { return std::trunc(v < 0 ? v - 0.5 : v + 0.5); }

// Saturates, because casting an out-of-range real to an integer is undefined behaviour: 3e9 gives
// 2147483647. NaN gives the minimum.
ViInt32 realToInt32(ViReal64 v) {
    if (std::isnan(v) || v < -2147483648.0) return std::numeric_limits<ViInt32>::min();
    if (v > 2147483647.0) return std::numeric_limits<ViInt32>::max();
    const ViReal64 r = roundHalfAway(v);
    if (r > 2147483647.0) return std::numeric_limits<ViInt32>::max();
    if (r < -2147483648.0) return std::numeric_limits<ViInt32>::min();
    return static_cast<ViInt32>(r);
}

ViInt64 realToInt64(ViReal64 v) {
    if (std::isnan(v) || v < -9.223372036854776e18) return std::numeric_limits<ViInt64>::min();
    // As a double this bound is 2^63, one above the largest ViInt64, so the bound itself must
    // saturate too and not reach the cast.
    if (v >= 9.223372036854776e18) return std::numeric_limits<ViInt64>::max();
    return static_cast<ViInt64>(roundHalfAway(v));
}

// The source value widened to the four numeric kinds.
struct Numeric {
    // Says which one of the members below holds the value; loadNumeric leaves the others zero.
    ViInt32 type;
    ViInt32 i32;
    ViInt64 i64;
    ViReal64 r64;
    ViBoolean b;
};

Numeric loadNumeric(ViInt32 type, const void *source) {
    Numeric n{type, 0, 0, 0.0, 0};
    switch (type) {
    case KV_VAL_INT32:
        n.i32 = load<ViInt32>(source);
        break;
    case KV_VAL_INT64:
        n.i64 = load<ViInt64>(source);
        break;
    case KV_VAL_REAL64:
        n.r64 = load<ViReal64>(source);
        break;
    case KV_VAL_BOOLEAN:
        n.b = load<ViBoolean>(source);
        break;
    }
    return n;
}

// Source and target types must differ. Each final else stands for the one source kind its tests
// leave over, so an INT32 cast to INT32 would land on the boolean member and yield 0.
void castNumeric(const Numeric &n, ViInt32 target, void *out) {
    switch (target) {
    case KV_VAL_INT32:
        // Out-of-range 64-bit values are clamped: 5000000000 becomes 2147483647.
        if (n.type == KV_VAL_INT64)
            save<ViInt32>(out, n.i64 > INT32_MAX   ? INT32_MAX
                               : n.i64 < INT32_MIN ? INT32_MIN
                                                   : static_cast<ViInt32>(n.i64));
        else if (n.type == KV_VAL_REAL64)
            save<ViInt32>(out, realToInt32(n.r64));
        else
            save<ViInt32>(out, n.b);
        break;
    case KV_VAL_INT64:
        if (n.type == KV_VAL_INT32)
            save<ViInt64>(out, n.i32);
        else if (n.type == KV_VAL_REAL64)
            save<ViInt64>(out, realToInt64(n.r64));
        else
            save<ViInt64>(out, n.b);
        break;
    case KV_VAL_REAL64:
        if (n.type == KV_VAL_INT32)
            save<ViReal64>(out, n.i32);
        else if (n.type == KV_VAL_INT64)
            save<ViReal64>(out, static_cast<ViReal64>(n.i64));
        else
            save<ViReal64>(out, n.b);
        break;
    case KV_VAL_BOOLEAN:
        // Nonzero means true. A real must exceed the threshold in magnitude, so 0.5 gives true,
        // while 1e-310 and NaN give false.
        if (n.type == KV_VAL_INT32)
            save<ViBoolean>(out, n.i32 != 0);
        else if (n.type == KV_VAL_INT64)
            save<ViBoolean>(out, n.i64 != 0);
        else
            save<ViBoolean>(out, std::fabs(n.r64) > 2.2250738585072014e-308);
        break;
    }
}

ViStatus invalidDataType(ViSession io, ViInt32 type, const char *context) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_TYPES_DO_NOT_MATCH, 0, KV_ELABORATION_SIZE,
                          "Invalid data type - %s. %s", KvCore_GetDataTypeName(type), context);
    return KV_ERROR_TYPES_DO_NOT_MATCH;
}

// Whatever is not an integer kind is read as a real, so the caller must have ruled out other types
// first.
ViReal64 valueAsReal(ViInt32 type, const void *value) {
    if (type == KV_VAL_INT32) return load<ViInt32>(value);
    if (type == KV_VAL_INT64) return static_cast<ViReal64>(load<ViInt64>(value));
    return load<ViReal64>(value);
}

} // namespace

ViStatus KvCoreInt_CastValue(ViSession io, ViInt32 sourceType, const void *source,
                             ViInt32 targetType, void *target) {
    // Equal types are refused along with text and events, because castNumeric cannot handle them;
    // callers compare the types before they ask for a cast.
    if (isNumeric(sourceType) && isNumeric(targetType) && sourceType != targetType) {
        castNumeric(loadNumeric(sourceType, source), targetType, target);
        return VI_SUCCESS;
    }
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_TYPE, 0, KV_ELABORATION_SIZE,
                          "Cannot data type cast '%s' -> '%s'", KvCore_GetDataTypeName(sourceType),
                          KvCore_GetDataTypeName(targetType));
    return KV_ERROR_INVALID_TYPE;
}

ViStatus KvCore_CoerceAttrValue(ViSession io, KvAttrProperties *attr, void *value) {
    const KvCoercedRangeTable *table = attr->coercedRangeTable;
    if (!table || table->count <= 0 || !table->values) return VI_SUCCESS;
    const ViInt32 type = attr->dataType;
    if (type != KV_VAL_INT32 && type != KV_VAL_INT64 && type != KV_VAL_REAL64)
        return invalidDataType(io, type,
                               "KvCore_CoerceAttrValue: Coerced Range Table data types can only "
                               "be KV_VAL_INT32, KV_VAL_INT64, KV_VAL_REAL64");
    const ViReal64 input = valueAsReal(type, value);
    if (std::isnan(input)) return VI_SUCCESS; // no entry is nearest to a not-a-number
    ViReal64 smallest = table->values[0], largest = table->values[0];
    ViInt32 nearest = 0;
    for (ViInt32 i = 0; i < table->count; ++i) {
        const ViReal64 v = table->values[i];
        if (v < smallest) smallest = v;
        if (v > largest) largest = v;
        // The strict comparison keeps the earlier entry on a tie. For the values 1, 5 and 10, an
        // input of 7 picks 5, and so does 7.5.
        if (std::fabs(v - input) < std::fabs(table->values[nearest] - input)) nearest = i;
    }
    // The outer bounds decide first. Positive infinity is equally far from finite entries, so
    // nearest would stay at index 0; the comparison with largest picks the upper end instead.
    const ViReal64 result = input < smallest  ? smallest
                            : input > largest ? largest
                                              : table->values[nearest];
    // Written back in the attribute's own type; for the integer kinds the fraction of a table
    // entry is dropped.
    if (type == KV_VAL_INT32)
        save<ViInt32>(value, static_cast<ViInt32>(result));
    else if (type == KV_VAL_INT64)
        save<ViInt64>(value, static_cast<ViInt64>(result));
    else
        save<ViReal64>(value, result);
    return VI_SUCCESS;
}

namespace {

ViStatus checkLimits(ViSession io, const KvAttrProperties *attr, const void *value) {
    const KvRangeLimits &limits = *attr->rangeLimits;
    switch (attr->dataType) {
    case KV_VAL_INT32: {
        const ViInt32 v = load<ViInt32>(value);
        // Limits saturate to the integer range, so a maximum of 1e12 becomes 2147483647 and
        // excludes nothing, while a maximum of 10.9 becomes 10.
        const ViInt32 lo = realToInt32(std::trunc(limits.minValue));
        const ViInt32 hi = realToInt32(std::trunc(limits.maxValue));
        if (v >= lo && v <= hi) return VI_SUCCESS;
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                              "Entered value %ld is out of allowed range %ld..%ld",
                              static_cast<long>(v), static_cast<long>(lo), static_cast<long>(hi));
        return KV_ERROR_INVALID_VALUE;
    }
    case KV_VAL_INT64: {
        const ViInt64 v = load<ViInt64>(value);
        const ViInt64 lo = realToInt64(std::trunc(limits.minValue));
        const ViInt64 hi = realToInt64(std::trunc(limits.maxValue));
        if (v >= lo && v <= hi) return VI_SUCCESS;
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                              "Entered value %lld is out of allowed range %lld..%lld",
                              static_cast<long long>(v), static_cast<long long>(lo),
                              static_cast<long long>(hi));
        return KV_ERROR_INVALID_VALUE;
    }
    default: {
        const ViReal64 v = load<ViReal64>(value);
        // NaN is neither below nor above a limit, so with these negated comparisons a NaN value
        // passes, and a NaN limit leaves its side open.
        if (!(v < limits.minValue) && !(v > limits.maxValue)) return VI_SUCCESS;
        // The KvNumberText temporaries live until the end of this statement, which covers the call
        // that reads their text.
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                              "Entered value %s is out of allowed range %s..%s",
                              KvNumberText(v).text(), KvNumberText(limits.minValue).text(),
                              KvNumberText(limits.maxValue).text());
        return KV_ERROR_INVALID_VALUE;
    }
    }
}

} // namespace

ViStatus KvCoreInt_CheckAttributeRange(ViSession io, KvAttrProperties *attr, void *value) {
    const ViInt32 type = attr->dataType;
    const bool numeric = type == KV_VAL_INT32 || type == KV_VAL_INT64 || type == KV_VAL_REAL64;
    // Limits win over a discrete table: when a numeric attribute has both, the table is not
    // consulted.
    if (attr->rangeLimits && numeric) return checkLimits(io, attr, value);
    if (attr->discreteRangeTable && (type == KV_VAL_INT32 || type == KV_VAL_REAL64)) {
        const ViInt32 v = type == KV_VAL_INT32
                              ? load<ViInt32>(value)
                              : realToInt32(std::trunc(load<ViReal64>(value) + 0.5));
        const char *mnemonic = nullptr;
        // Presence in the table is the whole test; the mnemonic is discarded and the lookup's
        // status becomes the result.
        return KvCoreInt_DiscreteValueToCmd(io, attr->discreteRangeTable, v, &mnemonic);
    }
    return VI_SUCCESS;
}

// Writes to the record's own buffer and involves no callback. The value must already be in the
// attribute's type; a null value stores zero, and an event stores nothing.
ViStatus KvCore_SetAttributeP2Value(ViSession io, KvAttrProperties *attr, const void *value) {
    switch (attr->dataType) {
    case KV_VAL_INT32:
        save<ViInt32>(attr->value, value ? load<ViInt32>(value) : 0);
        return VI_SUCCESS;
    case KV_VAL_INT64:
        save<ViInt64>(attr->value, value ? load<ViInt64>(value) : 0);
        return VI_SUCCESS;
    case KV_VAL_REAL64:
        save<ViReal64>(attr->value, value ? load<ViReal64>(value) : 0.0);
        return VI_SUCCESS;
    case KV_VAL_BOOLEAN:
        save<ViBoolean>(attr->value, value ? load<ViBoolean>(value) : ViBoolean(0));
        return VI_SUCCESS;
    case KV_VAL_EVENT:
        return VI_SUCCESS;
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING:
        // A failed growth keeps the old buffer and value, so the record stays usable.
        if (KvCoreInt_StoreStringValue(attr, static_cast<const char *>(value)) != VI_SUCCESS) {
            KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_ALLOC, 0, "KvCore_SetAttributeP2Value");
            return KV_ERROR_ALLOC;
        }
        return VI_SUCCESS;
    default:
        return invalidDataType(io, attr->dataType, "KvCore_SetAttributeP2Value");
    }
}

// Copies in the attribute's own type and records no error. bufferSize matters only for text, so a
// numeric target must already be large enough. An event yields KV_ERROR_INVALID_TYPE.
ViStatus KvCoreInt_CopyAttributeValue(const KvAttrProperties *attr, void *target,
                                      ViInt32 bufferSize) {
    switch (attr->dataType) {
    case KV_VAL_INT32:
        std::memcpy(target, attr->value, 4);
        return VI_SUCCESS;
    case KV_VAL_INT64:
    case KV_VAL_REAL64:
        std::memcpy(target, attr->value, 8);
        return VI_SUCCESS;
    case KV_VAL_BOOLEAN:
        std::memcpy(target, attr->value, 2);
        return VI_SUCCESS;
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING:
        // Tested before 1 is subtracted, since a size of 0 would wrap to a huge count. A size of 5
        // turns the text 1234567 into 1234 plus the terminator, still with success.
        if (bufferSize > 0) {
            const char *text = static_cast<const char *>(attr->value);
            const size_t length = std::min(std::strlen(text), static_cast<size_t>(bufferSize) - 1);
            std::memcpy(target, text, length);
            static_cast<char *>(target)[length] = '\0';
        }
        return VI_SUCCESS;
    default:
        return KV_ERROR_INVALID_TYPE;
    }
}
