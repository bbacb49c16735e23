// Raw instrument I/O of the measurement driver: commands and queries as the caller gives
// them, replies cut to the caller's buffer, and the file transfers.
#include <cstdio>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "ondrim_fixture.h"
#include "testsupport/host_file.h"

using namespace ondrimtest;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Runs the raw I/O functions against a scripted instrument that holds the expected traffic and
// supplies the replies. The fixture opens one session per test over that script. A test then
// queues the writes and reads it expects, in the order they occur on the wire, makes the driver
// call and compares status and output. The transfer tests add temporary host files to check what
// ends up on disk, and a table of failing replies feeds one shared test body.
ViString text(const char *s) { return const_cast<ViString>(s); }

// The session is declared after the script and so destroyed before it, which keeps the script
// alive while the session closes.
class OndrimRawIo : public testing::Test {
protected:
    void SetUp() override {
        expectOpening(script);
        // The empty option string replaces the default "Simulate=1", so this session really talks
        // to the script.
        session = std::make_unique<Session>("");
        ASSERT_EQ(session->status(), VI_SUCCESS);
        // Drops the opening traffic from the log, so that writes() shows only what the test itself
        // causes.
        script.resetLog();
    }
    ViSession io() const { return session->handle(); }

    scripted::Script script;
    std::unique_ptr<Session> session;
};

TEST_F(OndrimRawIo, WriteInstrDataSendsTheCommandWithoutStatusCheck) {
    script.write("CONF:BLU:MEAS1:RFS:FREQ 2.402E9");
    EXPECT_EQ(ondrim_WriteInstrData(io(), text("CONF:BLU:MEAS1:RFS:FREQ 2.402E9")), VI_SUCCESS);
    // ElementsAre demands exactly one write, so an added "*OPC?" or "*STB?" would fail here.
    EXPECT_THAT(script.writes(), ElementsAre("CONF:BLU:MEAS1:RFS:FREQ 2.402E9"));
}

TEST_F(OndrimRawIo, QueryViStringCutsTheReplyAndKeepsTheStatusOfTheCheck) {
    script.write("SYST:DATE?").read("2026,12,22\n");
    expectStatusCheck(script);
    // Five bytes take four characters and the terminator: "2026,12,22" is cut to "2026", and the
    // cut does not change the returned status.
    char value[5] = {};
    EXPECT_EQ(ondrim_QueryViString(io(), text("SYST:DATE?"), sizeof value, value), VI_SUCCESS);
    EXPECT_STREQ(value, "2026");
}

TEST_F(OndrimRawIo, ScalarQueriesParseTheReply) {
    script.write("A?").read("ON\n");
    expectStatusCheck(script);
    script.write("B?").read("-17\n");
    expectStatusCheck(script);
    script.write("C?").read("2.5E-3\n");
    expectStatusCheck(script);
    ViBoolean b = VI_FALSE;
    ViInt32 i = 0;
    ViReal64 r = 0;
    EXPECT_EQ(ondrim_QueryViBoolean(io(), text("A?"), &b), VI_SUCCESS);
    EXPECT_EQ(ondrim_QueryViInt32(io(), text("B?"), &i), VI_SUCCESS);
    EXPECT_EQ(ondrim_QueryViReal64(io(), text("C?"), &r), VI_SUCCESS);
    EXPECT_EQ(b, VI_TRUE);
    EXPECT_EQ(i, -17);
    EXPECT_DOUBLE_EQ(r, 2.5e-3);
}

TEST_F(OndrimRawIo, QueryWithOpcSyncReportsTheWholeLengthOfACutReply) {
    script.write("*STB?").read("0\n");
    script.write("FETC:BLU:MEAS1:MEV:STAT?;*OPC");
    // 32 is bit 5 of the status byte, the event summary. The opening's "*ESE 1" lets operation
    // complete set it, so this poll reports that the reply is ready.
    script.stb(32);
    script.read("  RDY,ADJ,INV  \n");
    expectStatusCheck(script);
    script.write("*ESR?").read("0\n");
    expectStatusCheck(script);
    char reply[4] = {};
    ViUInt32 length = 0;
    EXPECT_EQ(ondrim_QueryWithOPCSync(io(), text("FETC:BLU:MEAS1:MEV:STAT?"), 1000, sizeof reply,
                                      reply, &length),
              VI_SUCCESS);
    EXPECT_STREQ(reply, "RDY");
    // The length is that of the trimmed reply before the cut: "RDY,ADJ,INV" has 11 characters,
    // while the 4-byte buffer holds only "RDY" and the terminator.
    EXPECT_EQ(length, 11u);
}

TEST_F(OndrimRawIo, WriteCommandWithOpcSyncWaitsThenChecksTwice) {
    script.write("*STB?").read("0\n");
    // The first poll returns 0, so the driver has to poll again until 32 reports completion.
    script.write("INIT:BLU:MEAS1:MEV;*OPC").stb(0).stb(32);
    expectStatusCheck(script);
    script.write("*ESR?").read("0\n");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_WriteCommandWithOPCSync(io(), text("INIT:BLU:MEAS1:MEV"), 2000), VI_SUCCESS);
    EXPECT_TRUE(script.pending().empty());
}

// A temporary file on the host that is removed with the object. mkstemp creates it under a unique
// name, so parallel runs do not collide.
class HostFile {
public:
    explicit HostFile(const std::string &content) {
        char name[] = "/tmp/ondrim_raw_io_XXXXXX";
        const int fd = mkstemp(name);
        path_ = name;
        if (fd >= 0) ::close(fd);
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the driver opens it.
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~HostFile() { std::remove(path_.c_str()); }
    const char *path() const { return path_.c_str(); }
    std::string content() const {
        std::ostringstream out;
        out << std::ifstream(path_, std::ios::binary).rdbuf();
        return out.str();
    }

    size_t companions() const { return testsupport::filesBeside(path_); }

private:
    std::string path_;
};

TEST_F(OndrimRawIo, FileToInstrumentQuotesTheInstrumentFileName) {
    HostFile source("hello");
    // The quote inside the name is doubled, as SCPI strings require. "#15" announces the block:
    // one length digit, then 5 bytes for "hello".
    script.write("MMEM:DATA 'setups/a''b.dat',#15", false).write("hello");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_WriteFromFileToInstrument(io(), text(source.path()), text("setups/a'b.dat")),
              VI_SUCCESS);
    EXPECT_TRUE(script.pending().empty());
}

// A line feed ends a SCPI message, so "*RST" would reach the instrument as a command of its own.
// The name is refused in both directions, and the reported position follows the argument order:
// third when writing, second when reading.
TEST_F(OndrimRawIo, InstrumentFileNameWithALineFeedIsRefusedBeforeSending) {
    HostFile file("x");
    EXPECT_EQ(ondrim_WriteFromFileToInstrument(io(), text(file.path()), text("a\n*RST")),
              KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(takeError(io()), HasSubstr("parameter no. 3 - 'Destination'"));
    EXPECT_EQ(ondrim_ReadToFileFromInstrument(io(), text("a\n*RST"), text(file.path())),
              KV_ERROR_INVALID_VALUE);
    EXPECT_THAT(takeError(io()), HasSubstr("parameter no. 2 - 'Source'"));
    EXPECT_TRUE(script.writes().empty());
}

TEST_F(OndrimRawIo, InstrumentFileToHostFile) {
    HostFile destination("old content, longer than the new");
    // "#17" means one length digit and 7 bytes, so the file receives "records" without the closing
    // line feed. The old content is longer, so any remainder of it would show.
    script.write("MMEM:DATA? 'log.txt'").read("#17records\n");
    expectStatusCheck(script);
    EXPECT_EQ(ondrim_ReadToFileFromInstrument(io(), text("log.txt"), text(destination.path())),
              VI_SUCCESS);
    EXPECT_EQ(destination.content(), "records");
    EXPECT_EQ(destination.companions(), 0u);
}

constexpr char kNoError[] = "0,\"No error\"\n";
constexpr char kNotFound[] = "-256,\"File name not found\"\n";

// A transfer that fails: the instrument's reply to the query, and what its error queue
// then holds (one entry, or nothing). A reply that timed out, was cut or was refused is
// followed by a device clear before the error query.
struct FailedTransfer {
    const char *name;
    ViStatus readStatus;
    const char *reply;
    const char *queued;
    ViStatus result;
    const char *elaboration;
    bool clearedFirst;
};

// An error queued in the instrument takes precedence over what the read itself reported: the
// timeout with a queued entry gives the instrument status error, the one without gives
// VI_ERROR_TMO. In ShortBlock, "#220" announces 20 bytes but only the 5 of "short" follow.
const FailedTransfer kFailedTransfers[] = {
    {"NoReplyAndAQueuedError", VI_ERROR_TMO, "", kNotFound, KV_ERROR_INSTRUMENT_STATUS,
     "File name not found", true},
    {"TextReplyAndAQueuedError", VI_SUCCESS, "-256,\"File name not found\"\n", kNotFound,
     KV_ERROR_INSTRUMENT_STATUS, "File name not found", false},
    {"TextReplyAndNoQueuedError", VI_SUCCESS, "NAN\n", nullptr, KV_ERROR_UNEXPECTED_RESPONSE,
     "received data 'NAN'", true},
    {"ShortBlock", VI_SUCCESS, "#220short", nullptr, KV_ERROR_UNEXPECTED_RESPONSE,
     "Expected 20 bytes, read 5 bytes", true},
    {"NoReplyAndNoQueuedError", VI_ERROR_TMO, "", nullptr, VI_ERROR_TMO,
     "VISA Read resulted in timeout", true},
};

class OndrimReadToFileFailure : public OndrimRawIo,
                                public testing::WithParamInterface<FailedTransfer> {};

TEST_P(OndrimReadToFileFailure, KeepsTheDestinationAndReportsTheCause) {
    const FailedTransfer &c = GetParam();
    HostFile destination("the user's own data");
    script.write("MMEM:DATA? 'missing.txt'");
    if (c.readStatus == VI_SUCCESS)
        script.read(c.reply);
    else
        script.readStatus(c.readStatus);
    if (c.clearedFirst) script.clear();
    if (c.queued) script.write("SYST:ERR?").read(c.queued);
    // The queue is read until it answers 0, so a queued entry costs two queries and an empty queue
    // one.
    script.write("SYST:ERR?").read(kNoError);
    EXPECT_EQ(ondrim_ReadToFileFromInstrument(io(), text("missing.txt"), text(destination.path())),
              c.result);
    EXPECT_THAT(takeError(io()), HasSubstr(c.elaboration));
    EXPECT_EQ(destination.content(), "the user's own data");
    EXPECT_EQ(destination.companions(), 0u);
    EXPECT_TRUE(script.pending().empty());
}

INSTANTIATE_TEST_SUITE_P(Replies, OndrimReadToFileFailure, testing::ValuesIn(kFailedTransfers),
                         [](const auto &test) { return std::string(test.param.name); });

} // namespace
