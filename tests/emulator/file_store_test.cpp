// MMEMory over loopback: a large round trip, both block header forms, and names that
// would leave the store's root.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "scpi_client.h"

namespace zarnemu::test {
namespace {

namespace fs = std::filesystem;

// Runs the MMEMory commands through a real server and compares its replies with the files on disk.
// Each test gets a fresh base directory with the store's root and, beside it, an "outside"
// directory whose file must stay as it is. writeCommand builds the upload messages, and the
// client's errors() reads back what the instrument refused. The last test uses no fixture, because
// it checks the directory that a server makes for itself when no root is given.
class FileStoreTest : public EmulatorTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart; a directory left by
        // an earlier run under the same number is removed first.
        base_ = fs::temp_directory_path() / ("zarnemu-store-test-" + std::to_string(::getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_ / "root");
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "outside" / "secret") << "keep";
        Options options;
        options.root = (base_ / "root").string();
        startServer(options);
    }
    void TearDown() override {
        // The override hides the base fixture's teardown, so it has to be called by name.
        EmulatorTest::TearDown();
        fs::remove_all(base_);
    }
    // Builds a definite-length block: the digit after # tells how many length digits follow. 600
    // bytes give "#3600" and then the data. The newline behind the data ends the message and is
    // not part of the file.
    static std::string writeCommand(const std::string &name, const std::string &data) {
        std::string length = std::to_string(data.size());
        return "MMEM:DATA '" + name + "',#" + std::to_string(length.size()) + length + data + "\n";
    }

    fs::path base_;
};

TEST_F(FileStoreTest, TenMegabyteRoundTripWithEveryByteValue) {
    std::string data(10 * 1024 * 1024, '\0');
    // As 7 is odd, i * 7 runs through all 256 byte values; the slow i / 251 term shifts the
    // pattern so that misplaced chunks show. Newlines and semicolons occur in the data, so the
    // server has to go by the announced length.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    auto client = connect();
    client->send(writeCommand("big.bin", data));
    // The reply shows that the upload has been handled, so the file can be looked at on disk.
    EXPECT_EQ(client->query("*OPC?"), "1");
    EXPECT_EQ(fs::file_size(base_ / "root" / "big.bin"), data.size());
    client->write("MMEM:DATA? 'big.bin'");
    auto back = client->readBlock();
    ASSERT_TRUE(back.has_value());
    // Not EXPECT_EQ, which would print both ten-megabyte strings on a failure.
    EXPECT_TRUE(*back == data);
    EXPECT_EQ(client->errors(), "");
}

TEST_F(FileStoreTest, ParenthesisedHeaderEmptyFilesAndSubdirectories) {
    auto client = connect();
    client->send("MMEM:DATA 'sub/dir/a.txt',#(5)a\nb;c\n");
    client->send("MMEM:DATA \"empty\",#10\n");
    client->write("MMEM:DATA? 'sub/dir/a.txt';DATA? 'empty'");
    // The two replies are joined by a semicolon, and the newline inside the first file splits them
    // for readLine: "#15a", then "b;c;#10", where "#10" is the empty file.
    EXPECT_EQ(client->readLine().value_or(""), "#15a");
    EXPECT_EQ(client->readLine().value_or(""), "b;c;#10");
    client->write("MMEM:DEL 'empty'");
    client->write("MMEM:DATA? 'empty'");
    EXPECT_EQ(client->errors(), "-256,\"File name not found;empty\"");
    EXPECT_FALSE(fs::exists(base_ / "root" / "empty"));
}

TEST_F(FileStoreTest, NamesLeavingTheRootAreRefusedAndTouchNothing) {
    // The two symbolic links lead out of the root when followed. The hard link does not: its path
    // lies wholly inside, yet it shares its content with the outside file, so checking the path
    // alone would let it through.
    fs::create_symlink(base_ / "outside", base_ / "root" / "link");
    fs::create_symlink(base_ / "outside" / "secret", base_ / "root" / "filelink");
    fs::create_hard_link(base_ / "outside" / "secret", base_ / "root" / "hardlink");
    const char *refused[] = {"../outside/secret",
                             "/etc/passwd",
                             "sub/../../outside/secret",
                             "link/secret",
                             "filelink",
                             "hardlink",
                             "C:\\x",
                             "..",
                             "a//b",
                             "",
                             "./x",
                             "\\\\server\\share"};
    auto client = connect();
    for (const char *name : refused) {
        SCOPED_TRACE(name);
        client->send(writeCommand(name, "overwritten"));
        client->write(std::string("MMEM:DATA? '") + name + "'");
        client->write(std::string("MMEM:DEL '") + name + "'");
        std::string errors = client->errors();
        EXPECT_EQ(errors.substr(0, 5), "-257,");
        // errors() joins its entries with '|', so two separators mean three errors: one each for
        // the write, the read and the delete.
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '|'), 2);
    }
    std::ifstream in(base_ / "outside" / "secret");
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "keep");
    EXPECT_TRUE(fs::exists(base_ / "outside" / "secret"));
    EXPECT_FALSE(fs::exists(base_ / "outside" / "x"));
}

TEST_F(FileStoreTest, WrongParameterTypesAreRefused) {
    auto client = connect();
    client->write("MMEM:DATA name,#11x");
    client->write("MMEM:DATA 'name','text'");
    client->write("MMEM:DATA? name");
    EXPECT_EQ(
        client->errors(),
        "-148,\"Character data not allowed;MMEM:DATA\"|-158,\"String data not allowed;MMEM:DATA\"|"
        "-148,\"Character data not allowed;MMEM:DATA?\"");
}

TEST_F(FileStoreTest, WritesBeyondTheQuotaAreRefusedWithMediaFull) {
    fs::create_directories(base_ / "root" / "old");
    // Written straight to disk, so the server has to count files that it did not store itself.
    std::ofstream(base_ / "root" / "old" / "there") << std::string(300, 'o');
    Options options;
    options.root = (base_ / "root").string();
    options.fileStoreQuota = 1000;
    startServer(options);
    auto client = connect();
    client->send(writeCommand("a", std::string(600, 'a'))); // 900 of 1000
    // 900 + 101 = 1001, one byte over the quota.
    client->send(writeCommand("b", std::string(101, 'b'))); // the file there counts
    EXPECT_EQ(client->errors(), "-254,\"Media full;b\"");
    EXPECT_FALSE(fs::exists(base_ / "root" / "b"));
    // Rewriting a file replaces its bytes: 300 + 700 is exactly the quota.
    client->send(writeCommand("a", std::string(700, 'A')));
    // The store is full, so a single byte is refused, and the directory "new" must not be left
    // behind either.
    client->send(writeCommand("new/c", "c"));
    EXPECT_EQ(client->errors(), "-254,\"Media full;new/c\"");
    EXPECT_EQ(fs::file_size(base_ / "root" / "a"), 700u);
    EXPECT_FALSE(fs::exists(base_ / "root" / "new"));
    // Deleting gives the 700 bytes back, so that 300 + 700 fits once more.
    client->write("MMEM:DEL 'a'");
    client->send(writeCommand("b", std::string(700, 'b')));
    EXPECT_EQ(client->errors(), "");
    EXPECT_EQ(fs::file_size(base_ / "root" / "b"), 700u);
}

TEST(FileStoreDefaultRoot, FreshTemporaryDirectoryIsRemovedOnStop) {
    Options options;
    // Port 0 lets the system choose a free port; server.port() tells which one it was.
    options.port = 0;
    Server server(options);
    server.start();
    std::string root = server.storeRoot();
    ASSERT_FALSE(root.empty());
    {
        ScpiClient client(server.port());
        client.send("MMEM:DATA 'x/y',#13abc\n");
        EXPECT_EQ(client.query("*OPC?"), "1");
    }
    EXPECT_TRUE(fs::exists(fs::path(root) / "x" / "y"));
    // The path was copied above because it is still needed after the stop, which removes the
    // directory with the files in it.
    server.stop();
    EXPECT_FALSE(fs::exists(root));
}

} // namespace
} // namespace zarnemu::test
