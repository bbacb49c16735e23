// The float and integer array queries on the scripted instrument.
#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "convert_fixture.h"
#include "scripted/scripted.h"

namespace converttest {
namespace {

// Gives each test a session on a scripted instrument, and helpers that run a query, check its
// status and copy the result into a vector.
class ArrayQuery : public testing::Test {
protected:
    // The script must exist before the session opens its VISA session on it.
    scripted::Script script;
    // Members are destroyed in reverse order, so the session goes away while its script still
    // exists. Swapping the two would break both ends.
    testsupport::Session session{"", "TCPIP::127.0.0.1::INSTR"};

    // A failed assertion here keeps the test body from running on a session that did not open.
    void SetUp() override { ASSERT_EQ(session.status(), VI_SUCCESS); }
    ViSession io() const { return session.handle(); }
    KvSession &record() const { return *session.record(); }

    std::string elaboration() {
        ViStatus primary = 0, secondary = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        KvCore_GetErrorInfo(io(), &primary, &secondary, text);
        return text;
    }

    // Runs one array query; on failure it must hand out nothing.
    template <typename T, typename Query>
    std::vector<T> arrayOf(Query query, const char *command, ViStatus expected) {
        // The element type cannot be deduced from the arguments, so callers name it, and it must
        // match the array type of the query passed in. The null argument before the array selects
        // the plain query without operation-complete waiting.
        T *array = nullptr;
        ViInt32 count = -1;
        ViStatus status = query(io(), command, 0, ',', nullptr, nullptr, &array, &count);
        EXPECT_EQ(status, expected) << elaboration();
        // Ownership is taken before the status is examined, so the array is released on each
        // return path. The raw pointer stays usable until the function ends.
        auto owned = own(array);
        if (status != VI_SUCCESS) {
            EXPECT_EQ(array, nullptr);
            return {};
        }
        // The values are copied out because the array is freed on return. A count of 0 gives an
        // empty vector.
        return std::vector<T>(array, array + count);
    }

    std::vector<double> floats(const char *command, ViStatus expected = VI_SUCCESS) {
        return arrayOf<ViReal64>(QueryFloatArray, command, expected);
    }

    std::vector<ViInt32> integers(const char *command, ViStatus expected = VI_SUCCESS) {
        return arrayOf<ViInt32>(QueryIntegerArray, command, expected);
    }
};

// Lays out values as they are in this machine's memory. Swapping reverses the bytes within each
// value, not the order of the values, so 78 56 34 12 becomes 12 34 56 78.
template <typename T> std::string bytesOfValues(const std::vector<T> &values, bool swapped) {
    std::string bytes;
    for (T v : values) {
        char raw[sizeof(T)];
        std::memcpy(raw, &v, sizeof raw);
        if (swapped) std::reverse(raw, raw + sizeof raw);
        bytes.append(raw, sizeof raw);
    }
    return bytes;
}

// Builds the digit form: 12 data bytes give "#212", the data and a line feed, where 2 is the
// number of length digits. Empty data gives "#10".
std::string definiteBlock(const std::string &data) {
    std::string length = std::to_string(data.size());
    return "#" + std::to_string(length.size()) + length + data + "\n";
}

TEST_F(ArrayQuery, FloatBlocksInEveryFormat) {
    const std::vector<float> singles = {1.5f, -0.25f, 3e38f};
    const std::vector<double> doubles = {2402000000.0, -1e-300, 0.1};
    struct Case {
        ViInt32 format;
        std::string data;
        std::vector<double> expected;
    };
    // Singles are widened to double, so the expected value is double(3e38f) and not 3e38, which
    // differs after rounding. One double plus "xy" is 10 bytes and yields one value. The 3 bytes
    // of "abc" are less than one single and yield an empty array, still with success.
    const Case cases[] = {
        {KV_BIN_FLOAT_SINGLE, bytesOfValues(singles, false), {1.5, -0.25, double(3e38f)}},
        {KV_BIN_FLOAT_SINGLE_SWAPPED, bytesOfValues(singles, true), {1.5, -0.25, double(3e38f)}},
        {KV_BIN_FLOAT_DOUBLE, bytesOfValues(doubles, false), doubles},
        {KV_BIN_FLOAT_DOUBLE_SWAPPED, bytesOfValues(doubles, true), doubles},
        // Bytes short of a whole value are ignored.
        {KV_BIN_FLOAT_DOUBLE, bytesOfValues(std::vector<double>{7.0}, false) + "xy", {7.0}},
        {KV_BIN_FLOAT_SINGLE, "abc", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "format " << c.format << ", " << c.data.size() << " bytes");
        // A block does not say how its numbers are encoded. The format comes from the session
        // record and must be set before the query.
        record().binFloatFormat = c.format;
        script.write("TRAC?").read(definiteBlock(c.data));
        EXPECT_EQ(floats("TRAC?"), c.expected);
    }
}

TEST_F(ArrayQuery, TextAndEmptyResponses) {
    script.write("TRAC?").read("1.5,2.5,NAN\n");
    // NAN in a text reply becomes the number 9.91e37, not a floating-point NaN, so it can be
    // compared with ==.
    EXPECT_EQ(floats("TRAC?"), (std::vector<double>{1.5, 2.5, 9.91e37}));
    script.write("TRAC?").read("'1,-2'\n"); // quotes are removed
    EXPECT_EQ(floats("TRAC?"), (std::vector<double>{1.0, -2.0}));
    script.write("TRAC?").read("\n").stb(0); // a lone line feed with no message behind it
    EXPECT_EQ(floats("TRAC?"), std::vector<double>{});
    script.write("LIST?").read("1,#HFF,OFL\n");
    // Integer text also accepts hexadecimal, #HFF being 255, and the overflow word OFL becomes
    // 2147483646.
    EXPECT_EQ(integers("LIST?"), (std::vector<ViInt32>{1, 255, 2147483646}));
    script.write("LIST?").read("\n").stb(0);
    EXPECT_EQ(integers("LIST?"), std::vector<ViInt32>{});
}

TEST_F(ArrayQuery, IntegerBlocksInBothByteOrders) {
    // The third value has four different bytes, so a wrong byte order cannot go unnoticed, and -2
    // checks that the sign survives.
    const std::vector<int32_t> values = {1, -2, 0x12345678};
    for (ViInt32 format : {KV_BIN_INT32, KV_BIN_INT32_SWAPPED}) {
        record().binIntegerFormat = format;
        script.write("LIST?").read(
            definiteBlock(bytesOfValues(values, format == KV_BIN_INT32_SWAPPED)));
        EXPECT_EQ(integers("LIST?"), (std::vector<ViInt32>{1, -2, 0x12345678})) << format;
    }
}

// The format matters once a binary block has arrived, so each script supplies a complete,
// well-formed block and the conversion is what fails.
TEST_F(ArrayQuery, UnsupportedBlockFormatsFailAndHandOutNothing) {
    record().binFloatFormat = 4;
    script.write("TRAC?").read(definiteBlock("abcd"));
    floats("TRAC?", VI_ERROR_NSUP_MODE);
    EXPECT_EQ(elaboration(),
              "QueryFloatArray: Unsupported mode of conversion BinDataBlock -> FloatArray[]");
    // The 16-bit format is a defined constant, yet the 32-bit integer query refuses it and does
    // not widen the values.
    record().binIntegerFormat = KV_BIN_INT16;
    script.write("LIST?").read(definiteBlock("abcd"));
    integers("LIST?", VI_ERROR_NSUP_MODE);
    EXPECT_EQ(elaboration(),
              "QueryIntegerArray: Unsupported mode of conversion BinDataBlock -> Integer32Array[]");
}

TEST_F(ArrayQuery, HeaderBeforeTheDataIsReadUpToItsStopCharacter) {
    record().binFloatFormat = KV_BIN_FLOAT_DOUBLE;
    // The comma ends the header and is dropped, so the block begins at '#'. The two doubles make
    // 16 bytes, sent as "#216" and the data.
    script.write("TRAC?").read("TRACE1," +
                               definiteBlock(bytesOfValues(std::vector<double>{4.0, 5.0}, false)));
    char header[16];
    ViReal64 *array = nullptr;
    ViInt32 count = 0;
    ASSERT_EQ(QueryFloatArray(io(), "TRAC?", sizeof header, ',', header, nullptr, &array, &count),
              VI_SUCCESS)
        << elaboration();
    auto owned = own(array);
    EXPECT_STREQ(header, "TRACE1");
    EXPECT_EQ(std::vector<double>(array, array + count), (std::vector<double>{4.0, 5.0}));
}

TEST_F(ArrayQuery, ReadFailureIsReturnedAndHandsOutNothing) {
    script.write("TRAC?").readStatus(VI_ERROR_TMO);
    floats("TRAC?", VI_ERROR_TMO);
}

// Passing a timeout pointer selects the synchronised query. Its script has the status query, the
// command with ";*OPC", the wait and the reply, followed by a second "*STB?" and an "*ESR?" that
// check for instrument errors.
TEST_F(ArrayQuery, OpcQueryWaitsBeforeReadingAndChecksStatusAfter) {
    ViInt32 timeout = 1000;
    script.write("*STB?").read("0\n").write("TRAC?;*OPC").stb(32).read("3,4\n");
    script.write("*STB?").read("0\n").write("*ESR?").read("0\n");
    ViReal64 *array = nullptr;
    ViInt32 count = 0;
    ViStatus status = QueryFloatArray(io(), "TRAC?", 0, ',', nullptr, &timeout, &array, &count);
    auto owned = own(array);
    // VISA statuses above zero are completions with extra information, so success here means not
    // negative.
    ASSERT_GE(status, VI_SUCCESS) << elaboration();
    EXPECT_EQ(std::vector<double>(array, array + count), (std::vector<double>{3.0, 4.0}));
    // An empty script proves that the status check after the read really took place.
    EXPECT_TRUE(script.pending().empty());
}

// Uses no fixture and so no script. The single zero element gives callers an array they can index
// and must free as usual.
TEST(ArrayQuerySimulated, AnswersOneZeroWithoutTraffic) {
    testsupport::Session session{"Simulate=1"};
    ViReal64 *reals = nullptr;
    ViInt32 *integers = nullptr;
    ViInt32 count = 0;
    ASSERT_EQ(QueryFloatArray(session.handle(), "TRAC?", 0, ',', nullptr, nullptr, &reals, &count),
              VI_SUCCESS);
    auto ownedReals = own(reals);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(reals[0], 0.0);
    ASSERT_EQ(
        QueryIntegerArray(session.handle(), "LIST?", 0, ',', nullptr, nullptr, &integers, &count),
        VI_SUCCESS);
    auto ownedIntegers = own(integers);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(integers[0], 0);
}

} // namespace
} // namespace converttest
