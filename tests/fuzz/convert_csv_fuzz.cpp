// Comma-separated text of any content to the three array forms.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kvcore/kvcore.h"

namespace {

template <typename T, typename Convert>
void convertAndCheck(const std::string &text, Convert convert) {
    T *array = nullptr;
    ViInt32 count = -1;
    if (convert(VI_NULL, text.c_str(), &array, &count) != VI_SUCCESS) std::abort();
    if (array == nullptr || count < 0) std::abort();
    // The whole array is written: touching each element lets the sanitizer see it.
    volatile T sink{};
    for (ViInt32 i = 0; i < count; ++i) sink = array[i];
    (void)sink;
    std::free(array);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string text(reinterpret_cast<const char *>(data), size);
    text = text.c_str(); // the conversions take NUL-terminated text
    convertAndCheck<ViReal64>(text, Kv_ConvertCsvStringToViReal64Array);
    convertAndCheck<ViInt32>(text, KvCore_Convert_String_To_ViInt32Array);
    convertAndCheck<ViBoolean>(text, KvCore_Convert_String_To_ViBooleanArray);
    return 0;
}
