// A session of the test driver on the scripted instrument, for the formatting tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace formattest {

class ScriptedSession : public testing::Test {
protected:
    // The script must exist before the session opens its VISA session on it.
    scripted::Script script;
    testsupport::Session session{"", "TCPIP::127.0.0.1::INSTR"};

    void SetUp() override { ASSERT_EQ(session.status(), VI_SUCCESS); }

    ViSession io() const { return session.handle(); }

    KvAttrProperties *attr(ViAttr id) {
        KvAttrProperties *a = nullptr;
        EXPECT_EQ(KvCoreInt_FindAttribute(io(), id, &a), VI_SUCCESS);
        return a;
    }

    // Takes (and clears) the session's recorded error.
    std::string takeElaboration(ViStatus *primary = nullptr) {
        ViStatus p = 0, s = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        KvCore_GetErrorInfo(io(), &p, &s, text);
        if (primary) *primary = p;
        return text;
    }

    void setSimulation(bool on) {
        ViBoolean value = on ? VI_TRUE : VI_FALSE;
        ASSERT_EQ(KvCore_SetAttributeP2Value(io(), attr(KV_ATTR_SIMULATE), &value), VI_SUCCESS);
    }
};

} // namespace formattest
