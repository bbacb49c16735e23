// Signaling actions and the state queries of the signaling state machine; EUT
// information and USB device information.
#pragma once

#include "attr_records.h"

namespace ondris::attr {

inline constexpr KvAttrProperties kStateAndEutAttributes[] = {
    // Signaling control and state
    boolean(1150007, "Signaling Generator State", RW, "SOUR:BLU:SIGN{instance}:STAT", VI_FALSE),
    int32(1150051, "Signaling Action", WO, "CALL:BLU:SIGN{instance}:CONN:ACT", kSignalingAction, 0),
    int32(1150041, "Query Signaling State", RO, "ROUT:BLU:SIGN{instance}:SCEN:STAT?", kSignalingState, 0),
    int32(1150109, "Query Signaling LE State", RO, "FETC:BLU:SIGN{instance}:LEN:STAT?", kLeTestState, 0),
    int32(1150121, "Query Signaling BR EDR State", RO, "FETC:BLU:SIGN{instance}:CONN:STAT?", kBrEdrState, 0),
    int32(1150253, "Signaling Action LE", WO, "CALL:BLU:SIGN{instance}:CONN:ACT:LES", kSignalingActionLe, 0),
    int32(1150254, "Query Connection LE State", RO, "FETC:BLU:SIGN{instance}:CONN:STAT:LES?", kConnectionStateLe, 0),
    // EUT information
    text(1150052, "Query EUT Capability Device Name", RO, "SENS:BLU:SIGN{instance}:EUT:INF:NAME?", nullptr),
    text(1150053, "Query EUT Capability Company Name", RO, "SENS:BLU:SIGN{instance}:EUT:INF:COMP?", nullptr),
    hexPatternRead(text(1150054, "Query EUT Capability BD Address", RO, "SENS:BLU:SIGN{instance}:EUT:INF:BDAD?", nullptr)),
    int32(1150055, "Query EUT Capability Encryption", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:ENCR?", kCapability, 0),
    int32(1150056, "Query EUT Capability Power Control", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:PCON?", kCapability, 0),
    int32(1150057, "Query EUT Capability Enhanced Power Control", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:EPC?", kCapability, 0),
    text(1150058, "Query EUT Capability Service Class", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:SCL?", nullptr),
    text(1150255, "Query EUT Capability LE Device Name", RO, "SENS:BLU:SIGN{instance}:EUT:CAP:LES?", "0"),
    text(1150122, "Query USB Info Device Class", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DCL?", "Device Class"),
    text(1150123, "Query USB Info Supported Protocol", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DPR?", "Protocol"),
    text(1150124, "Query USB Info Device Subclass", RO, "SENS:BLU:SIGN{instance}:USBD:INF:DSUB?", "subclass"),
    text(1150125, "Query USB Info Product ID", RO, "SENS:BLU:SIGN{instance}:USBD:INF:IDPR?", "ID"),
    text(1150126, "Query USB Info Vendor ID", RO, "SENS:BLU:SIGN{instance}:USBD:INF:IDV?", "ID"),
    text(1150127, "Query USB Info Manufacturer", RO, "SENS:BLU:SIGN{instance}:USBD:INF:MAN?", "Manufacturer"),
    text(1150128, "Query USB Info Product Name", RO, "SENS:BLU:SIGN{instance}:USBD:INF:PROD?", "Name"),
    text(1150129, "Query USB Info Serial", RO, "SENS:BLU:SIGN{instance}:USBD:INF:SER?", "Serial"),
};

} // namespace ondris::attr
