/*
 * Checks the XDR encoding and the VXI-11 messages built on it. XdrWriter collects big-endian
 * four-byte units, and XdrReader takes them back in the same order, returning false when the bytes
 * do not fit the request. The message structs encode and decode themselves through these two, so
 * their refusals rest on the reader's.
 */
#include "oncrpc/vxi11.h"
#include "oncrpc/xdr.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

TEST(Xdr, OpaqueIsLengthBytesAndZeroPadding) {
    oncrpc::XdrWriter w;
    w.putU32(0x01020304);
    w.putOpaque("inst0");
    w.putI32(-2);
    // "inst0" has 5 bytes, so 3 zeros bring it to a multiple of four; -2 is written in two's
    // complement.
    EXPECT_EQ(w.bytes(), "\x01\x02\x03\x04"s
                         "\0\0\0\x05inst0\0\0\0"s
                         "\xFF\xFF\xFF\xFE"s);
}

TEST(Xdr, ReaderRefusesWhatTheBytesDoNotHold) {
    struct Case {
        const char *what;
        std::string bytes;
        std::size_t maxLength;
    };
    // Each case has one reason to fail. The third is well formed, with 5 bytes and 3 of padding,
    // so only the limit of 4 refuses it. In the last, rounding 0xFFFFFFFF up to a multiple of four
    // would wrap to 0 in 32 bits, and the limit excludes nothing.
    const Case cases[] = {
        {"length past the end",
         "\0\0\0\x08"
         "abcd"s,
         64},
        {"padding missing",
         "\0\0\0\x05"
         "abcde"s,
         64},
        {"longer than the limit",
         "\0\0\0\x05"
         "abcde\0\0\0"s,
         4},
        {"header cut", "\0\0"s, 64},
        {"huge length",
         "\xFF\xFF\xFF\xFF"
         "abcd"s,
         ~std::size_t{0}},
    };
    for (const Case &c : cases) {
        oncrpc::XdrReader r(c.bytes);
        std::string out;
        EXPECT_FALSE(r.getOpaque(out, c.maxLength)) << c.what;
        std::uint32_t next = 0;
        // In the first case four bytes still follow the length, enough for a number, so only the
        // remembered failure can refuse this read.
        EXPECT_FALSE(r.getU32(next)) << c.what << ": a failed reader stays failed";
    }
}

TEST(Xdr, BooleanOtherThanZeroOrOneIsRefused) {
    const std::string bytes = "\0\0\0\x02"s;
    oncrpc::XdrReader r(bytes);
    bool value = false;
    EXPECT_FALSE(r.getBool(value));
}

TEST(Vxi11Messages, ReadResultRoundTripsAndRespectsTheDataLimit) {
    vxi11::ReadResult sent{0, vxi11::reason::kEnd, "1,2,3\n"};
    oncrpc::XdrWriter w;
    sent.encode(w);
    EXPECT_EQ(w.bytes(), "\0\0\0\0\0\0\0\x04\0\0\0\x06"
                         "1,2,3\n\0\0"s);
    vxi11::ReadResult got;
    oncrpc::XdrReader r(w.bytes());
    // The limit counts data bytes without padding: 6 is just enough for the six sent, and 5 is
    // not.
    ASSERT_TRUE(got.decode(r, 6));
    EXPECT_EQ(got.data, sent.data);
    EXPECT_EQ(got.reason, sent.reason);
    oncrpc::XdrReader tooSmall(w.bytes());
    EXPECT_FALSE(got.decode(tooSmall, 5));
}

TEST(Vxi11Messages, ShortFieldsOutOfRangeAreRefused) {
    oncrpc::XdrWriter w;
    // Each field takes four bytes on the wire, so the third starts at byte 8.
    vxi11::CreateLinkResult{0, 7, 0, 1024}.encode(w);
    std::string bytes = w.bytes();
    bytes[8] = 1; // abort port 0x01000000: no 16-bit port
    oncrpc::XdrReader r(bytes);
    vxi11::CreateLinkResult got;
    EXPECT_FALSE(got.decode(r));
}

} // namespace
