// A resource manager and one instrument session on the active script, and byte helpers.
#ifndef ONDRI_TESTS_SCRIPTED_SELFTEST_SESSION_FIXTURE_H
#define ONDRI_TESTS_SCRIPTED_SELFTEST_SESSION_FIXTURE_H

#include <gtest/gtest.h>
#include <scripted/scripted.h>

#include <string>
#include <string_view>
#include <vector>

namespace scripted_test {

// There is no destructor, so the sessions stay open until a test closes them or the script ends.
// The checks are EXPECT because the ASSERT macros cannot be used in a constructor; a failed open
// therefore leaves the object built, and the test runs on.
struct OpenedSession {
    ViSession rm = VI_NULL;
    ViSession vi = VI_NULL;
    explicit OpenedSession(const char *resource = "TCPIP::127.0.0.1::INSTR") {
        EXPECT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
        EXPECT_EQ(viOpen(rm, resource, VI_NULL, 0, &vi), VI_SUCCESS);
    }
};

inline ViStatus writeText(ViSession vi, std::string_view text, ViUInt32 *written = nullptr) {
    return viWrite(vi, reinterpret_cast<ViConstBuf>(text.data()),
                   static_cast<ViUInt32>(text.size()), written);
}

struct ReadResult {
    std::string bytes;
    ViStatus status;
};

inline ReadResult readText(ViSession vi, ViUInt32 count) {
    std::vector<ViByte> buffer(count + 1, 0xEE);
    // The count starts at an impossible value, so a viRead that leaves it unwritten fails the
    // check below. It is then set to 0 so that the string is not built from beyond the buffer.
    ViUInt32 got = 0xFFFFFFFF;
    const ViStatus status = viRead(vi, buffer.data(), count, &got);
    EXPECT_LE(got, count);
    if (got > count) got = 0;
    return {std::string(reinterpret_cast<const char *>(buffer.data()), got), status};
}

} // namespace scripted_test

#endif
