// The status codes and reliability-indicator texts that both drivers share: the same codes
// and texts in the measurement and the signaling driver.
#include "ondri_common/driver.h"

namespace ondri {

// Holds constant lookup tables, each closed by a row whose text is null, so they can be walked
// without a length. The status rows come from expanding driver_status.def with a macro that keeps
// the code and text and ignores the suffix.
const KvStatusTableEntry kDriverStatusTable[] = {
#define ONDRI_STATUS(suffix, code, text) {KV_STATUS(code), text},
#include "ondri_common/driver_status.def"
#undef ONDRI_STATUS
    {0, nullptr},
};

// The codes have gaps, for example 5 and 10 to 14, so a code is no index and has to be searched
// for. Code 0 stands in both the first and the last row; only the null text marks the end, and new
// rows must go before it.
const ReliabilityEntry kReliabilityTable[] = {
    {0, "OK"},
    {1, "Measurement Timeout"},
    {2, "Capture Buffer Overflow"},
    {3, "Overdriven"},
    {4, "Underdriven"},
    {6, "Trigger Timeout"},
    {7, "Acquisition Error"},
    {8, "Sync Error"},
    {9, "Uncal"},
    {15, "Reference Frequency Error"},
    {16, "RF Not Available"},
    {17, "RF Level not Settled"},
    {18, "RF Frequency not Settled"},
    {19, "Call not Established"},
    {20, "Call Type not Usable"},
    {21, "Call Lost"},
    {23, "Missing Option"},
    {24, "Invalid RF Setting"},
    {26, "Resource Conflict"},
    {27, "No Sensor Connected"},
    {28, "Unexpected Parameter Change"},
    {30, "File not Found"},
    {31, "No DTM reply"},
    {32, "ACL Disconnected"},
    {40, "ARB File CRC Error"},
    {42, "ARB Header Tag Invalid"},
    {43, "ARB Segment Overflow"},
    {44, "ARB File not Found"},
    {45, "ARB Memory Overflow"},
    {46, "ARB Sample Rate out of Range"},
    {47, "ARB Cycles out of Range"},
    {60, "Invalid RF-Connector Setting"},
    {93, "OCXO Oven Temperature too low"},
    {101, "Firmware Error"},
    {102, "Unidentified Error"},
    {103, "Parameter Error"},
    {104, "Not Functional"},
    {0, nullptr},
};

} // namespace ondri
