/* A program built against an installed tree with pkg-config: opens a simulated session,
 * reads "Instrument Model" and closes. */
#include <stdio.h>
#include <string.h>

#include <ondrim.h>

int main(void) {
    ViChar resource[] = "TCPIP::192.0.2.1::INSTR";
    ViChar options[] = "Simulate=1";
    ViChar repCap[] = "";
    ViChar model[256] = "";
    ViSession vi = VI_NULL;
    ViStatus status = ondrim_InitWithOptions(resource, VI_TRUE, VI_TRUE, options, &vi);
    if (status < VI_SUCCESS) return 2;
    status = ondrim_GetAttributeViString(vi, repCap, ONDRIM_ATTR_INSTRUMENT_MODEL,
                                         (ViInt32)sizeof model, model);
    if (ondrim_close(vi) < VI_SUCCESS || status < VI_SUCCESS) return 3;
    printf("model=%s\n", model);
    return strcmp(model, "ZARN") == 0 ? 0 : 4;
}
