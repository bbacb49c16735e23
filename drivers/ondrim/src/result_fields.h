// The single-value replies of the measurement driver: the word tables of the detected signal
// properties and of the spot checks, the fields of the rows of results_detected.def,
// results_rx_quality.def and results_trx.def, and the packet-type choice of the detected
// properties that depend on the packet's kind.
#pragma once

#include "ondri_common/result_readers.h"

namespace ondrim::results {

using ondri::results::Field;
using ondri::results::Kind;
using ondri::results::Validator;

// Word tables, each closed by a null entry; a reply word is returned as its index.
// clang-format off
inline constexpr ViConstString kBasicRatePacketWords[] = {"DH1", "DH3", "DH5", nullptr};
inline constexpr ViConstString kEdrPacketWords[] = {"E21P", "E23P", "E25P", "E31P", "E33P", "E35P", nullptr};
inline constexpr ViConstString kLePacketWords[] = {"RFPH", "ADV", "DATA", nullptr};
inline constexpr ViConstString kLeLongRangePacketWords[] = {"RFPH", "ADV", nullptr};
inline constexpr ViConstString kLe2MPacketWords[] = {"RFPH", "ADV", "RFCT", nullptr};
inline constexpr ViConstString kPatternWords[] = {"P11", "P44", "OTH", "ALT", nullptr};
// The CTE type as it is detected; the CTE settings of the attribute table order it otherwise.
inline constexpr ViConstString kCteTypeWords[] = {"AOA", "AOA2", "AOD1", "AOD2", "AOA1", nullptr};
inline constexpr ViConstString kCodingWords[] = {"S8", "S2", nullptr};
inline constexpr ViConstString kSpotCheckWords[] = {"FAIL", "PASS", nullptr};
// The packet's kind in the commands of the detected payload length, off slots and coding.
inline constexpr ViConstString kPacketKindWords[] = {"BRAT", "EDR", "LEN", "LEN:LRAN", "LEN:LE2M", nullptr};

constexpr const char kNoValue[] = "no value field";
inline constexpr Field kBasicRatePacketType{"Packet Type", Kind::Word, kNoValue, kBasicRatePacketWords};
inline constexpr Field kEdrPacketType{"Packet Type", Kind::Word, kNoValue, kEdrPacketWords};
inline constexpr Field kLePacketType{"Packet Type", Kind::Word, kNoValue, kLePacketWords};
inline constexpr Field kLeLongRangePacketType{"Packet Type", Kind::Word, kNoValue, kLeLongRangePacketWords};
inline constexpr Field kLe2MPacketType{"Packet Type", Kind::Word, kNoValue, kLe2MPacketWords};
inline constexpr Field kPatternType{"Pattern Type", Kind::Word, kNoValue, kPatternWords};
inline constexpr Field kCteType{"CTE Type", Kind::Word, kNoValue, kCteTypeWords};
inline constexpr Field kCteUnits{"CTE Units", Kind::Integer, kNoValue};
inline constexpr Field kOffSlotsCount{"Off Slots Count", Kind::Integer, kNoValue};
inline constexpr Field kPayloadLength{"Payload Length", Kind::Integer, kNoValue};
inline constexpr Field kCoding{"Coding", Kind::Word, kNoValue, kCodingWords};
inline constexpr Field kAdvertiserAddress{"Advertiser Address", Kind::Address, kNoValue};
inline constexpr Field kErrorRate{"Errorrate", Kind::Integer, kNoValue};
inline constexpr Field kPacketsReceived{"Packets Received", Kind::Integer, kNoValue, nullptr, true};
inline constexpr Field kSensitivity{"Sensitivity", Kind::Integer, kNoValue, nullptr, true};
inline constexpr Field kVerdict{"Verdict", Kind::Word, kNoValue, kSpotCheckWords, true};

// The three yields of the LE patterns: every field is needed.
inline constexpr Field kLeYieldFields[] = {
    {"Yield P44", Kind::Real, "no P44 yield field"},
    {"Yield P11", Kind::Real, "no P11 yield field"},
    {"Other", Kind::Real, "no other-pattern yield field"},
};
// The nominal power and exception count of the TRX ACP result; both outputs may be null.
inline constexpr Field kTrxAcpFields[] = {
    {"Nominal Power", Kind::Real, "no nominal-power field", nullptr, true},
    {"Number Of Exceptions", Kind::Integer, "no exception-count field", nullptr, true},
};
// clang-format on

// The packet-type parameter (3) of the detected properties that depend on the packet's kind:
// a value outside `allowed` is refused by `validator` while range checking is on, and
// whatever the range checking since it selects no command.
constexpr ondri::results::Choice choosePacketKind(ViInt32 value, ViUInt32 allowed,
                                                  Validator validator) {
    return {value, allowed, 3, "Packet Type", kPacketKindWords, 0, validator, true};
}

// The basic rate pattern yields: the reliability and three yields read from a reply of up
// to four numbers, the missing ones not available; a simulated session sends nothing and
// gives -2147483648 and three not-available values. The reliability must not be null.
ViStatus patternYield(const ondri::results::Request &request, ViInt32 *reliability,
                      ViReal64 *yieldP44, ViReal64 *yieldP11, ViReal64 *other);

} // namespace ondrim::results
