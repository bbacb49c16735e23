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
#define _POSIX_C_SOURCE 200809L

#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <ondrim.h>

#define INSTANCE 1
#define MAX_VALUES 64
#define RESOURCE_SIZE 256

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
#define PHY_CODING_S8 0
#define FILTER_NARROW 0

/* How long the measurement may take before the test gives up. */
#define MEASUREMENT_POLL_MS 50
#define MEASUREMENT_POLLS 400
/* How long a started emulator may take to announce its resource name. */
#define EMULATOR_START_MS 10000

#define MAIN_STATE_READY ONDRIM_VAL_MAIN_STATE_RDY

/* ---- The emulator as a child process ---------------------------------------------------- */

typedef struct {
    pid_t pid;
    char resource[RESOURCE_SIZE];
} Emulator;

/* How the example reaches the emulator it starts. */
enum Lan { LAN_SOCKET, LAN_VXI11, LAN_HISLIP };

/* Runs the first emulator program that can be executed, with its standard output on `out`;
 * with VXI-11 its portmapper takes a free port too, with HiSLIP its service. */
static void execEmulator(const char *explicitPath, const char *argv0, int out, enum Lan lan) {
    char candidate[PATH_MAX];
    char *const socketArgs[] = {"zarnemu", "--port", "0", NULL};
    char *const vxi11Args[] = {"zarnemu", "--port", "0", "--vxi11", "--vxi11-portmapper-port",
                               "0",       NULL};
    char *const hislipArgs[] = {"zarnemu", "--port", "0", "--hislip", "--hislip-port", "0", NULL};
    char *const *args = lan == LAN_VXI11 ? vxi11Args : lan == LAN_HISLIP ? hislipArgs : socketArgs;
    const char *slash = strrchr(argv0, '/');
    int dirLength = slash ? (int)(slash - argv0) : 1;
    const char *dir = slash ? argv0 : ".";

    if (dup2(out, STDOUT_FILENO) < 0) _exit(127);
    if (explicitPath) {
        execv(explicitPath, args);
        _exit(127);
    }
    /* Installed next to this program, then the build tree's emulator folder, then PATH. */
    snprintf(candidate, sizeof candidate, "%.*s/zarnemu", dirLength, dir);
    execv(candidate, args);
    snprintf(candidate, sizeof candidate, "%.*s/../emulator/zarnemu", dirLength, dir);
    execv(candidate, args);
    execvp("zarnemu", args);
    _exit(127);
}

/* Reads one line the emulator prints (its resource name first) within EMULATOR_START_MS. */
static int readLine(int in, char *line, size_t size) {
    size_t length = 0;
    int waited = 0;
    while (length + 1 < size && waited < EMULATOR_START_MS) {
        struct pollfd p = {in, POLLIN, 0};
        int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) return -1;
        if (ready <= 0) {
            waited += 100;
            continue;
        }
        ssize_t got = read(in, line + length, 1);
        if (got <= 0) return -1;
        if (line[length] == '\n') {
            line[length] = '\0';
            return length > 0 ? 0 : -1;
        }
        ++length;
    }
    return -1;
}

static void stopEmulator(Emulator *emulator) {
    if (emulator->pid <= 0) return;
    kill(emulator->pid, SIGTERM);
    waitpid(emulator->pid, NULL, 0);
    emulator->pid = 0;
}

/* Over VXI-11 the emulator prints the INSTR name and "portmapper <port>" after the SOCKET
 * name; the VISA library is pointed at that portmapper. */
static int readVxi11Lines(int in, Emulator *emulator) {
    char line[RESOURCE_SIZE];
    unsigned port = 0;
    if (readLine(in, emulator->resource, sizeof emulator->resource) != 0 ||
        readLine(in, line, sizeof line) != 0 || sscanf(line, "portmapper %u", &port) != 1)
        return -1;
    snprintf(line, sizeof line, "%u", port);
    return setenv("ONDRI_VISA_PORTMAPPER_PORT", line, 1);
}

/* Over HiSLIP the emulator prints the hislip0 INSTR name after the SOCKET name. */
static int readHislipLine(int in, Emulator *emulator) {
    return readLine(in, emulator->resource, sizeof emulator->resource);
}

static int startEmulator(Emulator *emulator, const char *explicitPath, const char *argv0,
                         enum Lan lan) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    emulator->pid = fork();
    if (emulator->pid < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return -1;
    }
    if (emulator->pid == 0) {
        close(pipeEnds[0]);
        execEmulator(explicitPath, argv0, pipeEnds[1], lan);
    }
    close(pipeEnds[1]);
    int status = readLine(pipeEnds[0], emulator->resource, sizeof emulator->resource);
    if (status == 0 && lan == LAN_VXI11) status = readVxi11Lines(pipeEnds[0], emulator);
    if (status == 0 && lan == LAN_HISLIP) status = readHislipLine(pipeEnds[0], emulator);
    close(pipeEnds[0]);
    if (status != 0) stopEmulator(emulator);
    return status;
}

/* ---- Reporting -------------------------------------------------------------------------- */

static ViStatus failure(ViSession vi, ViStatus status, const char *what) {
    ViStatus code = 0;
    ViChar description[4096] = "";
    ondrim_GetError(vi, &code, (ViInt32)sizeof description, description);
    fprintf(stderr, "%s failed with status 0x%08lX\n%s\n", what, (unsigned long)(ViUInt32)status,
            description);
    return status;
}

#define CHECK(call)                                                                                \
    do {                                                                                           \
        ViStatus status_ = (call);                                                                 \
        if (status_ < VI_SUCCESS) return failure(vi, status_, #call);                              \
    } while (0)

static const char *verdictText(ViInt32 verdict) {
    switch (verdict) {
    case 0:
        return "OK";
    case 1:
        return "above upper limit";
    case 2:
        return "below lower limit";
    default:
        return "no verdict";
    }
}

static void printReliability(ViSession vi, ViInt32 reliability) {
    ViChar text[256] = "";
    ondrim_ReliabilityIndicator(vi, reliability, text);
    printf("  Reliability: %ld (%s)\n", (long)reliability, text);
}

/* Counts the verdicts that are not OK; a verdict that is missing counts as not OK. */
static int printValues(const char *unit, const ViReal64 values[], ViInt32 count,
                       const ViInt32 verdicts[], ViInt32 verdictCount) {
    int notOk = 0;
    for (ViInt32 i = 0; i < count; ++i) {
        ViInt32 verdict = i < verdictCount ? verdicts[i] : -1;
        if (verdict != 0) ++notOk;
        printf("  Value %2ld: %14.6g %-4s  %s\n", (long)(i + 1), values[i], unit,
               verdictText(verdict));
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

static void sleepMs(long ms) {
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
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
        sleepMs(MEASUREMENT_POLL_MS);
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
    printReliability(vi, reliability);
    *notOk += printValues("", values, count, verdicts, verdictCount);

    printf("Power vs time (LE 1M, current)\n");
    CHECK(ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64(vi, INSTANCE, RESULT_CURRENT, MAX_VALUES,
                                                         &reliability, values, &count));
    CHECK(ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(
        vi, INSTANCE, RESULT_CURRENT, MAX_VALUES, NULL, verdicts, &verdictCount));
    printReliability(vi, reliability);
    *notOk += printValues("", values, count, verdicts, verdictCount);

    ViReal64 nominalPower = 0;
    ViInt32 exceptions = 0, nominalVerdict = -1, exceptionsVerdict = -1;
    printf("Adjacent channel power (LE 1M)\n");
    CHECK(ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(
        vi, INSTANCE, MAX_VALUES, &reliability, &nominalPower, &exceptions, values, &count));
    CHECK(ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
        vi, INSTANCE, MAX_VALUES, NULL, &nominalVerdict, &exceptionsVerdict, verdicts,
        &verdictCount));
    printReliability(vi, reliability);
    printf("  Nominal power:     %8.2f dBm   %s\n", nominalPower, verdictText(nominalVerdict));
    printf("  Exceptions:        %8ld       %s\n", (long)exceptions,
           verdictText(exceptionsVerdict));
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

/* Burst types 0 BR, 1 EDR, 2 LE; packet types 2 DH5, 8 E35P, 9 RFPH (LE test packet). */
static const Segment kSegments[] = {
    {"BR DH5", 0, 2, 339, 5, 5.0, 2402e6},
    {"EDR 3-DH5", 1, 8, 1021, 5, -5.0, 2441e6},
    {"LE 1M test packet", 2, 9, 37, 1, 0.0, 2480e6},
};
#define SEGMENT_COUNT ((ViInt32)(sizeof kSegments / sizeof kSegments[0]))

static ViStatus configureList(ViSession vi) {
    for (ViInt32 i = 0; i < SEGMENT_COUNT; ++i) {
        const Segment *s = &kSegments[i];
        ViInt32 segment = i + 1;
        if (s->burstType == BURST_TYPE_LE)
            CHECK(ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(
                vi, INSTANCE, segment, s->burstType, PHY_LE_1M, PHY_CODING_S8, s->packetType,
                PATTERN_OTHER, s->payloadLength, s->slots, LIST_STATISTIC_COUNT, VI_FALSE, s->level,
                s->frequency, FILTER_NARROW, VI_FALSE));
        else
            CHECK(ondrim_ConfigureMEvalMeasListSegmentSetup(
                vi, INSTANCE, segment, s->burstType, s->packetType, PATTERN_OTHER, s->payloadLength,
                s->slots, LIST_STATISTIC_COUNT, VI_FALSE, s->level, s->frequency, FILTER_NARROW,
                VI_FALSE));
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
        printReliability(vi, reliability);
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

static ViStatus run(ViRsrc resource, ViBoolean simulate, ViBoolean list, enum Lan lan) {
    ViChar simulation[] = "Simulate=1";
    ViChar serviceRequests[] = "OpcWaitMode=ServiceRequest";
    ViChar noOptions[] = "";
    ViSession vi = VI_NULL;
    ViChar *options = simulate ? simulation : lan != LAN_SOCKET ? serviceRequests : noOptions;
    ViStatus status = ondrim_InitWithOptions(resource, VI_TRUE, VI_TRUE, options, &vi);
    if (status < VI_SUCCESS) return failure(vi, status, "ondrim_InitWithOptions");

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
    ViBoolean simulate = VI_FALSE, list = VI_FALSE;
    enum Lan lan = LAN_SOCKET;
    const char *resource = NULL, *emulatorPath = NULL;
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--simulate") == 0)
            simulate = VI_TRUE;
        else if (strcmp(argv[i], "--list") == 0)
            list = VI_TRUE;
        else if (strcmp(argv[i], "--vxi11") == 0)
            lan = LAN_VXI11;
        else if (strcmp(argv[i], "--hislip") == 0)
            lan = LAN_HISLIP;
        else if (strcmp(argv[i], "--zarnemu") == 0 && i + 1 < argc)
            emulatorPath = argv[++i];
        else if (argv[i][0] == '-' || resource)
            return usage(argv[0]);
        else
            resource = argv[i];
    }

    Emulator emulator = {0, ""};
    char resourceName[RESOURCE_SIZE] = "TCPIP::127.0.0.1::5025::SOCKET";
    if (resource) {
        snprintf(resourceName, sizeof resourceName, "%s", resource);
    } else if (!simulate) {
        if (startEmulator(&emulator, emulatorPath, argv[0], lan) != 0) {
            fprintf(stderr, "zarnemu could not be started; give a resource name or --simulate\n");
            return 2;
        }
        snprintf(resourceName, sizeof resourceName, "%s", emulator.resource);
    }

    ViStatus status = run(resourceName, simulate, list, lan);
    stopEmulator(&emulator);
    return status < VI_SUCCESS ? 1 : 0;
}
