/* What the example programs share; see example_support.h. */
#define _POSIX_C_SOURCE 200809L

#include "example_support.h"

#include <errno.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <ondrim_values.h>
#include <ondris_values.h>

/* How long a started emulator may take to announce its resource name. */
#define EMULATOR_START_MS 10000

/* Runs the first emulator program that can be executed, with its standard output on `out`;
 * with VXI-11 its portmapper takes a free port too (and the machine's portmapper is left
 * alone), with HiSLIP its service. */
static void execEmulator(const char *explicitPath, const char *argv0, int out, ExampleLan lan) {
    /* Runs in the forked child and never returns: a successful exec replaces the process, and
       otherwise it ends with 127. _exit is used so that the parent's copied stdio buffers and exit
       handlers are not run a second time. */
    char candidate[PATH_MAX];
    char *const socketArgs[] = {"zarnemu", "--port", "0", NULL};
    char *const vxi11Args[] = {
        "zarnemu", "--port", "0", "--vxi11", "--vxi11-portmapper-port", "0", "--vxi11-rpcbind-port",
        "0",       NULL};
    char *const hislipArgs[] = {"zarnemu", "--port", "0", "--hislip", "--hislip-port", "0", NULL};
    char *const *args = lan == EXAMPLE_LAN_VXI11    ? vxi11Args
                        : lan == EXAMPLE_LAN_HISLIP ? hislipArgs
                                                    : socketArgs;
    const char *slash = strrchr(argv0, '/');
    /* For argv0 "build/examples/demo" the last slash is at 14, so the first 14 characters,
       "build/examples", are the folder. Without a slash the folder is ".". */
    int dirLength = slash ? (int)(slash - argv0) : 1;
    const char *dir = slash ? argv0 : ".";

    if (dup2(out, STDOUT_FILENO) < 0) _exit(127);
    /* An explicit path is the only candidate: if it cannot be run, there is no fallback to another
       emulator. */
    if (explicitPath) {
        execv(explicitPath, args);
        _exit(127);
    }
    /* Installed next to this program, then the build tree's emulator folder, then PATH. */
    snprintf(candidate, sizeof candidate, "%.*s/zarnemu", dirLength, dir);
    /* execv returns only on failure, so reaching the next line means this candidate could not be
       run. */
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
        /* Waits in steps of 100 ms and counts only the steps without data, so 100 such steps reach
           the limit of 10000 ms. An interrupted poll counts as a step too. */
        struct pollfd p = {in, POLLIN, 0};
        int ready = poll(&p, 1, 100);
        if (ready < 0 && errno != EINTR) return -1;
        if (ready <= 0) {
            waited += 100;
            continue;
        }
        /* Reads a single byte at a time, so that nothing of the next line is taken from the pipe;
           the next call reads that line. End of file before the newline is a failure, as when the
           emulator exits early. */
        ssize_t got = read(in, line + length, 1);
        if (got <= 0) return -1;
        if (line[length] == '\n') {
            /* The newline is replaced by the terminator. An empty line is an error, and so is one
               that does not fit into the buffer with its terminator. */
            line[length] = '\0';
            return length > 0 ? 0 : -1;
        }
        ++length;
    }
    return -1;
}

void exampleStopEmulator(ExampleEmulator *emulator) {
    /* A pid of 0 or below must not reach kill(), where it would address a group of processes
       instead of one. Since pid is cleared at the end, a second call does nothing. */
    if (emulator->pid <= 0) return;
    kill(emulator->pid, SIGTERM);
    waitpid(emulator->pid, NULL, 0);
    emulator->pid = 0;
}

/* Over VXI-11 the emulator prints the INSTR name and "portmapper <port>" after the SOCKET
 * name; the VISA library is pointed at that portmapper. */
static int readVxi11Lines(int in, ExampleEmulator *emulator) {
    char line[EXAMPLE_RESOURCE_SIZE];
    unsigned port = 0;
    /* The INSTR name overwrites the SOCKET name that the caller has already read into the same
       field. */
    if (readLine(in, emulator->resource, sizeof emulator->resource) != 0 ||
        readLine(in, line, sizeof line) != 0 || sscanf(line, "portmapper %u", &port) != 1)
        return -1;
    snprintf(line, sizeof line, "%u", port);
    return setenv("ONDRI_VISA_PORTMAPPER_PORT", line, 1);
}

int exampleStartEmulator(ExampleEmulator *emulator, const char *explicitPath, const char *argv0,
                         ExampleLan lan) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    emulator->pid = fork();
    if (emulator->pid < 0) {
        /* Replaces fork's -1, so that a later exampleStopEmulator() finds nothing to stop. */
        emulator->pid = 0;
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return -1;
    }
    if (emulator->pid == 0) {
        close(pipeEnds[0]);
        execEmulator(explicitPath, argv0, pipeEnds[1], lan);
    }
    /* With its own write end closed, the parent sees end of file as soon as the child exits,
       instead of waiting out the whole start time. */
    close(pipeEnds[1]);
    int status = readLine(pipeEnds[0], emulator->resource, sizeof emulator->resource);
    if (status == 0 && lan == EXAMPLE_LAN_VXI11) status = readVxi11Lines(pipeEnds[0], emulator);
    /* Over HiSLIP the emulator prints the hislip0 INSTR name after the SOCKET name. */
    if (status == 0 && lan == EXAMPLE_LAN_HISLIP)
        status = readLine(pipeEnds[0], emulator->resource, sizeof emulator->resource);
    close(pipeEnds[0]);
    /* A child that started but did not announce itself properly is ended and reaped here, so a
       failure leaves no process behind. */
    if (status != 0) exampleStopEmulator(emulator);
    return status;
}

int exampleChooseResource(const char *given, int simulate, ExampleEmulator *emulator,
                          const char *explicitPath, const char *argv0, ExampleLan lan,
                          char resource[EXAMPLE_RESOURCE_SIZE]) {
    /* This default remains when simulating without a given name. A given name takes precedence
       over both simulation and starting an emulator. */
    snprintf(resource, EXAMPLE_RESOURCE_SIZE, "%s", "TCPIP::127.0.0.1::5025::SOCKET");
    if (given) {
        snprintf(resource, EXAMPLE_RESOURCE_SIZE, "%s", given);
    } else if (!simulate) {
        if (exampleStartEmulator(emulator, explicitPath, argv0, lan) != 0) {
            fprintf(stderr, "zarnemu could not be started; give a resource name or --simulate\n");
            return -1;
        }
        snprintf(resource, EXAMPLE_RESOURCE_SIZE, "%s", emulator->resource);
    }
    return 0;
}

static void printDescription(ExampleGetError getError, ViSession vi, ViStatus status,
                             const char *what, const char *outcome) {
    ViStatus code = 0;
    ViChar description[4096] = "";
    getError(vi, &code, (ViInt32)sizeof description, description);
    /* The cast through the 32-bit unsigned type keeps a negative status at eight digits where long
       has 64 bits; otherwise the sign extension would print as leading F digits. */
    fprintf(stderr, "%s %s with status 0x%08lX\n%s\n", what, outcome,
            (unsigned long)(ViUInt32)status, description);
}

ViStatus exampleFailure(ExampleGetError getError, ViSession vi, ViStatus status, const char *what) {
    printDescription(getError, vi, status, what, "failed");
    return status;
}

void exampleWarning(ExampleGetError getError, ViSession vi, ViStatus status, const char *what) {
    printDescription(getError, vi, status, what, "warns");
}

/* Both drivers read the verdict words into the same numbers. */
_Static_assert(ONDRIM_VAL_VERDICT_OK == ONDRIS_VAL_VERDICT_OK &&
                   ONDRIM_VAL_VERDICT_ULEU == ONDRIS_VAL_VERDICT_ULEU &&
                   ONDRIM_VAL_VERDICT_ULEL == ONDRIS_VAL_VERDICT_ULEL,
               "the verdict tables of the two drivers differ");

const char *exampleVerdictText(ViInt32 verdict) {
    switch (verdict) {
    case ONDRIS_VAL_VERDICT_OK:
        return "OK";
    case ONDRIS_VAL_VERDICT_ULEU:
        return "above upper limit";
    case ONDRIS_VAL_VERDICT_ULEL:
        return "below lower limit";
    default:
        return "no verdict";
    }
}

void examplePrintReliability(ExampleReliabilityText text, ViSession vi, ViInt32 reliability) {
    ViChar words[256] = "";
    text(vi, reliability, words);
    printf("  Reliability: %ld (%s)\n", (long)reliability, words);
}

void exampleSleepMs(long ms) {
    /* Splits the time into seconds and nanoseconds: 1500 ms becomes 1 s and 500 * 1000000 =
       500000000 ns. */
    struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&pause, NULL);
}

int exampleParseArguments(int argc, char *argv[], const char *ownFlag,
                          ExampleArguments *arguments) {
    /* Filled locally and copied out at the end, so a failed parse leaves the caller's structure
       untouched. A --zarnemu without a value falls through to the test for a leading dash and
       fails, as does a second resource name. If several LAN flags are given, the last one counts. */
    ExampleArguments parsed = {0, 0, EXAMPLE_LAN_SOCKET, NULL, NULL};
    for (int i = 1; i < argc; ++i) {
        if (strcmp(argv[i], "--simulate") == 0)
            parsed.simulate = 1;
        else if (strcmp(argv[i], "--vxi11") == 0)
            parsed.lan = EXAMPLE_LAN_VXI11;
        else if (strcmp(argv[i], "--hislip") == 0)
            parsed.lan = EXAMPLE_LAN_HISLIP;
        else if (ownFlag && strcmp(argv[i], ownFlag) == 0)
            parsed.ownFlag = 1;
        else if (strcmp(argv[i], "--zarnemu") == 0 && i + 1 < argc)
            parsed.emulatorPath = argv[++i];
        else if (argv[i][0] == '-' || parsed.resource)
            return -1;
        else
            parsed.resource = argv[i];
    }
    *arguments = parsed;
    return 0;
}
