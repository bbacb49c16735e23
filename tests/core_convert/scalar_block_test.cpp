// Scalars from binary data and from responses that may be text, radix numbers or blocks.
#include <cstring>
#include <limits>

#include "convert_fixture.h"

namespace converttest {
namespace {

using ScalarConversion = SimulatedSession;

// Copies the bytes in memory order, so the result is little-endian because the host is. The
// explicit size keeps zero bytes, at which a constructor taking a C string would stop.
std::string littleEndianOf(const void *value, size_t size) {
    return std::string(static_cast<const char *>(value), size);
}

// Turns the bytes of one value into the other byte order. It suits a single value: with several in
// the string, their sequence would be reversed too.
std::string reversed(std::string bytes) { return std::string(bytes.rbegin(), bytes.rend()); }

// Gives the four data bytes that belong behind a "#14" header; doubleBytes gives the eight for
// "#18".
std::string singleBytes(float value) { return littleEndianOf(&value, 4); }
std::string doubleBytes(double value) { return littleEndianOf(&value, 8); }

// One conversion of bare data, without a block header. The data are a std::string so that they can
// hold zero bytes.
template <typename T> struct BinDataCase {
    ViInt32 format;
    std::string data;
    // Compared exactly, so it has to be the value that the bytes really hold, not a rounded
    // decimal.
    T expected;
};

// Convert is a template parameter because the float and integer converters differ in the type of
// their output pointer. Callers name T themselves, since it can't be deduced from a braced list of
// cases.
template <typename T, typename Convert>
void expectBinData(ViSession io, const std::vector<BinDataCase<T>> &cases, Convert convert) {
    for (const BinDataCase<T> &c : cases) {
        std::vector<ViByte> data = bytesOf(c.data);
        T value{};
        // A failed status ends the helper here, so a value that was never converted isn't
        // compared; the cases after it are then not run.
        ASSERT_EQ(convert(io, c.format, data.data(), static_cast<ViInt32>(data.size()), &value),
                  VI_SUCCESS);
        EXPECT_EQ(value, c.expected) << "format " << c.format;
    }
}

// -2.25 is exact in single precision, but 0.1 is not: the bytes of 0.1f widen to about
// 0.10000000149. The expected value is therefore double(0.1f), as comparing with 0.1 would fail.
TEST_F(ScalarConversion, FloatFromEachBinaryFormat) {
    expectBinData<ViReal64>(
        io(),
        {{KV_BIN_FLOAT_SINGLE, singleBytes(-2.25f), -2.25},
         {KV_BIN_FLOAT_SINGLE_SWAPPED, reversed(singleBytes(0.1f)), double(0.1f)},
         {KV_BIN_FLOAT_DOUBLE, doubleBytes(2402000000.125), 2402000000.125},
         {KV_BIN_FLOAT_DOUBLE_SWAPPED, reversed(doubleBytes(-1e-300)), -1e-300}},
        Convert_BinData_To_ScalarFloat);
}

TEST_F(ScalarConversion, IntegerFromEachBinaryFormat) {
    // Traced by bytes: 78 56 34 12 has its lowest byte first and gives 0x12345678, while the
    // swapped FF FF FF FE has its highest byte first and gives -2. The swapped 16-bit pair 7F 01
    // gives 0x7F01, which is positive, so its upper half is filled with zeros.
    expectBinData<ViInt32>(io(),
                           {{KV_BIN_INT32, std::string("\x78\x56\x34\x12", 4), 0x12345678},
                            {KV_BIN_INT32_SWAPPED, std::string("\xFF\xFF\xFF\xFE", 4), -2},
                            {KV_BIN_INT16, std::string("\xFE\xFF", 2), -2}, // sign-extended
                            {KV_BIN_INT16_SWAPPED, std::string("\x7F\x01", 2), 0x7F01}},
                           Convert_BinData_To_ScalarInteger);
}

// The count must match the format exactly, so the table has counts that are too small, too large
// and zero. Formats 4 and -1 lie outside 0..3 and are refused as unsupported although their count
// of 4 would suit a 4-byte format.
TEST_F(ScalarConversion, WrongByteCountNamesTheFormatAndTheAvailableBytes) {
    // Longer than the largest count in the table, 9, so reading as many bytes as a case announces
    // stays inside the buffer.
    std::vector<ViByte> data(16, 0);
    struct Case {
        // Selects the converter, and with it which of the two outputs is passed.
        bool isFloat;
        ViInt32 format;
        // The size told to the converter; it is independent of the 16 bytes that data really has.
        ViInt32 count;
        const char *message;
    };
    const Case cases[] = {
        {true, 0, 8,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Single 4 "
         "bytes/number) requires exactly 4 bytes. Available bytes: 8"},
        {true, 1, 3,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Single "
         "Swapped 4 bytes/number) requires exactly 4 bytes. Available bytes: 3"},
        {true, 2, 4,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Double 8 "
         "bytes/number) requires exactly 8 bytes. Available bytes: 4"},
        {true, 3, 9,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Double "
         "Swapped 8 bytes/number) requires exactly 8 bytes. Available bytes: 9"},
        {false, 0, 2,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int32 4 "
         "bytes/number) requires exactly 4 bytes. Available bytes: 2"},
        {false, 1, 8,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int32 "
         "Swapped 4 bytes/number) requires exactly 4 bytes. Available bytes: 8"},
        {false, 2, 4,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int16 2 "
         "bytes/number) requires exactly 2 bytes. Available bytes: 4"},
        {false, 3, 0,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int16 "
         "Swapped 2 bytes/number) requires exactly 2 bytes. Available bytes: 0"},
        {true, 4, 4,
         "Convert_BinData_To_ScalarFloat: Unsupported mode 4 of conversion BinDataBlock -> "
         "FloatNumber"},
        {false, -1, 4,
         "Convert_BinData_To_ScalarInteger: Unsupported mode -1 of conversion BinDataBlock -> "
         "IntegerNumber"},
    };
    for (const Case &c : cases) {
        // Both outputs start at 7 and must still be 7 after the call, which shows that a failed
        // conversion leaves the caller's variable as it was.
        ViReal64 real = 7.0;
        ViInt32 integer = 7;
        ViStatus status =
            c.isFloat
                ? Convert_BinData_To_ScalarFloat(io(), c.format, data.data(), c.count, &real)
                : Convert_BinData_To_ScalarInteger(io(), c.format, data.data(), c.count, &integer);
        // Derived from the format alone, because the cases with a format in 0..3 all have a wrong
        // count. Format 3 with 0 bytes is an invalid response; format 4 with 4 bytes is an
        // unsupported mode.
        ViStatus expected =
            (c.format < 0 || c.format > 3) ? VI_ERROR_NSUP_MODE : VI_ERROR_INV_RESPONSE;
        EXPECT_EQ(status, expected) << c.message;
        // The record has to be empty again before the next case: the converters keep an earlier
        // error, as AnEarlierErrorOfTheCallIsKept shows, and the next message would not be stored.
        Recorded error = takeError();
        EXPECT_EQ(error.primary, expected);
        EXPECT_EQ(error.elaboration, c.message);
        EXPECT_EQ(real, 7.0);
        EXPECT_EQ(integer, 7);
    }
}

// One response and its outcome. Depending on status, either value or message is checked and the
// other is ignored, so successful cases can leave message null.
template <typename T> struct ResponseCase {
    // A std::string with its own length, because blocks and one of the text cases contain zero
    // bytes.
    std::string response;
    ViInt32 format;
    ViStatus status;
    T value;             // when status is success
    const char *message; // when it is not
};

// Runs each case through `convert` with its format in the session's `formatSetting`.
template <typename T, typename Convert>
void expectResponses(KvSession &session, ViInt32 KvSession::*formatSetting,
                     const std::vector<ResponseCase<T>> &cases, Convert convert) {
    for (const ResponseCase<T> &c : cases) {
        // The trace gives the size and not the content, as a response may hold zero and control
        // bytes.
        SCOPED_TRACE(testing::Message()
                     << "response of " << c.response.size() << " bytes, format " << c.format);
        // A pointer to member lets one loop serve both binFloatFormat and binIntegerFormat. The
        // converter has no format argument here and takes the format from the session.
        session.*formatSetting = c.format;
        std::vector<ViByte> bytes = bytesOf(c.response);
        T value{};
        ViStatus status =
            convert(session.io, bytes.data(), static_cast<ViInt32>(bytes.size()), &value);
        EXPECT_EQ(status, c.status);
        ViStatus primary = 0, secondary = 0;
        ViChar text[KV_ELABORATION_SIZE] = {};
        // Read after successful cases too: their primary code must be VI_SUCCESS, so an error of
        // the case before must not linger in the session.
        KvCore_GetErrorInfo(session.io, &primary, &secondary, text);
        if (c.status == VI_SUCCESS) {
            EXPECT_EQ(value, c.value);
            EXPECT_EQ(primary, VI_SUCCESS);
        } else {
            EXPECT_EQ(primary, c.status);
            EXPECT_STREQ(text, c.message);
        }
    }
}

TEST_F(ScalarConversion, FloatResponses) {
    record().recogniseScalarNumberBinFormat = VI_TRUE;
    // In "#14" the 1 is the number of length digits and the 4 the number of data bytes, so a
    // complete single takes 3 + 4 = 7 bytes and "#14xx" with 5 is too short. A line feed behind
    // the data is accepted. "#208" is refused although it holds a valid double, since its header
    // has two length digits. An empty response reads as 0, and text ends at a zero byte, so
    // "2.5\0junk" is 2.5.
    const std::vector<ResponseCase<double>> cases = {
        {"1.5\n", 0, VI_SUCCESS, 1.5, nullptr},
        {"NAV", 0, VI_SUCCESS, 9.91e37, nullptr},
        {"", 0, VI_SUCCESS, 0.0, nullptr},
        {std::string("2.5\0junk", 8), 0, VI_SUCCESS, 2.5, nullptr},
        {"#14" + singleBytes(1.0f), 0, VI_SUCCESS, 1.0, nullptr},
        {"#14" + singleBytes(1.0f) + "\n", 0, VI_SUCCESS, 1.0, nullptr},
        {"#14" + reversed(singleBytes(-4.0f)), 1, VI_SUCCESS, -4.0, nullptr},
        {"#18" + doubleBytes(0.3), 2, VI_SUCCESS, 0.3, nullptr},
        {"#18" + doubleBytes(1.0), 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Single 4 "
         "bytes/number) requires exactly 4 bytes. Available bytes: 8"},
        {"#14xx", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarFloat: The complete data size including the header must "
         "be minimum of 7 bytes long (#14xxxx). DataSize: 5."},
        {"#208" + doubleBytes(1.0), 2, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarFloat: DataSize for a scalar float number cannot be "
         "bigger than 8 bytes: Actual size: 8 bytes"},
        // Headers that promise more than the response holds.
        {"#18abcd", 2, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Double 8 "
         "bytes/number) requires exactly 8 bytes. Available bytes: 4"},
        {"#19abcdefgh", 2, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinData_To_ScalarFloat: Conversion to a scalar float number (format Double 8 "
         "bytes/number) requires exactly 8 bytes. Available bytes: 9"},
        {"#9123abc", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarFloat: The complete data size including the header must "
         "be minimum of 7 bytes long (#14xxxx). DataSize: 8."},
        {"#X4abcd", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarFloat: The complete data size including the header must "
         "be minimum of 7 bytes long (#14xxxx). DataSize: 7."},
        {"#0abcdefgh", 2, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarFloat: DataSize for a scalar float number cannot be "
         "bigger than 8 bytes: Actual size: 8 bytes"},
        {"#14" + singleBytes(1.0f), 7, VI_ERROR_NSUP_MODE, 0,
         "Convert_BinData_To_ScalarFloat: Unsupported mode 7 of conversion BinDataBlock -> "
         "FloatNumber"},
    };
    expectResponses(record(), &KvSession::binFloatFormat, cases,
                    Convert_BinOrAsciiData_To_ScalarFloat);
}

// With recognition off a complete block is read as text. It is no number, so the call succeeds
// with the same values that "NAV" and "INV" give in the other tests: 9.91e37 for a float and the
// lowest Int32 for an integer.
TEST_F(ScalarConversion, BlocksAreNotANumberWhileRecognitionIsOff) {
    record().recogniseScalarNumberBinFormat = VI_FALSE;
    std::vector<ViByte> real = bytesOf("#14" + singleBytes(1.0f));
    ViReal64 value = 0;
    EXPECT_EQ(Convert_BinOrAsciiData_To_ScalarFloat(io(), real.data(), 7, &value), VI_SUCCESS);
    EXPECT_EQ(value, 9.91e37);
    // The length 5 is needed because the literal holds a zero byte; without it the string would
    // end before the last data byte.
    std::vector<ViByte> integer = bytesOf(std::string("#12\x01\x00", 5));
    ViInt32 number = 0;
    EXPECT_EQ(Convert_BinOrAsciiData_To_ScalarInteger(io(), integer.data(), 5, &number),
              VI_SUCCESS);
    EXPECT_EQ(number, std::numeric_limits<ViInt32>::min());
    // The short-response checks come before the setting.
    std::vector<ViByte> shortBlock = bytesOf("#14ab");
    // Five bytes are fewer than the seven of a complete "#14" block, so this is an error and not
    // 9.91e37.
    EXPECT_EQ(Convert_BinOrAsciiData_To_ScalarFloat(io(), shortBlock.data(), 5, &value),
              VI_ERROR_INV_RESPONSE);
}

TEST_F(ScalarConversion, IntegerResponses) {
    record().recogniseScalarNumberBinFormat = VI_TRUE;
    // A '#' may also begin a radix number: "#HFF" is 255, "#B11" is 3 and "#Q10" is 8, whatever
    // the block format is set to. The same data 01 00 give 1 in format 2 and 256 in the swapped
    // format 3. "#14abcd" in format 1 is 61 62 63 64, highest byte first, so 0x61626364. "#11a"
    // passes the length check with its 4 bytes but fails in the converter, because format 2 needs
    // two data bytes.
    const std::vector<ResponseCase<ViInt32>> cases = {
        {"42\n", 0, VI_SUCCESS, 42, nullptr},
        {"INV", 0, VI_SUCCESS, std::numeric_limits<ViInt32>::min(), nullptr},
        {"#HFF", 2, VI_SUCCESS, 255, nullptr},
        {"#HFF\n", 3, VI_SUCCESS, 255, nullptr},
        {"#B11", 0, VI_SUCCESS, 3, nullptr},
        {"#Q10", 0, VI_SUCCESS, 8, nullptr},
        {std::string("#12\x01\x00", 5), 2, VI_SUCCESS, 1, nullptr},
        {std::string("#12\x01\x00\n", 6), 3, VI_SUCCESS, 256, nullptr},
        {std::string("#14\x00\x00\x00\x80", 7), 0, VI_SUCCESS, std::numeric_limits<ViInt32>::min(),
         nullptr},
        {"#1", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarInteger: The complete data size including must be "
         "minimum of 3 bytes long (Binary '#11x' or Ascii '#H2'). DataSize: 2."},
        {"#11", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarInteger: The complete data size including the header "
         "must be minimum of 4 bytes long ('#11x'). DataSize: 3."},
        {"#2041234", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarInteger: DataSize for a scalar integer number cannot be "
         "bigger than 8 bytes: Actual size: 4 bytes"},
        {"#14ab", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int32 4 "
         "bytes/number) requires exactly 4 bytes. Available bytes: 2"},
        {"#11a", 2, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinData_To_ScalarInteger: Conversion to a scalar integer number (format Int16 2 "
         "bytes/number) requires exactly 2 bytes. Available bytes: 1"},
        {"#1Zab", 0, VI_ERROR_INV_RESPONSE, 0,
         "Convert_BinOrAsciiData_To_ScalarInteger: The complete data size including the header "
         "must be minimum of 4 bytes long ('#11x'). DataSize: 5."},
        {"#14abcd", 1, VI_SUCCESS, 0x61626364, nullptr},
        {"#12ab", 5, VI_ERROR_NSUP_MODE, 0,
         "Convert_BinData_To_ScalarInteger: Unsupported mode 5 of conversion BinDataBlock -> "
         "IntegerNumber"},
    };
    expectResponses(record(), &KvSession::binIntegerFormat, cases,
                    Convert_BinOrAsciiData_To_ScalarInteger);
}

// The returned status and the recorded error can differ: the caller gets the status of the failed
// conversion, while the session keeps the code and text that were stored first.
TEST_F(ScalarConversion, AnEarlierErrorOfTheCallIsKept) {
    KvCore_SetErrorInfo(io(), VI_TRUE, KV_ERROR_INVALID_VALUE, 0, "first");
    // One byte fewer than format 0 needs, so the conversion is sure to fail and to try to record
    // its own error.
    std::vector<ViByte> data(3, 0);
    ViReal64 value = 0;
    EXPECT_EQ(Convert_BinData_To_ScalarFloat(io(), 0, data.data(), 3, &value),
              VI_ERROR_INV_RESPONSE);
    Recorded error = takeError();
    EXPECT_EQ(error.primary, KV_ERROR_INVALID_VALUE);
    EXPECT_EQ(error.elaboration, "first");
}

} // namespace
} // namespace converttest
