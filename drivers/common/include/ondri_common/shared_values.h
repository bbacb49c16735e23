// The discrete value tables that both drivers' attribute tables use alike: value as the
// application passes it, mnemonic as it travels. A driver's attr_values.h takes them in.
#pragma once

#include "kvcore/types.h"
#include "ondri_common/records.h"

namespace ondri::values {

using ondri::records::discrete;

// clang-format off
// Burst types and packet types of BR/EDR, LE PHYs and the LE long-range coding.
inline constexpr KvDiscreteEntry kBurstTypeEntries[] = {{0, "BR"}, {1, "EDR"}, {2, "LE"}};
inline constexpr KvDiscreteRangeTable kBurstType = discrete(kBurstTypeEntries);
inline constexpr KvDiscreteEntry kPacketTypeBrEntries[] = {{0, "DH1"}, {1, "DH3"}, {2, "DH5"}};
inline constexpr KvDiscreteRangeTable kPacketTypeBr = discrete(kPacketTypeBrEntries);
inline constexpr KvDiscreteEntry kPacketTypeEdrEntries[] = {
    {0, "E21P"}, {1, "E23P"}, {2, "E25P"}, {3, "E31P"}, {4, "E33P"}, {5, "E35P"}
};
inline constexpr KvDiscreteRangeTable kPacketTypeEdr = discrete(kPacketTypeEdrEntries);
inline constexpr KvDiscreteEntry kPhyLeEntries[] = {{0, "LE1M"}, {1, "LE2M"}, {2, "LELR"}};
inline constexpr KvDiscreteRangeTable kPhyLe = discrete(kPhyLeEntries);
inline constexpr KvDiscreteEntry kCodingSchemeEntries[] = {{0, "S8"}, {1, "S2"}};
inline constexpr KvDiscreteRangeTable kCodingScheme = discrete(kCodingSchemeEntries);
// LE address type; a measurement stopped on a limit failure (SLF) or not.
inline constexpr KvDiscreteEntry kAddressTypeEntries[] = {{0, "PUBL"}, {1, "RAND"}};
inline constexpr KvDiscreteRangeTable kAddressType = discrete(kAddressTypeEntries);
inline constexpr KvDiscreteEntry kStopConditionEntries[] = {{0, "NONE"}, {1, "SLF"}};
inline constexpr KvDiscreteRangeTable kStopCondition = discrete(kStopConditionEntries);
// The interface to the device under test: protocol and serial settings.
inline constexpr KvDiscreteEntry kCommunicationProtocolEntries[] = {{0, "HCI"}, {1, "TWO"}};
inline constexpr KvDiscreteRangeTable kCommunicationProtocol = discrete(kCommunicationProtocolEntries);
inline constexpr KvDiscreteEntry kStopBitsEntries[] = {{0, "S1"}, {1, "S2"}};
inline constexpr KvDiscreteRangeTable kStopBits = discrete(kStopBitsEntries);
inline constexpr KvDiscreteEntry kParityEntries[] = {{0, "NONE"}, {1, "ODD"}, {2, "EVEN"}};
inline constexpr KvDiscreteRangeTable kParity = discrete(kParityEntries);
inline constexpr KvDiscreteEntry kFlowControlEntries[] = {{0, "XONX"}, {1, "CTSR"}, {2, "NONE"}};
inline constexpr KvDiscreteRangeTable kFlowControl = discrete(kFlowControlEntries);

// clang-format on
} // namespace ondri::values
