// A test driver for the core: its descriptor and helpers that open sessions on it.
#pragma once

#include "kvcore/kvcore.h"

namespace testsupport {

// Driver attribute ids of the test driver.
enum TestAttribute : ViAttr {
    kExternalAttenuation = 1150002, // Real64, limits -50..90 dB, wait for OPC
    kExpectedPower = 1150003,       // Real64, no limits
    kCenterFrequency = 1150005,     // Real64, limits 1e8..6e9 Hz, default 2.4e9
    kBurstType = 1150006,           // Int32, discrete BR/EDR/LE, default 1
    kDeviceAddress = 1150007,       // Int32, default 0x123456
    kSegmentMsc = 1150010,          // Boolean, {instance} and {Segment}
    kResultView = 1150011,          // Boolean, {instance} and {Result}
    kMeasuredChannel = 1150012,     // Int32, coerced to 1..11,13..38
    kPacketCount = 1150013,         // Int64, limits 1..1e12
    kDutName = 1150014,             // String, no default
    kDutLabel = 1150015,            // String, default "Golden DUT"
    kRawPattern = 1150016,          // RawString
    kAbort = 1150017,               // Event, write-only
    kMeasState = 1150018,           // Int32, read-only query
    kVerbatim = 1150019,            // Int32, usercaps 0, braces sent as they stand
    kCallbackOpc = 1150020,         // Int32, own callbacks (no traffic), wait for OPC
};

// How often the own callbacks of kCallbackOpc ran, and the value the read callback stores.
struct CallbackCounters {
    int writes = 0;
    int reads = 0;
    ViInt32 readValue = 0;
};
CallbackCounters &callbackCounters();

constexpr const char *kPrefix = "kvtest";

const KvDriverDescriptor &descriptor();

// The descriptor's attribute records and repeated capabilities.
const KvAttrProperties *const *attributes();
ViInt32 attributeCount();
const KvRepCapEntry *repCaps();
ViInt32 repCapCount();

// Opens a session as a driver does: KvCore_InitSession, the main pass of the option string
// and the repeated-capability table; returns the status and stores the handle (0 on
// failure, with nothing left open).
ViStatus open(const char *resourceName, const char *options, ViSession *handle);

// A session for one test: opened on construction, closed on destruction.
class Session {
public:
    explicit Session(const char *options = "Simulate=1",
                     const char *resourceName = "TCPIP::192.0.2.1::INSTR");
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;
    ViSession handle() const { return handle_; }
    ViStatus status() const { return status_; }
    KvSession *record() const;

private:
    ViSession handle_ = 0;
    ViStatus status_ = VI_SUCCESS;
};

} // namespace testsupport
