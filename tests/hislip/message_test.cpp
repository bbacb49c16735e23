/*
 * Pins the HiSLIP wire format to exact bytes: encoded messages, decoded header fields, eight-byte
 * size payloads and the stepping of message ids. A small helper passes the bytes of a string to
 * the header decoder, so raw headers can stand in the tests as literals. Those literals carry the
 * s suffix because they hold zero bytes, at which a plain C string would end.
 */
#include <hislip/message.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(HislipMessage, EncodesHeaderBigEndianWithPayload) {
    EXPECT_EQ(hislip::encode(hislip::Type::DataEnd, 1, 0xFFFFFF00u, "*IDN?\n"),
              "HS\x07\x01\xFF\xFF\xFF\x00\0\0\0\0\0\0\0\x06*IDN?\n"s);
    EXPECT_EQ(hislip::encode(hislip::Type::Initialize, 0, 0x01015A52u),
              "HS\x00\x00\x01\x01\x5A\x52\0\0\0\0\0\0\0\0"s);
}

hislip::HeaderCheck decode(const std::string &bytes, std::uint64_t max, hislip::Header &out) {
    return hislip::decodeHeader(reinterpret_cast<const unsigned char *>(bytes.data()), max, out);
}

TEST(HislipMessage, HeaderDecodesItsFieldsAndChecksPrologueAndBound) {
    hislip::Header header;
    ASSERT_EQ(decode(hislip::encodeHeader(hislip::Type::AsyncLock, 1, 0xA1B2C3D4u, 16), 16, header),
              hislip::HeaderCheck::Ok);
    EXPECT_EQ(header.type, 4);
    EXPECT_EQ(header.control, 1);
    EXPECT_EQ(header.parameter, 0xA1B2C3D4u);
    EXPECT_EQ(header.payloadLength, 16u);
    struct Case {
        std::string bytes;
        hislip::HeaderCheck check;
    };
    // The bound passed below is 16 and inclusive: a length of 0x11 (17) is too large, 0x10 (16) is
    // accepted.
    const Case cases[] = {
        {"HT\x06\0\0\0\0\0\0\0\0\0\0\0\0\0"s, hislip::HeaderCheck::BadPrologue},
        {"hs\x06\0\0\0\0\0\0\0\0\0\0\0\0\0"s, hislip::HeaderCheck::BadPrologue},
        {"HS\x06\0\0\0\0\0\0\0\0\0\0\0\0\x11"s, hislip::HeaderCheck::TooLarge},
        {"HS\x06\0\0\0\0\0\x80\0\0\0\0\0\0\0"s, hislip::HeaderCheck::TooLarge}, // over 2^63
        {"HS\x06\0\0\0\0\0\0\0\0\0\0\0\0\x10"s, hislip::HeaderCheck::Ok},
    };
    for (const Case &c : cases) EXPECT_EQ(decode(c.bytes, 16, header), c.check) << c.bytes;
}

TEST(HislipMessage, SizePayloadRoundTripsAndRefusesOtherLengths) {
    EXPECT_EQ(hislip::encodeSize(0x0102030405060708ull), "\x01\x02\x03\x04\x05\x06\x07\x08"s);
    EXPECT_EQ(hislip::decodeSize(hislip::encodeSize(1u << 20)), 1u << 20);
    EXPECT_FALSE(hislip::decodeSize("1234567"));
}

TEST(HislipMessage, MessageIdsWrap) {
    EXPECT_EQ(hislip::nextMessageId(hislip::kFirstMessageId), 0xFFFFFF02u);
    // Ids step by 2, so 0xFFFFFFFE + 2 overflows 32 bits to 0.
    EXPECT_EQ(hislip::nextMessageId(0xFFFFFFFEu), 0u);
}

} // namespace
