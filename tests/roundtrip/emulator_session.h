// A zarnemu on a free loopback port and one driver session on it, opened with
// identification query and reset through the shipped library; shared by a test suite.
// `Driver` names the driver's functions (MeasurementDriver below; the signaling round trip
// has its own).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ondrim.h"
#include "zarnemu/server.h"

namespace roundtrip {

inline ViString text(const char *s) { return const_cast<ViString>(s); }

template <class Driver> class DriverSession {
public:
    DriverSession() : DriverSession(zarnemu::Options{}) {}
    // A zarnemu with these options, on a free port whatever `options.port` says.
    explicit DriverSession(zarnemu::Options options) {
        options.port = 0;
        server_ = std::make_unique<zarnemu::Server>(options);
        server_->start();
        const std::string resource = server_->resourceName();
        opened_ = Driver::initWithOptions(text(resource.c_str()), VI_TRUE, VI_TRUE, text(""), &io_);
    }
    ~DriverSession() {
        if (io_) Driver::close(io_);
        server_->stop();
    }
    DriverSession(const DriverSession &) = delete;
    DriverSession &operator=(const DriverSession &) = delete;

    ViSession io() const { return io_; }
    ViStatus opened() const { return opened_; }

    // The status and the driver's description of the last failure.
    std::string describe(ViStatus status) const {
        ViStatus code = 0;
        char description[4096] = {};
        Driver::getError(io_, &code, sizeof description, description);
        return "status " + std::to_string(status) + ": " + description;
    }
    // The instrument's error queue holds nothing.
    void expectNoQueuedError() const {
        ViInt32 code = -1;
        char message[1024] = {};
        ASSERT_EQ(Driver::errorQuery(io_, &code, message), VI_SUCCESS);
        EXPECT_EQ(code, 0) << message;
    }

private:
    std::unique_ptr<zarnemu::Server> server_;
    ViSession io_ = 0;
    ViStatus opened_ = VI_SUCCESS;
};

struct MeasurementDriver {
    static constexpr auto initWithOptions = ondrim_InitWithOptions;
    static constexpr auto close = ondrim_close;
    static constexpr auto getError = ondrim_GetError;
    static constexpr auto errorQuery = ondrim_error_query;
    static constexpr auto setInt32 = ondrim_SetAttributeViInt32;
    static constexpr auto getInt32 = ondrim_GetAttributeViInt32;
    static constexpr auto setReal64 = ondrim_SetAttributeViReal64;
    static constexpr auto getReal64 = ondrim_GetAttributeViReal64;
    static constexpr auto setBoolean = ondrim_SetAttributeViBoolean;
    static constexpr auto getBoolean = ondrim_GetAttributeViBoolean;
    static constexpr auto setString = ondrim_SetAttributeViString;
    static constexpr auto getString = ondrim_GetAttributeViString;
    static constexpr auto setInt64 = ondrim_SetAttributeViInt64;
    static constexpr auto getInt64 = ondrim_GetAttributeViInt64;
    static constexpr bool kInt64 = true;
};

using EmulatorSession = DriverSession<MeasurementDriver>;

// A suite's session: opened before its first test, closed after its last.
template <typename Base, typename Session = EmulatorSession> class WithEmulator : public Base {
protected:
    static void SetUpTestSuite() {
        emulator = new Session();
        ASSERT_EQ(emulator->opened(), VI_SUCCESS) << emulator->describe(emulator->opened());
    }
    static void TearDownTestSuite() {
        delete emulator;
        emulator = nullptr;
    }
    static ViSession io() { return emulator ? emulator->io() : 0; }

    static inline Session *emulator = nullptr;
};

} // namespace roundtrip
