// A zarnemu on a free loopback port and one measurement driver session on it, opened with
// identification query and reset through the shipped library; shared by a test suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ondrim.h"
#include "zarnemu/server.h"

namespace roundtrip {

inline ViString text(const char *s) { return const_cast<ViString>(s); }

class EmulatorSession {
public:
    EmulatorSession() {
        zarnemu::Options options;
        options.port = 0;
        server_ = std::make_unique<zarnemu::Server>(options);
        server_->start();
        const std::string resource = server_->resourceName();
        opened_ = ondrim_InitWithOptions(text(resource.c_str()), VI_TRUE, VI_TRUE, text(""), &io_);
    }
    ~EmulatorSession() {
        if (io_) ondrim_close(io_);
        server_->stop();
    }
    EmulatorSession(const EmulatorSession &) = delete;
    EmulatorSession &operator=(const EmulatorSession &) = delete;

    ViSession io() const { return io_; }
    ViStatus opened() const { return opened_; }

    // The status and the driver's description of the last failure.
    std::string describe(ViStatus status) const {
        ViStatus code = 0;
        char description[4096] = {};
        ondrim_GetError(io_, &code, sizeof description, description);
        return "status " + std::to_string(status) + ": " + description;
    }
    // The instrument's error queue holds nothing.
    void expectNoQueuedError() const {
        ViInt32 code = -1;
        char message[1024] = {};
        ASSERT_EQ(ondrim_error_query(io_, &code, message), VI_SUCCESS);
        EXPECT_EQ(code, 0) << message;
    }

private:
    std::unique_ptr<zarnemu::Server> server_;
    ViSession io_ = 0;
    ViStatus opened_ = VI_SUCCESS;
};

// A suite's session: opened before its first test, closed after its last.
template <typename Base> class WithEmulator : public Base {
protected:
    static void SetUpTestSuite() {
        emulator = new EmulatorSession();
        ASSERT_EQ(emulator->opened(), VI_SUCCESS) << emulator->describe(emulator->opened());
    }
    static void TearDownTestSuite() {
        delete emulator;
        emulator = nullptr;
    }
    static ViSession io() { return emulator ? emulator->io() : 0; }

    static inline EmulatorSession *emulator = nullptr;
};

} // namespace roundtrip
