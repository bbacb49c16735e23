/* transmitter_test: a Bluetooth LE 1M transmitter test with the measurement driver.
 *
 * Configures the analyzer and the expected input signal for an LE 1M burst, runs one
 * single-shot multi-evaluation measurement and prints the modulation, power-versus-time and
 * adjacent-channel-power results with their reliability and limit verdicts. With --list it
 * sets up three list-mode segments (basic rate DH5, EDR 3-DH5, LE 1M) with their own levels
 * and channels, measures them in one list sweep and prints each segment's results and
 * verdict: reliable results and a nominal power within 2 dB of the segment's level.
 *
 *   transmitter_test                                  starts a zarnemu of its own and tests it
 *   transmitter_test TCPIP::192.0.2.20::5025::SOCKET  a tester on the LAN
 *   transmitter_test --simulate                       the driver's simulation, no instrument
 *   transmitter_test --zarnemu /path/to/zarnemu       the emulator to start
 *   transmitter_test --list [...]                     a list-mode sweep instead: three
 *                                                     segments with their own packet types
 *   transmitter_test --vxi11                          the started zarnemu over VXI-11
 *                                                     (TCPIP::127.0.0.1::inst0::INSTR),
 *                                                     waiting for operations by service
 *                                                     request
 *   transmitter_test --hislip                         the started zarnemu over HiSLIP
 *                                                     (TCPIP::127.0.0.1::hislip0,<port>::INSTR),
 *                                                     waiting by service request as well
 *
 * Exit status: 0 when the test ran (whatever its verdicts), 1 when a driver call failed,
 * 2 for a wrong command line or an emulator that could not be started.
 */

#include <stdio.h>
#include <string.h>

#include <ondrim.h>

#include "example_support.h"

#define INSTANCE 1
#define MAX_VALUES 64

/* The test settings: an LE 1M burst on 2402 MHz (advertising channel 37). */
#define BURST_TYPE_LE ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE
#define PHY_LE_1M ONDRIM_VAL_INPUT_SIGNAL_PHY_LE_LE1M
#define PATTERN_OTHER ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_OTH
#define PAYLOAD_LENGTH 37
#define EXPECTED_POWER_DBM 0.0
#define USER_MARGIN_DB 5.0
#define CENTER_FREQUENCY_HZ 2402e6
#define REPETITION_SINGLE_SHOT ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_REPETITION_MODE_SING
#define STATISTIC_COUNT 10
#define RESULT_CURRENT ONDRIM_VAL_RESULT_TYPE_CURR

/* The list-mode sweep: the segments' statistic count and how far a segment's nominal power
 * may lie from its level. */
#define LIST_STATISTIC_COUNT 5
#define LIST_POWER_TOLERANCE_DB 2.0
#define LIST_PHY_LE_1M ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PHYSICAL_LAYER_LE1M
#define LIST_PATTERN_OTHER ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_OTH
#define LIST_FILTER_NARROW ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH_NARR
/* The extended set-up's own coding words: 0 S8, 1 S2 (unused for LE 1M). */
#define LIST_CODING_S8 0

/* How long the measurement may take before the test gives up. */
#define MEASUREMENT_POLL_MS 50
#define MEASUREMENT_POLLS 400

#define MAIN_STATE_READY ONDRIM_VAL_MAIN_STATE_RDY

/* ---- Reporting -------------------------------------------------------------------------- */

#define CHECK(call) EXAMPLE_CHECK(ondrim_GetError, call)

/* Counts the verdicts that are not OK; a verdict that is missing counts as not OK. */
static int printValues(const char *unit, const ViReal64 values[], ViInt32 count,
                       const ViInt32 verdicts[], ViInt32 verdictCount) {
    int notOk = 0;
    for (ViInt32 i = 0; i < count; ++i) {
        ViInt32 verdict = i < verdictCount ? verdicts[i] : -1;
        if (verdict != 0) ++notOk;
        printf("  Value %2ld: %14.6g %-4s  %s\n", (long)(i + 1), values[i], unit,
               exampleVerdictText(verdict));
    }
    return notOk;
}

/* ---- The test --------------------------------------------------------------------------- */

static ViStatus configure(ViSession vi) {
    ViChar repCap[] = "i1";
    CHECK(ondrim_ConfigureInputSignalBurstType(vi, INSTANCE, BURST_TYPE_LE));
    CHECK(ondrim_ConfigureInputSignalPHYLE(vi, INSTANCE, PHY_LE_1M));
    CHECK(
        ondrim_ConfigureInputSignalLowEnergySettings(vi, INSTANCE, PATTERN_OTHER, PAYLOAD_LENGTH));
    CHECK(ondrim_ConfigureAnalyzer(vi, INSTANCE, EXPECTED_POWER_DBM, USER_MARGIN_DB,
                                   CENTER_FREQUENCY_HZ));
    CHECK(ondrim_SetAttributeViInt32(vi, repCap, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE,
                                     REPETITION_SINGLE_SHOT));
    CHECK(ondrim_SetAttributeViInt32(vi, repCap, ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STATISTIC_COUNT,
                                     STATISTIC_COUNT));
    return VI_SUCCESS;
}

/* Starts the measurement and waits until the instrument reports it ready. */
static ViStatus measure(ViSession vi, ViBoolean simulating) {
    CHECK(ondrim_MEvalMeasInit(vi, INSTANCE));
    if (simulating) return VI_SUCCESS; /* a simulated measurement is ready at once */
    for (int poll = 0; poll < MEASUREMENT_POLLS; ++poll) {
        ViInt32 mainState = -1, syncState = -1, resourceState = -1;
        CHECK(ondrim_QueryMEvalMeasurementStatus(vi, INSTANCE, &mainState, &syncState,
                                                 &resourceState));
        if (mainState == MAIN_STATE_READY) return VI_SUCCESS;
        exampleSleepMs(MEASUREMENT_POLL_MS);
    }
    fprintf(stderr, "The measurement did not finish within %d ms\n",
            MEASUREMENT_POLL_MS * MEASUREMENT_POLLS);
    return ONDRIM_ERROR_MAX_TIME_EXCEEDED;
}

static ViStatus report(ViSession vi, int *notOk) {
    ViReal64 values[MAX_VALUES];
    ViInt32 verdicts[MAX_VALUES];
    ViInt32 reliability = -1, count = 0, verdictCount = 0;

    printf("Modulation (LE 1M, current)\n");
    CHECK(ondrim_FetchMEvalMeasLowEnergyResults(vi, INSTANCE, RESULT_CURRENT, MAX_VALUES,
                                                &reliability, values, &count));
    CHECK(ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(vi, INSTANCE, RESULT_CURRENT, MAX_VALUES,
                                                          NULL, verdicts, &verdictCount));
    examplePrintReliability(ondrim_ReliabilityIndicator, vi, reliability);
    *notOk += printValues("", values, count, verdicts, verdictCount);

    printf("Power vs time (LE 1M, current)\n");
    CHECK(ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64(vi, INSTANCE, RESULT_CURRENT, MAX_VALUES,
                                                         &reliability, values, &count));
    CHECK(ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(
        vi, INSTANCE, RESULT_CURRENT, MAX_VALUES, NULL, verdicts, &verdictCount));
    examplePrintReliability(ondrim_ReliabilityIndicator, vi, reliability);
    *notOk += printValues("", values, count, verdicts, verdictCount);

    ViReal64 nominalPower = 0;
    ViInt32 exceptions = 0, nominalVerdict = -1, exceptionsVerdict = -1;
    printf("Adjacent channel power (LE 1M)\n");
    CHECK(ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(
        vi, INSTANCE, MAX_VALUES, &reliability, &nominalPower, &exceptions, values, &count));
    CHECK(ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
        vi, INSTANCE, MAX_VALUES, NULL, &nominalVerdict, &exceptionsVerdict, verdicts,
        &verdictCount));
    examplePrintReliability(ondrim_ReliabilityIndicator, vi, reliability);
    printf("  Nominal power:     %8.2f dBm   %s\n", nominalPower,
           exampleVerdictText(nominalVerdict));
    printf("  Exceptions:        %8ld       %s\n", (long)exceptions,
           exampleVerdictText(exceptionsVerdict));
    *notOk += (nominalVerdict != 0) + (exceptionsVerdict != 0);
    *notOk += printValues("dBm", values, count, verdicts, verdictCount);
    return VI_SUCCESS;
}

/* ---- The list-mode sweep ---------------------------------------------------------------- */

typedef struct {
    const char *name;
    ViInt32 burstType, packetType, payloadLength, slots;
    ViReal64 level, frequency;
} Segment;

static const Segment kSegments[] = {
    {"BR DH5", ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_BR,
     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_DH5, 339, 5, 5.0, 2402e6},
    {"EDR 3-DH5", ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_EDR,
     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E35P, 1021, 5, -5.0, 2441e6},
    {"LE 1M test packet", ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_LE,
     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_RFPH, 37, 1, 0.0, 2480e6},
};
#define SEGMENT_COUNT ((ViInt32)(sizeof kSegments / sizeof kSegments[0]))

static ViStatus configureList(ViSession vi) {
    for (ViInt32 i = 0; i < SEGMENT_COUNT; ++i) {
        const Segment *s = &kSegments[i];
        ViInt32 segment = i + 1;
        if (s->burstType == ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_LE)
            CHECK(ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(
                vi, INSTANCE, segment, s->burstType, LIST_PHY_LE_1M, LIST_CODING_S8, s->packetType,
                LIST_PATTERN_OTHER, s->payloadLength, s->slots, LIST_STATISTIC_COUNT, VI_FALSE,
                s->level, s->frequency, LIST_FILTER_NARROW, VI_FALSE));
        else
            CHECK(ondrim_ConfigureMEvalMeasListSegmentSetup(
                vi, INSTANCE, segment, s->burstType, s->packetType, LIST_PATTERN_OTHER,
                s->payloadLength, s->slots, LIST_STATISTIC_COUNT, VI_FALSE, s->level, s->frequency,
                LIST_FILTER_NARROW, VI_FALSE));
        CHECK(ondrim_ConfigureMEvalMeasListStatisticCount(
            vi, INSTANCE, segment, LIST_STATISTIC_COUNT, LIST_STATISTIC_COUNT, LIST_STATISTIC_COUNT,
            LIST_STATISTIC_COUNT, LIST_STATISTIC_COUNT));
    }
    CHECK(ondrim_ConfigureMEvalMeasStatistics(vi, INSTANCE, REPETITION_SINGLE_SHOT, 0));
    CHECK(ondrim_ConfigureMEvalMeasListCount(vi, INSTANCE, SEGMENT_COUNT));
    CHECK(ondrim_ConfigureMEvalMeasListMode(vi, INSTANCE, VI_TRUE));
    return VI_SUCCESS;
}

/* Prints each segment's power-versus-time and modulation results; a segment passes when its
 * results are reliable and its nominal power lies within the tolerance of its level. */
static ViStatus reportList(ViSession vi, int *failed) {
    for (ViInt32 i = 0; i < SEGMENT_COUNT; ++i) {
        const Segment *s = &kSegments[i];
        ViInt32 segment = i + 1, reliability = -1, count = 0, modulationReliability = -1;
        ViReal64 pvt[MAX_VALUES], modulation[MAX_VALUES];
        ViInt32 modulationCount = 0;
        printf("Segment %ld: %s, %.0f MHz, level %.1f dBm\n", (long)segment, s->name,
               s->frequency / 1e6, s->level);
        CHECK(ondrim_FetchMEvalMeasListSegmentPowVsTime(vi, INSTANCE, segment, RESULT_CURRENT,
                                                        MAX_VALUES, &reliability, pvt, &count));
        CHECK(ondrim_FetchMEvalMeasListSegmentModulation(vi, INSTANCE, segment, RESULT_CURRENT,
                                                         MAX_VALUES, &modulationReliability,
                                                         modulation, &modulationCount));
        examplePrintReliability(ondrim_ReliabilityIndicator, vi, reliability);
        int pass = reliability == 0 && modulationReliability == 0 && count > 0;
        if (count > 0) {
            ViReal64 deviation = pvt[0] - s->level;
            int inside =
                deviation >= -LIST_POWER_TOLERANCE_DB && deviation <= LIST_POWER_TOLERANCE_DB;
            pass = pass && inside;
            printf("  Nominal power: %10.3f dBm  (within %.1f dB of the level: %s)\n", pvt[0],
                   LIST_POWER_TOLERANCE_DB, inside ? "OK" : "no");
        }
        printf("  Power vs time: %ld values, modulation: %ld values\n", (long)count,
               (long)modulationCount);
        for (ViInt32 v = 0; v < modulationCount && v < 4; ++v)
            printf("  Modulation %ld: %14.6g\n", (long)(v + 1), modulation[v]);
        printf("  Segment verdict: %s\n", pass ? "PASS" : "FAIL");
        *failed += !pass;
    }
    return VI_SUCCESS;
}

static ViStatus run(ViRsrc resource, ViBoolean simulate, ViBoolean list, ExampleLan lan) {
    ViChar simulation[] = "Simulate=1";
    ViChar serviceRequests[] = "OpcWaitMode=ServiceRequest";
    ViChar noOptions[] = "";
    ViSession vi = VI_NULL;
    ViChar *options = simulate                    ? simulation
                      : lan != EXAMPLE_LAN_SOCKET ? serviceRequests
                                                  : noOptions;
    ViStatus status = ondrim_InitWithOptions(resource, VI_TRUE, VI_TRUE, options, &vi);
    if (status < VI_SUCCESS)
        return exampleFailure(ondrim_GetError, vi, status, "ondrim_InitWithOptions");
    if (status > VI_SUCCESS) exampleWarning(ondrim_GetError, vi, status, "ondrim_InitWithOptions");

    ViChar model[256] = "", repCap[] = "";
    ondrim_GetAttributeViString(vi, repCap, ONDRIM_ATTR_INSTRUMENT_MODEL, (ViInt32)sizeof model,
                                model);
    printf(list ? "List-mode sweep report\n" : "Transmitter test report\n");
    printf("  Instrument: %s at %s%s\n", model, resource, simulate ? " (simulation)" : "");
    if (list)
        printf("  Segments: %ld, measured in one sweep\n", (long)SEGMENT_COUNT);
    else
        printf("  Signal: LE 1M burst, payload %d bytes, %.0f MHz, expected %.1f dBm\n",
               PAYLOAD_LENGTH, CENTER_FREQUENCY_HZ / 1e6, EXPECTED_POWER_DBM);

    int notOk = 0;
    status = list ? configureList(vi) : configure(vi);
    if (status >= VI_SUCCESS) status = measure(vi, simulate);
    if (status >= VI_SUCCESS) status = list ? reportList(vi, &notOk) : report(vi, &notOk);
    if (status >= VI_SUCCESS) {
        if (simulate)
            printf("Verdict: none in simulation\n");
        else
            printf("Verdict: %s (%d %s not OK)\n", notOk == 0 ? "PASS" : "FAIL", notOk,
                   list ? "segment(s)" : "result(s)");
    }
    ViStatus closed = ondrim_close(vi);
    return status < VI_SUCCESS ? status : closed;
}

static int usage(const char *program) {
    fprintf(stderr,
            "usage: %s [--list] [--simulate] [--zarnemu PATH] [--vxi11 | --hislip] [RESOURCE]\n",
            program);
    return 2;
}

int main(int argc, char *argv[]) {
    ExampleArguments arguments;
    if (exampleParseArguments(argc, argv, "--list", &arguments) != 0) return usage(argv[0]);

    ExampleEmulator emulator = {0, ""};
    char resourceName[EXAMPLE_RESOURCE_SIZE];
    if (exampleChooseResource(arguments.resource, arguments.simulate, &emulator,
                              arguments.emulatorPath, argv[0], arguments.lan, resourceName) != 0)
        return 2;

    ViStatus status = run(resourceName, arguments.simulate ? VI_TRUE : VI_FALSE,
                          arguments.ownFlag ? VI_TRUE : VI_FALSE, arguments.lan);
    exampleStopEmulator(&emulator);
    return status < VI_SUCCESS ? 1 : 0;
}
