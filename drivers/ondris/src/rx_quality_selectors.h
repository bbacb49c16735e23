// The selector parameters of the RX-quality results: the non-reference antenna of the IQ
// coherency results, the antenna of the IQ dynamic-range results and the antenna of the
// IQ coherency trace, each with its words in the order of its values.
#pragma once

#include "ondri_common/result_readers.h"

namespace ondris::rxq {

using ondri::results::allow;

inline constexpr ViConstString kNonReferenceWords[] = {"A1NR", "A2NR", "A3NR", nullptr};
inline constexpr ViConstString kDynamicRangeWords[] = {"A1", "A1NR", "A2",   "A2NR",
                                                       "A3", "A3NR", nullptr};
inline constexpr ViConstString kTraceWords[] = {"A0R", "A1NR", "A2NR", "A3NR", nullptr};

// resultType 0..2: non-reference antennas 1..3.
inline constexpr ondri::results::Selector kNonReference{"Result Type", kNonReferenceWords, 0,
                                                        allow(0, 1, 2)};
// antenna 1..6: antenna 1, non-reference antenna 1, antenna 2, ... non-reference antenna 3.
inline constexpr ondri::results::Selector kDynamicRangeAntenna{"Antenna", kDynamicRangeWords, 1,
                                                               allow(1, 2, 3, 4, 5, 6)};
// antenna 0..3: the reference antenna, non-reference antennas 1..3.
inline constexpr ondri::results::Selector kTraceAntenna{"Antenna", kTraceWords, 0,
                                                        allow(0, 1, 2, 3)};

} // namespace ondris::rxq
