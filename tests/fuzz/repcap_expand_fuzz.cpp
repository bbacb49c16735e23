// Fuzzes template expansion and the repeated-capability queries with arbitrary templates
// and selectors on a simulated session of the test driver. The input is the template, a
// NUL byte and the selector; the selector also serves as a list for the list primitive.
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
    KvAttrProperties record{};
    Fixture() {
        testsupport::open("TCPIP::127.0.0.1::INSTR", "Simulate=1", &io);
        KvAttrProperties *attr = nullptr;
        if (KvCoreInt_FindAttribute(io, testsupport::kSegmentMsc, &attr) == VI_SUCCESS)
            record = *attr;
    }
    ~Fixture() {
        if (io) (void)KvCore_CloseSession(io);
    }
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Fixture &f = fixture();
    std::string input(reinterpret_cast<const char *>(data), size);
    size_t split = input.find('\0');
    std::string templateText = input.substr(0, split);
    std::string selector = split == std::string::npos ? "" : input.substr(split + 1);
    selector = selector.substr(0, selector.find('\0'));

    ViChar *command = nullptr;
    (void)Kv_BuildAttrCommandString(f.io, &f.record, selector.c_str(), templateText.c_str(),
                                    &command);
    if (command) {
        volatile size_t length = std::strlen(command);
        (void)length;
        std::free(command);
    }

    KvAttrProperties attr = f.record;
    attr.command = templateText.c_str();
    char ids[32];
    (void)KvCore_GetAttributeRepCapIDs(f.io, &attr, sizeof ids, ids);
    if (const KvRepCapRow *row = nullptr; FindRepCap(f.io, nullptr, "Segment", &row) == VI_SUCCESS)
        (void)KvCoreInt_CheckAttributeRepCap(f.io, row, &attr);

    char element[8];
    for (ViInt32 index = 0; index < 4; ++index)
        (void)KvCore_GetListElement(selector.c_str(), ',', index, element, sizeof element, nullptr);
    KvCore_ClearErrorInfo(f.io);
    return 0;
}
