// Each read-write and write-only signaling attribute against zarnemu: its default and a
// second valid value set on instance 3 (interface set 2 where the command has one) through
// the generic attribute functions, read back where it is readable, with no error left in
// the instrument's queue; and every event command of the table accepted.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "attr_table.h"
#include "ondris.h"
#include "zarnemu/server.h"

// The records name the library's write callbacks, which stay inside the library; the table
// compiled in here is only read, so these stand-ins are never reached by a write.
extern "C" ViStatus ondris_hex_WriteCallback(ViSession, ViConstString, KvAttrProperties *, void *) {
    ADD_FAILURE() << "a record's callback was called outside the library";
    return VI_ERROR_NSUP_OPER;
}
extern "C" ViStatus ondris_stringToHex_WriteCallback(ViSession, ViConstString, KvAttrProperties *,
                                                     void *) {
    ADD_FAILURE() << "a record's callback was called outside the library";
    return VI_ERROR_NSUP_OPER;
}

namespace {

ViString text(const char *s) { return const_cast<ViString>(s); }

constexpr ViAttr kFirstSignalingAttribute = 1150001;
constexpr char kRepCap[] = "i3,set2";
constexpr ViAttr kGeneratorState = 1150007;
constexpr ViAttr kActions[] = {1150051, 1150253}; // need the generator on

// A zarnemu on a free loopback port and one signaling driver session on it, opened with
// identification query and reset through the shipped library.
class SignalingSession {
public:
    SignalingSession() {
        zarnemu::Options options;
        options.port = 0;
        server_ = std::make_unique<zarnemu::Server>(options);
        server_->start();
        const std::string resource = server_->resourceName();
        opened_ = ondris_InitWithOptions(text(resource.c_str()), VI_TRUE, VI_TRUE, text(""), &io_);
    }
    ~SignalingSession() {
        if (io_) ondris_close(io_);
        server_->stop();
    }
    SignalingSession(const SignalingSession &) = delete;
    SignalingSession &operator=(const SignalingSession &) = delete;

    ViSession io() const { return io_; }
    ViStatus opened() const { return opened_; }
    std::string describe(ViStatus status) const {
        ViStatus code = 0;
        char description[4096] = {};
        ondris_GetError(io_, &code, sizeof description, description);
        return "status " + std::to_string(status) + ": " + description;
    }
    void expectNoQueuedError() const {
        ViInt32 code = -1;
        char message[1024] = {};
        ASSERT_EQ(ondris_error_query(io_, &code, message), VI_SUCCESS);
        EXPECT_EQ(code, 0) << message;
    }

private:
    std::unique_ptr<zarnemu::Server> server_;
    ViSession io_ = 0;
    ViStatus opened_ = VI_SUCCESS;
};

bool writable(const KvAttrProperties &r) {
    // The Int64 records have no exported access in this driver.
    return r.attributeId >= kFirstSignalingAttribute && r.dataType != KV_VAL_EVENT &&
           r.dataType != KV_VAL_INT64 &&
           (r.access == KV_VAL_READ_WRITE || r.access == KV_VAL_WRITE_ONLY);
}

std::vector<const KvAttrProperties *> writableRecords() {
    std::vector<const KvAttrProperties *> records;
    for (const KvAttrProperties *r : ondris::attr::kAttributeTable)
        if (writable(*r)) records.push_back(r);
    return records;
}

// The value after the default that the record accepts: the next discrete entry, the far end
// of the limits, the next coerced value, or the default moved by one where nothing bounds it.
ViReal64 secondNumber(const KvAttrProperties &r, ViReal64 first) {
    if (r.discreteRangeTable && r.discreteRangeTable->count > 0) { // one entry: itself again
        const KvDiscreteRangeTable &t = *r.discreteRangeTable;
        for (ViInt32 k = 0; k < t.count; ++k)
            if (t.entries[k].value == first) return t.entries[(k + 1) % t.count].value;
        return t.entries[0].value;
    }
    if (r.rangeLimits) {
        const ViReal64 top = r.rangeLimits->maxValue, bottom = r.rangeLimits->minValue;
        return first != top ? top : bottom;
    }
    if (r.coercedRangeTable && r.coercedRangeTable->count > 1)
        return r.coercedRangeTable->values[r.coercedRangeTable->values[0] == first ? 1 : 0];
    return first + 1;
}

// A second text the record accepts: a BD address for the hexadecimal address records.
const char *secondText(const KvAttrProperties &r) {
    return r.readCallback == KvCore_SpecialCallback_BinOrHexPatternRead ? "00AABBCCDDEE" : "4711";
}

class SignalingRoundTrip : public testing::TestWithParam<const KvAttrProperties *> {
protected:
    static void SetUpTestSuite() {
        session = new SignalingSession();
        ASSERT_EQ(session->opened(), VI_SUCCESS) << session->describe(session->opened());
    }
    static void TearDownTestSuite() {
        delete session;
        session = nullptr;
    }
    static ViSession io() { return session ? session->io() : 0; }
    std::string describe(ViStatus status) { return session->describe(status); }
    void expectNoQueuedError() { session->expectNoQueuedError(); }

    // The actions are allowed from standby, and INQ followed by SINQ is a valid sequence
    // while the inquiry lasts: the generator goes on and inquiries last a minute.
    void prepareFor(ViAttr id) {
        for (ViAttr action : kActions) {
            if (action != id) continue;
            ASSERT_EQ(ondris_WriteInstrData(io(), text("EMUL:TIME:SIGN 60000")), VI_SUCCESS);
            ASSERT_EQ(ondris_SetAttributeViBoolean(io(), text(kRepCap), kGeneratorState, VI_TRUE),
                      VI_SUCCESS);
        }
    }

    template <typename T, typename Set, typename Get>
    void roundTrip(T value, Set set, Get get, bool readable) {
        SCOPED_TRACE(std::to_string(value));
        ViStatus status = set(value);
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
        if (!readable || status != VI_SUCCESS) return;
        T back{};
        status = get(&back);
        ASSERT_EQ(status, VI_SUCCESS) << describe(status);
        if constexpr (std::is_floating_point_v<T>)
            EXPECT_NEAR(back, value, 1e-9 * std::max(1.0, std::fabs(value)));
        else
            EXPECT_EQ(back, value);
        expectNoQueuedError();
    }

    static inline SignalingSession *session = nullptr;
};

TEST_P(SignalingRoundTrip, DefaultAndSecondValueAreAcceptedAndReadBack) {
    ASSERT_NE(io(), 0u);
    const KvAttrProperties &r = *GetParam();
    const ViAttr id = r.attributeId;
    const bool readable = r.access == KV_VAL_READ_WRITE;
    ViString repCap = text(kRepCap);
    prepareFor(id);
    switch (r.dataType) {
    case KV_VAL_INT32: {
        auto set = [&](ViInt32 v) { return ondris_SetAttributeViInt32(io(), repCap, id, v); };
        auto get = [&](ViInt32 *v) { return ondris_GetAttributeViInt32(io(), repCap, id, v); };
        roundTrip(r.defaultInt32, set, get, readable);
        roundTrip(static_cast<ViInt32>(secondNumber(r, r.defaultInt32)), set, get, readable);
        break;
    }
    case KV_VAL_REAL64: {
        auto set = [&](ViReal64 v) { return ondris_SetAttributeViReal64(io(), repCap, id, v); };
        auto get = [&](ViReal64 *v) { return ondris_GetAttributeViReal64(io(), repCap, id, v); };
        roundTrip(r.defaultReal64, set, get, readable);
        roundTrip(secondNumber(r, r.defaultReal64), set, get, readable);
        break;
    }
    case KV_VAL_BOOLEAN: {
        auto set = [&](ViBoolean v) { return ondris_SetAttributeViBoolean(io(), repCap, id, v); };
        auto get = [&](ViBoolean *v) { return ondris_GetAttributeViBoolean(io(), repCap, id, v); };
        roundTrip(r.defaultBoolean, set, get, readable);
        roundTrip(static_cast<ViBoolean>(r.defaultBoolean ? VI_FALSE : VI_TRUE), set, get,
                  readable);
        break;
    }
    case KV_VAL_STRING: {
        for (const char *value : {r.defaultString ? r.defaultString : "", secondText(r)}) {
            SCOPED_TRACE(value);
            ViStatus status = ondris_SetAttributeViString(io(), repCap, id, text(value));
            EXPECT_EQ(status, VI_SUCCESS) << describe(status);
            expectNoQueuedError();
            if (!readable) continue;
            char back[256] = {};
            status = ondris_GetAttributeViString(io(), repCap, id, sizeof back, back);
            EXPECT_EQ(status, VI_SUCCESS) << describe(status);
            EXPECT_STREQ(back, value);
            expectNoQueuedError();
        }
        break;
    }
    default:
        FAIL() << "no round trip for data type " << r.dataType;
    }
}

// After a reset the instrument holds what the table gives as each readable record's default.
TEST_F(SignalingRoundTrip, AfterAResetEveryReadableRecordReadsItsDefault) {
    ASSERT_NE(io(), 0u);
    ASSERT_EQ(ondris_reset(io()), VI_SUCCESS);
    ViString repCap = text(kRepCap);
    for (const KvAttrProperties *record : writableRecords()) {
        const KvAttrProperties &r = *record;
        if (r.access != KV_VAL_READ_WRITE) continue;
        SCOPED_TRACE(r.attributeName);
        ViStatus status = VI_SUCCESS;
        switch (r.dataType) {
        case KV_VAL_INT32: {
            ViInt32 v = -1;
            status = ondris_GetAttributeViInt32(io(), repCap, r.attributeId, &v);
            EXPECT_EQ(v, r.defaultInt32);
            break;
        }
        case KV_VAL_REAL64: {
            ViReal64 v = -1;
            status = ondris_GetAttributeViReal64(io(), repCap, r.attributeId, &v);
            EXPECT_NEAR(v, r.defaultReal64, 1e-9 * std::max(1.0, std::fabs(r.defaultReal64)));
            break;
        }
        case KV_VAL_BOOLEAN: {
            ViBoolean v = 2;
            status = ondris_GetAttributeViBoolean(io(), repCap, r.attributeId, &v);
            EXPECT_EQ(v, r.defaultBoolean);
            break;
        }
        case KV_VAL_STRING: {
            char v[256] = {};
            status = ondris_GetAttributeViString(io(), repCap, r.attributeId, sizeof v, v);
            EXPECT_STREQ(v, r.defaultString ? r.defaultString : "");
            break;
        }
        default:
            FAIL() << "no default check for data type " << r.dataType;
        }
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
    }
    expectNoQueuedError();
}

// Every event record's command, for instance 3, is one the instrument accepts.
TEST_F(SignalingRoundTrip, EveryEventCommandIsAccepted) {
    ASSERT_NE(io(), 0u);
    std::size_t events = 0;
    for (const KvAttrProperties *record : ondris::attr::kAttributeTable) {
        if (record->dataType != KV_VAL_EVENT) continue;
        std::string command = record->command;
        if (auto at = command.find("{instance}"); at != std::string::npos)
            command.replace(at, std::string("{instance}").size(), "3");
        SCOPED_TRACE(command);
        ViStatus status = ondris_WriteInstrData(io(), text(command.c_str()));
        EXPECT_EQ(status, VI_SUCCESS) << describe(status);
        expectNoQueuedError();
        ++events;
    }
    EXPECT_GT(events, 20u);
}

INSTANTIATE_TEST_SUITE_P(SignalingTable, SignalingRoundTrip, testing::ValuesIn(writableRecords()),
                         [](const auto &test) {
                             return "A" + std::to_string(test.param->attributeId);
                         });

} // namespace
