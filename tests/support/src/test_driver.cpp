/*
 * Builds the attribute records, repeated capabilities and descriptor of a driver that exists for
 * tests, and opens core sessions on it. The records are namespace-scope objects whose addresses
 * are gathered, behind the core's inherent records, into one table that the descriptor points at.
 * open() passes that descriptor to the core, parses the option string and builds the channel
 * table, and hands out a handle only if no step fails. Session ties such a handle to a scope.
 * Descriptor, records and callback counters last for the whole process, so tests that run in one
 * process share them.
 */
#include "testsupport/test_driver.h"

#include <cstring>

namespace testsupport {

// One counter object serves the whole process, and nothing here resets it. A test that counts
// calls assigns a fresh CallbackCounters through the reference or compares with the count it saw
// before.
CallbackCounters &callbackCounters() {
    static CallbackCounters counters;
    return counters;
}

namespace {

// Counts the call and ignores the value, so a test can tell that the callback ran without any
// command being sent from here.
ViStatus countingWrite(ViSession, ViConstString, KvAttrProperties *, void *) {
    ++callbackCounters().writes;
    return VI_SUCCESS;
}

ViStatus countingRead(ViSession, ViConstString, KvAttrProperties *attr) {
    ++callbackCounters().reads;
    // The value is copied as raw bytes, so its size has to fit the KV_VAL_INT32 type that
    // makeCallbackOpc() gives the record.
    std::memcpy(attr->value, &callbackCounters().readValue, sizeof(ViInt32));
    return VI_SUCCESS;
}

// Sets its fields by name on a zeroed record, because record() has no parameters for the
// callbacks.
KvAttrProperties makeCallbackOpc() {
    KvAttrProperties r{};
    r.attributeId = kCallbackOpc;
    r.attributeName = "Callback Attribute";
    r.access = KV_VAL_READ_WRITE;
    r.dataType = KV_VAL_INT32;
    r.command = "CONF:BLU:MEAS{instance}:CALL";
    r.usercaps = VI_TRUE;
    r.flags = KV_VAL_WAIT_FOR_OPC;
    r.readCallback = countingRead;
    r.writeCallback = countingWrite;
    return r;
}

const KvDiscreteEntry kBurstEntries[] = {{0, "BR"}, {1, "EDR"}, {2, "LE"}};
// The leading 3 is the length of kBurstEntries and has to change with it.
const KvDiscreteRangeTable kBurstTable = {3, kBurstEntries};
const KvRangeLimits kFrequencyLimits = {100000000.0, 6000000000.0, "Hz"};
const KvRangeLimits kAttenuationLimits = {-50.0, 90.0, "dB"};
// The bounds are written as reals although the attribute is Int64. The upper one, 1e12, is far
// above the 32-bit maximum of 2147483647, so a count cut to 32 bits cannot cover the range.
const KvRangeLimits kPacketLimits = {1.0, 1e12, ""};
const ViReal64 kChannels[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14,
                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                              28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
// 37 is 11 values for 1 to 11 plus 26 values for 13 to 38; 12 is left out on purpose of the list.
// A new channel has to raise this count too.
const KvCoercedRangeTable kChannelTable = {37, kChannels};

// Fills the record by position, so the order here must follow the member order of
// KvAttrProperties; a member added in the middle there would shift the values after it. The null
// and zero places are the optional parts, such as limits, tables, defaults and callbacks, which
// the make functions set afterwards by name.
constexpr KvAttrProperties record(ViAttr id, const char *name, ViInt32 access, ViInt32 type,
                                  const char *command, ViBoolean usercaps = VI_TRUE) {
    return KvAttrProperties{id,       name,    access,  type,    nullptr,  nullptr, nullptr,
                            command,  0,       0,       0.0,     VI_FALSE, nullptr, 0,
                            usercaps, nullptr, nullptr, nullptr, nullptr,  nullptr};
}

KvAttrProperties makeAttenuation() {
    KvAttrProperties r =
        record(kExternalAttenuation, "Input External Attenutation", KV_VAL_READ_WRITE,
               KV_VAL_REAL64, "CONF:BLU:MEAS{instance}:RFS:EATT");
    // The record keeps a pointer to the limits and no copy, which is why the tables above are
    // objects with static lifetime.
    r.rangeLimits = &kAttenuationLimits;
    r.flags = KV_VAL_WAIT_FOR_OPC;
    return r;
}
KvAttrProperties makeFrequency() {
    KvAttrProperties r = record(kCenterFrequency, "Analyzer Center Frequency", KV_VAL_READ_WRITE,
                                KV_VAL_REAL64, "CONF:BLU:MEAS{instance}:RFS:FREQ");
    r.rangeLimits = &kFrequencyLimits;
    r.defaultReal64 = 2400000000.0;
    return r;
}
KvAttrProperties makeBurstType() {
    KvAttrProperties r = record(kBurstType, "Input Signal Burst Type", KV_VAL_READ_WRITE,
                                KV_VAL_INT32, "CONF:BLU:MEAS{instance}:ISIG:BTYP");
    r.discreteRangeTable = &kBurstTable;
    // The default is the entry's number, which the table names EDR, and it has to stay one of 0, 1
    // and 2.
    r.defaultInt32 = 1;
    return r;
}
KvAttrProperties makeDeviceAddress() {
    KvAttrProperties r = record(kDeviceAddress, "Input Signal Device BD Address", KV_VAL_READ_WRITE,
                                KV_VAL_INT32, "CONF:BLU:MEAS{instance}:ISIG:BDAD");
    // 1193046 is 0x123456 in decimal.
    r.defaultInt32 = 1193046;
    return r;
}
KvAttrProperties makeChannel() {
    KvAttrProperties r = record(kMeasuredChannel, "Measured Channel", KV_VAL_READ_WRITE,
                                KV_VAL_INT32, "CONF:BLU:SIGN{instance}:RFS:MCH");
    r.coercedRangeTable = &kChannelTable;
    // The default is a member of kChannels, so it needs no coercion.
    r.defaultInt32 = 1;
    return r;
}
KvAttrProperties makePacketCount() {
    KvAttrProperties r = record(kPacketCount, "Packet Count", KV_VAL_READ_WRITE, KV_VAL_INT64,
                                "CONF:BLU:MEAS{instance}:PCO");
    r.rangeLimits = &kPacketLimits;
    r.defaultInt64 = 1000;
    return r;
}
KvAttrProperties makeLabel() {
    KvAttrProperties r = record(kDutLabel, "DUT Label", KV_VAL_READ_WRITE, KV_VAL_STRING,
                                "CONF:BLU:MEAS{instance}:DUT:LAB");
    r.defaultString = "Golden DUT";
    return r;
}

// The make functions are not constexpr, so these records may be filled during start-up. A static
// initialiser in another source file could still find them zeroed.
KvAttrProperties gAttenuation = makeAttenuation();
KvAttrProperties gExpectedPower =
    record(kExpectedPower, "Analyzer Expected Nominal Power", KV_VAL_READ_WRITE, KV_VAL_REAL64,
           "CONF:BLU:MEAS{instance}:RFS:ENP");
KvAttrProperties gFrequency = makeFrequency();
KvAttrProperties gBurstType = makeBurstType();
KvAttrProperties gDeviceAddress = makeDeviceAddress();
// The names in braces are those of entries in kRepCaps; renaming one there means changing the
// commands here.
KvAttrProperties gSegmentMsc =
    record(kSegmentMsc, "Segment Modulation Statistic Count", KV_VAL_READ_WRITE, KV_VAL_BOOLEAN,
           "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC");
KvAttrProperties gResultView = record(kResultView, "Result View", KV_VAL_READ_WRITE, KV_VAL_BOOLEAN,
                                      "CONF:BLU:MEAS{instance}:MEV:RES:{Result}");
KvAttrProperties gChannel = makeChannel();
KvAttrProperties gPacketCount = makePacketCount();
KvAttrProperties gDutName = record(kDutName, "DUT Name", KV_VAL_READ_WRITE, KV_VAL_STRING,
                                   "CONF:BLU:MEAS{instance}:DUT:NAME");
KvAttrProperties gDutLabel = makeLabel();
KvAttrProperties gRawPattern = record(kRawPattern, "Raw Pattern", KV_VAL_READ_WRITE,
                                      KV_VAL_RAWSTRING, "CONF:BLU:MEAS{instance}:PATT");
KvAttrProperties gAbort =
    record(kAbort, "Abort", KV_VAL_WRITE_ONLY, KV_VAL_EVENT, "ABOR:BLU:MEAS{instance}:MEV");
// This command carries its own question mark, unlike those of the other records.
KvAttrProperties gMeasState = record(kMeasState, "Measurement State", KV_VAL_READ_ONLY,
                                     KV_VAL_INT32, "FETC:BLU:MEAS{instance}:MEV:STAT?");
KvAttrProperties gCallbackOpc = makeCallbackOpc();
KvAttrProperties gVerbatim = record(kVerbatim, "Verbatim", KV_VAL_READ_WRITE, KV_VAL_INT32,
                                    "CONF:{instance}:VERB", VI_FALSE);

#define INHERENT(i) &kvInherentAttributes[i]
// Holds 33 inherent records, 0 to 32, and then the 16 own ones in ascending id order, 49 in all. A
// record that is defined above but not listed here is not part of the descriptor.
const KvAttrProperties *const kAttributes[] = {
    INHERENT(0),   INHERENT(1),     INHERENT(2),  INHERENT(3),   INHERENT(4),     INHERENT(5),
    INHERENT(6),   INHERENT(7),     INHERENT(8),  INHERENT(9),   INHERENT(10),    INHERENT(11),
    INHERENT(12),  INHERENT(13),    INHERENT(14), INHERENT(15),  INHERENT(16),    INHERENT(17),
    INHERENT(18),  INHERENT(19),    INHERENT(20), INHERENT(21),  INHERENT(22),    INHERENT(23),
    INHERENT(24),  INHERENT(25),    INHERENT(26), INHERENT(27),  INHERENT(28),    INHERENT(29),
    INHERENT(30),  INHERENT(31),    INHERENT(32), &gAttenuation, &gExpectedPower, &gFrequency,
    &gBurstType,   &gDeviceAddress, &gSegmentMsc, &gResultView,  &gChannel,       &gPacketCount,
    &gDutName,     &gDutLabel,      &gRawPattern, &gAbort,       &gMeasState,     &gVerbatim,
    &gCallbackOpc,
};
#undef INHERENT

// The second and third strings of an entry are lists matched by position: the twelfth Result
// identifier, resSGACP, belongs to the twelfth command text, SGAC. Both lists need the same number
// of items, 16, 14 and 48 here.
const KvRepCapEntry kRepCaps[] = {
    {"instance", "i1,i2,i3,i4,i5,i6,i7,i8,i9,i10,i11,i12,i13,i14,i15,i16",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"},
    {"Result",
     "resDEVM,resPSC,resPDIF,resMSC,resIQAB,resIQD,resIQER,resFDEV,resPVT,resSOBW,resSACP,"
     "resSGACP,resFRAN,resPENC",
     "DEVM,PSC,PDIF,MSC,IQAB,IQD,IQER,FDEV,PVT,SOBW,SACP,SGAC,FRAN,PENC"},
    {"Segment",
     "s1,s2,s3,s4,s5,s6,s7,s8,s9,s10,s11,s12,s13,s14,s15,s16,s17,s18,s19,s20,s21,s22,s23,s24,"
     "s25,s26,s27,s28,s29,s30,s31,s32,s33,s34,s35,s36,s37,s38,s39,s40,s41,s42,s43,s44,s45,s46,"
     "s47,s48",
     "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,"
     "33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48"},
};

KvDriverDescriptor makeDescriptor() {
    KvDriverDescriptor d{};
    d.prefix = kPrefix;
    d.attributes = kAttributes;
    // Taken from the array itself, so a new record in kAttributes is counted without an edit here.
    d.attributeCount = static_cast<ViInt32>(sizeof kAttributes / sizeof kAttributes[0]);
    d.ioSegmentSize = 100000;
    d.opcTimeout = 5000;
    d.visaTimeout = 15000;
    d.selfTestTimeout = 600000;
    d.requiredCoreVersion[0] = 4;
    d.requiredCoreVersion[1] = 3;
    d.requiredCoreVersion[2] = 0;
    d.repCaps = kRepCaps;
    // The same literal stands in repCapCount() and in open(); all three follow the length of
    // kRepCaps.
    d.repCapCount = 3;
    d.simulatedIdn = "Vexholm,ZARN,123456/789,1.23";
    d.simulatedOptions = "";
    d.optionsParseMode = 3;
    d.idnPattern = "Vexholm";
    return d;
}

} // namespace

// Built on the first call and kept, so each caller gets the same address, and it stays valid while
// sessions use it.
const KvDriverDescriptor &descriptor() {
    static const KvDriverDescriptor d = makeDescriptor();
    return d;
}

const KvAttrProperties *const *attributes() { return kAttributes; }
ViInt32 attributeCount() { return descriptor().attributeCount; }
const KvRepCapEntry *repCaps() { return kRepCaps; }
ViInt32 repCapCount() { return 3; }

ViStatus open(const char *resourceName, const char *options, ViSession *handle) {
    ViSession io = 0;
    ViStatus status = KvCore_InitSession(&descriptor(), resourceName, options, &io);
    // Each later step runs only while the status is not negative. Warnings are positive and let
    // the opening go on.
    if (status >= VI_SUCCESS) status = KvCoreInt_ParseOptionString(io, options);
    if (status >= VI_SUCCESS) {
        // A warning of the option string stays the result, as in a driver's opening.
        const ViStatus built = KvCore_BuildChannelTable(io, kRepCaps, 3);
        // Anything but plain success from the table replaces the earlier status, so its warning
        // wins over one from the option string.
        if (built != VI_SUCCESS) status = built;
    }
    // A session may already exist when a later step fails, so it is closed here and the caller has
    // nothing to clean up.
    if (status < VI_SUCCESS && io) {
        (void)KvCore_CloseSession(io); // the opening failure is the result
        io = 0;
    }
    *handle = status >= VI_SUCCESS ? io : 0;
    return status;
}

Session::Session(const char *options, const char *resourceName) {
    // The constructor neither throws nor asserts: after a failure the handle is 0 and status()
    // tells why. Note that open() takes the resource name first, while this constructor takes the
    // options first.
    status_ = open(resourceName, options, &handle_);
}

Session::~Session() {
    if (handle_) (void)KvCore_CloseSession(handle_); // a destructor has no status to give
}

// Asks the core on each call instead of keeping the pointer, and gives null when the core reports
// an error for the handle.
KvSession *Session::record() const {
    KvSession *s = nullptr;
    return KvCore_GetSession(handle_, &s) >= VI_SUCCESS ? s : nullptr;
}

} // namespace testsupport
