/*
 * Holds what is known about VISA attributes and decides which value a session shows for each. A
 * constant table gives the name, width, sign and access of an attribute; lookups, range checks and
 * log texts are derived from it. When a session is opened, the default setters fill its number and
 * text maps from the parsed resource name. Later reads go through sessionNumber and sessionText,
 * which weigh those defaults against what the session set and what the script programmed. Defaults
 * are not entered in ownValues, because that would hide the programmed values.
 */
#include "attributes.h"

#include <scripted/scripted.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "text.h"

namespace scripted {
namespace {

// The id is turned into its name here, directly from the macro argument. Passing it through
// another macro first would expand VISA constants that are macros and put their numbers into the
// log.
#define ONDRI_ATTR(id, width, isSigned, readOnly)                                                  \
    AttributeInfo { id, #id, width, isSigned, readOnly }
// Short names that keep the rows below readable: the first pair fills the sign column, the second
// the read-only column.
constexpr bool S = true, U = false, RO = true, RW = false;

// Widths are in bytes, and 0 marks a text. The width must match the VISA type of the attribute,
// because viGetAttribute writes that many bytes through the caller's pointer. Being listed is not
// enough for a successful read: the session or the script must also have a value. Row order does
// not matter, as the lookup goes by id. The text rows are read-only and unsigned, which
// fitsAttribute and attributeValueText depend on.
constexpr AttributeInfo kAttributes[] = {
    ONDRI_ATTR(VI_ATTR_RSRC_CLASS, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_IMPL_VERSION, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_LOCK_STATE, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_MAX_QUEUE_LENGTH, 4, U, RW),
    ONDRI_ATTR(VI_ATTR_USER_DATA_32, 4, U, RW),
    ONDRI_ATTR(VI_ATTR_USER_DATA_64, 8, U, RW),
    ONDRI_ATTR(VI_ATTR_FDC_CHNL, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_FDC_MODE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_FDC_GEN_SIGNAL_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_FDC_USE_PAIR, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_SEND_END_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_TERMCHAR, 1, U, RW),
    ONDRI_ATTR(VI_ATTR_TMO_VALUE, 4, U, RW),
    ONDRI_ATTR(VI_ATTR_GPIB_READDR_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_IO_PROT, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_DMA_ALLOW_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_BAUD, 4, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_DATA_BITS, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_PARITY, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_STOP_BITS, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_FLOW_CNTRL, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_RD_BUF_OPER_MODE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_RD_BUF_SIZE, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_WR_BUF_OPER_MODE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_WR_BUF_SIZE, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_SUPPRESS_END_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_TERMCHAR_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_DEST_ACCESS_PRIV, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_DEST_BYTE_ORDER, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_SRC_ACCESS_PRIV, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_SRC_BYTE_ORDER, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_SRC_INCREMENT, 4, S, RW),
    ONDRI_ATTR(VI_ATTR_DEST_INCREMENT, 4, S, RW),
    ONDRI_ATTR(VI_ATTR_WIN_ACCESS_PRIV, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_WIN_BYTE_ORDER, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_GPIB_ATN_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_ADDR_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_CIC_STATE, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_NDAC_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_SRQ_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_SYS_CNTRL_STATE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_GPIB_HS488_CBL_LEN, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_CMDR_LA, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_VXI_DEV_CLASS, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_MAINFRAME_LA, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_MANF_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_MODEL_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_VXI_VME_INTR_STATUS, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_VXI_TRIG_STATUS, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_VXI_VME_SYSFAIL_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_WIN_BASE_ADDR_32, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_WIN_SIZE_32, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_AVAIL_NUM, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_MEM_BASE_32, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_CTS_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_DCD_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_DSR_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_DTR_STATE, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_END_IN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_END_OUT, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_REPLACE_CHAR, 1, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_RI_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_ASRL_RTS_STATE, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_XON_CHAR, 1, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_XOFF_CHAR, 1, U, RW),
    ONDRI_ATTR(VI_ATTR_WIN_ACCESS, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_RM_SESSION, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_VXI_LA, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_MANF_ID, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_MEM_SIZE_32, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_MEM_SPACE, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_MODEL_CODE, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_SLOT, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_INTF_INST_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_IMMEDIATE_SERV, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_INTF_PARENT_NUM, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_SPEC_VERSION, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_INTF_TYPE, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_PRIMARY_ADDR, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_SECONDARY_ADDR, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_MANF_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_RSRC_MANF_ID, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_INTF_NUM, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_TRIG_ID, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_GPIB_REN_STATE, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_UNADDR_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_DEV_STATUS_BYTE, 1, U, RW),
    ONDRI_ATTR(VI_ATTR_FILE_APPEND_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_VXI_TRIG_SUPPORT, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_ADDR, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_HOSTNAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_PORT, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_DEVICE_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_NODELAY, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_TCPIP_KEEPALIVE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_4882_COMPLIANT, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_USB_SERIAL_NUM, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_USB_INTFC_NUM, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_USB_PROTOCOL, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_USB_MAX_INTR_SIZE, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_DISCARD_NULL, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_BREAK_LEN, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_BREAK_STATE, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_ALLOW_TRANSMIT, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_ASRL_WIRE_MODE, 2, S, RW),
    ONDRI_ATTR(VI_ATTR_TCPIP_HISLIP_OVERLAP_EN, 2, U, RW),
    ONDRI_ATTR(VI_ATTR_TCPIP_HISLIP_VERSION, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_TCPIP_HISLIP_MAX_MESSAGE_KB, 4, U, RW),
    ONDRI_ATTR(VI_ATTR_TCPIP_IS_HISLIP, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_JOB_ID, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_EVENT_TYPE, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_SIGP_STATUS_ID, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_RECV_TRIG_ID, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_INTR_STATUS_ID, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_STATUS, 4, S, RO),
    ONDRI_ATTR(VI_ATTR_RET_COUNT_32, 4, U, RO),
    ONDRI_ATTR(VI_ATTR_RECV_INTR_LEVEL, 2, S, RO),
    ONDRI_ATTR(VI_ATTR_OPER_NAME, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_GPIB_RECV_CIC_STATE, 2, U, RO),
    ONDRI_ATTR(VI_ATTR_RECV_TCPIP_ADDR, 0, U, RO),
    ONDRI_ATTR(VI_ATTR_USB_RECV_INTR_SIZE, 2, U, RO),
};
#undef ONDRI_ATTR

constexpr ViVersion kImplementationVersion = 0x00100000; // 1.0
const char kManufacturer[] = "ondri scripted instrument";

// A decimal address field as a number; 0 when it is not one.
ViUInt16 addressNumber(const std::string &field) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be digits and fit 16 bits: "5025" gives 5025, while "20x", "65536" and
    // an empty field give 0.
    if (error != std::errc() || end != field.data() + field.size() || value > 0xFFFF) return 0;
    return static_cast<ViUInt16>(value);
}

ViUInt64 widthMask(unsigned width) {
    // Width 8 is handled apart because shifting a 64-bit value by 64 is undefined. Width 1 gives
    // 0xFF and width 2 gives 0xFFFF.
    return width >= 8 ? ~ViUInt64{0} : (ViUInt64{1} << (8 * width)) - 1;
}

// Values that a resource manager and an instrument have in common. They go straight into the maps,
// not through the own-value marking, so that the script can still override them.
void setCommonDefaults(Object &object) {
    object.numbers[VI_ATTR_RSRC_IMPL_VERSION] = kImplementationVersion;
    object.numbers[VI_ATTR_RSRC_SPEC_VERSION] = VI_SPEC_VERSION;
    object.numbers[VI_ATTR_RSRC_LOCK_STATE] = VI_NO_LOCK;
    object.numbers[VI_ATTR_RSRC_MANF_ID] = 0;
    object.numbers[VI_ATTR_TMO_VALUE] = 2000;
    object.numbers[VI_ATTR_MAX_QUEUE_LENGTH] = 50;
    object.numbers[VI_ATTR_USER_DATA_32] = 0;
    object.numbers[VI_ATTR_USER_DATA_64] = 0;
    object.texts[VI_ATTR_RSRC_MANF_NAME] = kManufacturer;
}

// Fills in what depends on the interface. The same address field means a host for TCPIP and a
// primary address for GPIB. Attributes of other interfaces get no value, and reading one gives
// VI_ERROR_NSUP_ATTR unless the script programs it.
void setAddressDefaults(Object &object, const ResourceName &name) {
    const auto &address = name.address;
    if (name.interfaceType == VI_INTF_TCPIP && !address.empty()) {
        object.texts[VI_ATTR_TCPIP_ADDR] = address[0];
        object.texts[VI_ATTR_TCPIP_HOSTNAME] = address[0];
        object.numbers[VI_ATTR_TCPIP_NODELAY] = VI_TRUE;
        object.numbers[VI_ATTR_TCPIP_KEEPALIVE] = VI_FALSE;
        // A socket name must have passed parsing with both host and port, since the second field
        // is read without a size check. For other classes that field is the device name and may be
        // absent: "TCPIP::host::INSTR" gives inst0.
        if (name.resourceClass == "SOCKET")
            object.numbers[VI_ATTR_TCPIP_PORT] = addressNumber(address[1]);
        else
            object.texts[VI_ATTR_TCPIP_DEVICE_NAME] = address.size() > 1 ? address[1] : "inst0";
    }
    if (name.interfaceType == VI_INTF_GPIB && !address.empty()) {
        object.numbers[VI_ATTR_GPIB_PRIMARY_ADDR] = addressNumber(address[0]);
        // A missing secondary address is stored as VI_NO_SEC_ADDR and not as 0, which is itself a
        // valid address.
        object.numbers[VI_ATTR_GPIB_SECONDARY_ADDR] =
            address.size() > 1 ? addressNumber(address[1]) : VI_NO_SEC_ADDR;
    }
    // A serial resource has its port in the board number, so the address fields are not used here.
    if (name.interfaceType == VI_INTF_ASRL) {
        object.numbers[VI_ATTR_ASRL_BAUD] = 9600;
        object.numbers[VI_ATTR_ASRL_DATA_BITS] = 8;
        object.numbers[VI_ATTR_ASRL_PARITY] = VI_ASRL_PAR_NONE;
        object.numbers[VI_ATTR_ASRL_STOP_BITS] = VI_ASRL_STOP_ONE;
        object.numbers[VI_ATTR_ASRL_FLOW_CNTRL] = VI_ASRL_FLOW_NONE;
        object.numbers[VI_ATTR_ASRL_END_IN] = VI_ASRL_END_TERMCHAR;
        object.numbers[VI_ATTR_ASRL_END_OUT] = VI_ASRL_END_NONE;
        object.numbers[VI_ATTR_ASRL_AVAIL_NUM] = 0;
    }
}

} // namespace

// A linear search, with null for an id outside the table. The result points into constant static
// data, so it stays valid and nobody has to free it.
const AttributeInfo *findAttribute(ViAttr id) {
    const auto found = std::find_if(std::begin(kAttributes), std::end(kAttributes),
                                    [id](const AttributeInfo &info) { return info.id == id; });
    return found == std::end(kAttributes) ? nullptr : found;
}

// Tells whether a value can be stored in the attribute's width without loss. The width must be at
// least 1, or the shift for the lower limit would be undefined; text attributes have width 0, but
// viSetAttribute refuses them as read-only before it asks.
bool fitsAttribute(const AttributeInfo &info, ViUInt64 value) {
    if (info.width >= 8) return true;
    // No bits above the width: 0xFF passes for one byte and 0x100 does not. For a signed attribute
    // this also admits the raw pattern, such as 0xFFFF for -1 in two bytes.
    if ((value & ~widthMask(info.width)) == 0) return true;
    // A negative value of a signed attribute, passed sign-extended.
    const auto asSigned = static_cast<ViInt64>(value);
    // For two bytes the limit is -32768, so a sign-extended -1 passes and -32769 does not. An
    // unsigned attribute refuses both.
    const ViInt64 lowest = -(ViInt64{1} << (8 * info.width - 1));
    return info.isSigned && asSigned < 0 && asSigned >= lowest;
}

// Shows the value as the attribute would hold it, cut to its width. The log is written before the
// range check, so a value that does not fit appears cut: 0x100 for a one-byte attribute is logged
// as 0.
std::string attributeValueText(const AttributeInfo &info, ViUInt64 value) {
    const ViUInt64 stored = value & widthMask(info.width);
    // The sign and width tests come first so that the shift is only done for signed attributes of
    // 1 to 7 bytes. Text attributes are unsigned and have width 0, so they end here.
    if (!info.isSigned || info.width >= 8 || (stored >> (8 * info.width - 1)) == 0)
        return std::to_string(stored);
    // The sign bit is set, so 2 to the power of the bit width is subtracted: 0xFFFF in two bytes
    // is 65535 - 65536 = -1.
    return std::to_string(static_cast<ViInt64>(stored) -
                          static_cast<ViInt64>(ViUInt64{1} << (8 * info.width)));
}

// An id outside the table is given in hex, so the log line still identifies it.
std::string attributeName(ViAttr id) {
    const AttributeInfo *info = findAttribute(id);
    return info ? info->name : hexId(id);
}

// Looks in three places in order: a number the session set itself, one programmed in the script,
// then the session's default. With a default of 2000, a programmed 5000 and a set of 15000, the
// session reads 15000, and another session that set nothing reads 5000. Null means that none of
// them has a value. The pointer leads into one of the maps and must not outlive the entry.
const ViUInt64 *sessionNumber(const Script::State &state, const Object &object, ViAttr id) {
    const auto own = object.numbers.find(id);
    // The default and the session's own number share one map, so being in ownValues is what tells
    // them apart.
    if (object.ownValues.count(id) && own != object.numbers.end()) return &own->second;
    const auto programmed = state.programmedNumbers.find(id);
    if (programmed != state.programmedNumbers.end()) return &programmed->second;
    return own == object.numbers.end() ? nullptr : &own->second;
}

// Simpler than the numbers: text attributes are read-only, so a session never has a text of its
// own making, and a programmed one always comes before the default.
const std::string *sessionText(const Script::State &state, const Object &object, ViAttr id) {
    const auto programmed = state.programmedTexts.find(id);
    if (programmed != state.programmedTexts.end()) return &programmed->second;
    const auto own = object.texts.find(id);
    return own == object.texts.end() ? nullptr : &own->second;
}

// A manager gets no interface type, class or termination settings, so reading those from it fails
// unless the script programs them.
void setResourceManagerDefaults(Object &object) {
    setCommonDefaults(object);
    object.texts[VI_ATTR_RSRC_NAME] = "";
}

// The object's resource and parent must be set before this call, because they are copied into
// attributes here and later changes would not be seen.
void setInstrumentDefaults(Object &object, const ResourceName &name, ViUInt16 interfaceType,
                           const std::string &resourceClass) {
    setCommonDefaults(object);
    object.texts[VI_ATTR_RSRC_NAME] = object.resource;
    object.texts[VI_ATTR_RSRC_CLASS] = resourceClass;
    object.numbers[VI_ATTR_RM_SESSION] = object.parent;
    object.numbers[VI_ATTR_INTF_TYPE] = interfaceType;
    object.numbers[VI_ATTR_INTF_NUM] = name.board;
    // The interface name and board are joined without a separator, so GPIB and board 0 give GPIB0.
    object.texts[VI_ATTR_INTF_INST_NAME] = name.interfaceName + std::to_string(name.board);
    object.numbers[VI_ATTR_TERMCHAR] = VI_TERMCHAR_DEFAULT;
    object.numbers[VI_ATTR_TERMCHAR_EN] = VI_FALSE;
    object.numbers[VI_ATTR_SEND_END_EN] = VI_TRUE;
    object.numbers[VI_ATTR_SUPPRESS_END_EN] = VI_FALSE;
    object.numbers[VI_ATTR_IO_PROT] = VI_PROT_NORMAL;
    object.numbers[VI_ATTR_RD_BUF_OPER_MODE] = VI_FLUSH_DISABLE;
    object.numbers[VI_ATTR_WR_BUF_OPER_MODE] = VI_FLUSH_WHEN_FULL;
    // Starting sizes only; viSetBuf replaces them for this session.
    object.numbers[VI_ATTR_RD_BUF_SIZE] = 4096;
    object.numbers[VI_ATTR_WR_BUF_SIZE] = 4096;
    object.numbers[VI_ATTR_FILE_APPEND_EN] = VI_FALSE;
    object.numbers[VI_ATTR_DEV_STATUS_BYTE] = 0;
    // Raw sockets are the one class reported as not 488.2 compliant.
    object.numbers[VI_ATTR_4882_COMPLIANT] = resourceClass == "SOCKET" ? VI_FALSE : VI_TRUE;
    setAddressDefaults(object, name);
}

} // namespace scripted
