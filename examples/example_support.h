/* example_support: what the example programs share. Starting zarnemu, the virtual tester, as
 * a child process on a free loopback port and stopping it again; reporting a failed driver
 * call, a verdict and a reliability indicator in either driver's words. */
#ifndef ONDRI_EXAMPLE_SUPPORT_H
#define ONDRI_EXAMPLE_SUPPORT_H

#include <sys/types.h>
#include <visa/visatype.h>

#define EXAMPLE_RESOURCE_SIZE 256

/* How an example reaches the emulator it starts: the raw socket, VXI-11 or HiSLIP. */
typedef enum { EXAMPLE_LAN_SOCKET, EXAMPLE_LAN_VXI11, EXAMPLE_LAN_HISLIP } ExampleLan;

typedef struct {
    pid_t pid; /* 0 while no emulator runs */
    char resource[EXAMPLE_RESOURCE_SIZE];
} ExampleEmulator;

/* Starts the emulator at explicitPath (or, when it is NULL, the one installed next to the
 * program argv0 names, then the build tree's emulator folder, then the one on PATH) and reads
 * the resource name it announces within ten seconds. Over VXI-11 it also serves VXI-11, its
 * portmapper on a free port too, and ONDRI_VISA_PORTMAPPER_PORT is set to that port; over
 * HiSLIP it serves HiSLIP on a free port; the resource is then the INSTR name. Returns 0 on
 * success, -1 when no emulator started (none is left running then). */
int exampleStartEmulator(ExampleEmulator *emulator, const char *explicitPath, const char *argv0,
                         ExampleLan lan);

/* Stops a started emulator (SIGTERM) and waits for it; does nothing when none runs. */
void exampleStopEmulator(ExampleEmulator *emulator);

/* The resource the example connects to, into resource (EXAMPLE_RESOURCE_SIZE bytes): the
 * given name; with none and without simulation, a zarnemu started as above; in simulation a
 * loopback SOCKET name that is never opened. Returns 0, or -1 after telling on stderr that the
 * emulator could not be started. */
int exampleChooseResource(const char *given, int simulate, ExampleEmulator *emulator,
                          const char *explicitPath, const char *argv0, ExampleLan lan,
                          char resource[EXAMPLE_RESOURCE_SIZE]);

/* The command line the examples share: [--simulate] [--zarnemu PATH] [--vxi11 | --hislip]
 * [RESOURCE], and one flag of the program's own. */
typedef struct {
    int simulate, ownFlag;
    ExampleLan lan;
    const char *resource;     /* NULL: none given */
    const char *emulatorPath; /* NULL: none given */
} ExampleArguments;

/* Reads argv into arguments; ownFlag (e.g. "--list", or NULL) is the program's own flag.
 * Returns 0, or -1 for a wrong command line. */
int exampleParseArguments(int argc, char *argv[], const char *ownFlag, ExampleArguments *arguments);

/* A driver's GetError and ReliabilityIndicator (ondrim_ or ondris_). */
typedef ViStatus(_VI_FUNC *ExampleGetError)(ViSession, ViStatus *, ViInt32, ViChar[]);
typedef ViStatus(_VI_FUNC *ExampleReliabilityText)(ViSession, ViInt32, ViChar[]);

/* Prints on stderr the call that failed, its status and the driver's description of the
 * error; returns status. */
ViStatus exampleFailure(ExampleGetError getError, ViSession vi, ViStatus status, const char *what);

/* Prints on stderr the call that returned the warning `status` (a positive status: the call
 * did its work, e.g. an option token the driver did not understand) and the driver's
 * description of it; the program goes on. */
void exampleWarning(ExampleGetError getError, ViSession vi, ViStatus status, const char *what);

/* Returns from the calling function with the failure of `call` when its status is an error;
 * `vi` is the caller's session. */
#define EXAMPLE_CHECK(getError, call)                                                              \
    do {                                                                                           \
        ViStatus status_ = (call);                                                                 \
        if (status_ < VI_SUCCESS) return exampleFailure(getError, vi, status_, #call);             \
    } while (0)

/* A limit-check verdict of either driver (0 OK, 1 ULEU, 2 ULEL, -1 none) in words. */
const char *exampleVerdictText(ViInt32 verdict);

/* Prints "  Reliability: <code> (<the driver's text>)". */
void examplePrintReliability(ExampleReliabilityText text, ViSession vi, ViInt32 reliability);

void exampleSleepMs(long ms);

#endif
