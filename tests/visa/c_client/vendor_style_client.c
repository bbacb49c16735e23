/* A C program as it is written for any VISA library: it includes <visa.h>, opens a resource
 * named on its command line and talks to it with formatted I/O. It prints what it read and
 * exits 0, or names the failing call and exits 1. */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <visa.h>

static ViSession instrument = VI_NULL;

static int check(ViStatus status, const char *call) {
    if (status < VI_SUCCESS) {
        ViChar text[256];
        viStatusDesc(instrument, status, text);
        fprintf(stderr, "%s failed: %s\n", call, text);
        return 0;
    }
    return 1;
}

#define CHECK(call)                                                                                \
    do {                                                                                           \
        if (!check((call), #call)) return 1;                                                       \
    } while (0)

/* Programs often wrap viVPrintf in a printf of their own. */
static ViStatus sendCommand(const char *format, ...) {
    va_list args;
    ViStatus status;
    va_start(args, format);
    status = viVPrintf(instrument, format, args);
    va_end(args);
    return status;
}

int main(int argc, char **argv) {
    ViSession rm = VI_NULL;
    ViChar identity[256] = "", command[64] = "", unit[8] = "";
    ViReal64 values[8];
    ViInt16 samples[8];
    ViInt32 channel = 0;
    int valueCount = 8, sampleCount = 8, i;

    if (argc != 2) {
        fprintf(stderr, "usage: %s RESOURCE\n", argv[0]);
        return 2;
    }
    CHECK(viOpenDefaultRM(&rm));
    CHECK(viOpen(rm, argv[1], VI_NULL, VI_NULL, &instrument));
    CHECK(viSetAttribute(instrument, VI_ATTR_TMO_VALUE, 2000));
    CHECK(viSetAttribute(instrument, VI_ATTR_TERMCHAR_EN, VI_TRUE));

    CHECK(viQueryf(instrument, "*IDN?\n", "%255[^\n]", identity));
    printf("identity: %s\n", identity);

    CHECK(viSPrintf(instrument, (ViPBuf)command, "FREQ %.1f;POW %ld", 2402e6, (ViInt32)-10));
    CHECK(sendCommand("%s\n", command));

    CHECK(viQueryf(instrument, "MEAS?\n", "%,#lf", &valueCount, values));
    printf("values:");
    for (i = 0; i < valueCount; ++i) printf(" %g", values[i]);
    printf("\n");

    CHECK(viPrintf(instrument, "CURV?\n"));
    CHECK(viScanf(instrument, "%#hb", &sampleCount, samples));
    CHECK(viFlush(instrument, VI_READ_BUF));
    printf("samples:");
    for (i = 0; i < sampleCount; ++i) printf(" %d", samples[i]);
    printf("\n");

    CHECK(viSScanf(instrument, (ViConstBuf) "CH2,DBM", "CH%ld,%7s", &channel, unit));
    printf("channel %ld in %s\n", (long)channel, unit);

    CHECK(viClose(instrument));
    CHECK(viClose(rm));
    return 0;
}
