// The number and boolean parsers on arbitrary text: as a NUL-terminated text and as an
// exact range (so that any read past it is caught), and the float reading against strtod
// in the "C" locale.
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <vector>

#include "convert/internal.h"
#include "kvcore/kvcore.h"

namespace {

bool sameReading(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string text(reinterpret_cast<const char *>(data), size);
    KvCore_ParseViBoolean(text.c_str());
    KvCore_ParseViInt32(text.c_str());
    KvCore_ParseViInt64(text.c_str());
    KvCore_ParseViReal64(text.c_str());
    KvCore_ParseBinaryDigits(text.c_str());

    std::vector<char> exact(text.begin(), text.end());
    const char *first = exact.data();
    const char *last = first + exact.size();
    KvCoreInt_ParseViBoolean(first, last);
    ViInt32 i32 = KvCoreInt_ParseViInt32(first, last);
    ViInt64 i64 = KvCoreInt_ParseViInt64(first, last);
    KvCoreInt_ParseViReal64(first, last);

    // The range and the terminated text agree when the text holds no NUL.
    if (std::memchr(data, 0, size) == nullptr) {
        if (i32 != KvCore_ParseViInt32(text.c_str()) || i64 != KvCore_ParseViInt64(text.c_str()))
            std::abort();
        double got = KvCoreInt_ReadFloatPrefix(first, last);
        double want = strtod_l(text.c_str(), nullptr, c);
        if (!sameReading(got, want)) std::abort();
    }
    return 0;
}
