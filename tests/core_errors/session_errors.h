// A simulated session of the test driver with access to its recorded error information.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace errortest {

struct ErrorInfo {
    ViStatus primary;
    ViStatus secondary;
    std::string elaboration;
};

// Reads and clears the error information of a handle (VI_NULL for the session-less set).
inline ErrorInfo takeError(ViSession io) {
    ErrorInfo info{};
    char elaboration[KV_ELABORATION_SIZE] = {};
    KvCore_GetErrorInfo(io, &info.primary, &info.secondary, elaboration);
    info.elaboration = elaboration;
    return info;
}

class SessionTest : public testing::Test {
protected:
    explicit SessionTest(const char *options = "Simulate=1") : session_(options) {}
    void SetUp() override {
        ASSERT_GE(session_.status(), VI_SUCCESS);
        KvCore_ClearErrorInfo(io());
    }
    ViSession io() const { return session_.handle(); }
    KvSession *record() const { return session_.record(); }
    KvAttrProperties *attribute(ViAttr id) {
        KvAttrProperties *attr = nullptr;
        EXPECT_EQ(KvCoreInt_FindAttribute(io(), id, &attr), VI_SUCCESS) << "attribute " << id;
        return attr;
    }
    const KvRepCapRow *repCapRow(const char *name) {
        const KvRepCapRow *row = nullptr;
        EXPECT_EQ(FindRepCap(io(), nullptr, name, &row), VI_SUCCESS) << name;
        return row;
    }

    scripted::Script script_;
    testsupport::Session session_;
};

} // namespace errortest
