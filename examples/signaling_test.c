/* signaling_test: a Bluetooth receiver test with the signaling driver.
 *
 * Switches the signal generator on, inquires the EUT and connects it over BR/EDR, enters
 * test mode and measures its bit error rate (BER); then detaches, connects the EUT over LE
 * and measures its packet error rate (PER). Each measurement is started, followed through
 * its states until its results are ready, and printed with its reliability and its limit
 * verdicts; the event log of the instance closes the report. Every connection state is
 * polled until the wanted one appears, for at most ten seconds.
 *
 *   signaling_test                                  starts a zarnemu of its own and tests it
 *   signaling_test TCPIP::192.0.2.20::5025::SOCKET  a tester on the LAN
 *   signaling_test --simulate                       the driver's simulation, no instrument
 *   signaling_test --zarnemu /path/to/zarnemu       the emulator to start
 *   signaling_test --vxi11                          the started zarnemu over VXI-11
 *                                                     (TCPIP::127.0.0.1::inst0::INSTR)
 *
 * Exit status: 0 when the test ran (whatever its verdicts), 1 when a driver call failed or a
 * state did not appear in time, 2 for a wrong command line or an emulator that could not be
 * started.
 */

#include <stdio.h>
#include <string.h>

#include <ondris.h>
#include <ondris_values.h>

#include "example_support.h"

#define INSTANCE 1
#define INSTANCE_REPCAP "i1"
#define MAX_VALUES 16
#define MAX_EVENTS 64
#define EVENT_TEXT_SIZE 8192

/* The RX-quality variants the test configures (burst-and-measurement and limit types). */
#define RXQ_TYPE_BR 0
#define RXQ_TYPE_LE_1M 1
#define LIMIT_TYPE_BER_BR 0
#define LIMIT_STATE_VALUE 2 /* writes the limit's value; any other state switches it */
#define LIMIT_STATE_ON 1

/* The test settings: 1000 DH1 packets for BER, 1500 LE 1M test packets for PER, the BER
 * limit 0.1 % and the PER limit 30.8 % of the receiver sensitivity test. */
#define BER_PACKETS 1000
#define PER_PACKETS 1500
#define BER_LIMIT_PERCENT 0.1
#define PER_LIMIT_PERCENT 30.8

/* How long a state may take to appear before the test gives up. */
#define STATE_POLL_MS 50
#define STATE_POLLS 200

/* ---- Reporting -------------------------------------------------------------------------- */

#define CHECK(call) EXAMPLE_CHECK(ondris_GetError, call)

static const char *categoryText(ViInt32 category) {
    switch (category) {
    case ONDRIS_VAL_EVENT_CATEGORY_INFO:
        return "INFO";
    case ONDRIS_VAL_EVENT_CATEGORY_WARN:
        return "WARN";
    case ONDRIS_VAL_EVENT_CATEGORY_ERR:
        return "ERR";
    case ONDRIS_VAL_EVENT_CATEGORY_CONT:
        return "CONT";
    default:
        return "?";
    }
}

/* ---- Connection states ------------------------------------------------------------------ */

typedef ViStatus(_VI_FUNC *StateQuery)(ViSession, ViInt32, ViInt32 *);

/* Polls `query` until it reports `wanted`. A simulated instrument changes no state, so in
 * simulation the wait ends at once. */
static ViStatus awaitState(ViSession vi, ViBoolean simulating, StateQuery query, ViInt32 wanted,
                           const char *what) {
    if (simulating) {
        printf("  %s: not awaited in simulation\n", what);
        return VI_SUCCESS;
    }
    for (int poll = 0; poll < STATE_POLLS; ++poll) {
        ViInt32 state = -1;
        CHECK(query(vi, INSTANCE, &state));
        if (state == wanted) {
            printf("  %s after %d ms\n", what, poll * STATE_POLL_MS);
            return VI_SUCCESS;
        }
        exampleSleepMs(STATE_POLL_MS);
    }
    fprintf(stderr, "%s: the state did not appear within %d ms\n", what,
            STATE_POLL_MS * STATE_POLLS);
    return ONDRIS_ERROR_MAX_TIME_EXCEEDED;
}

/* An LE action: the LE link has its own action command, written through its attribute. */
static ViStatus leAction(ViSession vi, ViInt32 action) {
    ViChar repCap[] = INSTANCE_REPCAP;
    return ondris_SetAttributeViInt32(vi, repCap, ONDRIS_ATTR_SIGNALING_ACTION_LE, action);
}

static ViStatus switchGeneratorOn(ViSession vi) {
    ViBoolean mainState = VI_FALSE;
    ViInt32 subState = -1;
    CHECK(ondris_ConfigureGeneratorState(vi, INSTANCE, VI_TRUE));
    CHECK(ondris_QueryGeneratorState(vi, INSTANCE, &mainState, &subState));
    printf("  Generator: %s\n", mainState == VI_TRUE ? "on" : "not on");
    return VI_SUCCESS;
}

/* Inquires the BR/EDR devices in range and names the ones found for paging. */
static ViStatus inquire(ViSession vi, ViBoolean simulating) {
    ViChar repCap[] = INSTANCE_REPCAP, targets[256] = "";
    CHECK(ondris_SignalingAction(vi, INSTANCE, ONDRIS_VAL_SIGNALING_ACTION_INQ));
    CHECK(awaitState(vi, simulating, ondris_QuerySignalingBREDRState,
                     ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY, "Inquiry done (SBY)"));
    CHECK(ondris_GetAttributeViString(vi, repCap, ONDRIS_ATTR_QUERY_CONNECTION_TARGETS_FOR_PAGING,
                                      (ViInt32)sizeof targets, targets));
    printf("  Devices found: %s\n", targets[0] ? targets : "(none)");
    return VI_SUCCESS;
}

/* BR/EDR: inquiry, connect, test mode. */
static ViStatus connectClassic(ViSession vi, ViBoolean simulating) {
    printf("BR/EDR connection\n");
    CHECK(inquire(vi, simulating));
    CHECK(ondris_SignalingAction(vi, INSTANCE, ONDRIS_VAL_SIGNALING_ACTION_CONN));
    CHECK(awaitState(vi, simulating, ondris_QuerySignalingBREDRState,
                     ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_CONN, "Connected (CONN)"));
    CHECK(ondris_SignalingAction(vi, INSTANCE, ONDRIS_VAL_SIGNALING_ACTION_STM));
    CHECK(awaitState(vi, simulating, ondris_QuerySignalingBREDRState,
                     ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_TCON, "Test mode (TCON)"));
    return VI_SUCCESS;
}

static ViStatus detachClassic(ViSession vi, ViBoolean simulating) {
    CHECK(ondris_SignalingAction(vi, INSTANCE, ONDRIS_VAL_SIGNALING_ACTION_DET));
    return awaitState(vi, simulating, ondris_QuerySignalingBREDRState,
                      ONDRIS_VAL_QUERY_SIGNALING_BR_EDR_STATE_SBY, "Detached (SBY)");
}

/* LE: inquiry, then connect the EUT it found. */
static ViStatus connectLowEnergy(ViSession vi, ViBoolean simulating) {
    printf("LE connection\n");
    CHECK(leAction(vi, ONDRIS_VAL_SIGNALING_ACTION_LE_INQ));
    CHECK(awaitState(vi, simulating, ondris_QueryConnectionSignalingLEState,
                     ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY, "Inquiry done (SBY)"));
    CHECK(leAction(vi, ONDRIS_VAL_SIGNALING_ACTION_LE_CONN));
    return awaitState(vi, simulating, ondris_QueryConnectionSignalingLEState,
                      ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_CONN, "Connected (CONN)");
}

static ViStatus detachLowEnergy(ViSession vi, ViBoolean simulating) {
    CHECK(leAction(vi, ONDRIS_VAL_SIGNALING_ACTION_LE_DET));
    return awaitState(vi, simulating, ondris_QueryConnectionSignalingLEState,
                      ONDRIS_VAL_QUERY_CONNECTION_LE_STATE_SBY, "Detached (SBY)");
}

/* ---- RX-quality measurements ------------------------------------------------------------ */

typedef struct {
    const char *title;
    const char *rateName; /* the first value, the rate the limit judges */
    ViInt32 readyState;
    ViStatus(_VI_FUNC *initiate)(ViSession, ViInt32);
    StateQuery state;
    ViStatus(_VI_FUNC *fetch)(ViSession, ViInt32, ViInt32, ViInt32 *, ViReal64[], ViInt32 *);
    ViStatus(_VI_FUNC *limitCheck)(ViSession, ViInt32, ViInt32, ViInt32 *, ViInt32[], ViInt32 *);
} RxMeasurement;

static const RxMeasurement kBer = {
    "Bit error rate (BR, test mode)",
    "BER",
    ONDRIS_VAL_QUERY_RX_QUALITY_BER_STATE_RDY,
    ondris_InitiateRXQBERMeasurement,
    ondris_QueryRXQualityBERState,
    ondris_FetchRXQBERValues,
    ondris_QueryRXQBERLimitCheckResults,
};
static const RxMeasurement kPer = {
    "Packet error rate (LE 1M)",
    "PER",
    ONDRIS_VAL_QUERY_RX_QUALITY_PER_STATE_RDY,
    ondris_InitiateRXQPERMeasurement,
    ondris_QueryRXQualityPERState,
    ondris_FetchRXQPERValues,
    ondris_QueryRXQPERLimitCheckResults,
};

static ViStatus configureBer(ViSession vi) {
    CHECK(ondris_ConfigureRXQCondition(vi, INSTANCE, ONDRIS_VAL_RXQ_CONDITION_NONE));
    CHECK(ondris_ConfigureRXQNumberOfDataPackets(vi, INSTANCE, RXQ_TYPE_BR, BER_PACKETS));
    CHECK(ondris_ConfigureSignalingLimits(vi, INSTANCE, LIMIT_TYPE_BER_BR, LIMIT_STATE_VALUE,
                                          BER_LIMIT_PERCENT));
    CHECK(ondris_ConfigureSignalingLimits(vi, INSTANCE, LIMIT_TYPE_BER_BR, LIMIT_STATE_ON, 0));
    return VI_SUCCESS;
}

static ViStatus configurePer(ViSession vi) {
    CHECK(ondris_ConfigureRXQNumberOfDataPackets(vi, INSTANCE, RXQ_TYPE_LE_1M, PER_PACKETS));
    CHECK(ondris_ConfigureRFLEPERLimit(vi, INSTANCE, PER_LIMIT_PERCENT));
    return VI_SUCCESS;
}

/* Starts the measurement, waits until its results are ready and prints them with their
 * verdicts; counts the results that are not OK (a missing verdict or an unreliable
 * measurement counts too). */
static ViStatus measure(ViSession vi, ViBoolean simulating, const RxMeasurement *m, int *notOk) {
    ViReal64 values[MAX_VALUES];
    ViInt32 verdicts[MAX_VALUES];
    ViInt32 reliability = -1, verdictReliability = -1, count = 0, verdictCount = 0;

    printf("%s\n", m->title);
    CHECK(m->initiate(vi, INSTANCE));
    CHECK(awaitState(vi, simulating, m->state, m->readyState, "Results ready (RDY)"));
    CHECK(m->fetch(vi, INSTANCE, MAX_VALUES, &reliability, values, &count));
    CHECK(m->limitCheck(vi, INSTANCE, MAX_VALUES, &verdictReliability, verdicts, &verdictCount));
    examplePrintReliability(ondris_ReliabilityIndicator, vi, reliability);
    if (reliability != 0) ++*notOk;
    if (count > MAX_VALUES) count = MAX_VALUES;
    for (ViInt32 i = 0; i < count; ++i) {
        ViInt32 verdict = i < verdictCount ? verdicts[i] : -1;
        if (verdict != ONDRIS_VAL_VERDICT_OK) ++*notOk;
        if (i == 0)
            printf("  %-8s %14.6g %%  %s\n", m->rateName, values[i], exampleVerdictText(verdict));
        else
            printf("  Value %2ld %14.6g    %s\n", (long)(i + 1), values[i],
                   exampleVerdictText(verdict));
    }
    return VI_SUCCESS;
}

/* ---- The event log ---------------------------------------------------------------------- */

/* The next piece of a list joined by ",", into piece without the quotes the instrument
 * puts around its texts; returns the rest (NULL at the end). */
static const char *nextPiece(const char *list, char *piece, size_t size) {
    const char *comma = list ? strchr(list, ',') : NULL;
    size_t length = list ? (comma ? (size_t)(comma - list) : strlen(list)) : 0;
    if (length >= 2 && list[0] == '"' && list[length - 1] == '"') {
        ++list;
        length -= 2;
    }
    if (length >= size) length = size - 1;
    if (length > 0) memcpy(piece, list, length);
    piece[length] = '\0';
    return comma ? comma + 1 : NULL;
}

static ViStatus printEventLog(ViSession vi) {
    static ViChar stamps[EVENT_TEXT_SIZE], messages[EVENT_TEXT_SIZE];
    ViInt32 categories[MAX_EVENTS], entries = 0;
    for (int i = 0; i < MAX_EVENTS; ++i) categories[i] = -1;
    CHECK(ondris_QueryEventLogAllEntries(vi, INSTANCE, MAX_EVENTS, EVENT_TEXT_SIZE, stamps,
                                         categories, messages, &entries));
    printf("Event log: %ld entries\n", (long)entries);
    const char *stamp = stamps, *message = messages;
    for (ViInt32 i = 0; i < entries && i < MAX_EVENTS; ++i) {
        char stampText[64], messageText[256];
        stamp = nextPiece(stamp, stampText, sizeof stampText);
        message = nextPiece(message, messageText, sizeof messageText);
        printf("  %s %-4s %s\n", stampText, categoryText(categories[i]), messageText);
    }
    return VI_SUCCESS;
}

/* ---- The test --------------------------------------------------------------------------- */

static ViStatus test(ViSession vi, ViBoolean simulating, int *notOk) {
    CHECK(ondris_CleanEventLog(vi, INSTANCE));
    CHECK(configureBer(vi));
    CHECK(configurePer(vi));
    CHECK(switchGeneratorOn(vi));
    CHECK(connectClassic(vi, simulating));
    CHECK(measure(vi, simulating, &kBer, notOk));
    CHECK(detachClassic(vi, simulating));
    CHECK(connectLowEnergy(vi, simulating));
    CHECK(measure(vi, simulating, &kPer, notOk));
    CHECK(detachLowEnergy(vi, simulating));
    CHECK(ondris_ConfigureGeneratorState(vi, INSTANCE, VI_FALSE));
    return printEventLog(vi);
}

static ViStatus run(ViRsrc resource, ViBoolean simulate) {
    ViChar simulation[] = "Simulate=1", noOptions[] = "";
    ViSession vi = VI_NULL;
    ViStatus status =
        ondris_InitWithOptions(resource, VI_TRUE, VI_TRUE, simulate ? simulation : noOptions, &vi);
    if (status < VI_SUCCESS)
        return exampleFailure(ondris_GetError, vi, status, "ondris_InitWithOptions");
    if (status > VI_SUCCESS) exampleWarning(ondris_GetError, vi, status, "ondris_InitWithOptions");

    ViChar model[256] = "", repCap[] = "";
    ondris_GetAttributeViString(vi, repCap, ONDRIS_ATTR_INSTRUMENT_MODEL, (ViInt32)sizeof model,
                                model);
    printf("Signaling test report\n");
    printf("  Instrument: %s at %s%s\n", model, resource, simulate ? " (simulation)" : "");
    printf("  BER: %d packets, limit %.2f %%; PER: %d packets, limit %.1f %%\n", BER_PACKETS,
           BER_LIMIT_PERCENT, PER_PACKETS, PER_LIMIT_PERCENT);

    int notOk = 0;
    status = test(vi, simulate, &notOk);
    if (status >= VI_SUCCESS) {
        if (simulate)
            printf("Verdict: none in simulation\n");
        else
            printf("Verdict: %s (%d result(s) not OK)\n", notOk == 0 ? "PASS" : "FAIL", notOk);
    }
    ViStatus closed = ondris_close(vi);
    return status < VI_SUCCESS ? status : closed;
}

static int usage(const char *program) {
    fprintf(stderr, "usage: %s [--simulate] [--zarnemu PATH] [--vxi11 | --hislip] [RESOURCE]\n",
            program);
    return 2;
}

int main(int argc, char *argv[]) {
    ExampleArguments arguments;
    if (exampleParseArguments(argc, argv, NULL, &arguments) != 0) return usage(argv[0]);

    ExampleEmulator emulator = {0, ""};
    char resourceName[EXAMPLE_RESOURCE_SIZE];
    if (exampleChooseResource(arguments.resource, arguments.simulate, &emulator,
                              arguments.emulatorPath, argv[0], arguments.lan, resourceName) != 0)
        return 2;
    ViStatus status = run(resourceName, arguments.simulate ? VI_TRUE : VI_FALSE);
    exampleStopEmulator(&emulator);
    return status < VI_SUCCESS ? 1 : 0;
}
