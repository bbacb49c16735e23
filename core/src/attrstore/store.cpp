// The per-session attribute store: copies of the driver's records with their value
// buffers, lookup through the cache of used attributes, and defaults.
#include <cstdlib>
#include <cstring>
#include <new>

#include "attrstore/internal.h"
#include "kvcore/kvcore.h"

namespace {

// Copies a table of attribute records into the session, gives each copy its own zeroed value
// buffer, then finds, fills, resets and frees those copies. The table copy comes first, and
// KvCore_ResetAttributeValues is what turns the zeroed buffers into defaults. Lookups hand out
// pointers into session->attributes and the cache keeps them, so that vector must not reallocate
// while the cache holds entries. For string types defaultInt32 is no default: it holds the value
// buffer's current capacity in bytes, which the copying, growing and resetting code all rely on.
constexpr ViInt32 kCacheStep = 64;

bool isStringType(ViInt32 type) { return type == KV_VAL_STRING || type == KV_VAL_RAWSTRING; }

// A string gets room for its default text and the terminator: "abc" needs 4 bytes, a null default
// 1. Types without a case get 8 bytes, enough for a ViInt64 or ViReal64.
size_t valueBufferSize(const KvAttrProperties &record) {
    switch (record.dataType) {
    case KV_VAL_INT32:
    case KV_VAL_BOOLEAN:
        return 4;
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING:
        return record.defaultString ? std::strlen(record.defaultString) + 1 : 1;
    default:
        return 8;
    }
}

// Grows both parallel arrays before raising capacity. If the second resize fails, capacity keeps
// its old value, so the next call retries the same growth and nothing is written past the end of
// IDs. With count and capacity both at 64, the next append grows them to 128.
ViStatus appendToCache(ViSession io, KvAttrCache &cache, KvAttrProperties *attr) {
    if (cache.count >= cache.capacity) {
        const ViInt32 grown = cache.capacity + kCacheStep;
        try {
            cache.attrs.resize(grown);
        } catch (const std::bad_alloc &) {
            KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_ALLOC, 0,
                                cache.capacity ? "Cache for used attributes cache->attrs" : "");
            return KV_ERROR_ALLOC;
        }
        try {
            cache.IDs.resize(grown);
        } catch (const std::bad_alloc &) {
            KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_ALLOC, 0,
                                cache.capacity ? "Cache for used attributes cache->IDs" : "");
            return KV_ERROR_ALLOC;
        }
        cache.capacity = grown;
    }
    cache.IDs[cache.count] = attr->attributeId;
    cache.attrs[cache.count] = attr;
    ++cache.count;
    return VI_SUCCESS;
}

// The caller must have checked that attr.value is not null. Types without a case, such as
// KV_VAL_EVENT, keep whatever their buffer holds.
void loadDefault(KvAttrProperties &attr) {
    switch (attr.dataType) {
    case KV_VAL_INT32:
        std::memset(attr.value, 0, 4);
        std::memcpy(attr.value, &attr.defaultInt32, sizeof(ViInt32));
        break;
    case KV_VAL_INT64:
        std::memset(attr.value, 0, 8);
        std::memcpy(attr.value, &attr.defaultInt64, sizeof(ViInt64));
        break;
    case KV_VAL_REAL64:
        std::memset(attr.value, 0, 8);
        std::memcpy(attr.value, &attr.defaultReal64, sizeof(ViReal64));
        break;
    case KV_VAL_BOOLEAN:
        // ViBoolean is narrower than the 4-byte buffer, so without this the upper bytes would keep
        // old content.
        std::memset(attr.value, 0, 4);
        std::memcpy(attr.value, &attr.defaultBoolean, sizeof(ViBoolean));
        break;
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING: {
        const ViInt32 capacity = attr.defaultInt32;
        if (capacity <= 0) break;
        char *buffer = static_cast<char *>(attr.value);
        // Clearing the whole capacity removes the tail of a longer earlier value and supplies the
        // terminator, since strncpy adds none when it cuts the text at capacity - 1.
        std::memset(buffer, 0, static_cast<size_t>(capacity));
        if (attr.defaultString)
            std::strncpy(buffer, attr.defaultString, static_cast<size_t>(capacity) - 1);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Linear scan in which the earliest record wins if an ID occurs twice. The result points at the
// session's own copy and is invalid after KvCoreInt_FreeAttributeStore.
KvAttrProperties *KvCoreInt_LookupAttribute(KvSession *session, ViAttr attributeId) {
    if (!session) return nullptr;
    for (KvAttrProperties &attr : session->attributes)
        if (attr.attributeId == attributeId) return &attr;
    return nullptr;
}

// Tries the cache, then scans the table and caches the hit. *attr is null after every failure,
// even when the attribute exists but could not be cached. Passing a null attr gives a plain
// existence check that still fills the cache.
ViStatus KvCoreInt_FindAttribute(ViSession io, ViAttr attributeId, KvAttrProperties **attr) {
    if (attr) *attr = nullptr;
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;

    KvAttrCache &cache = session->attrCache;
    for (ViInt32 i = 0; i < cache.count; ++i) {
        if (cache.IDs[i] == attributeId) {
            if (attr) *attr = cache.attrs[i];
            return VI_SUCCESS;
        }
    }
    KvAttrProperties *found = KvCoreInt_LookupAttribute(session, attributeId);
    if (!found) {
        KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_INVALID_ATTRIBUTE, 0,
                            "Attribute not found in the attributes table");
        return KV_ERROR_INVALID_ATTRIBUTE;
    }
    status = appendToCache(io, cache, found);
    if (status != VI_SUCCESS) return status;
    if (attr) *attr = found;
    return VI_SUCCESS;
}

ViStatus KvCoreInt_CopyAttributeTable(KvSession *session, const KvAttrProperties *const *records,
                                      ViInt32 count) {
    try {
        // With the full count reserved, the push_back calls below need no further allocation, so
        // this is the one place that has to catch bad_alloc.
        session->attributes.reserve(count > 0 ? static_cast<size_t>(count) : 0);
    } catch (const std::bad_alloc &) {
        return KV_ERROR_ALLOC;
    }
    for (ViInt32 i = 0; i < count; ++i) {
        KvAttrProperties copy = *records[i];
        const size_t size = valueBufferSize(copy);
        copy.value = std::calloc(1, size);
        // Records already pushed stay in the vector with their buffers, so
        // KvCoreInt_FreeAttributeStore is still needed after this failure.
        if (!copy.value) return KV_ERROR_ALLOC;
        if (isStringType(copy.dataType)) copy.defaultInt32 = static_cast<ViInt32>(size);
        session->attributes.push_back(copy);
    }
    session->attributeCount = count;
    return VI_SUCCESS;
}

void KvCoreInt_FreeAttributeStore(KvSession *session) {
    for (KvAttrProperties &attr : session->attributes) {
        std::free(attr.value);
        attr.value = nullptr;
    }
    session->attributes.clear();
    session->attributes.shrink_to_fit();
    session->attributeCount = 0;
    // The cached pointers refer to the elements just destroyed, so the cache has to be emptied
    // along with the vector.
    session->attrCache = KvAttrCache{};
}

// The size counts the terminator, and a buffer never shrinks. Growing from 4 to 10 bytes keeps the
// old text and zeroes bytes 4 to 9. On failure the old buffer and its capacity stay as they were.
ViStatus KvCoreInt_EnsureStringCapacity(KvAttrProperties *attr, size_t size) {
    if (!attr) return KV_ERROR_NULL_POINTER;
    const size_t capacity = attr->defaultInt32 > 0 ? static_cast<size_t>(attr->defaultInt32) : 0;
    if (attr->value && size <= capacity) return VI_SUCCESS;
    // The capacity is kept in a ViInt32, which could not record a larger size.
    if (size > 0x7FFFFFFFu) return KV_ERROR_ALLOC;
    void *grown = std::realloc(attr->value, size);
    if (!grown) return KV_ERROR_ALLOC;
    std::memset(static_cast<char *>(grown) + capacity, 0, size - capacity);
    attr->value = grown;
    attr->defaultInt32 = static_cast<ViInt32>(size);
    return VI_SUCCESS;
}

// A null text is stored as an empty string. Bytes behind the copied terminator may keep earlier
// content, so the value ends at its first zero byte.
ViStatus KvCoreInt_StoreStringValue(KvAttrProperties *attr, const char *text) {
    if (!text) text = "";
    const size_t size = std::strlen(text) + 1;
    ViStatus status = KvCoreInt_EnsureStringCapacity(attr, size);
    if (status != VI_SUCCESS) return status;
    std::memcpy(attr->value, text, size);
    return VI_SUCCESS;
}

ViStatus KvCoreInt_StoreInt32Value(KvAttrProperties *attr, ViInt32 value) {
    if (!attr || !attr->value) return KV_ERROR_NULL_POINTER;
    std::memcpy(attr->value, &value, sizeof value);
    return VI_SUCCESS;
}

ViStatus KvCoreInt_StoreBooleanValue(KvAttrProperties *attr, ViBoolean value) {
    if (!attr || !attr->value) return KV_ERROR_NULL_POINTER;
    std::memset(attr->value, 0, 4);
    std::memcpy(attr->value, &value, sizeof value);
    return VI_SUCCESS;
}

// Unless all is set, attributes with IDs below KV_ATTR_DRIVER_BASE keep their values. String
// buffers that have grown keep their larger capacity.
ViStatus KvCore_ResetAttributeValues(ViSession io, ViBoolean all) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    for (KvAttrProperties &attr : session->attributes) {
        if (!all && attr.attributeId < KV_ATTR_DRIVER_BASE) continue;
        if (attr.value) loadDefault(attr);
    }
    return VI_SUCCESS;
}

const char *KvCore_GetDataTypeName(ViInt32 dataType) {
    static const struct {
        ViInt32 code;
        const char *name;
    } names[] = {
        {KV_VAL_UNKNOWN_TYPE, "KV_VAL_UNKNOWN_TYPE"},
        {KV_VAL_INT32, "KV_VAL_INT32"},
        {KV_VAL_INT64, "KV_VAL_INT64"},
        {KV_VAL_REAL64, "KV_VAL_REAL64"},
        {KV_VAL_STRING, "KV_VAL_STRING"},
        {KV_VAL_BOOLEAN, "KV_VAL_BOOLEAN"},
        {KV_VAL_EVENT, "KV_VAL_EVENT"},
        {KV_VAL_RAWSTRING, "KV_VAL_RAWSTRING"},
    };
    for (const auto &entry : names)
        if (entry.code == dataType) return entry.name;
    return "KV_VAL_UNKNOWN_TYPE";
}
