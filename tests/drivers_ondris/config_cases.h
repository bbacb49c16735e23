// A table row of a configuration export: the call and the commands it must send, each an
// attribute write of a direct call (then the engine's check) or a command the function
// composes itself (the function's own status check follows the last one).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "traffic_fixture.h"

namespace ondristest {

using Call = std::function<ViStatus(ViSession)>;

enum class Sent {
    Attributes, // each command an attribute write, then the engine's check
    Composed,   // the commands written by the function, then its status check
};

struct ConfigCase {
    const char *name;
    Call call;
    std::vector<std::string> commands;
    Sent sent = Sent::Attributes;
};

// A call refused before anything is sent, with the status and the elaboration's parameter.
struct RefusalCase {
    const char *name;
    Call call;
    ViStatus status;
    const char *parameter;
};

class ConfigTraffic : public TrafficTest {
protected:
    void expect(const ConfigCase &c) {
        for (const std::string &command : c.commands) {
            if (c.sent == Sent::Attributes)
                expectAttributeWrite(command);
            else
                script.write(command);
        }
        if (c.sent == Sent::Composed) statusCheck(script);
    }
    void run(const ConfigCase &c) {
        expect(c);
        EXPECT_EQ(c.call(io()), VI_SUCCESS) << error();
        EXPECT_TRUE(consumed());
    }
    void refuse(const RefusalCase &c) {
        EXPECT_EQ(c.call(io()), c.status);
        EXPECT_THAT(error(), testing::HasSubstr(c.parameter));
        EXPECT_TRUE(script.writes().empty());
    }
};

class ConfigRows : public ConfigTraffic, public testing::WithParamInterface<ConfigCase> {};
class RefusalRows : public ConfigTraffic, public testing::WithParamInterface<RefusalCase> {};

inline std::string rowName(const testing::TestParamInfo<ConfigCase> &info) {
    return info.param.name;
}
inline std::string refusalName(const testing::TestParamInfo<RefusalCase> &info) {
    return info.param.name;
}

} // namespace ondristest
