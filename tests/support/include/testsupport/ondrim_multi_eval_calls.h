// The multi-evaluation settings and list-mode exports of the measurement driver as call rows
// with the commands they send: the traffic tests check the bytes, the round trip that
// zarnemu accepts them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ondrim.h"

namespace ondrimcalls {

// The table pairs measurement-driver settings calls with the exact commands they should put on the
// wire. A walker of kSettingCalls hands an open session to a row's function, which calls the
// driver with fixed arguments, and can then compare the traffic with the row's two command lists
// and its closing-check flag. Each row fills exactly one of the lists, depending on whether the
// export writes attributes one by one or sends one composed command. Expected texts depend on the
// lambda's arguments, so the two must be changed together.
struct SettingCall {
    const char *name;
    std::function<ViStatus(ViSession)> call;
    std::vector<std::string> attributeWrites; // each followed by the engine's status check
    std::vector<std::string> composed;        // composed commands, sent after those writes
    // Rows with a composed command all set this; among the attribute rows only the statistics and
    // statistics-count ones do.
    bool closingCheck;
};

// Fixes instance 2 and segment 7, so a row using it must pass 2, 7 after the session. Keep it
// above kSettingCalls, whose initialiser concatenates it at start-up and needs it already
// constructed.
inline const std::string kSegment7 = "CONF:BLU:MEAS2:MEV:LIST:SEGM7:";

// Rows are positional: name, call, attributeWrites, composed, closingCheck. Choices go in as
// indexes and come out as words, so statistics count 0 gives PVT, 4 gives SGAC and 6 gives PENC,
// while the argument after the session becomes the number in MEAS.
inline const SettingCall kSettingCalls[] = {
    {"Statistics",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatistics(io, 1, 1, 1); },
     {"CONF:BLU:MEAS1:MEV:REP CONT", "CONF:BLU:MEAS1:MEV:SCON SLF"},
     {},
     true},
    {"Parameters",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasParameters(io, 1, VI_TRUE); },
     {"CONF:BLU:MEAS1:MEV:MOEX ON"},
     {},
     false},
    {"Timeout",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasTimeout(io, 3, 2.5); },
     {"CONF:BLU:MEAS3:MEV:TOUT 2.5"},
     {},
     false},
    {"Trigger",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasTrigger(io, 1, -20.0, 0.5); },
     {"TRIG:BLU:MEAS1:MEV:THR -20", "TRIG:BLU:MEAS1:MEV:TOUT 0.5"},
     {},
     false},
    {"StatisticsCountPvt",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 0, 200); },
     {"CONF:BLU:MEAS1:MEV:SCO:PVT 200"},
     {},
     true},
    {"StatisticsCountGatedAcp",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 4, 5); },
     {"CONF:BLU:MEAS1:MEV:SCO:SGAC 5"},
     {},
     true},
    {"StatisticsCountPhaseEncoding",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasStatisticsCount(io, 1, 6, 1000); },
     {"CONF:BLU:MEAS1:MEV:SCO:PENC 1000"},
     {},
     true},
    {"AcpModeEdr",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasACPMode(io, 1, 1, 1); },
     {"CONF:BLU:MEAS1:MEV:SGAC:EDR:MEAS:MODE CH79"},
     {},
     false},
    {"AcpModeLe2M",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasACPMode(io, 1, 4, 3); },
     {"CONF:BLU:MEAS1:MEV:SACP:LEN:LE2M:MEAS:MODE CH40"},
     {},
     false},
    {"FilterBandwidthLongRange",
     [](ViSession io) { return ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(io, 1, 3, 1); },
     {"CONF:BLU:MEAS1:MEV:LEN:LRAN:FILT:BWID WIDE"},
     {},
     false},
    {"AssignViewGatedAcp",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasAssignViews(io, 4, 11, VI_FALSE); },
     {"CONF:BLU:MEAS4:MEV:RES:SGAC OFF"},
     {},
     false},
    {"AssignViewsAllFourteen",
     [](ViSession io) {
         // The 2 in third place is deliberate: this export turns only 1 into ON, so 1,0,2 gives
         // ON,OFF,OFF. The ListResults row further down expects ON for a 2, so the two conversions
         // are not interchangeable.
         ViBoolean views[14] = {1, 0, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
         // The count has to equal the array's length, and the expected command holds one word for
         // each of the 14 entries.
         return ondrim_ConfigureMEvalMeasAssignViewsAll(io, 1, 14, views);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:RES ON,OFF,OFF,ON,ON,ON,ON,ON,ON,ON,ON,ON,ON,OFF"},
     true},
    {"FrequencyRange",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasFrequencyRange(io, 1, 1, 5, -32.5); },
     {},
     {"CONF:BLU:MEAS1:MEV:FRAN:BRAT:MEAS 1,5,-32.5"},
     true},
    {"TrxResults",
     [](ViSession io) { return ondrim_ConfigureTRXMeasurementResults(io, 2, 2, 0, 1, 0); },
     {},
     {"CONF:BLU:MEAS2:TRX:RES ON,OFF,ON,OFF"},
     true},
    {"ListModeAndCount",
     [](ViSession io) {
         // Two exports share this row, so its expected writes are those of both calls in this
         // order.
         ViStatus s = ondrim_ConfigureMEvalMeasListMode(io, 1, VI_TRUE);
         // Any nonzero status from the first call is returned at once and the count is then never
         // sent; VI_SUCCESS is 0.
         return s ? s : ondrim_ConfigureMEvalMeasListCount(io, 1, 48);
     },
     {"CONF:BLU:MEAS1:MEV:LIST ON", "CONF:BLU:MEAS1:MEV:LIST:COUN 48"},
     {},
     false},
    {"ListSegmentAttributes",
     [](ViSession io) {
         // Arguments after the segment appear in the same order as the writes: 1 gives EDR, -10.5
         // the ENP value, 4 gives ALL1 and 8 gives E35P. The frequency 2.48e9 must be written out
         // in full as 2480000000, without an exponent.
         return ondrim_ConfigureMEvalMeasList(io, 2, 7, 1, -10.5, 1, 2.48e9, VI_TRUE, 3, 4, 1021, 8,
                                              VI_FALSE, 1000);
     },
     {kSegment7 + "BTYP EDR", kSegment7 + "ENP -10.5", kSegment7 + "FILT WIDE",
      kSegment7 + "FREQ 2480000000", kSegment7 + "MOEX ON", kSegment7 + "OSL 3",
      kSegment7 + "PATT ALL1", kSegment7 + "PLEN 1021", kSegment7 + "PTYP E35P",
      kSegment7 + "RTR OFF", kSegment7 + "SLEN 1000"},
     {},
     false},
    {"ListSegmentResultSwitches",
     [](ViSession io) {
         // The switches alternate 1,0,1,0,1, so swapping two neighbours would change the expected
         // ON and OFF words.
         return ondrim_ConfigureMEvalMeasListSegmentResults(io, 2, 7, 1, 0, 1, 0, 1);
     },
     {kSegment7 + "RES:MSC ON", kSegment7 + "RES:PSC OFF", kSegment7 + "RES:SACP ON",
      kSegment7 + "RES:SGAC OFF", kSegment7 + "RES:SOBW ON"},
     {},
     false},
    {"ListSegmentStatisticCounts",
     [](ViSession io) {
         // Five different counts make any mix-up between the SCO targets visible.
         return ondrim_ConfigureMEvalMeasListSegmentStatisticCount(io, 2, 7, 1, 2, 3, 4, 5);
     },
     {kSegment7 + "SCO:MSC 1", kSegment7 + "SCO:PSC 2", kSegment7 + "SCO:SACP 3",
      kSegment7 + "SCO:SGAC 4", kSegment7 + "SCO:SOBW 5"},
     {},
     false},
    {"ListConnectorModeOfTheInstanceConnectorOfTheSegment",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListZARNSConnector(io, 2, 7, 1, 1); },
     {"CONF:BLU:MEAS2:MEV:LIST:ZARNS:CMOD LIST", kSegment7 + "ZARNS:CONN R12"},
     {},
     false},
    {"ListSegmentCte",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListSegmentCTESettings(io, 2, 7, 2, 30); },
     {kSegment7 + "CTE:TYPE AOD2", kSegment7 + "CTE:UNIT 30"},
     {},
     false},
    {"SegmentSetupAcceptsLengthZero",
     [](ViSession io) {
         // The 0 after 339 and 5 must arrive as a plain 0 instead of being rejected or dropped.
         // The later 2 is a switch, and it is expected as ON.
         return ondrim_ConfigureMEvalMeasListSegmentSetup(io, 1, 48, 0, 2, 3, 339, 5, 0, 2, -7.25,
                                                          2.402e9, 1, 0);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM48:SET BR,DH5,ALT,339,5,0,ON,-7.25,2402000000,WIDE,OFF"},
     true},
    {"ExtendedSetupSendsPacketTypeBeforeCoding",
     [](ViSession io) {
         // ADV has to precede S2 in the text, as the row's name says. The expected command is one
         // string split over two adjacent literals; a comma between them would turn it into two
         // commands.
         return ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(io, 1, 2, 2, 2, 1, 10, 4, 37, 1,
                                                                  10, 0, 0.0, 2.44e9, 0, 1);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM2:SET:EXT LE,LELR,ADV,S2,ALL1,37,1,10,OFF,0,2440000000,NARR,"
      "ON"},
     true},
    {"ListResults",
     [](ViSession io) { return ondrim_ConfigureMEvalMeasListResults(io, 1, 3, 1, 2, 0, 0, 1); },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM3:RES ON,ON,OFF,OFF,ON"},
     true},
    {"ListStatisticCounts",
     [](ViSession io) {
         // Same five targets as ListSegmentStatisticCounts, but sent as one composed command,
         // where only the position tells the counts apart.
         return ondrim_ConfigureMEvalMeasListStatisticCount(io, 1, 3, 1, 10, 100, 1000, 7);
     },
     {},
     {"CONF:BLU:MEAS1:MEV:LIST:SEGM3:SCO 1,10,100,1000,7"},
     true},
};

} // namespace ondrimcalls
