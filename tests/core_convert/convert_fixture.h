// A simulated session of the test driver and access to what the core recorded on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "testsupport/test_driver.h"

namespace converttest {

class SimulatedSession : public testing::Test {
protected:
    testsupport::Session session{"Simulate=1"};

    void SetUp() override {
        ASSERT_EQ(session.status(), VI_SUCCESS);
        KvCore_ClearErrorInfo(io());
    }

    ViSession io() const { return session.handle(); }
    KvSession &record() const { return *session.record(); }

    struct Recorded {
        ViStatus primary = 0;
        std::string elaboration;
    };

    // Takes (and clears) the session's recorded error.
    Recorded takeError() {
        ViStatus primary = 0, secondary = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        KvCore_GetErrorInfo(io(), &primary, &secondary, text);
        return {primary, text};
    }
};

// Owns an array or text handed out by the core.
template <typename T> using Owned = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Owned<T> own(T *p) { return Owned<T>(p, &std::free); }

// Bytes in a buffer of exactly their size, so that a read past them is caught by ASan.
inline std::vector<ViByte> bytesOf(const std::string &text) {
    return std::vector<ViByte>(text.begin(), text.end());
}

} // namespace converttest
