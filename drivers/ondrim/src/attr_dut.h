// The interface to the device under test and the event log.
#pragma once

#include "attr_records.h"

namespace ondrim::attr {

inline constexpr KvAttrProperties kDutAttributes[] = {
    // DUT and EUT control, event log
    event(1150133, "DUT Refresh Devices", "CALL:BLU:MEAS{instance}:DTM:LEN:RDEV"),
    int32(1150134, "DUT HW Interface", RW, "CONF:BLU:MEAS{instance}:HWIN", kNoneRs232Usb, 0),
    event(1150135, "EUT Reset", "CALL:BLU:MEAS{instance}:DTM:LEN:RES"),
    int32(1150136, "Query Reset EUT Result", RO, "CALL:BLU:MEAS{instance}:DTM:LEN:RRES?", kFailPass, 1),
    int32(1150137, "EUT Communication Protocol", RW, "CONF:BLU:MEAS{instance}:CPR", kHciTwo, 0),
    int32(1150138, "DUT Virtual COM Port", RW, "CONF:BLU:MEAS{instance}:COMS:COMP", {}, 0),
    int32(1150139, "DUT Baud Rate", RW, "CONF:BLU:MEAS{instance}:COMS:BAUD", kBaudRates, 6),
    int32(1150140, "DUT Stop Bits", RW, "CONF:BLU:MEAS{instance}:COMS:STOP", kS1S2, 0),
    int32(1150141, "DUT Parity", RW, "CONF:BLU:MEAS{instance}:COMS:PAR", kNoneOddEven, 0),
    int32(1150142, "DUT Protocol", RW, "CONF:BLU:MEAS{instance}:COMS:PROT", kXonxCtsrNone, 2),
    event(1150143, "Event Log Clean", "CLE:BLU:MEAS{instance}:ELOG"),
};

} // namespace ondrim::attr
