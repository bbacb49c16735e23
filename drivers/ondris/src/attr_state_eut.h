// Signaling actions and the state queries of the signaling state machine; EUT
// information and USB device information.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

// clang-format off
inline constexpr KvAttrProperties kStateAndEutAttributes[] = {
    // Signaling control and state
    boolean(ONDRIS_ATTR_SIGNALING_GENERATOR_STATE, "Signaling Generator State", RW, "SOUR:BLU:SIGN{instance}:STAT", VI_FALSE),
    int32(ONDRIS_ATTR_SIGNALING_ACTION, "Signaling Action", WO, "CALL:BLU:SIGN{instance}:CONN:ACT", kSignalingAction, 0),
    int32(ONDRIS_ATTR_QUERY_SIGNALING_STATE, "Query Signaling State", RO, "ROUT:BLU:SIGN{instance}:SCEN:STAT?", kSignalingState, 0),
    int32(ONDRIS_ATTR_QUERY_SIGNALING_LE_STATE, "Query Signaling LE State", RO, "FETC:BLU:SIGN{instance}:LEN:STAT?", kLeTestState, 0),
    int32(ONDRIS_ATTR_QUERY_SIGNALING_BR_EDR_STATE, "Query Signaling BR EDR State", RO, "FETC:BLU:SIGN{instance}:CONN:STAT?", kBrEdrState, 0),
    int32(ONDRIS_ATTR_SIGNALING_ACTION_LE, "Signaling Action LE", WO, "CALL:BLU:SIGN{instance}:CONN:ACT:LES", kSignalingActionLe, 0),
    int32(ONDRIS_ATTR_QUERY_CONNECTION_LE_STATE, "Query Connection LE State", RO, "FETC:BLU:SIGN{instance}:CONN:STAT:LES?", kConnectionStateLe, 0),
    // EUT information
    text(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_DEVICE_NAME, "Query EUT Capability Device Name", RO, "SENS:BLU:SIGN{instance}:EUT:INF:NAME?", nullptr),
    text(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_COMPANY_NAME, "Query EUT Capability Company Name", RO, "SENS:BLU:SIGN{instance}:EUT:INF:COMP?", nullptr),
    hexPatternRead(text(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_BD_ADDRESS, "Query EUT Capability BD Address", RO, "SENS:BLU:SIGN{instance}:EUT:INF:BDAD?", nullptr)),
    int32(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_ENCRYPTION, "Query EUT Capability Encryption", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:ENCR?", kCapability, 0),
    int32(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_POWER_CONTROL, "Query EUT Capability Power Control", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:PCON?", kCapability, 0),
    int32(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_ENHANCED_POWER_CONTROL, "Query EUT Capability Enhanced Power Control", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:EPC?", kCapability, 0),
    text(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_SERVICE_CLASS, "Query EUT Capability Service Class", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:SCL?", nullptr),
    text(ONDRIS_ATTR_QUERY_EUT_CAPABILITY_LE_DEVICE_NAME, "Query EUT Capability LE Device Name", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:LES?", "0"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_DEVICE_CLASS, "Query USB Info Device Class", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DCL?", "Device Class"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_SUPPORTED_PROTOCOL, "Query USB Info Supported Protocol", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DPR?", "Protocol"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_DEVICE_SUBCLASS, "Query USB Info Device Subclass", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DSUB?", "subclass"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_PRODUCT_ID, "Query USB Info Product ID", RO, "SENS:BLU:SIGN{instance}:USBD:INF:IDPR?", "ID"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_VENDOR_ID, "Query USB Info Vendor ID", RO, "SENS:BLU:SIGN{instance}:USBD:INF:IDV?", "ID"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_MANUFACTURER, "Query USB Info Manufacturer", RO, "SENS:BLU:SIGN{instance}:USBD:INF:MAN?", "Manufacturer"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_PRODUCT_NAME, "Query USB Info Product Name", RO, "SENS:BLU:SIGN{instance}:USBD:INF:PROD?", "Name"),
    text(ONDRIS_ATTR_QUERY_USB_INFO_SERIAL, "Query USB Info Serial", RO, "SENS:BLU:SIGN{instance}:USBD:INF:SER?", "Serial"),
};

// clang-format on
} // namespace ondris::attr
