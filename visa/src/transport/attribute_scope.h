// Where an attribute exists: on the resource manager, on every instrument session, or only
// on sessions whose transport offers the attribute's interface group.
#pragma once

namespace ondri::visa {

enum AttributeScope : unsigned {
    kManager = 1u << 0,
    kInstrument = 1u << 1, // every instrument session
    kTcpip = 1u << 2,
    kSocket = 1u << 3,
    kSerial = 1u << 4,
    kLanInstrument = 1u << 5, // TCPIP INSTR (VXI-11, HiSLIP)
    kHislip = 1u << 6,        // TCPIP INSTR over HiSLIP
    kVxi11 = 1u << 7,         // TCPIP INSTR over VXI-11
    kAnySession = kManager | kInstrument,
};

} // namespace ondri::visa
