// Opening a session: the session table slot, the VISA session (or a simulated or adopted
// one), interface detection and the session's initial settings.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include <visa/ondri_visa_ext.h>

#include "attrstore/internal.h"
#include "kvcore/kvcore.h"
#include "options/option_report.h"
#include "session/table.h"

namespace {

// A failure found while the table lock is held; recorded once the lock is released,
// because recording looks sessions up under the same lock.
struct PendingError {
    // The initial values stand for no error, and record() then does nothing.
    ViStatus status = VI_SUCCESS;
    char elaboration[KV_ELABORATION_SIZE] = {};
    // Returns the status it stores, so that a failing step can set the error and return in one
    // statement. Text beyond the array is cut.
    template <typename... Args> ViStatus set(ViStatus s, const char *format, Args... args) {
        status = s;
        std::snprintf(elaboration, sizeof elaboration, format, args...);
        return s;
    }
    // Adds a line of text to the elaboration, cut at its size.
    void addLine(const std::string &line) {
        if (line.empty()) return;
        // The text is always terminated inside the array, so at least one byte remains for
        // snprintf. The line break is written only after existing text: with 10 characters used,
        // the new line starts at offset 10 with "\n".
        const size_t used = std::strlen(elaboration);
        std::snprintf(elaboration + used, sizeof elaboration - used, "%s%s", used ? "\n" : "",
                      line.c_str());
    }
    // Recorded under VI_NULL, because a failed opening has no session of its own to hold the
    // error.
    void record() const {
        if (status < VI_SUCCESS) KvCore_SetErrorInfo(VI_NULL, VI_TRUE, status, 0, elaboration);
    }
};

// The built-in VISA library's words for why the last open failed, as "\n" and the text;
// empty for a VISA library without them.
std::string openFailureReason(ViSession rm) {
    char text[256] = {};
    // A library that does not know this attribute fails the call, which gives the empty string.
    if (viGetAttribute(rm, ONDRI_VISA_ATTR_OPEN_FAILURE, text) < VI_SUCCESS) return {};
    text[sizeof text - 1] = '\0';
    return text[0] ? std::string("\n") + text : std::string();
}

// The switches that the opening needs before a session exists. The defaults describe a plain
// opening: a real instrument, a new record and a VISA session opened here.
struct PreParsedOptions {
    ViBoolean simulate = VI_FALSE;
    ViBoolean reuseSession = VI_FALSE;
    ViBoolean useExternalSession = VI_FALSE;
    ViInt32 additionalFlags = 0;
};

// A null source is stored as an empty string and a long one is cut; `size` must not be 0 if the
// result is to be terminated.
void copyBounded(char *dst, size_t size, const char *src) {
    std::snprintf(dst, size, "%s", src ? src : "");
}

// The caller holds the table lock. At most 63 characters are compared, so names that differ only
// after that count as the same resource. Sessions that are being closed are passed over.
KvSession *findByResourceLocked(KvSessionTable &table, const char *resourceName) {
    // A negative count marks a table that has not been used yet; its slots are not read.
    if (table.count < 0) return nullptr;
    for (auto &slot : table.slots)
        if (slot && !slot->closing && std::strncmp(slot->resourceName, resourceName, 63) == 0)
            return slot.get();
    return nullptr;
}

// The caller holds the table lock, so the largest handle cannot change during the search.
ViSession nextSimulatedHandleLocked(KvSessionTable &table) {
    ViSession largest = 0;
    if (table.count >= 0)
        for (auto &slot : table.slots)
            if (slot && slot->io > largest) largest = slot->io;
    // Going one above the largest handle in use keeps simulated handles counting up. An empty
    // table gives 1 with the base bits set; if the largest handle already has those bits, the
    // result is simply that handle plus 1.
    return (largest + 1) | KV_SIMULATED_HANDLE_BASE;
}

// Moves the count from negative to 0, which createRecordLocked relies on when it increments the
// count. Later calls do nothing.
void firstUseLocked(KvSessionTable &table) {
    if (table.count >= 0) return;
    for (auto &slot : table.slots) slot.reset();
    table.count = 0;
}

// Sets `rm` for a session that the caller opened. In simulation the handle stands in for its own
// resource manager and VISA is not called.
ViStatus adoptExternalSession(ViSession external, bool simulate, ViSession &rm,
                              PendingError &error) {
    rm = external;
    if (simulate) return VI_SUCCESS;
    ViSession rmOfExternal = 0;
    // The query also serves as the validity test of the entered handle: if it fails, the handle is
    // reported as invalid.
    ViStatus status = viGetAttribute(external, VI_ATTR_RM_SESSION, &rmOfExternal);
    if (status < VI_SUCCESS)
        return error.set(status,
                         "The externally entered VISA session is invalid. Session value: %ld "
                         "(0x%lx).",
                         static_cast<long>(external), static_cast<unsigned long>(external));
    rm = rmOfExternal;
    return VI_SUCCESS;
}

// On success both `io` and `rm` are open and the caller must close them; on failure nothing stays
// open.
ViStatus openVisa(const char *resourceName, ViSession &io, ViSession &rm, PendingError &error) {
    ViStatus status = viOpenDefaultRM(&rm);
    if (status < VI_SUCCESS)
        return error.set(status,
                         "Opening VISA Resource Manager: Entered resource name: '%s' Make sure "
                         "your VISA installation is correct.",
                         resourceName);
    status = viOpen(rm, resourceName, VI_NULL, 0, &io);
    // After a failed open the open's status is the result; closing the resource manager
    // cannot change it. The VISA library's own words for the failure, where it has them,
    // follow the message.
    if (status < VI_SUCCESS) {
        // The reason is read from the resource manager session, so it has to be fetched before
        // that session is closed.
        const std::string reason = openFailureReason(rm);
        (void)viClose(rm);
        // Both codes are returned as VI_ERROR_RSRC_NFOUND, so callers have a single code to test
        // for a wrong resource name.
        if (status == VI_ERROR_RSRC_NFOUND || status == VI_ERROR_INV_RSRC_NAME)
            return error.set(VI_ERROR_RSRC_NFOUND,
                             "VISA Open error: The entered resource name '%s' is invalid or not "
                             "found. Make sure you enter a valid resource name.%s",
                             resourceName, reason.c_str());
        // The reason goes through "%s" because its text may contain percent signs.
        return error.set(status, "%s", reason.c_str());
    }
    return VI_SUCCESS;
}

// Places a new record into the first free slot; the caller holds the table lock.
ViStatus createRecordLocked(KvSessionTable &table, const KvDriverDescriptor &descriptor,
                            const char *resourceName, ViSession io, ViSession rm,
                            PendingError &error) {
    // This limit is tested before the search for a slot, so the usual case of a full table gets
    // the message with advice.
    if (table.count >= KV_MAX_SESSIONS)
        return error.set(KV_ERROR_MAX_SESSIONS, "%s",
                         "Maximum number of sessions (50) reached. Make sure you are closing the "
                         "opened sessions. Alternatively, use the InitWithOptions optionString "
                         "parameter to enter 'ReuseSession = 1'");
    for (size_t i = 0; i < table.slots.size(); ++i) {
        if (table.slots[i]) continue;
        // Until it is moved into the table the record belongs to this pointer, so each early
        // return below releases it.
        std::unique_ptr<KvSession> record(new (std::nothrow) KvSession());
        if (!record) return error.set(KV_ERROR_ALLOC, "%s", "");
        record->io = io;
        record->rmSession = rm;
        copyBounded(record->resourceName, sizeof record->resourceName, resourceName);
        // The record keeps its slot number, and the move below must use the same one.
        record->sessionIndex = static_cast<ViInt32>(i);
        if (KvCoreInt_CopyAttributeTable(record.get(), descriptor.attributes,
                                         descriptor.attributeCount) != VI_SUCCESS) {
            // Tells the two allocations apart: a capacity below the attribute count means that the
            // list itself was not obtained, otherwise a value failed. It is read before the store
            // is freed, as that call works on the same record.
            const bool listFailed =
                record->attributes.capacity() < static_cast<size_t>(descriptor.attributeCount);
            KvCoreInt_FreeAttributeStore(record.get());
            return error.set(KV_ERROR_ALLOC, "%s",
                             listFailed ? "Allocation of memory for Attributes list"
                                        : "Allocation of memory for Attribute values");
        }
        // The record enters the table only when it is complete, and the count changes with it
        // under the same lock.
        table.slots[i] = std::move(record);
        ++table.count;
        return VI_SUCCESS;
    }
    // Reached when the count is below the limit but no slot is free; no elaboration is set in this
    // case.
    return KV_ERROR_MAX_SESSIONS;
}

// Finds or creates the record of the session to open; `handle` is in/out.
ViStatus openSession(const KvDriverDescriptor &descriptor, const char *resourceName,
                     const PreParsedOptions &options, ViSession &handle, bool &created,
                     PendingError &error) {
    created = false;
    KvSessionTable &table = KvCoreInt_SessionTable();
    // Held through the search, the opening and the insertion. Two threads that open the same
    // resource with reuse therefore cannot both miss the record and create two. Other users of the
    // table wait while viOpen runs.
    std::lock_guard<std::mutex> guard(table.lock);

    if (options.reuseSession) {
        if (KvSession *existing = findByResourceLocked(table, resourceName)) {
            if (options.useExternalSession) {
                ViSession rm = 0;
                ViStatus status = adoptExternalSession(handle, options.simulate, rm, error);
                if (status < VI_SUCCESS) return status;
                existing->io = handle;
                existing->rmSession = rm;
            }
            // `created` stays false, which tells KvCore_InitSession not to free the record if
            // configuring it fails.
            handle = existing->io;
            return VI_SUCCESS;
        }
    }

    ViSession io = 0, rm = 0;
    ViStatus status = VI_SUCCESS;
    // An external session takes precedence over simulation in the choice of handle: with both
    // switches on, the entered handle is kept. A handle is made up only for simulation alone, and
    // VISA is opened only when both are off.
    if (options.simulate && !options.useExternalSession) {
        io = rm = nextSimulatedHandleLocked(table);
    } else if (options.useExternalSession) {
        io = handle;
        status = adoptExternalSession(handle, options.simulate, rm, error);
    } else {
        status = openVisa(resourceName, io, rm, error);
    }
    if (status < VI_SUCCESS) return status;

    // Must come before createRecordLocked, since this may be the first session of the process. The
    // searches above handle the negative count themselves.
    firstUseLocked(table);
    status = createRecordLocked(table, descriptor, resourceName, io, rm, error);
    if (status < VI_SUCCESS) {
        // The first failure is the result; closing what was opened cannot change it.
        if (!options.simulate && !options.useExternalSession) {
            (void)viClose(io);
            // The session is closed before the resource manager it was opened from.
            if (rm != io) (void)viClose(rm);
        }
        return status;
    }
    handle = io;
    created = true;
    return VI_SUCCESS;
}

// Copies the driver's values and puts the remaining settings at fixed defaults. This runs before
// the interface is known, so setUpVisaSession later replaces the interface and termination
// settings of a real session.
void applyDescriptor(KvSession &s, const KvDriverDescriptor &d, const PreParsedOptions &o) {
    copyBounded(s.driverPrefix, sizeof s.driverPrefix, d.prefix);
    s.reuseSession = o.reuseSession;
    s.useExternalSession = o.useExternalSession;
    s.useFullModelName = d.useFullModelName;
    s.writeDelay = d.writeDelay;
    s.readDelay = d.readDelay;
    s.ioSegmentSize = d.ioSegmentSize;
    s.opcWaitMode = d.opcWaitMode;
    s.selfTestTimeout = d.selfTestTimeout;
    s.binFloatFormat = d.binFloatFormat;
    s.binIntegerFormat = d.binIntegerFormat;
    s.multiThreadLocking = VI_FALSE;
    // A simulated session keeps this value, the one detectInterface gives to TCPIP resources other
    // than sockets.
    s.interfaceType = 6;
    s.vxiCapable = VI_FALSE;
    s.addTermCharToWriteBinBlock = VI_FALSE;
    s.assureWriteWithLf = VI_FALSE;
    s.deviceClearEnabled = VI_TRUE;
    s.optionChecking = VI_TRUE;
    s.fastSweep = 0;
    s.viReadStbVisaTimeout = 0;
    // Off while the session is being opened; runSequence turns it on before it parses the option
    // string.
    s.sendOpcQueryInCheckStatus = VI_FALSE;
    s.autoSystemErrorQuery = VI_FALSE;
    s.smartEnumMatching = VI_TRUE;
    s.reportAttrDataTypeMismatch = VI_FALSE;
    s.recogniseScalarNumberBinFormat = VI_TRUE;
    s.instrStatusStbQueryFirst = VI_TRUE;
    s.assureResponseEndWithLf = VI_FALSE;
    s.recordLastCommand = VI_FALSE;
    s.k0Installed = VI_FALSE;
    s.allowK0Override = VI_TRUE;
    s.lastCommand[0] = '\0';
}

// Looks up the attributes in the table that createRecordLocked copied into the record, so it can
// only run once the record exists.
void cacheAttributeReferences(KvSession &s) {
    s.simulateAttr = KvCoreInt_LookupAttribute(&s, KV_ATTR_SIMULATE);
    s.queryInstrStatusAttr = KvCoreInt_LookupAttribute(&s, KV_ATTR_QUERY_INSTRUMENT_STATUS);
    s.rangeCheckAttr = KvCoreInt_LookupAttribute(&s, KV_ATTR_RANGE_CHECK);
    s.optionsListAttr = KvCoreInt_LookupAttribute(&s, KV_ATTR_OPTIONS_LIST);
    s.instrumentModelAttr = KvCoreInt_LookupAttribute(&s, KV_ATTR_INSTRUMENT_MODEL);
}

// The type numbers used below are 1 for GPIB, 4 for serial, 6 for TCPIP other than sockets, 7 for
// USB and 8 for raw sockets. vxiCapable decides how messages are terminated.
struct InterfaceKind {
    ViInt32 interfaceType;
    ViBoolean vxiCapable;
};

// Which kind of interface the VISA session is, from its type, class and the forcing flags.
ViStatus detectInterface(ViSession io, ViInt32 additionalFlags, InterfaceKind &kind) {
    ViUInt16 visaType = 0;
    ViStatus status = viGetAttribute(io, VI_ATTR_INTF_TYPE, &visaType);
    if (status < VI_SUCCESS) return status;
    switch (visaType) {
    case VI_INTF_GPIB:
    case VI_INTF_GPIB_VXI:
        // Each flag bit switches vxiCapable off for one interface: 1 for USB, 2 for GPIB, 4 for
        // TCPIP. With additionalFlags 5, USB and TCPIP lose it and GPIB keeps it.
        kind = {1, (additionalFlags & 2) ? ViBoolean(VI_FALSE) : ViBoolean(VI_TRUE)};
        return VI_SUCCESS;
    case VI_INTF_ASRL:
        kind = {4, VI_FALSE};
        // Serial lines get no end indicator in either direction; applyTermination then sets the
        // line feed as the termination character.
        status = viSetAttribute(io, VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE);
        if (status < VI_SUCCESS) return status;
        return viSetAttribute(io, VI_ATTR_ASRL_END_OUT, VI_ASRL_END_NONE);
    case VI_INTF_TCPIP: {
        char resourceClass[VI_FIND_BUFLEN] = {};
        status = viGetAttribute(io, VI_ATTR_RSRC_CLASS, resourceClass);
        if (status < VI_SUCCESS) return status;
        resourceClass[sizeof resourceClass - 1] = '\0';
        // A raw socket is a byte stream without a message end, so it is never vxiCapable and has
        // to rely on the line feed.
        if (std::strcmp(resourceClass, "SOCKET") == 0)
            kind = {8, VI_FALSE};
        else
            kind = {6, (additionalFlags & 4) ? ViBoolean(VI_FALSE) : ViBoolean(VI_TRUE)};
        return VI_SUCCESS;
    }
    case VI_INTF_USB:
        kind = {7, (additionalFlags & 1) ? ViBoolean(VI_FALSE) : ViBoolean(VI_TRUE)};
        return VI_SUCCESS;
    default:
        // Recorded here because the caller passes on only the status, which does not tell the type
        // number.
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_TYPE, 0, 256,
                              "Unrecognized interface type no. %ld", static_cast<long>(visaType));
        return KV_ERROR_INVALID_TYPE;
    }
}

// Needs vxiCapable from detectInterface and opcWaitMode from applyDescriptor, so both must be set
// before.
ViStatus applyTermination(ViSession io, KvSession &s) {
    if (s.vxiCapable) {
        s.addTermCharToWriteBinBlock = VI_FALSE;
        s.assureWriteWithLf = VI_FALSE;
        // The interface marks the end of a message itself. With the termination character off, a
        // byte 10 inside binary data does not cut a read short.
        return viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_FALSE);
    }
    s.addTermCharToWriteBinBlock = VI_TRUE;
    s.assureWriteWithLf = VI_TRUE;
    // Waiting for a service request is replaced by status byte polling on interfaces that are not
    // vxiCapable; the other wait modes stay as the driver chose them.
    if (s.opcWaitMode == KV_OPC_WAIT_SERVICE_REQUEST) s.opcWaitMode = KV_OPC_WAIT_STB_POLLING_SLOW;
    // 10 is the line feed. The character is set before it is enabled, so reads never end on a
    // previously set one.
    ViStatus status = viSetAttribute(io, VI_ATTR_TERMCHAR, 10);
    if (status < VI_SUCCESS) return status;
    return viSetAttribute(io, VI_ATTR_TERMCHAR_EN, VI_TRUE);
}

ViStatus setUpVisaSession(ViSession io, KvSession &s, const KvDriverDescriptor &d,
                          ViInt32 additionalFlags) {
    // The VISA session keeps the record's address, so the record must not move while the session
    // is open. The table holds it by pointer, which keeps the address fixed.
    ViStatus status = viSetAttribute(io, VI_ATTR_USER_DATA_64,
                                     static_cast<ViAttrState>(reinterpret_cast<uintptr_t>(&s)));
    if (status < VI_SUCCESS) return status;
    // VISA takes this timeout in milliseconds.
    status = viSetAttribute(io, VI_ATTR_TMO_VALUE, static_cast<ViAttrState>(d.visaTimeout));
    if (status < VI_SUCCESS) return status;
    InterfaceKind kind{};
    status = detectInterface(io, additionalFlags, kind);
    if (status < VI_SUCCESS) return status;
    // Stored before applyTermination, which reads vxiCapable from the record.
    s.interfaceType = kind.interfaceType;
    s.vxiCapable = kind.vxiCapable;
    status = viSetBuf(io, VI_READ_BUF | VI_WRITE_BUF, 4000);
    if (status < VI_SUCCESS) return status;
    // With flush on access, formatted output is sent at the end of each write call, and unread
    // input is dropped after each formatted read instead of being carried into the next one.
    status = viSetAttribute(io, VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS);
    if (status < VI_SUCCESS) return status;
    status = viSetAttribute(io, VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS);
    if (status < VI_SUCCESS) return status;
    return applyTermination(io, s);
}

// The simulation state is set first, so it is in place for every later attribute call. As in the
// function below, the first failure skips the rest and is returned.
ViStatus setInherentAttributes(ViSession io, ViBoolean simulate) {
    ViStatus status = KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_SIMULATE, 0, simulate);
    if (status >= VI_SUCCESS)
        status = KvCore_SetAttributeViInt32(io, nullptr, KV_ATTR_ENGINE_MAJOR_VERSION, 0,
                                            KV_CORE_MAJOR_VERSION);
    if (status >= VI_SUCCESS)
        status = KvCore_SetAttributeViInt32(io, nullptr, KV_ATTR_ENGINE_MINOR_VERSION, 0,
                                            KV_CORE_MINOR_VERSION);
    if (status >= VI_SUCCESS)
        status =
            KvCore_SetAttributeViString(io, nullptr, KV_ATTR_ENGINE_REVISION, 0, KV_CORE_REVISION);
    return status;
}

ViStatus setSessionAttributes(ViSession io, const KvDriverDescriptor &d, const char *resourceName) {
    ViStatus status = KvCore_SetAttributeViString(io, nullptr, KV_ATTR_DRIVER_PREFIX, 0,
                                                  d.prefix ? d.prefix : "");
    // Range checking and the instrument status query start switched on for every session
    // configured here, including a reused one.
    if (status >= VI_SUCCESS)
        status = KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, 0, VI_TRUE);
    if (status >= VI_SUCCESS)
        status =
            KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_QUERY_INSTRUMENT_STATUS, 0, VI_TRUE);
    if (status >= VI_SUCCESS)
        status = KvCore_SetAttributeViInt32(io, nullptr, KV_ATTR_OPC_TIMEOUT, 0, d.opcTimeout);
    if (status >= VI_SUCCESS)
        status =
            KvCore_SetAttributeViString(io, nullptr, KV_ATTR_RESOURCE_DESCRIPTOR, 0, resourceName);
    return status;
}

// Everything after the record exists; a failure leaves the record for the caller to free.
ViStatus configureSession(ViSession io, const KvDriverDescriptor &d, const char *resourceName,
                          const PreParsedOptions &options) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    // This also runs for a reused session, whose settings thereby return to the descriptor's
    // values and the defaults. It must precede setUpVisaSession, which refines some of them.
    applyDescriptor(*session, d, options);
    cacheAttributeReferences(*session);
    // Errors of an earlier use are removed before the first step that may record a new one.
    KvCore_ClearErrorInfo(io);
    status = setInherentAttributes(io, options.simulate);
    if (status < VI_SUCCESS) return status;
    // In simulation the handle may be a made-up number, so no VISA function may be called with it.
    if (!options.simulate) {
        status = setUpVisaSession(io, *session, d, options.additionalFlags);
        if (status < VI_SUCCESS) return status;
    }
    return setSessionAttributes(io, d, resourceName);
}

} // namespace

// `handle` is in/out: on entry it carries the external session if the options ask for one, and it
// is overwritten only on success.
ViStatus KvCore_InitSession(const KvDriverDescriptor *descriptor, ViConstRsrc resourceName,
                            ViConstString optionString, ViSession *handle) {
    if (!descriptor || !handle) return KV_ERROR_NULL_POINTER;
    if (!resourceName) resourceName = "";

    PreParsedOptions options;
    // The pre-parse only picks out the switches the opening needs; the full parse later
    // reports what is wrong with the option string.
    (void)KvCoreInt_PreParseOptionString(optionString, &options.simulate, &options.reuseSession,
                                         &options.useExternalSession, &options.additionalFlags);
    // Works on a copy, so the caller's handle stays as it was when a step fails.
    ViSession io = *handle;
    bool created = false;
    PendingError error;
    // The table lock is released when this returns, which is what allows error.record() below.
    ViStatus status = openSession(*descriptor, resourceName, options, io, created, error);
    if (status < VI_SUCCESS) {
        error.addLine(kvoptions::openingTokensReport(optionString));
        error.record();
        return status;
    }

    status = configureSession(io, *descriptor, resourceName, options);
    if (status < VI_SUCCESS) {
        // Nothing of the session is left; the first failure is the result.
        if (created) {
            // Only a VISA session opened by this call is closed; an adopted one stays open for its
            // owner, and a simulated one has nothing to close.
            if (!options.simulate && !options.useExternalSession) (void)KvCore_CloseVisaSession(io);
            (void)KvCore_FreeSession(io);
        }
        return status;
    }
    *handle = io;
    // May be a positive warning from the last step, so callers should test for negative values.
    return status;
}
