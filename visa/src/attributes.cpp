/*
 * Reads and writes the VISA attributes of an object, driven by one table that gives each
 * attribute's type, scope and accepted values. Rows with a settings member go to the object's
 * settings; rows without one are computed from the session or asked of its transport. A write
 * stores the new setting under settingsMutex, lets the transport apply it, and puts the old value
 * back if that fails. Event contexts bypass the table and answer from their record, and find lists
 * have no attributes.
 */
#include "attributes.h"

#include "attribute_scope.h"
#include "events.h"
#include "instrument_session.h"
#include "resource_locks.h"
#include "transport_table.h"

#include <visa/ondri_visa_ext.h>

#include <cstdio>
#include <span>
#include <string>
#include <variant>

namespace ondri::visa {
namespace {

// Decides how many bytes storeNumber writes to the caller's variable and the largest value a write
// may pass. Int32 and Pointer are used by event attributes only, not by the table.
enum class ValueType { UInt8, UInt16, Int16, UInt32, Int32, UInt64, Boolean, String, Pointer };

using SettingField = std::variant<std::monostate, ViUInt8 SessionSettings::*,
                                  ViUInt16 SessionSettings::*, ViInt16 SessionSettings::*,
                                  ViUInt32 SessionSettings::*, ViUInt64 SessionSettings::*>;

// One table row. Its type must match the variable that callers pass for the attribute, because the
// output pointer is untyped and the type alone sets the width written.
struct AttributeRule {
    ViAttr id;
    ValueType type;
    unsigned scope;
    SettingField field; // empty: read-only, computed from the session
    // Inclusive bounds, compared unsigned. A row that leaves them out is limited by its type
    // alone.
    ViAttrState min = 0;
    ViAttrState max = ~ViAttrState{0};
    // Checked in addition to the bounds; empty means that each value within them is accepted.
    std::span<const ViAttrState> allowed = {};
    bool lineControl = false; // computed, but settable on the interface itself
};

constexpr ViAttrState kIoProtocols[] = {VI_PROT_NORMAL, VI_PROT_4882_STRS};
constexpr ViAttrState kReadBufferModes[] = {VI_FLUSH_ON_ACCESS, VI_FLUSH_DISABLE};
constexpr ViAttrState kWriteBufferModes[] = {VI_FLUSH_ON_ACCESS, VI_FLUSH_WHEN_FULL};
constexpr ViAttrState kStopBits[] = {VI_ASRL_STOP_ONE, VI_ASRL_STOP_ONE5, VI_ASRL_STOP_TWO};
// DTR/DSR handshaking has no equivalent in the terminal interface.
constexpr ViAttrState kFlowControls[] = {VI_ASRL_FLOW_NONE, VI_ASRL_FLOW_XON_XOFF,
                                         VI_ASRL_FLOW_RTS_CTS,
                                         VI_ASRL_FLOW_XON_XOFF | VI_ASRL_FLOW_RTS_CTS};
// A break cannot be told from data on input.
constexpr ViAttrState kEndIn[] = {VI_ASRL_END_NONE, VI_ASRL_END_LAST_BIT, VI_ASRL_END_TERMCHAR};
// Unlike input, output can end with a break, so this list has one more entry than kEndIn.
constexpr ViAttrState kEndOut[] = {VI_ASRL_END_NONE, VI_ASRL_END_LAST_BIT, VI_ASRL_END_TERMCHAR,
                                   VI_ASRL_END_BREAK};

using S = SessionSettings;
using T = ValueType;

// clang-format off
const AttributeRule kAttributes[] = {
    {VI_ATTR_RSRC_CLASS, T::String, kInstrument, {}},
    {VI_ATTR_RSRC_NAME, T::String, kInstrument, {}},
    {VI_ATTR_RSRC_IMPL_VERSION, T::UInt32, kAnySession, {}},
    {VI_ATTR_RSRC_SPEC_VERSION, T::UInt32, kAnySession, {}},
    {VI_ATTR_RSRC_LOCK_STATE, T::UInt32, kAnySession, {}},
    {VI_ATTR_RSRC_MANF_NAME, T::String, kAnySession, {}},
    {VI_ATTR_RSRC_MANF_ID, T::UInt16, kAnySession, {}},
    {VI_ATTR_MAX_QUEUE_LENGTH, T::UInt32, kAnySession, &S::maxQueueLength, 1},
    {VI_ATTR_USER_DATA_32, T::UInt32, kAnySession, &S::userData32},
    {VI_ATTR_USER_DATA_64, T::UInt64, kAnySession, &S::userData64},
    {VI_ATTR_RM_SESSION, T::UInt32, kInstrument, {}},
    {VI_ATTR_INTF_TYPE, T::UInt16, kInstrument, {}},
    {VI_ATTR_INTF_NUM, T::UInt16, kInstrument, {}},
    {VI_ATTR_INTF_INST_NAME, T::String, kInstrument, {}},
    {VI_ATTR_TMO_VALUE, T::UInt32, kInstrument, &S::timeoutMs},
    {VI_ATTR_TERMCHAR, T::UInt8, kInstrument, &S::termChar},
    {VI_ATTR_TERMCHAR_EN, T::Boolean, kInstrument, &S::termCharEnabled},
    {VI_ATTR_SEND_END_EN, T::Boolean, kInstrument, &S::sendEndEnabled},
    {VI_ATTR_SUPPRESS_END_EN, T::Boolean, kInstrument, &S::suppressEndEnabled},
    {VI_ATTR_IO_PROT, T::UInt16, kInstrument, &S::ioProtocol, 0, ~ViAttrState{0}, kIoProtocols},
    {VI_ATTR_RD_BUF_OPER_MODE, T::UInt16, kInstrument, &S::readBufferMode, 0, ~ViAttrState{0},
     kReadBufferModes},
    {VI_ATTR_WR_BUF_OPER_MODE, T::UInt16, kInstrument, &S::writeBufferMode, 0, ~ViAttrState{0},
     kWriteBufferModes},
    {VI_ATTR_RD_BUF_SIZE, T::UInt32, kInstrument, {}},
    {VI_ATTR_WR_BUF_SIZE, T::UInt32, kInstrument, {}},
    {VI_ATTR_FILE_APPEND_EN, T::Boolean, kInstrument, &S::fileAppendEnabled},
    {VI_ATTR_TCPIP_ADDR, T::String, kTcpip, {}},
    {VI_ATTR_TCPIP_HOSTNAME, T::String, kTcpip, {}},
    {VI_ATTR_TCPIP_PORT, T::UInt16, kSocket, {}},
    {VI_ATTR_TCPIP_DEVICE_NAME, T::String, kLanInstrument, {}},
    {VI_ATTR_TCPIP_NODELAY, T::Boolean, kSocket | kLanInstrument, &S::tcpNoDelay},
    {VI_ATTR_TCPIP_KEEPALIVE, T::Boolean, kSocket | kLanInstrument, &S::tcpKeepAlive},
    {VI_ATTR_TCPIP_HISLIP_VERSION, T::UInt32, kHislip, {}},
    {VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, T::Boolean, kHislip, {}},
    {VI_ATTR_TCPIP_HISLIP_MAX_MESSAGE_KB, T::UInt32, kHislip, {}},
    {ONDRI_VISA_ATTR_VXI11_READ_AHEAD, T::Boolean, kVxi11, {}, 0, 1, {}, true},
    {VI_ATTR_ASRL_BAUD, T::UInt32, kSerial, &S::baudRate, 1, 4000000},
    {VI_ATTR_ASRL_DATA_BITS, T::UInt16, kSerial, &S::dataBits, 5, 8},
    {VI_ATTR_ASRL_PARITY, T::UInt16, kSerial, &S::parity, VI_ASRL_PAR_NONE, VI_ASRL_PAR_SPACE},
    {VI_ATTR_ASRL_STOP_BITS, T::UInt16, kSerial, &S::stopBits, 0, ~ViAttrState{0}, kStopBits},
    {VI_ATTR_ASRL_FLOW_CNTRL, T::UInt16, kSerial, &S::flowControl, 0, ~ViAttrState{0},
     kFlowControls},
    {VI_ATTR_ASRL_END_IN, T::UInt16, kSerial, &S::endIn, 0, ~ViAttrState{0}, kEndIn},
    {VI_ATTR_ASRL_END_OUT, T::UInt16, kSerial, &S::endOut, 0, ~ViAttrState{0}, kEndOut},
    {VI_ATTR_ASRL_XON_CHAR, T::UInt8, kSerial, &S::xonChar},
    {VI_ATTR_ASRL_XOFF_CHAR, T::UInt8, kSerial, &S::xoffChar},
    {VI_ATTR_ASRL_BREAK_LEN, T::Int16, kSerial, &S::breakLengthMs, 1, 500},
    {VI_ATTR_ASRL_AVAIL_NUM, T::UInt32, kSerial, {}},
    {VI_ATTR_ASRL_CTS_STATE, T::Int16, kSerial, {}},
    {VI_ATTR_ASRL_DCD_STATE, T::Int16, kSerial, {}},
    {VI_ATTR_ASRL_DSR_STATE, T::Int16, kSerial, {}},
    {VI_ATTR_ASRL_RI_STATE, T::Int16, kSerial, {}},
    {VI_ATTR_ASRL_DTR_STATE, T::Int16, kSerial, {}, 0, 1, {}, true},
    {VI_ATTR_ASRL_RTS_STATE, T::Int16, kSerial, {}, 0, 1, {}, true},
};
// clang-format on

const AttributeRule *findAttributeRule(ViAttr id) {
    // The first row with the id wins, so a second row for the same id would never be reached.
    for (const AttributeRule &rule : kAttributes) {
        if (rule.id == id) return &rule;
    }
    return nullptr;
}

// Takes only the resource manager and instrument sessions, as anything else would be cast to the
// wrong type; getAttribute and setAttribute turn away events and find lists first. A session has
// the common instrument bit plus the bits of its transport.
unsigned scopeOf(const Object &object) {
    if (object.kind() == ObjectKind::ResourceManager) return kManager;
    const auto &session = static_cast<const InstrumentSession &>(object);
    return kInstrument | session.resource().transport->attributes;
}

// Int16 stops at 0x7FFF because values arrive unsigned: -1 comes in as a huge number and is
// refused instead of being narrowed. Boolean allows just 0 and 1 although it is stored in 16 bits.
ViAttrState typeLimit(ValueType type) {
    switch (type) {
    case T::UInt8:
        return 0xFF;
    case T::UInt16:
        return 0xFFFF;
    case T::Int16:
        return 0x7FFF;
    case T::Boolean:
        return 1;
    case T::UInt32:
        return 0xFFFFFFFF;
    default:
        return ~ViAttrState{0};
    }
}

// The value has to pass the type limit, the bounds and the list, if there is one. For
// VI_ATTR_ASRL_DATA_BITS, 8 passes and 9 exceeds the maximum; a baud rate of 0 falls below the
// minimum of 1. Rows with a list keep the full range as bounds, so there the list decides.
bool acceptable(const AttributeRule &rule, ViAttrState value) {
    if (value > typeLimit(rule.type) || value < rule.min || value > rule.max) return false;
    if (rule.allowed.empty()) return true;
    for (ViAttrState allowed : rule.allowed) {
        if (allowed == value) return true;
    }
    return false;
}

// Widens the member the row points to, whatever its integer type. An empty field yields 0, but
// callers test for that case first, so 0 is no marker for a computed attribute.
ViAttrState readField(const SessionSettings &settings, const SettingField &field) {
    return std::visit(
        [&settings](auto member) -> ViAttrState {
            if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                return 0;
            } else {
                return static_cast<ViAttrState>(settings.*member);
            }
        },
        field);
}

// Narrows the value to the member's own type without a check, so it must have passed acceptable()
// or come from readField(), as in setAttribute.
void writeField(SessionSettings &settings, const SettingField &field, ViAttrState value) {
    std::visit(
        [&settings, value](auto member) {
            if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                using Value = std::remove_reference_t<decltype(settings.*member)>;
                settings.*member = static_cast<Value>(value);
            }
        },
        field);
}

// Writes exactly as many bytes as the type has, and the caller's variable must not be smaller.
// String has nothing to store here; text goes through storeText.
void storeNumber(ValueType type, ViAttrState value, void *out) {
    switch (type) {
    case T::UInt8:
        *static_cast<ViUInt8 *>(out) = static_cast<ViUInt8>(value);
        break;
    case T::UInt16:
    case T::Boolean:
        *static_cast<ViUInt16 *>(out) = static_cast<ViUInt16>(value);
        break;
    case T::Int16:
        *static_cast<ViInt16 *>(out) = static_cast<ViInt16>(value);
        break;
    case T::UInt32:
        *static_cast<ViUInt32 *>(out) = static_cast<ViUInt32>(value);
        break;
    case T::Int32:
        *static_cast<ViInt32 *>(out) = static_cast<ViInt32>(value);
        break;
    case T::UInt64:
        *static_cast<ViUInt64 *>(out) = value;
        break;
    case T::Pointer:
        *static_cast<ViAddr *>(out) = reinterpret_cast<ViAddr>(value);
        break;
    case T::String:
        break;
    }
}

// The caller's buffer is taken to hold 256 bytes. Longer text is cut to 255 characters plus the
// terminating zero, and the fixed "%s" format keeps percent signs in the text literal.
void storeText(const std::string &text, void *out) {
    std::snprintf(static_cast<char *>(out), 256, "%s", text.c_str());
}

// "TCPIP0", "ASRL1 (/dev/ttyS0)": the interface and board, and the device file if any.
std::string interfaceInstanceName(const ParsedResource &r) {
    std::string name = std::string(r.transport->interfaceKeyword) + std::to_string(r.boardNumber);
    if (!r.devicePath.empty()) name += " (" + r.devicePath + ")";
    return name;
}

// Read-only values that come from the session itself rather than its settings.
ViStatus readComputed(Object &object, const AttributeRule &rule, void *out) {
    // These attributes are the same for the resource manager and for sessions, so they are
    // answered before the cast to InstrumentSession below.
    switch (rule.id) {
    case VI_ATTR_RSRC_IMPL_VERSION:
        storeNumber(rule.type, kImplementationVersion, out);
        return VI_SUCCESS;
    case VI_ATTR_RSRC_SPEC_VERSION:
        storeNumber(rule.type, VI_SPEC_VERSION, out);
        return VI_SUCCESS;
    case VI_ATTR_RSRC_MANF_NAME:
        storeText(kManufacturerName, out);
        return VI_SUCCESS;
    case VI_ATTR_RSRC_MANF_ID:
        storeNumber(rule.type, 0, out);
        return VI_SUCCESS;
    default:
        break;
    }
    // Of the computed kAnySession rows only the lock state is left at this point. A new one has to
    // be handled in the switch above, or the manager would answer it with VI_NO_LOCK.
    if (object.kind() == ObjectKind::ResourceManager) {
        // The resource manager is no resource that can be locked.
        storeNumber(rule.type, VI_NO_LOCK, out);
        return VI_SUCCESS;
    }
    auto &session = static_cast<InstrumentSession &>(object);
    const ParsedResource &r = session.resource();
    ViAttrState live = 0;
    switch (rule.id) {
    case VI_ATTR_RSRC_CLASS:
        storeText(std::string(r.transport->resourceClass), out);
        return VI_SUCCESS;
    case VI_ATTR_RSRC_NAME:
        storeText(r.canonicalName, out);
        return VI_SUCCESS;
    case VI_ATTR_RSRC_LOCK_STATE:
        storeNumber(rule.type, ResourceLocks::instance().lockState(r.canonicalName), out);
        return VI_SUCCESS;
    case VI_ATTR_RM_SESSION:
        storeNumber(rule.type, session.parent(), out);
        return VI_SUCCESS;
    case VI_ATTR_INTF_TYPE:
        storeNumber(rule.type, r.transport->interfaceType, out);
        return VI_SUCCESS;
    case VI_ATTR_INTF_NUM:
        storeNumber(rule.type, r.boardNumber, out);
        return VI_SUCCESS;
    case VI_ATTR_INTF_INST_NAME:
        storeText(interfaceInstanceName(r), out);
        return VI_SUCCESS;
    case VI_ATTR_RD_BUF_SIZE:
        storeNumber(rule.type, session.readBufferSize(), out);
        return VI_SUCCESS;
    case VI_ATTR_WR_BUF_SIZE:
        storeNumber(rule.type, session.writeBufferSize(), out);
        return VI_SUCCESS;
    case VI_ATTR_TCPIP_ADDR:
        storeText(session.transport().peerAddress(), out);
        return VI_SUCCESS;
    case VI_ATTR_TCPIP_HOSTNAME:
        storeText(r.host, out);
        return VI_SUCCESS;
    case VI_ATTR_TCPIP_PORT:
        storeNumber(rule.type, r.port, out);
        return VI_SUCCESS;
    case VI_ATTR_TCPIP_DEVICE_NAME:
        storeText(r.lanDeviceName, out);
        return VI_SUCCESS;
    // Input waits in two places: at the transport and in the buffer the session has already
    // filled. With 10 bytes at the transport and 5 buffered, the result is 15.
    case VI_ATTR_ASRL_AVAIL_NUM: {
        const ViStatus status = session.transport().readLiveAttribute(rule.id, live);
        storeNumber(rule.type, live + session.bytesBuffered(), out);
        return status;
    }
    // Line states, HiSLIP values and the VXI-11 read-ahead switch come from the transport. The
    // output is written only on plain VI_SUCCESS, so any other status leaves the caller's variable
    // untouched.
    default: {
        const ViStatus status = session.transport().readLiveAttribute(rule.id, live);
        if (status == VI_SUCCESS) storeNumber(rule.type, live, out);
        return status;
    }
    }
}

ViStatus getEventAttribute(const EventContext &event, ViAttr attribute, void *out) {
    const EventRecord &r = event.record;
    switch (attribute) {
    case VI_ATTR_EVENT_TYPE:
        storeNumber(T::UInt32, r.type, out);
        return VI_SUCCESS;
    case VI_ATTR_STATUS:
        // The cast to 32 bits keeps a negative status from being sign-extended into a wider
        // ViAttrState. storeNumber turns the same bits back into a signed value, so -1 travels as
        // 0xFFFFFFFF and comes out as -1.
        storeNumber(T::Int32, static_cast<ViUInt32>(r.status), out);
        return VI_SUCCESS;
    case VI_ATTR_JOB_ID:
        storeNumber(T::UInt32, r.jobId, out);
        return VI_SUCCESS;
    case VI_ATTR_RET_COUNT_32:
        storeNumber(T::UInt32, r.returnCount, out);
        return VI_SUCCESS;
    case VI_ATTR_BUFFER:
        storeNumber(T::Pointer, reinterpret_cast<ViAttrState>(r.buffer), out);
        return VI_SUCCESS;
    case VI_ATTR_OPER_NAME:
        storeText(r.operationName, out);
        return VI_SUCCESS;
    default:
        return VI_ERROR_NSUP_ATTR;
    }
}

} // namespace

// The value pointer must be non-null and fit the attribute: a variable of its type, or a text
// buffer for strings. An attribute that does not apply to this object gets the same
// VI_ERROR_NSUP_ATTR as an unknown one.
ViStatus getAttribute(Object &object, ViAttr attribute, void *value) {
    if (object.kind() == ObjectKind::Event)
        return getEventAttribute(static_cast<EventContext &>(object), attribute, value);
    if (object.kind() == ObjectKind::FindList) return VI_ERROR_NSUP_ATTR;
    const AttributeRule *rule = findAttributeRule(attribute);
    if (!rule || !(rule->scope & scopeOf(object))) return VI_ERROR_NSUP_ATTR;
    if (std::holds_alternative<std::monostate>(rule->field))
        return readComputed(object, *rule, value);
    auto &resource = static_cast<Resource &>(object);
    // Goes through settingsSnapshot because settingsMutex is not held here; setAttribute, which
    // holds it, reads settings directly.
    storeNumber(rule->type, readField(resource.settingsSnapshot(), rule->field), value);
    return VI_SUCCESS;
}

// The checks run in a fixed order, so the status names the first obstacle: unsupported, then
// read-only, then a bad value. Writing 99999 to VI_ATTR_INTF_NUM therefore reports
// VI_ERROR_ATTR_READONLY, although the value would not fit either.
ViStatus setAttribute(Object &object, ViAttr attribute, ViAttrState value) {
    if (object.kind() == ObjectKind::Event || object.kind() == ObjectKind::FindList) {
        const bool known = object.kind() == ObjectKind::Event && attribute == VI_ATTR_EVENT_TYPE;
        return known ? VI_ERROR_ATTR_READONLY : VI_ERROR_NSUP_ATTR;
    }
    const AttributeRule *rule = findAttributeRule(attribute);
    if (!rule || !(rule->scope & scopeOf(object))) return VI_ERROR_NSUP_ATTR;
    const bool computed = std::holds_alternative<std::monostate>(rule->field);
    if (computed && !rule->lineControl) return VI_ERROR_ATTR_READONLY;
    if (!acceptable(*rule, value)) return VI_ERROR_NSUP_ATTR_STATE;
    // A line control goes straight to the transport and is not stored, so there is no setting to
    // lock or restore.
    if (computed)
        return static_cast<InstrumentSession &>(object).transport().writeLiveAttribute(attribute,
                                                                                       value);

    auto &resource = static_cast<Resource &>(object);
    // Held until the return, across apply(), so that no other holder of the mutex sees or changes
    // the new value before it is accepted or rolled back.
    std::lock_guard lock(resource.settingsMutex);
    const ViAttrState previous = readField(resource.settings, rule->field);
    writeField(resource.settings, rule->field, value);
    // The manager has no transport, so storing the value completes the write.
    if (object.kind() != ObjectKind::Instrument) return VI_SUCCESS;
    const ViStatus status =
        static_cast<InstrumentSession &>(object).transport().apply(attribute, resource.settings);
    // Only negative codes are errors; a warning keeps the new value. If a change from 9600 to
    // 115200 baud fails, settings hold 9600 again and the caller gets the transport's status.
    if (status < VI_SUCCESS) writeField(resource.settings, rule->field, previous);
    return status;
}

} // namespace ondri::visa
