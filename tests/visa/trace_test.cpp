// The traffic trace of one session (attribute ONDRI_VISA_ATTR_TRACE): one line per operation
// with the bytes escaped and cut, the status by name, and nothing once it is off.
#include "visa_fixture.h"

#include <visa/ondri_visa_ext.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

namespace ondri::visa::test {
namespace {

// Operations on a traced session are run first, then the log file is read back and compared line
// by line. The trace is switched on by setting an attribute whose value is a file path, so the
// text pointer has to be passed as an integer; this helper does that, and the text must stay alive
// during the call. The file is read after `viClose`, so the closing line is included.
ViAttrState textValue(const char *text) {
    return static_cast<ViAttrState>(reinterpret_cast<std::uintptr_t>(text));
}

// A file that cannot be opened gives an empty list, which the size checks in the tests then
// report.
std::vector<std::string> linesOf(const std::string &path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class TraceTest : public VisaTest {
protected:
    // The path contains the test's name, so tests do not share a log. A file left from an earlier
    // run is removed first, because the tests count lines exactly.
    void SetUp() override {
        VisaTest::SetUp();
        path_ = ::testing::TempDir() + "trace_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".log";
        std::remove(path_.c_str());
    }
    void TearDown() override {
        std::remove(path_.c_str());
        VisaTest::TearDown();
    }
    std::string path_;
};

TEST_F(TraceTest, LinesShowOperationsBytesAndStatus) {
    // The script follows the order of the operations below: the identification reply comes after
    // the first line, the status byte after the second.
    LoopbackServer server([](Peer &peer) {
        peer.receiveUntil('\n');
        // The unprintable byte 0x01 and the line feed are there to show the escaping. Together
        // with the 12 visible characters they make the 14 bytes expected in the trace.
        peer.send("Vexholm,ZARN\x01\n");
        peer.receiveUntil('\n'); // *STB?
        peer.send("16\n");
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE, textValue(path_.c_str())), VI_SUCCESS);
    // The terminator itself is not set, so the read relies on a line feed being the session's
    // default.
    viSetAttribute(vi, VI_ATTR_TERMCHAR_EN, VI_TRUE);
    viSetAttribute(vi, VI_ATTR_IO_PROT, VI_PROT_4882_STRS);
    ASSERT_EQ(writeText(vi, "*IDN?\n"), VI_SUCCESS);
    ASSERT_EQ(readText(vi, 256).status, VI_SUCCESS_TERM_CHAR);
    ViUInt16 stb = 0;
    ASSERT_EQ(viReadSTB(vi, &stb), VI_SUCCESS);
    ViUInt16 unused = 0;
    EXPECT_EQ(viReadSTB(VI_NULL, &unused), VI_ERROR_INV_OBJECT); // no line: not a traced session
    ViChar resource[256] = {};
    ASSERT_EQ(viGetAttribute(vi, VI_ATTR_RSRC_NAME, resource), VI_SUCCESS);
    // The spaces around the name make sure that the whole resource name is matched as a field of
    // its own.
    const std::string name = " " + std::string(resource) + " ";
    ASSERT_EQ(viClose(vi), VI_SUCCESS);

    const std::vector<std::string> lines = linesOf(path_);
    // Two attribute writes, the write, the read, the status query and the close. Reading an
    // attribute leaves no line, nor do the query and reply that `viReadSTB` exchanges internally.
    ASSERT_EQ(lines.size(), 6u); // from the first operation after the trace is on
    const char *const expected[] = {
        "viSetAttribute attribute=0x3FFF0038 value=1, ",
        "viSetAttribute attribute=0x3FFF001C value=4, ",
        "viWrite > \"*IDN?\\n\" 6 bytes, ",
        "viRead < \"Vexholm,ZARN\\x01\\n\" 14 bytes, ",
        "viReadSTB stb=0x10, ",
        "viClose, ",
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::string &line = lines[i];
        EXPECT_NE(line.find(expected[i]), std::string::npos) << line;
        EXPECT_NE(line.find(name), std::string::npos) << line;
    }
    EXPECT_NE(lines[3].find(" us, VI_SUCCESS_TERM_CHAR"), std::string::npos) << lines[3];
    EXPECT_NE(lines[5].find(" us, VI_SUCCESS"), std::string::npos) << lines[5];
    // Each line starts with a monotonic timestamp in microseconds, never decreasing.
    long long previous = 0;
    for (const std::string &line : lines) {
        // `stoll` reads the leading digits and ignores the rest of the line; it throws if the line
        // does not begin with a number, which fails the test.
        const long long stamp = std::stoll(line);
        EXPECT_GE(stamp, previous) << line;
        previous = stamp;
    }
}

TEST_F(TraceTest, LongDataIsCutWithItsFullLengthShown) {
    LoopbackServer server([](Peer &peer) {
        peer.receiveFor(std::chrono::milliseconds(300));
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE, textValue(path_.c_str())), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, std::string(1000, 'x')), VI_SUCCESS);
    viClose(vi);
    const std::vector<std::string> lines = linesOf(path_);
    // One line for the write and one for the close.
    ASSERT_EQ(lines.size(), 2u);
    // Of the 1000 bytes, 256 are shown, followed by dots inside the quotes; the length after them
    // is still the full one.
    EXPECT_NE(lines[0].find("viWrite > \"" + std::string(256, 'x') + "...\" 1000 bytes, "),
              std::string::npos)
        << lines[0];
}

TEST_F(TraceTest, OffStopsTheLinesAndABadFileIsRefused) {
    LoopbackServer server([](Peer &peer) {
        peer.receiveFor(std::chrono::milliseconds(300));
        peer.awaitClose();
    });
    const ViSession vi = open(server.resource());
    // A file that cannot be created is reported by the set call itself, and not at the first
    // traced operation.
    EXPECT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE, textValue("/nonexistent-dir/trace.log")),
              VI_ERROR_FILE_ACCESS);
    // Tracing belongs to instrument sessions, so the resource manager's session does not know the
    // attribute.
    EXPECT_EQ(viSetAttribute(rm_, ONDRI_VISA_ATTR_TRACE, textValue(path_.c_str())),
              VI_ERROR_NSUP_ATTR);
    ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE, textValue(path_.c_str())), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "A\n"), VI_SUCCESS);
    // The word "off" is taken as a command and not as a file name.
    ASSERT_EQ(viSetAttribute(vi, ONDRI_VISA_ATTR_TRACE, textValue("off")), VI_SUCCESS);
    ASSERT_EQ(writeText(vi, "B\n"), VI_SUCCESS);
    viClose(vi);
    const std::vector<std::string> lines = linesOf(path_);
    ASSERT_EQ(lines.size(), 2u); // the write and the set that turns the trace off
    // Neither the write of "B" nor the close may add a line after these two.
    EXPECT_NE(lines[0].find("viWrite > \"A\\n\" 2 bytes"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("viSetAttribute attribute=0x3FFFC001"), std::string::npos) << lines[1];
}

} // namespace
} // namespace ondri::visa::test
