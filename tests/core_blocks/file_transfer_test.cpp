// Host files: a block queried into a file (append or replace, segments, shortfalls) and a
// file sent as a block behind a command prefix (header forms, END, segments, empty files).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "io_fixture.h"
#include "testsupport/host_file.h"

namespace {

using iotest::Instrument;
using iotest::kInstr;
using iotest::kSocket;
using testing::ElementsAre;

// A host file in the test's temporary directory, removed afterwards.
class HostFile {
public:
    // The process id keeps test processes that run at the same time from using each other's files,
    // and the name separates the files within one process.
    explicit HostFile(const std::string &name)
        : path_(testing::TempDir() + "kvcore_blocks_" + std::to_string(getpid()) + "_" + name) {}
    ~HostFile() { std::remove(path_.c_str()); }
    const char *path() const { return path_.c_str(); }
    void write(const std::string &content) const {
        // The temporary stream is closed at the end of the statement, so the content is on disk
        // before the code under test opens the file.
        std::ofstream(path_, std::ios::binary) << content;
    }
    std::string read() const {
        std::ifstream in(path_, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The tests expect zero here after a replacement, which shows that no working file was left
    // next to the target.
    size_t companions() const { return testsupport::filesBeside(path_); }

private:
    std::string path_;
};

std::string pattern(size_t length) {
    std::string text(length, '\0');
    // Because 7 is odd, the sequence runs through all 256 byte values before it repeats. Zero
    // bytes and line feeds are among them (index 1 gives 10), so code that treats the data as text
    // would fail.
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>((i * 7 + 3) % 256);
    return text;
}

TEST(QueryBlockToFile, AppendsOrReplaces) {
    for (ViInt32 mode : {KV_FILE_APPEND, KV_FILE_OVERWRITE}) {
        SCOPED_TRACE(mode);
        Instrument in;
        HostFile file("mode");
        file.write("old");
        // In the header, 1 is the number of length digits and 5 the length. The line feed after
        // HELLO ends the message and must not reach the file.
        in.script.write("MMEM:DATA? 'a.bin'").read("#15HELLO\n");
        ASSERT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "MMEM:DATA? 'a.bin'", file.path(), mode),
                  VI_SUCCESS);
        EXPECT_EQ(file.read(), mode == KV_FILE_APPEND ? "oldHELLO" : "HELLO");
    }
}

TEST(QueryBlockToFile, MovesLargeBlocksInSegments) {
    Instrument in(kSocket);
    in.record().ioSegmentSize = 4;
    HostFile file("segments");
    // Ten bytes with two line feeds among them, which must not be taken for the end of the
    // message.
    const std::string data = std::string("ab\ncd\nefgh");
    in.script.write("D?\n").read("#210" + data + "\n");
    ASSERT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_OVERWRITE),
              VI_SUCCESS);
    EXPECT_EQ(file.read(), data);
    // The reads fetch the hash, the digit count, the two length digits, then the data as 4 + 4 + 2
    // bytes, and finally what is left of the message.
    EXPECT_THAT(in.script.readSizes(), ElementsAre(1u, 1u, 2u, 4u, 4u, 2u, 8u));
    // Stopping at the termination character must be on again afterwards, or later text replies on
    // this socket would not end at their line feed.
    EXPECT_EQ(in.script.attributeSet(VI_ATTR_TERMCHAR_EN), 1u);
}

TEST(QueryBlockToFile, IndefiniteBlockRunsToTheMessageEnd) {
    Instrument in;
    in.record().ioSegmentSize = 4;
    HostFile file("indefinite");
    // A zero after the hash gives no length, so the message end decides. Cut into four-byte
    // pieces, the first ends in a line feed that is data, and only the very last line feed is
    // dropped.
    in.script.write("D?").read("#0abc\ndefg\n");
    ASSERT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_OVERWRITE),
              VI_SUCCESS);
    EXPECT_EQ(file.read(), "abc\ndefg");
}

TEST(QueryBlockToFile, ShortDataKeepsWhatArrived) {
    Instrument in;
    HostFile file("short");
    // Three digits announce 100 bytes, but the message ends after 60. The call fails, yet in this
    // mode the 60 bytes stay in the file for the caller.
    in.script.write("D?").read("#3100" + std::string(60, 'd'));
    EXPECT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_OVERWRITE),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              "Unexpected number of bytes read. Expected 100 bytes, read 60 bytes");
    EXPECT_EQ(file.read(), std::string(60, 'd'));
}

TEST(QueryBlockToFile, RequiresABlock) {
    Instrument in;
    HostFile file("text");
    // The reply has no hash, so it is quoted in the error text, without its line feed.
    in.script.write("D?").read("NAN\n");
    EXPECT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_OVERWRITE),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              "Expected Binary data header starting with #(hash), received data 'NAN'");
}

TEST(QueryBlockToFile, UnwritableFileIsRefusedBeforeAnyTraffic) {
    for (ViInt32 mode : {KV_FILE_OVERWRITE, KV_FILE_REPLACE_ON_SUCCESS}) {
        SCOPED_TRACE(mode);
        Instrument in;
        // The directory does not exist, so the open fails in both modes, including the one that
        // replaces the file only at the end.
        const std::string path = testing::TempDir() + "no_such_dir/x.bin";
        EXPECT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", path.c_str(), mode),
                  KV_ERROR_CANNOT_OPEN_FILE);
        EXPECT_EQ(in.elaboration(), "Kv_QueryBinaryDataBlockToFile: File '" + path +
                                        "' cannot be opened for writing");
        // The file is opened before the query is sent, so a bad path does not leave the instrument
        // with an unread reply.
        EXPECT_TRUE(in.script.calls().empty());
    }
}

TEST(QueryBlockToFile, FileWriteShortfallIsReported) {
    Instrument in;
    in.script.write("D?").read("#15HELLO\n");
    // /dev/full accepts the open and refuses every byte
    EXPECT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", "/dev/full", KV_FILE_OVERWRITE),
              KV_ERROR_UNEXPECTED_RESPONSE);
    EXPECT_EQ(in.elaboration(),
              "Unexpected number of bytes written to file. Expected 5 bytes, written 0 bytes");
    (void)FlushJunkData(in.io(), VI_TRUE);
}

TEST(QueryBlockToFile, ReplaceOnSuccessTakesTheNewDataAndTheOldPermissions) {
    Instrument in;
    HostFile file("replace");
    // Longer than the new data, so any remainder of the old content would show up in the
    // comparison.
    file.write("old content, longer than the new");
    // Group read without any access for others is a mode a newly created file would not normally
    // have, so finding it afterwards means it was carried over.
    ASSERT_EQ(chmod(file.path(), 0640), 0);
    in.script.write("D?").read("#15HELLO\n");
    ASSERT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_REPLACE_ON_SUCCESS),
              VI_SUCCESS)
        << in.elaboration();
    EXPECT_EQ(file.read(), "HELLO");
    struct stat info {};
    ASSERT_EQ(stat(file.path(), &info), 0);
    // The mask removes the file type, which st_mode holds along with the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(file.companions(), 0u);
}

TEST(QueryBlockToFile, ReplaceOnSuccessKeepsTheFileWhenTheTransferFails) {
    // The first reply fails at the header, before there is any data. The second announces 100
    // bytes and delivers three, so it fails in the middle of the transfer.
    for (const char *reply : {"NAN\n", "#3100ddd"}) {
        SCOPED_TRACE(reply);
        Instrument in;
        HostFile file("keep");
        file.write("the user's data");
        in.script.write("D?").read(reply);
        EXPECT_EQ(
            Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_REPLACE_ON_SUCCESS),
            KV_ERROR_UNEXPECTED_RESPONSE);
        EXPECT_EQ(file.read(), "the user's data");
        EXPECT_EQ(file.companions(), 0u);
    }
}

TEST(QueryBlockToFile, ReplaceOnSuccessCreatesAMissingFile) {
    Instrument in;
    HostFile file("new");
    // There is no earlier file whose content or permissions could be taken over, and that must not
    // count as an error.
    in.script.write("D?").read("#13NEW\n");
    ASSERT_EQ(Kv_QueryBinaryDataBlockToFile(in.io(), "D?", file.path(), KV_FILE_REPLACE_ON_SUCCESS),
              VI_SUCCESS);
    EXPECT_EQ(file.read(), "NEW");
    EXPECT_EQ(file.companions(), 0u);
}

TEST(BlockHeaderWrite, ShortAndParenthesisedForms) {
    Instrument in;
    // One digit states how many length digits follow, so nine digits are the most the short form
    // can hold. The ten digits of 1234567890 go in parentheses, and length 0 still takes one
    // digit. END is off because data is to follow.
    in.script.write("X#9999999999", false).write("X#(1234567890)", false).write("P#10", false);
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), "X", 999999999), VI_SUCCESS);
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), "X", 1234567890), VI_SUCCESS);
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), "P", 0), VI_SUCCESS);
}

TEST(BlockHeaderWrite, RefusesAHeaderItWouldHaveToCut) {
    Instrument in;
    const std::string prefix(5000, 'p');
    // A prefix of 5000 characters is refused as a whole, since a shortened command or length would
    // make the instrument misread the data.
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), prefix.c_str(), 5), KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), "P", -1), KV_ERROR_INVALID_VALUE);
    EXPECT_TRUE(in.lines("viWrite").empty());
}

// Each write as "<bytes> END" or "<bytes> NOEND".
std::vector<std::string> writeShapes(const Instrument &in) {
    std::vector<std::string> shapes;
    const std::vector<std::string> lines = in.lines("viWrite");
    const std::vector<ViUInt32> sizes = in.script.writeSizes();
    // Call lines and sizes are matched by position, and the shorter list sets the limit, so a
    // mismatch shows up as a missing entry in the comparison.
    for (size_t i = 0; i < lines.size() && i < sizes.size(); ++i)
        shapes.push_back(std::to_string(sizes[i]) +
                         (lines[i].ends_with(" NOEND") ? " NOEND" : " END"));
    return shapes;
}

// One transfer case: what is sent, how large the pieces may be, and the writes that should result.
// separateLf says that a line feed of its own follows the data and carries END.
struct Send {
    const char *name;
    const char *resource;
    ViInt32 segmentSize;
    size_t fileSize;
    bool separateLf;
    std::vector<std::string> writes;
};

// The header takes 24 bytes, 18 for the command with its comma and 6 for #41234, and with #10 it
// takes 21. An exact multiple of the segment size gives no empty extra piece. An empty file has no
// data piece to carry END, so a line feed does it even on the resource that otherwise needs none.
const Send kSends[] = {
    {"EndOnTheData", kInstr, 100000, 1234, false, {"24 NOEND", "1234 END"}},
    {"SeparateLineFeed", kSocket, 100000, 1234, true, {"24 NOEND", "1234 NOEND", "1 END"}},
    {"Segments", kInstr, 400, 1000, false, {"24 NOEND", "400 NOEND", "400 NOEND", "200 END"}},
    {"SegmentsExactMultiple",
     kSocket,
     500,
     1000,
     true,
     {"24 NOEND", "500 NOEND", "500 NOEND", "1 END"}},
    {"EmptyFile", kInstr, 100000, 0, true, {"21 NOEND", "1 END"}},
};

class SendFile : public testing::TestWithParam<Send> {};

TEST_P(SendFile, AsADefiniteBlock) {
    const Send &c = GetParam();
    Instrument in(c.resource);
    in.record().ioSegmentSize = c.segmentSize;
    HostFile file("send");
    const std::string content = pattern(c.fileSize);
    file.write(content);
    // Builds the length digits first and then counts them: 1234 has four, which gives #41234.
    in.script.write("MMEM:DATA 'a.bin',#" + std::to_string(std::to_string(c.fileSize).size()) +
                        std::to_string(c.fileSize),
                    false);
    const size_t segment = static_cast<size_t>(c.segmentSize);
    for (size_t sent = 0; sent < content.size(); sent += segment) {
        const std::string piece = content.substr(sent, segment);
        // For 1000 bytes in pieces of 400, the piece at 800 is the last, as 1200 reaches past the
        // end. In pieces of 500, the one at 500 is already last, because equality counts.
        const bool last = sent + segment >= content.size();
        // Bulk data is matched by size, END and checksum, so the content is checked without being
        // spelled out. END goes with the last piece unless a line feed follows.
        in.script.writeBulk(piece.size(), last && !c.separateLf, scripted::checksum(piece));
    }
    if (c.separateLf) in.script.write("\n", true);
    ASSERT_EQ(KvCore_WriteBinaryDataFromFile(in.io(), "MMEM:DATA 'a.bin',", file.path()),
              VI_SUCCESS)
        << in.elaboration();
    EXPECT_EQ(writeShapes(in), c.writes);
    // END was switched off for the header and the earlier pieces. It must be on at the end, or the
    // next ordinary command would go out without one.
    EXPECT_EQ(in.script.attributeSet(VI_ATTR_SEND_END_EN), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, SendFile, testing::ValuesIn(kSends),
                         [](const auto &test) { return std::string(test.param.name); });

TEST(SendFileFailures, MissingFileIsRefusedBeforeAnyTraffic) {
    Instrument in;
    const std::string path = testing::TempDir() + "kvcore_blocks_missing.bin";
    EXPECT_EQ(KvCore_WriteBinaryDataFromFile(in.io(), "MMEM:DATA 'a',", path.c_str()),
              KV_ERROR_CANNOT_OPEN_FILE);
    EXPECT_EQ(in.elaboration(),
              "KvCore_WriteBinaryDataFromFile: File '" + path + "' cannot be opened for reading");
    // The file is opened before the header goes out, so the instrument is not left waiting for
    // data that cannot come.
    EXPECT_TRUE(in.script.calls().empty());
}

TEST(SendFileFailures, FailedWriteSwitchesEndBackOn) {
    Instrument in;
    HostFile file("fail");
    file.write("data");
    // The header gets through and the data write fails, which is the moment when an early return
    // could leave END switched off.
    in.script.write("P#14", false).write("data", true, VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_WriteBinaryDataFromFile(in.io(), "P", file.path()), VI_ERROR_CONN_LOST);
    EXPECT_EQ(in.script.attributeSet(VI_ATTR_SEND_END_EN), 1u);
}

// Switching END back on after the transfer is a VISA call whose failure is reported, but
// only when the transfer itself went well.
TEST(SendFileFailures, EndThatCannotBeSwitchedBackOnIsReported) {
    {
        Instrument in;
        HostFile file("end_on");
        file.write("data");
        in.script.write("P#14", false).write("data");
        const size_t setsBeforeTheLast = 2; // END off for the header, on for the last piece
        for (size_t k = 0; k < setsBeforeTheLast; ++k) in.script.setAttributeStatus(VI_SUCCESS);
        in.script.setAttributeStatus(VI_ERROR_CONN_LOST);
        EXPECT_EQ(KvCore_WriteBinaryDataFromFile(in.io(), "P", file.path()), VI_ERROR_CONN_LOST);
        // The third call is the attempt to switch END back on. It is made although the transfer is
        // complete, and its failure becomes the result.
        EXPECT_EQ(in.lines("viSetAttribute VI_ATTR_SEND_END_EN").size(), setsBeforeTheLast + 1);
    }
    Instrument in;
    HostFile file("end_on_after_failure");
    file.write("data");
    // Here the data write times out first, and switching END back on then fails with a different
    // status. The timeout is returned because it came first and explains why the transfer broke
    // off.
    in.script.write("P#14", false).write("data", true, VI_ERROR_TMO);
    in.script.setAttributeStatus(VI_SUCCESS).setAttributeStatus(VI_SUCCESS);
    in.script.setAttributeStatus(VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCore_WriteBinaryDataFromFile(in.io(), "P", file.path()), VI_ERROR_TMO);
}

TEST(BlockHeaderWrite, EndThatCannotBeSwitchedOffIsReportedBeforeAnyTraffic) {
    Instrument in;
    // The first attribute call, which switches END off, fails. Had the header been sent anyway,
    // END would have closed the message before the data.
    in.script.setAttributeStatus(VI_ERROR_CONN_LOST);
    EXPECT_EQ(KvCoreInt_WriteBlockHeader(in.io(), "P", 4), VI_ERROR_CONN_LOST);
    EXPECT_TRUE(in.lines("viWrite").empty());
}

TEST(FileTransfer, SimulationSendsNothing) {
    testsupport::Session s;
    HostFile file("sim");
    file.write("data");
    EXPECT_EQ(KvCore_WriteBinaryDataFromFile(s.handle(), "P", file.path()), VI_SUCCESS);
    EXPECT_EQ(Kv_QueryBinaryDataBlockToFile(s.handle(), "D?", file.path(), KV_FILE_APPEND),
              VI_SUCCESS);
    // Both calls report success, but the append added nothing, so a simulated query leaves an
    // existing host file untouched.
    EXPECT_EQ(file.read(), "data");
}

} // namespace
