// Core records and constants shared by every concern of the driver core: data type and
// access codes, attribute records and their range tables, repeated-capability rows, the
// driver descriptor and the per-session record.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "visa/visa.h"

// Marks a core operation whose status the caller must look at. The core's headers are C++;
// for a C compiler the mark is empty.
#if defined(__cplusplus)
#define KV_NODISCARD [[nodiscard]]
#else
#define KV_NODISCARD
#endif

// Data type codes of attributes and of values handed to the attribute operations.
#define KV_VAL_INT32 1
#define KV_VAL_INT64 2
#define KV_VAL_REAL64 4
#define KV_VAL_STRING 5
#define KV_VAL_BOOLEAN 13
#define KV_VAL_UNKNOWN_TYPE 14
#define KV_VAL_EVENT 15
#define KV_VAL_RAWSTRING 16

// Access codes.
#define KV_VAL_READ_ONLY 0
#define KV_VAL_WRITE_ONLY 1
#define KV_VAL_READ_WRITE 2

// Attribute flags.
#define KV_VAL_WAIT_FOR_OPC 0x1u
#define KV_VAL_SKIP_STATUS_CHECK 0x2u

// Inherent attribute ids (the same 33 in both drivers).
#define KV_ATTR_RANGE_CHECK 1050002
#define KV_ATTR_QUERY_INSTRUMENT_STATUS 1050003
#define KV_ATTR_SIMULATE 1050005
#define KV_ATTR_DRIVER_SETUP 1050007
#define KV_ATTR_PRIMARY_ERROR 1050101
#define KV_ATTR_SECONDARY_ERROR 1050102
#define KV_ATTR_ERROR_ELABORATION 1050103
#define KV_ATTR_CHANNEL_COUNT 1050203
#define KV_ATTR_DRIVER_PREFIX 1050302
#define KV_ATTR_DRIVER_LOCATOR 1050303
#define KV_ATTR_RESOURCE_DESCRIPTOR 1050304
#define KV_ATTR_LOGICAL_NAME 1050305
#define KV_ATTR_SUPPORTED_INSTRUMENT_MODELS 1050327
#define KV_ATTR_GROUP_CAPABILITIES 1050401
#define KV_ATTR_FUNCTION_CAPABILITIES 1050402
#define KV_ATTR_ENGINE_MAJOR_VERSION 1050501
#define KV_ATTR_ENGINE_MINOR_VERSION 1050502
#define KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION 1050503
#define KV_ATTR_SPECIFIC_DRIVER_MINOR_VERSION 1050504
#define KV_ATTR_CLASS_DRIVER_MAJOR_VERSION 1050505
#define KV_ATTR_CLASS_DRIVER_MINOR_VERSION 1050506
#define KV_ATTR_INSTRUMENT_FIRMWARE_REVISION 1050510
#define KV_ATTR_INSTRUMENT_MANUFACTURER 1050511
#define KV_ATTR_INSTRUMENT_MODEL 1050512
#define KV_ATTR_SPECIFIC_DRIVER_VENDOR 1050513
#define KV_ATTR_SPECIFIC_DRIVER_DESCRIPTION 1050514
#define KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MAJOR_VERSION 1050515
#define KV_ATTR_SPECIFIC_DRIVER_CLASS_SPEC_MINOR_VERSION 1050516
#define KV_ATTR_ENGINE_REVISION 1050553
#define KV_ATTR_SPECIFIC_DRIVER_REVISION 1050551
#define KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION 1050590
#define KV_ATTR_OPTIONS_LIST 1050591
#define KV_ATTR_OPC_TIMEOUT 1051001

// Ids below this belong to the core's inherent attributes, ids above to the driver.
#define KV_ATTR_DRIVER_BASE 1100000

// The core's own revision.
#define KV_CORE_MAJOR_VERSION 4
#define KV_CORE_MINOR_VERSION 3
#define KV_CORE_BUILD_VERSION 0
#define KV_CORE_REVISION "Rev 4.3.0, 04/2022"

#define KV_MAX_SESSIONS 50
#define KV_ELABORATION_SIZE 4096
// The default bounds of one reply: 256 MiB, and 60 s from the start of its read to its end.
#define KV_DEFAULT_MAX_REPLY_SIZE (256 * 1024 * 1024)
#define KV_DEFAULT_REPLY_DEADLINE_MS 60000
#define KV_SIMULATED_HANDLE_BASE 0xF0000000u

struct KvAttrProperties;

typedef ViStatus (*KvReadCallbackPtr)(ViSession io, ViConstString repCapName,
                                      KvAttrProperties *attr);
typedef ViStatus (*KvWriteCallbackPtr)(ViSession io, ViConstString repCapName,
                                       KvAttrProperties *attr, void *value);

struct KvDiscreteEntry {
    ViInt32 value;
    const char *cmdString;
};

struct KvDiscreteRangeTable {
    ViInt32 count;
    const KvDiscreteEntry *entries;
};

struct KvRangeLimits {
    ViReal64 minValue;
    ViReal64 maxValue;
    const char *units;
};

struct KvCoercedRangeTable {
    ViInt32 count;
    const ViReal64 *values;
};

// One attribute record. In a driver's static table `value` is null; in a session's copy
// it is the buffer holding the current value, and for string types `defaultInt32` holds
// that buffer's capacity in bytes.
struct KvAttrProperties {
    ViAttr attributeId;
    const char *attributeName;
    ViInt32 access;
    ViInt32 dataType;
    const KvDiscreteRangeTable *discreteRangeTable;
    const KvRangeLimits *rangeLimits;
    const KvCoercedRangeTable *coercedRangeTable;
    const char *command;
    ViInt32 defaultInt32;
    ViInt64 defaultInt64;
    ViReal64 defaultReal64;
    ViBoolean defaultBoolean;
    const char *defaultString;
    ViUInt32 flags;
    ViBoolean usercaps;
    const char *supportedModels;
    const char *requiredOptions;
    KvReadCallbackPtr readCallback;
    KvWriteCallbackPtr writeCallback;
    void *value;
};

// One repeated-capability row of a driver: the k-th id of idList stands for the k-th
// command fragment of cmdList.
struct KvRepCapEntry {
    const char *name;
    const char *idList;
    const char *cmdList;
};

// A session's own copy of a repeated-capability row.
struct KvRepCapRow {
    std::string name;
    std::string idList;
    std::string cmdList;
};

typedef ViStatus (*KvDefaultSetupPtr)(ViSession io);

// Owner of a buffer from malloc: the buffers the core hands to callers (released there with
// free()) while the core still holds them, growable texts and scratch buffers. Frees the
// buffer on every path unless release() gave it away. out() lends the pointer to an
// operation that allocates, grows or releases it.
template <typename T> class KvMallocBuffer {
public:
    KvMallocBuffer() = default;
    explicit KvMallocBuffer(T *data) : data_(data) {}
    KvMallocBuffer(const KvMallocBuffer &) = delete;
    KvMallocBuffer &operator=(const KvMallocBuffer &) = delete;
    ~KvMallocBuffer() { std::free(data_); }

    // A buffer of `count` elements, or an empty owner when the allocation failed.
    static KvMallocBuffer allocate(size_t count) {
        if (count > SIZE_MAX / sizeof(T)) return KvMallocBuffer();
        return KvMallocBuffer(static_cast<T *>(std::malloc(count * sizeof(T))));
    }
    KvMallocBuffer(KvMallocBuffer &&other) noexcept : data_(other.release()) {}

    T *get() const { return data_; }
    T **out() { return &data_; }
    explicit operator bool() const { return data_ != nullptr; }
    T *release() {
        T *taken = data_;
        data_ = nullptr;
        return taken;
    }
    // Frees the buffer held and takes `data`.
    void reset(T *data = nullptr) {
        std::free(data_);
        data_ = data;
    }
    // Grows or shrinks the buffer to `count` elements (at least one, so that realloc never
    // frees it), content kept; on a failure the buffer stays as it was and the result is false.
    bool resize(size_t count) {
        if (count == 0) count = 1;
        if (count > SIZE_MAX / sizeof(T)) return false;
        void *moved = std::realloc(data_, count * sizeof(T));
        if (moved == nullptr) return false;
        data_ = static_cast<T *>(moved);
        return true;
    }

private:
    T *data_ = nullptr;
};

// The owner of a malloc'd text, such as the growable command text.
using KvMallocText = KvMallocBuffer<ViChar>;

// What a driver hands the core when it opens a session. The core only reads the records
// of `attributes`: it copies them into the session.
struct KvDriverDescriptor {
    const char *prefix;
    const KvAttrProperties *const *attributes;
    ViInt32 attributeCount;
    ViBoolean useFullModelName;
    ViInt32 writeDelay;
    ViInt32 readDelay;
    ViInt32 ioSegmentSize;
    ViInt32 opcWaitMode;
    ViInt32 opcTimeout;
    ViInt32 visaTimeout;
    ViInt32 selfTestTimeout;
    ViInt32 binFloatFormat;
    ViInt32 binIntegerFormat;
    ViInt32 requiredCoreVersion[3];
    const KvRepCapEntry *repCaps;
    ViInt32 repCapCount;
    const char *simulatedIdn;
    const char *idnFormat;
    const char *modelMap;
    const char *simulatedOptions;
    ViInt32 optionsParseMode;
    const char *idnPattern;
    const char *idnPattern2;
    KvDefaultSetupPtr defaultSetup;
};

// OPC wait modes.
#define KV_OPC_WAIT_STB_POLLING 0
#define KV_OPC_WAIT_STB_POLLING_SLOW 1
#define KV_OPC_WAIT_STB_POLLING_SUPER_SLOW 2
#define KV_OPC_WAIT_SERVICE_REQUEST 3
#define KV_OPC_WAIT_OPC_QUERY 4

// Cache of used attributes: record pointers in order of first use, grown by 64 entries.
struct KvAttrCache {
    std::vector<ViAttr> IDs;
    std::vector<KvAttrProperties *> attrs;
    ViInt32 count = 0;
    ViInt32 capacity = 0;
};

// The session lock: recursive for its owning thread. Only the owner can release it, so an
// unlock from a thread that does not hold it releases nothing. Closing the session wakes
// every waiter, which then fails instead of taking a lock of a session that is gone.
class KvRecursiveLock {
public:
    bool lock();
    bool unlockIfOwner();
    void close();

private:
    std::mutex mutex_;
    std::condition_variable released_;
    std::thread::id owner_;
    int depth_ = 0;
    bool closed_ = false;
};

// The per-session record. Reachable only through the session table.
struct KvSession {
    ViSession io = 0;
    ViSession rmSession = 0;
    std::shared_ptr<KvRecursiveLock> lockMutex;
    ViBoolean multiThreadLocking = VI_FALSE;
    char resourceName[64] = {};
    char driverPrefix[64] = {};
    ViInt32 sessionIndex = 0;
    ViBoolean deviceClearEnabled = VI_FALSE;
    ViBoolean reuseSession = VI_FALSE;
    ViInt32 interfaceType = 0;
    ViBoolean vxiCapable = VI_FALSE;
    ViInt32 opcWaitMode = 0;
    ViBoolean optionChecking = VI_FALSE;
    char idnResponse[255] = {};
    char modelDescription[65] = {};
    ViBoolean useFullModelName = VI_FALSE;

    // attribute storage
    std::vector<KvAttrProperties> attributes;
    ViInt32 attributeCount = 0;
    KvAttrCache attrCache;

    // repeated-capability table
    std::vector<KvRepCapRow> repCaps; // iterate this; its size is the number of rows built
    ViInt32 repCapCount = 0;
    bool hasRepCapTable = false;

    ViStatus primaryError = 0;
    ViStatus secondaryError = 0;
    char errorElaboration[KV_ELABORATION_SIZE] = {};
    ViInt32 fastSweep = 0;
    ViInt32 selfTestTimeout = 0;
    ViInt32 readDelay = 0;
    ViInt32 writeDelay = 0;
    ViInt32 ioSegmentSize = 0;
    ViBoolean addTermCharToWriteBinBlock = VI_FALSE;
    ViBoolean assureWriteWithLf = VI_FALSE;
    ViInt32 viReadStbVisaTimeout = 0;
    ViBoolean sendOpcQueryInCheckStatus = VI_FALSE;
    ViBoolean autoSystemErrorQuery = VI_FALSE;
    ViInt32 binFloatFormat = 0;
    ViInt32 binIntegerFormat = 0;
    ViBoolean smartEnumMatching = VI_FALSE;
    ViBoolean reportAttrDataTypeMismatch = VI_FALSE;
    ViBoolean recogniseScalarNumberBinFormat = VI_FALSE;
    ViBoolean instrStatusStbQueryFirst = VI_FALSE;
    ViBoolean assureResponseEndWithLf = VI_FALSE;
    ViBoolean useExternalSession = VI_FALSE;
    ViBoolean recordLastCommand = VI_FALSE;
    char lastCommand[KV_ELABORATION_SIZE] = {};
    // Suffix the next attribute query appends after its command; emptied by that query.
    char querySuffix[255] = {};
    ViBoolean k0Installed = VI_FALSE;
    ViBoolean allowK0Override = VI_FALSE;

    // Bounds of one reply (options "MaxReplySize", "ReplyDeadline"): its bytes, and the time
    // from the start of its read to its end.
    ViInt32 maxReplySize = KV_DEFAULT_MAX_REPLY_SIZE;
    ViInt32 replyDeadline = KV_DEFAULT_REPLY_DEADLINE_MS;
    // Reply accounting: whether the last command written asked for a reply that no read has
    // finished yet; whether replies may be out of step with their queries (a query timed
    // out or was cut, a command held further queries, a reply was refused as not being the
    // answer); and the resynchronisation queries sent whose reply has not come yet. Before
    // the next command is written the session is resynchronised: with the marker query on
    // termination-character interfaces, with a device clear on END-delimited ones.
    bool replyExpected = false;
    bool repliesOutOfStep = false;
    ViInt32 pendingMarkers = 0;

    // cached attribute references, fixed at session creation
    KvAttrProperties *simulateAttr = nullptr;
    KvAttrProperties *queryInstrStatusAttr = nullptr;
    KvAttrProperties *rangeCheckAttr = nullptr;
    KvAttrProperties *optionsListAttr = nullptr;
    KvAttrProperties *instrumentModelAttr = nullptr;

    // Lifetime, guarded by the table lock: the calls that hold the record, and the close
    // that waits for the last of them to leave before the record is released.
    ViInt32 activeCalls = 0;
    bool closing = false;
    bool closeVisaOnRelease = false;
};
