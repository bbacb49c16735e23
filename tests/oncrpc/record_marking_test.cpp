/*
 * Checks the byte form of stream records, in which a four-byte big-endian header precedes each
 * fragment and its top bit marks the last one. Bytes from frameRecord go through a decoder's feed,
 * which adds finished records to the caller's vector. A record over the constructor's limit ends
 * the stream for that decoder.
 */
#include "oncrpc/record_marking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

TEST(RecordMarking, FramesInFragmentsWithTheLastMarked) {
    // Seven bytes at four per fragment give 4 + 3. The literals are split because \x04 followed
    // directly by "abcd" would be read as one longer hex escape.
    EXPECT_EQ(oncrpc::frameRecord("abcdefg", 4), "\0\0\0\x04"
                                                 "abcd"
                                                 "\x80\0\0\x03"
                                                 "efg"s);
    // An empty record still needs one fragment, or the receiver would see nothing.
    EXPECT_EQ(oncrpc::frameRecord("", 4), "\x80\0\0\0"s);
}

TEST(RecordMarking, DecodesRecordsWhateverTheStreamIsCutInto) {
    const std::string stream =
        oncrpc::frameRecord("first record", 5) + oncrpc::frameRecord("") + oncrpc::frameRecord("x");
    // Pieces of 1 and 3 bytes cut through the headers; the whole stream delivers three records in
    // one feed.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, stream.size()}) {
        oncrpc::RecordDecoder decoder(64);
        std::vector<std::string> records;
        for (std::size_t at = 0; at < stream.size(); at += piece)
            ASSERT_EQ(decoder.feed(std::string_view(stream).substr(at, piece), records),
                      oncrpc::RecordDecoder::Result::Ok);
        EXPECT_EQ(records, (std::vector<std::string>{"first record", "", "x"})) << piece;
        EXPECT_FALSE(decoder.midRecord());
    }
}

TEST(RecordMarking, OversizedRecordBreaksTheStreamAtItsHeader) {
    oncrpc::RecordDecoder decoder(8);
    std::vector<std::string> records;
    // Two fragments of 5: the second header already makes the record too long.
    const std::string stream = oncrpc::frameRecord("0123456789", 5);
    // 13 bytes are 4 + 5 + 4, so none of the second body has arrived when 5 + 5 exceeds 8.
    EXPECT_EQ(decoder.feed(stream.substr(0, 13), records),
              oncrpc::RecordDecoder::Result::Oversized);
    EXPECT_TRUE(decoder.broken());
    // This record would fit the limit, yet the broken decoder still refuses it.
    EXPECT_EQ(decoder.feed(oncrpc::frameRecord("ok"), records),
              oncrpc::RecordDecoder::Result::Oversized);
    EXPECT_TRUE(records.empty());
}

TEST(RecordMarking, GarbageMarkAnnouncingGigabytesIsRefusedAtOnce) {
    oncrpc::RecordDecoder decoder(1 << 20);
    std::vector<std::string> records;
    // The top bit is clear, so this announces a further fragment of 2^31 - 1 bytes, far over the 1
    // MiB limit.
    EXPECT_EQ(decoder.feed("\x7F\xFF\xFF\xFF", records), oncrpc::RecordDecoder::Result::Oversized);
}

} // namespace
