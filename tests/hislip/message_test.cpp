#include <hislip/message.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

TEST(HislipMessage, EncodesHeaderBigEndianWithPayload) {
    EXPECT_EQ(hislip::encode(hislip::Type::DataEnd, 1, 0xFFFFFF00u, "*IDN?\n"),
              "HS\x07\x01\xFF\xFF\xFF\x00\0\0\0\0\0\0\0\x06*IDN?\n"s);
    EXPECT_EQ(hislip::encode(hislip::Type::Initialize, 0, 0x01015A52u),
              "HS\x00\x00\x01\x01\x5A\x52\0\0\0\0\0\0\0\0"s);
}

std::vector<hislip::Message> decodeAll(hislip::StreamDecoder &decoder, std::string_view bytes) {
    std::vector<hislip::Message> out;
    while (!bytes.empty() && !decoder.broken()) {
        hislip::Message message;
        bool complete = false;
        bytes.remove_prefix(decoder.feed(bytes, message, complete));
        if (complete) out.push_back(std::move(message));
    }
    return out;
}

TEST(HislipMessage, DecoderCutsStreamFedByteByByteOrWhole) {
    const std::string stream = hislip::encode(hislip::Type::Data, 0, 7, "ab") +
                               hislip::encode(hislip::Type::AsyncStatusQuery, 1, 9) +
                               hislip::encode(hislip::Type::DataEnd, 0, 11, "c");
    for (bool byteByByte : {false, true}) {
        hislip::StreamDecoder decoder(16);
        std::vector<hislip::Message> messages;
        if (byteByByte) {
            for (char c : stream) {
                auto part = decodeAll(decoder, std::string_view(&c, 1));
                messages.insert(messages.end(), part.begin(), part.end());
            }
        } else {
            messages = decodeAll(decoder, stream);
        }
        ASSERT_EQ(messages.size(), 3u) << byteByByte;
        EXPECT_EQ(messages[0].type(), hislip::Type::Data);
        EXPECT_EQ(messages[0].payload, "ab");
        EXPECT_EQ(messages[1].header.control, 1);
        EXPECT_EQ(messages[1].header.parameter, 9u);
        EXPECT_EQ(messages[1].payload, "");
        EXPECT_EQ(messages[2].payload, "c");
        EXPECT_FALSE(decoder.midMessage());
    }
}

TEST(HislipMessage, DecoderRefusesBadPrologueAndOversizedPayloadForGood) {
    struct Case {
        std::string bytes;
        hislip::HeaderCheck failure;
    };
    const Case cases[] = {
        {"HT\x06\0\0\0\0\0\0\0\0\0\0\0\0\0"s, hislip::HeaderCheck::BadPrologue},
        {"HS\x06\0\0\0\0\0\0\0\0\0\0\0\0\x11"s, hislip::HeaderCheck::TooLarge},
        {"HS\x06\0\0\0\0\0\x80\0\0\0\0\0\0\0"s, hislip::HeaderCheck::TooLarge}, // over 2^63
    };
    for (const Case &c : cases) {
        hislip::StreamDecoder decoder(16);
        const std::string stream = c.bytes + hislip::encode(hislip::Type::Data, 0, 0, "x");
        EXPECT_TRUE(decodeAll(decoder, stream).empty());
        EXPECT_EQ(decoder.failure(), c.failure);
    }
}

TEST(HislipMessage, SizePayloadRoundTripsAndRefusesOtherLengths) {
    EXPECT_EQ(hislip::encodeSize(0x0102030405060708ull), "\x01\x02\x03\x04\x05\x06\x07\x08"s);
    EXPECT_EQ(hislip::decodeSize(hislip::encodeSize(1u << 20)), 1u << 20);
    EXPECT_FALSE(hislip::decodeSize("1234567"));
}

TEST(HislipMessage, MessageIdsWrap) {
    EXPECT_EQ(hislip::nextMessageId(hislip::kFirstMessageId), 0xFFFFFF02u);
    EXPECT_EQ(hislip::nextMessageId(0xFFFFFFFEu), 0u);
}

} // namespace
