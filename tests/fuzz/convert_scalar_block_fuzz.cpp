// Scalar conversion of responses that may be text, radix numbers or blocks with untrusted
// headers. The first byte picks the session's formats and the recognition setting; the
// rest is the response, in a buffer of exactly its size.
#include <cstdint>
#include <vector>

#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static testsupport::Session session("Simulate=1");
    if (size == 0 || session.status() != VI_SUCCESS) return 0;
    KvSession *record = session.record();
    record->binFloatFormat = data[0] % 5;
    record->binIntegerFormat = (data[0] / 5) % 5;
    record->recogniseScalarNumberBinFormat = (data[0] & 0x80) ? VI_TRUE : VI_FALSE;

    std::vector<ViByte> response(data + 1, data + size);
    auto count = static_cast<ViInt32>(response.size());
    ViReal64 real = 0;
    ViInt32 integer = 0;
    (void)Convert_BinOrAsciiData_To_ScalarFloat(session.handle(), response.data(), count, &real);
    (void)Convert_BinOrAsciiData_To_ScalarInteger(session.handle(), response.data(), count,
                                                  &integer);
    (void)Convert_BinData_To_ScalarFloat(session.handle(), record->binFloatFormat, response.data(),
                                         count, &real);
    (void)Convert_BinData_To_ScalarInteger(session.handle(), record->binIntegerFormat,
                                           response.data(), count, &integer);
    KvCore_ClearErrorInfo(session.handle());
    return 0;
}
