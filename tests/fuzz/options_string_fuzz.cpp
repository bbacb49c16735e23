// Fuzzes both passes of the option string on a simulated session of the test driver. Checks
// that the pre-parse succeeds, that the main pass returns success, an error, or one of the two
// option warnings with the session's error record holding that warning and naming a token,
// and that Driver Setup holds no more than the option string.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

struct Fixture {
    scripted::Script script;
    ViSession io = 0;
    Fixture() { testsupport::open("TCPIP::127.0.0.1::INSTR", "Simulate=1", &io); }
    ~Fixture() {
        if (io) (void)KvCore_CloseSession(io);
    }
};

bool isOptionWarning(ViStatus status) {
    return status == KV_WARN_OPTION_UNKNOWN_NAME || status == KV_WARN_OPTION_UNKNOWN_VALUE;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static Fixture fixture;
    if (!fixture.io) std::abort();
    std::string options(reinterpret_cast<const char *>(data), size);
    options = options.substr(0, options.find('\0'));

    ViBoolean simulate = 0, reuse = 0, external = 0;
    ViInt32 flags = 0;
    if (KvCoreInt_PreParseOptionString(options.c_str(), &simulate, &reuse, &external, &flags) !=
        VI_SUCCESS)
        std::abort();

    KvCore_ClearErrorInfo(fixture.io);
    const ViStatus status = KvCoreInt_ParseOptionString(fixture.io, options.c_str());
    if (status > VI_SUCCESS && !isOptionWarning(status)) std::abort();
    ViStatus primary = 0;
    ViChar elaboration[KV_ELABORATION_SIZE] = {};
    KvCore_GetErrorInfo(fixture.io, &primary, nullptr, elaboration);
    if (status == VI_SUCCESS && primary != VI_SUCCESS) std::abort();
    if (isOptionWarning(status) &&
        (primary != status || std::strncmp(elaboration, "Option string token '", 21) != 0))
        std::abort();
    if (status >= VI_SUCCESS) {
        ViChar setup[KV_ELABORATION_SIZE] = {};
        if (KvCore_GetAttributeViString(fixture.io, nullptr, KV_ATTR_DRIVER_SETUP, 0, sizeof setup,
                                        setup) < VI_SUCCESS ||
            std::strlen(setup) > options.size())
            std::abort();
    }
    // Keep later inputs from running against a session that waits or checks differently.
    (void)KvCoreInt_ParseOptionString(fixture.io, "ReadDelay=0,WriteDelay=0");
    return 0;
}
