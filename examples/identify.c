/* ondri_identify: opens a measurement driver session, prints who the tester is and which
 * driver talks to it, and closes the session.
 *
 *   ondri_identify                                   simulation, no tester needed
 *   ondri_identify TCPIP::192.0.2.20::5025::SOCKET   a tester on the LAN
 *   ondri_identify TCPIP::127.0.0.1::5025::SOCKET "QueryInstrStatus=0"
 *
 * The first argument is the VISA resource name, the second an option string for
 * ondrim_InitWithOptions. On a failure the driver's description of the error is printed
 * and the program ends with status 1; a warning of the opening is printed on stderr and the
 * program goes on.
 */
#include <stdio.h>

#include <ondrim.h>

/* Prints the status of `what` and the driver's description of it on stderr. */
static void report(ViSession vi, ViStatus status, const char *what, const char *outcome) {
    ViStatus code = 0;
    ViChar description[4096] = "";
    ondrim_GetError(vi, &code, (ViInt32)sizeof description, description);
    fprintf(stderr, "%s %s with status 0x%08lX\n%s\n", what, outcome,
            (unsigned long)(ViUInt32)status, description);
}

static int fail(ViSession vi, ViStatus status, const char *what) {
    report(vi, status, what, "failed");
    return 1;
}

static ViStatus printAttribute(ViSession vi, const char *label, ViAttr attribute) {
    ViChar repCap[] = "";
    ViChar value[256] = "";
    ViStatus status =
        ondrim_GetAttributeViString(vi, repCap, attribute, (ViInt32)sizeof value, value);
    if (status >= VI_SUCCESS) printf("%-22s %s\n", label, value);
    return status;
}

int main(int argc, char *argv[]) {
    ViChar simulatedResource[] = "TCPIP::127.0.0.1::5025::SOCKET";
    ViChar simulation[] = "Simulate=1";
    ViChar noOptions[] = "";
    ViRsrc resource = argc > 1 ? argv[1] : simulatedResource;
    ViString options = argc > 2 ? argv[2] : (argc > 1 ? noOptions : simulation);
    static const struct {
        const char *label;
        ViAttr attribute;
    } identity[] = {
        {"Manufacturer:", ONDRIM_ATTR_INSTRUMENT_MANUFACTURER},
        {"Model:", ONDRIM_ATTR_INSTRUMENT_MODEL},
        {"Firmware:", ONDRIM_ATTR_INSTRUMENT_FIRMWARE_REVISION},
        {"Installed options:", ONDRIM_ATTR_OPTIONS_LIST},
        {"Resource:", ONDRIM_ATTR_RESOURCE_DESCRIPTOR},
    };
    ViSession vi = VI_NULL;
    ViChar driverRevision[256] = "";
    ViChar firmwareRevision[256] = "";
    ViStatus status;
    size_t k;

    status = ondrim_InitWithOptions(resource, VI_TRUE, VI_FALSE, options, &vi);
    if (status < VI_SUCCESS) return fail(VI_NULL, status, "Opening the session");
    /* A warning (e.g. an option token the driver did not understand) is printed; the session
     * is open. */
    if (status > VI_SUCCESS) report(vi, status, "Opening the session", "warns");

    for (k = 0; k < sizeof identity / sizeof identity[0]; ++k) {
        status = printAttribute(vi, identity[k].label, identity[k].attribute);
        if (status < VI_SUCCESS) break;
    }
    if (status >= VI_SUCCESS) status = ondrim_revision_query(vi, driverRevision, firmwareRevision);
    if (status < VI_SUCCESS) {
        int result = fail(vi, status, "Reading the identity");
        ondrim_close(vi);
        return result;
    }
    printf("%-22s %s\n", "Driver revision:", driverRevision);
    ondrim_close(vi);
    return 0;
}
