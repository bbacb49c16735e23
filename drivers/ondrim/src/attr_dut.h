// The interface to the device under test and the event log.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

// clang-format off
inline constexpr KvAttrProperties kDutAttributes[] = {
    // DUT and EUT control, event log
    event(ONDRIM_ATTR_DUT_REFRESH_DEVICES, "DUT Refresh Devices", "CALL:BLU:MEAS{instance}:DTM:LEN:RDEV"),
    int32(ONDRIM_ATTR_DUT_HW_INTERFACE, "DUT HW Interface", RW, "CONF:BLU:MEAS{instance}:HWIN", kNoneRs232Usb, 0),
    event(ONDRIM_ATTR_EUT_RESET, "EUT Reset", "CALL:BLU:MEAS{instance}:DTM:LEN:RES"),
    int32(ONDRIM_ATTR_QUERY_RESET_EUT_RESULT, "Query Reset EUT Result", RO, "CALL:BLU:MEAS{instance}:DTM:LEN:RRES?", kFailPass, 1),
    int32(ONDRIM_ATTR_EUT_COMMUNICATION_PROTOCOL, "EUT Communication Protocol", RW, "CONF:BLU:MEAS{instance}:CPR", kCommunicationProtocol, 0),
    int32(ONDRIM_ATTR_DUT_VIRTUAL_COM_PORT, "DUT Virtual COM Port", RW, "CONF:BLU:MEAS{instance}:COMS:COMP", {}, 0),
    int32(ONDRIM_ATTR_DUT_BAUD_RATE, "DUT Baud Rate", RW, "CONF:BLU:MEAS{instance}:COMS:BAUD", kBaudRates, 6),
    int32(ONDRIM_ATTR_DUT_STOP_BITS, "DUT Stop Bits", RW, "CONF:BLU:MEAS{instance}:COMS:STOP", kStopBits, 0),
    int32(ONDRIM_ATTR_DUT_PARITY, "DUT Parity", RW, "CONF:BLU:MEAS{instance}:COMS:PAR", kParity, 0),
    int32(ONDRIM_ATTR_DUT_PROTOCOL, "DUT Protocol", RW, "CONF:BLU:MEAS{instance}:COMS:PROT", kFlowControl, 2),
    event(ONDRIM_ATTR_EVENT_LOG_CLEAN, "Event Log Clean", "CLE:BLU:MEAS{instance}:ELOG"),
};

// clang-format on
} // namespace ondrim::attr
