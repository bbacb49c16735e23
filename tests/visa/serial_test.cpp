// Serial sessions over a pseudo-terminal pair: line settings, END in and out, timeouts.
#include "visa_fixture.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace ondri::visa::test {
namespace {

using namespace std::chrono_literals;

// The master side plays the instrument; the session opens the slave device.
class SerialTest : public VisaTest {
protected:
    // Builds the terminal pair from the master side and then opens the slave through the library.
    // The base class goes first because viOpen needs its rm_. The slave cannot be opened before
    // unlockpt, so viOpen has to follow it. If an assertion fails here, the test body is skipped
    // but TearDown still runs.
    void SetUp() override {
        VisaTest::SetUp();
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process.
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        slavePath_ = ::ptsname(master_);
        // Raw on the master side too, so that bytes pass unchanged in both directions.
        termios tio{};
        ::tcgetattr(master_, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(master_, TCSANOW, &tio);
        ASSERT_EQ(viOpen(rm_, resource().c_str(), VI_NULL, 0, &vi_), VI_SUCCESS) << resource();
        // With 300 ms, the reads that are meant to time out do so quickly.
        viSetAttribute(vi_, VI_ATTR_TMO_VALUE, 300);
    }
    // Copes with a SetUp that stopped halfway: vi_ may still be VI_NULL, and master_ is -1 if it
    // was not opened or if the test closed it. The session is closed while rm_, which the base
    // class looks after, still exists.
    void TearDown() override {
        viClose(vi_);
        if (master_ >= 0) ::close(master_);
        VisaTest::TearDown();
    }

    // A slave at /dev/pts/3 gives "ASRL/dev/pts/3::INSTR".
    std::string resource() const { return "ASRL" + slavePath_ + "::INSTR"; }

    void instrumentSends(const std::string &bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    // Collects for the whole window even after data has come, so that surplus bytes are caught by
    // the exact comparisons in the tests. Each call therefore normally takes the full 200 ms.
    std::string instrumentReceives(std::chrono::milliseconds window = 200ms) {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + window;
        char buf[256];
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0) break;
            text.append(buf, static_cast<std::size_t>(n));
        }
        return text;
    }
    // Opens the slave a second time by its path. Line settings belong to the terminal and not to a
    // descriptor, so this shows what the session has set without asking the library.
    termios lineSettings() const {
        termios tio{};
        const int fd = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        ::tcgetattr(fd, &tio);
        ::close(fd);
        return tio;
    }

    int master_ = -1;
    std::string slavePath_;
    ViSession vi_ = VI_NULL;
};

TEST_F(SerialTest, SessionDescribesASerialInstrument) {
    ViUInt16 type = 0;
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_INTF_TYPE, &type), VI_SUCCESS);
    EXPECT_EQ(type, VI_INTF_ASRL);
    struct Case {
        ViAttr attribute;
        ViUInt64 expected;
    };
    const Case defaults[] = {
        {VI_ATTR_ASRL_BAUD, 9600},
        {VI_ATTR_ASRL_DATA_BITS, 8},
        {VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_NONE},
        {VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_ONE},
        {VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_NONE},
        {VI_ATTR_ASRL_END_IN, VI_ASRL_END_TERMCHAR},
        {VI_ATTR_ASRL_END_OUT, VI_ASRL_END_NONE},
    };
    for (const Case &c : defaults) {
        // The attributes differ in width but share this 64-bit variable. It has to start at zero,
        // because a narrower result fills only its low bytes on a little-endian machine and the
        // rest takes part in the comparison.
        ViUInt64 value = 0;
        ASSERT_EQ(viGetAttribute(vi_, c.attribute, &value), VI_SUCCESS) << std::hex << c.attribute;
        EXPECT_EQ(value, c.expected) << std::hex << c.attribute;
    }
    ViChar name[256] = {};
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_RSRC_CLASS, name), VI_SUCCESS);
    EXPECT_STREQ(name, "INSTR");
    ViUInt16 port = 0;
    // A serial session refuses network attributes and GPIB operations, each with its own status.
    EXPECT_EQ(viGetAttribute(vi_, VI_ATTR_TCPIP_PORT, &port), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viGpibControlREN(vi_, VI_GPIB_REN_ASSERT_ADDRESS), VI_ERROR_NSUP_OPER);
}

TEST_F(SerialTest, LineSettingsReachTheTerminal) {
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_BAUD, 115200), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_PARITY, VI_ASRL_PAR_EVEN), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_STOP_BITS, VI_ASRL_STOP_TWO), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_RTS_CTS), VI_SUCCESS);
    const termios tio = lineSettings();
    EXPECT_EQ(::cfgetospeed(&tio), B115200);
    // A pseudo-terminal keeps neither parity nor stop bits; the speed and flow control stay.
    EXPECT_TRUE(tio.c_cflag & CRTSCTS);
    // Canonical mode would hold input back until a line is complete, and echo would send the
    // instrument's own bytes back to it.
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO));
}

TEST_F(SerialTest, UnsupportedLineSettingsAreRefusedAndKeepTheOldValue) {
    struct Case {
        ViAttr attribute;
        ViAttrState value;
    };
    const Case cases[] = {
        {VI_ATTR_ASRL_BAUD, 12345},
        {VI_ATTR_ASRL_DATA_BITS, 9},
        {VI_ATTR_ASRL_PARITY, 5},
        {VI_ATTR_ASRL_STOP_BITS, 12},
        {VI_ATTR_ASRL_FLOW_CNTRL, VI_ASRL_FLOW_DTR_DSR},
        {VI_ATTR_ASRL_END_IN, VI_ASRL_END_BREAK},
    };
    for (const Case &c : cases)
        EXPECT_EQ(viSetAttribute(vi_, c.attribute, c.value), VI_ERROR_NSUP_ATTR_STATE)
            << std::hex << c.attribute;
    // After all the refusals, the rate must be unchanged both in the attribute and in the terminal
    // itself.
    ViUInt32 baud = 0;
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_ASRL_BAUD, &baud), VI_SUCCESS);
    EXPECT_EQ(baud, 9600u);
    // cfgetospeed wants a pointer, and lineSettings returns a temporary. The cast to a const
    // reference gives something whose address can be taken, and the temporary lives until the end
    // of the full expression.
    EXPECT_EQ(::cfgetospeed(&static_cast<const termios &>(lineSettings())), B9600);
}

TEST_F(SerialTest, ModemLinesOfAPseudoTerminalAreUnknownAndCannotBeSet) {
    ViInt16 state = 0;
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_ASRL_CTS_STATE, &state), VI_SUCCESS);
    EXPECT_EQ(state, VI_STATE_UNKNOWN);
    // A valid state is refused here because the line cannot be driven, and a meaningless one gets
    // the same status. CTS is an input, so writing it fails as read-only instead.
    EXPECT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_DTR_STATE, VI_STATE_ASSERTED),
              VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_DTR_STATE, 5), VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_CTS_STATE, VI_STATE_ASSERTED),
              VI_ERROR_ATTR_READONLY);
}

TEST_F(SerialTest, TerminationCharacterIsTheEndOfAMessage) {
    // Both messages are sent at once, so the first read must stop at the newline and leave
    // "4.56\n" for the second. Enabling the termination character changes the reported status, not
    // where the read ends.
    instrumentSends("1.23\n4.56\n");
    ReadResult got = readText(vi_, 64);
    EXPECT_EQ(got.status, VI_SUCCESS); // END by termination character, not TERMCHAR_EN
    EXPECT_EQ(got.text, "1.23\n");
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    got = readText(vi_, 64);
    EXPECT_EQ(got.status, VI_SUCCESS_TERM_CHAR);
    EXPECT_EQ(got.text, "4.56\n");
}

TEST_F(SerialTest, WithoutEndInOnlyCountOrTimeoutEnds) {
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_END_IN, VI_ASRL_END_NONE), VI_SUCCESS);
    // Of these five bytes the first read takes four, passing over the newline, and ends on its
    // count. The second finds only "d" and waits out the 300 ms, yet still delivers that byte
    // along with the timeout status.
    instrumentSends("ab\ncd");
    ReadResult got = readText(vi_, 4);
    EXPECT_EQ(got.status, VI_SUCCESS_MAX_CNT);
    EXPECT_EQ(got.text, "ab\nc");
    got = readText(vi_, 4);
    EXPECT_EQ(got.status, VI_ERROR_TMO);
    EXPECT_EQ(got.text, "d");
}

TEST_F(SerialTest, EndOutAppendsTheTerminationCharacter) {
    ASSERT_EQ(writeText(vi_, "*IDN?"), VI_SUCCESS);
    EXPECT_EQ(instrumentReceives(), "*IDN?");
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_END_OUT, VI_ASRL_END_TERMCHAR), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*IDN?"), VI_SUCCESS);
    EXPECT_EQ(instrumentReceives(), "*IDN?\n");
    // Switching END off wins over END_OUT, which is still set to the termination character: "*RST"
    // arrives without a newline.
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_SEND_END_EN, VI_FALSE), VI_SUCCESS);
    ASSERT_EQ(writeText(vi_, "*RST"), VI_SUCCESS);
    EXPECT_EQ(instrumentReceives(), "*RST");
}

TEST_F(SerialTest, EndAsTheHighestDataBit) {
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_END_IN, VI_ASRL_END_LAST_BIT), VI_SUCCESS);
    ASSERT_EQ(viSetAttribute(vi_, VI_ATTR_ASRL_END_OUT, VI_ASRL_END_LAST_BIT), VI_SUCCESS);
    // The marked byte is 'c' (0x63) with the top bit set, 0xE3. It ends the message and keeps its
    // bit in the result, while the newline before it is plain data and the "d" after it is not
    // returned.
    instrumentSends(std::string("ab\n") + static_cast<char>('c' | 0x80) + "d");
    const ReadResult got = readText(vi_, 64);
    EXPECT_EQ(got.status, VI_SUCCESS);
    EXPECT_EQ(got.text, std::string("ab\n") + static_cast<char>('c' | 0x80));
    // When sending, the top bit is cleared on all bytes but the last: 0xF9 becomes 0x79, which is
    // 'y', and 'z' (0x7A) goes out as 0xFA.
    ASSERT_EQ(writeText(vi_, std::string("x") + static_cast<char>(0xF9) + "z"), VI_SUCCESS);
    EXPECT_EQ(instrumentReceives(), std::string("xy") + static_cast<char>('z' | 0x80));
}

TEST_F(SerialTest, VanishedDeviceIsAConnectionLoss) {
    instrumentSends("par");
    ::close(master_);
    // Marks the descriptor as closed, so that TearDown does not close the same number again.
    // Closing the master hangs up the slave, which the read must report as a lost connection and
    // not as a timeout.
    master_ = -1;
    const ReadResult got = readText(vi_, 64);
    EXPECT_EQ(got.status, VI_ERROR_CONN_LOST);
}

// Uses no fixture, since it needs no terminal pair, and opens its own resource manager. The names
// stand for a regular file, a character device that is no terminal, a missing path and board
// number 0.
TEST(SerialOpenTest, OnlyTerminalDevicesOpen) {
    ViSession rm = VI_NULL;
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    // mkstemp writes the final name into this array, so it cannot be a string literal. Only the
    // path is needed afterwards.
    char path[] = "/tmp/ondri-visa-serial-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const std::string names[] = {"ASRL" + std::string(path) + "::INSTR", "ASRL/dev/null::INSTR",
                                 "ASRL/nonexistent/tty::INSTR", "ASRL0::INSTR"};
    for (const std::string &name : names) {
        ViSession vi = VI_NULL;
        EXPECT_EQ(viOpen(rm, name.c_str(), VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND) << name;
    }
    ::unlink(path);
    viClose(rm);
}

} // namespace
} // namespace ondri::visa::test
