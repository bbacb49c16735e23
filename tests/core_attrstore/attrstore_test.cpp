// The per-session attribute store: copies and value buffers, the cache of used
// attributes, defaults and the repeated-capability table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "attrstore/internal.h"
#include "testsupport/test_driver.h"

namespace {

using testsupport::Session;

// Each session works on its own copies of the static records. The loop checks that a copy has a
// value buffer while the original's pointer stays null.
TEST(AttributeStore, CopiesEveryRecordWithZeroFilledBuffersOfTheirSize) {
    Session session;
    KvSession *s = session.record();
    ASSERT_EQ(s->attributeCount, testsupport::attributeCount());
    ASSERT_EQ(s->attributes.size(), static_cast<size_t>(testsupport::attributeCount()));
    for (ViInt32 i = 0; i < s->attributeCount; ++i) {
        const KvAttrProperties &copy = s->attributes[i];
        const KvAttrProperties &original = *testsupport::attributes()[i];
        EXPECT_EQ(copy.attributeId, original.attributeId);
        EXPECT_EQ(original.value, nullptr) << "the static table is never written";
        ASSERT_NE(copy.value, nullptr);
    }
    KvAttrProperties *name = KvCoreInt_LookupAttribute(s, testsupport::kDutName);
    KvAttrProperties *label = KvCoreInt_LookupAttribute(s, testsupport::kDutLabel);
    // For a text attribute defaultInt32 holds the size of the value buffer, terminator included.
    // No default text gives 1, and Golden DUT gives 10 + 1 = 11.
    EXPECT_EQ(name->defaultInt32, 1);
    EXPECT_STREQ(static_cast<char *>(name->value), "");
    EXPECT_EQ(label->defaultInt32, static_cast<ViInt32>(std::strlen("Golden DUT") + 1));
    EXPECT_STREQ(static_cast<char *>(label->value), "") << "defaults appear only after a reset";
}

TEST(AttributeStore, LookupAppendsToTheCacheOnceAndUnknownIdsLeaveItAlone) {
    Session session;
    KvSession *s = session.record();
    // Opening the session may already have used attributes, so the count is compared with this
    // starting point and not with zero.
    const ViInt32 before = s->attrCache.count;
    KvAttrProperties *first = nullptr, *second = nullptr;
    ASSERT_EQ(KvCoreInt_FindAttribute(session.handle(), testsupport::kBurstType, &first),
              VI_SUCCESS);
    ASSERT_EQ(KvCoreInt_FindAttribute(session.handle(), testsupport::kBurstType, &second),
              VI_SUCCESS);
    EXPECT_EQ(first, second);
    // Two lookups of one id add one entry, placed at the old end of the list.
    EXPECT_EQ(s->attrCache.count, before + 1);
    EXPECT_EQ(s->attrCache.IDs[before], testsupport::kBurstType);

    // Clears what earlier calls may have left, so that the error read below belongs to the failed
    // lookup.
    KvCore_ClearErrorInfo(session.handle());
    // Starts out non-null, so the null checked below must have been written by the failing call.
    KvAttrProperties *none = first;
    EXPECT_EQ(KvCoreInt_FindAttribute(session.handle(), 1159999, &none),
              KV_ERROR_INVALID_ATTRIBUTE);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(s->attrCache.count, before + 1);
    ViStatus primary = 0;
    ViChar text[KV_ELABORATION_SIZE];
    KvCore_GetErrorInfo(session.handle(), &primary, nullptr, text);
    EXPECT_EQ(primary, KV_ERROR_INVALID_ATTRIBUTE);
    EXPECT_STREQ(text, "Attribute not found in the attributes table");
}

// A table of 100 plain Int32 records, so that more than 64 distinct attributes are used.
struct WideDriver {
    // The descriptor points into pointers, which in turn points into records. The object must
    // therefore outlive its session, and neither vector may grow after construction. A copied
    // object would still point into the first one.
    std::vector<KvAttrProperties> records;
    std::vector<const KvAttrProperties *> pointers;
    KvDriverDescriptor descriptor{};
    WideDriver() {
        // Sized in one step before any address is taken, since a later reallocation would leave
        // the collected pointers dangling.
        records.resize(100);
        for (int i = 0; i < 100; ++i) {
            records[i] = KvAttrProperties{};
            records[i].attributeId = 1150001 + i;
            records[i].attributeName = "Wide";
            records[i].access = KV_VAL_READ_WRITE;
            records[i].dataType = KV_VAL_INT32;
            // Each record gets its own index as default, which lets the test tell after a reset
            // whether every value reached the right record.
            records[i].defaultInt32 = i;
        }
        // The common attributes go into the table too, because the session itself relies on some
        // of them, such as the one behind Simulate=1.
        for (const KvAttrProperties *p = &kvInherentAttributes[0];
             p != &kvInherentAttributes[KV_INHERENT_ATTRIBUTE_COUNT]; ++p)
            pointers.push_back(p);
        for (KvAttrProperties &r : records) pointers.push_back(&r);
        // Everything except the attribute table is taken over from the normal test driver.
        descriptor = testsupport::descriptor();
        descriptor.attributes = pointers.data();
        descriptor.attributeCount = static_cast<ViInt32>(pointers.size());
    }
};

TEST(AttributeStore, TheSixtyFifthAttributeGrowsTheCacheBy64) {
    WideDriver driver;
    ViSession io = 0;
    ASSERT_EQ(KvCore_InitSession(&driver.descriptor, "X", "Simulate=1", &io), VI_SUCCESS);
    KvSession *s = nullptr;
    ASSERT_EQ(KvCore_GetSession(io, &s), VI_SUCCESS);
    // Opening the session has already looked up attributes. An empty cache makes the 64 lookups
    // below fill exactly the first block.
    s->attrCache = KvAttrCache{};
    for (int i = 0; i < 64; ++i) {
        KvAttrProperties *attr = nullptr;
        ASSERT_EQ(KvCoreInt_FindAttribute(io, 1150001 + i, &attr), VI_SUCCESS);
    }
    EXPECT_EQ(s->attrCache.capacity, 64);
    KvAttrProperties *attr = nullptr;
    // Ids start at 1150001, so 1150065 is the 65th. It no longer fits, and the capacity goes from
    // 64 to 128 while the count rises by just one.
    ASSERT_EQ(KvCoreInt_FindAttribute(io, 1150065, &attr), VI_SUCCESS);
    EXPECT_EQ(s->attrCache.capacity, 128);
    EXPECT_EQ(s->attrCache.count, 65);
    EXPECT_EQ(KvCore_ResetAttributeValues(io, VI_FALSE), VI_SUCCESS);
    // Runs over all 100 records although only 65 were looked up before the reset, so defaults are
    // loaded whether or not an attribute is in the cache.
    for (int i = 0; i < 100; ++i) {
        ViInt32 value = -1;
        ASSERT_EQ(KvCoreInt_FindAttribute(io, 1150001 + i, &attr), VI_SUCCESS);
        std::memcpy(&value, attr->value, sizeof value);
        EXPECT_EQ(value, i);
    }
    (void)KvCore_CloseSession(io);
}

TEST(AttributeStore, StringBufferGrowsWithTheStoredValue) {
    Session session;
    KvAttrProperties *name = KvCoreInt_LookupAttribute(session.record(), testsupport::kDutName);
    ASSERT_EQ(KvCore_SetAttributeP2Value(session.handle(), name, "ABC"), VI_SUCCESS);
    // Three characters and the terminator need 4 bytes, so the initial one-byte buffer had to be
    // replaced and its recorded size updated.
    EXPECT_EQ(name->defaultInt32, 4);
    EXPECT_STREQ(static_cast<char *>(name->value), "ABC");
    ASSERT_EQ(KvCore_SetAttributeP2Value(session.handle(), name, "A"), VI_SUCCESS);
    EXPECT_EQ(name->defaultInt32, 4) << "a shorter value keeps the buffer";
    EXPECT_STREQ(static_cast<char *>(name->value), "A");
}

TEST(AttributeStore, ResetLoadsDriverDefaultsOnlyUnlessAll) {
    Session session;
    const ViSession io = session.handle();
    KvSession *s = session.record();
    // Two attributes common to all drivers are moved off their defaults first. The partial reset
    // must leave both alone, while the driver's own attributes below receive theirs.
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_SetAttributeViInt32(io, nullptr, KV_ATTR_PRIMARY_ERROR, 0, -5), VI_SUCCESS);
    ASSERT_EQ(KvCore_ResetAttributeValues(io, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(KvCore_RangeCheckEnabled(io), VI_FALSE);
    EXPECT_EQ(KvCore_Simulating(io), VI_TRUE);
    ViInt32 address = 0, primary = 0;
    ViReal64 frequency = 0;
    ViChar label[64];
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, testsupport::kDeviceAddress, 0, &address),
              VI_SUCCESS);
    EXPECT_EQ(
        KvCore_GetAttributeViReal64(io, nullptr, testsupport::kCenterFrequency, 0, &frequency),
        VI_SUCCESS);
    EXPECT_EQ(
        KvCore_GetAttributeViString(io, nullptr, testsupport::kDutLabel, 0, sizeof label, label),
        VI_SUCCESS);
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_PRIMARY_ERROR, 0, &primary),
              VI_SUCCESS);
    EXPECT_EQ(address, 0x123456);
    EXPECT_EQ(frequency, 2400000000.0);
    EXPECT_STREQ(label, "Golden DUT");
    EXPECT_EQ(primary, -5);

    // VI_TRUE includes the common attributes, so the range check returns to on and the
    // manufacturer text is filled in.
    ASSERT_EQ(KvCore_ResetAttributeValues(io, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(KvCore_RangeCheckEnabled(io), VI_TRUE);
    EXPECT_EQ(KvCore_Simulating(io), VI_FALSE) << "all: the static default of Simulate is 0";
    ViChar manufacturer[64];
    EXPECT_EQ(KvCore_GetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MANUFACTURER, 0,
                                          sizeof manufacturer, manufacturer),
              VI_SUCCESS);
    EXPECT_STREQ(manufacturer, "Vexholm");
    EXPECT_EQ(KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_SIMULATE, 0, VI_TRUE),
              VI_SUCCESS); // closes unsent
    (void)s;
}

TEST(AttributeStore, DefaultLongerThanTheBufferIsCutAndTerminated) {
    Session session;
    KvAttrProperties *label = KvCoreInt_LookupAttribute(session.record(), testsupport::kDutLabel);
    label->defaultInt32 = 4; // pretend the buffer is only 4 bytes
    // The buffer really holds 11 bytes, so filling it with x stays in bounds and makes each byte
    // the reset writes visible.
    std::memset(label->value, 'x', 11);
    ASSERT_EQ(KvCore_ResetAttributeValues(session.handle(), VI_FALSE), VI_SUCCESS);
    // A claimed size of 4 leaves room for three letters and the terminator, which lands at index
    // 3. The x at index 4 shows that the copy stopped there.
    EXPECT_STREQ(static_cast<char *>(label->value), "Gol");
    EXPECT_EQ(static_cast<char *>(label->value)[4], 'x') << "nothing beyond the capacity";
}

TEST(AttributeStore, SessionsKeepSeparateValues) {
    Session a, b;
    // Changed in one session only. If the two shared records or value buffers, the other would
    // report the check as off as well.
    EXPECT_EQ(KvCore_SetAttributeViBoolean(a.handle(), nullptr, KV_ATTR_RANGE_CHECK, 0, VI_FALSE),
              VI_SUCCESS);
    EXPECT_EQ(KvCore_RangeCheckEnabled(a.handle()), VI_FALSE);
    EXPECT_EQ(KvCore_RangeCheckEnabled(b.handle()), VI_TRUE);
}

TEST(RepCapTable, IsADeepCopyAndCannotBeBuiltTwiceWithoutReuse) {
    Session session;
    KvSession *s = session.record();
    ASSERT_EQ(s->repCaps.size(), 3u);
    EXPECT_EQ(s->repCaps[1].name, "Result");
    // Compares addresses and not text: the session has its own copy of the string and does not
    // depend on the driver's table.
    EXPECT_NE(s->repCaps[0].idList.c_str(), testsupport::repCaps()[0].idList);
    ViInt32 channels = 0;
    EXPECT_EQ(
        KvCore_GetAttributeViInt32(session.handle(), nullptr, KV_ATTR_CHANNEL_COUNT, 0, &channels),
        VI_SUCCESS);
    EXPECT_EQ(channels, 3);
    // A second build is refused while a table exists, even though the arguments are valid.
    EXPECT_EQ(KvCore_BuildChannelTable(session.handle(), testsupport::repCaps(), 1),
              KV_ERROR_REPCAP_TABLE_EXISTS);
    EXPECT_EQ(s->repCaps.size(), 3u) << "the existing table stays";
    // Marking the session as reused lifts the refusal. The new table then replaces the old one and
    // is not appended to it, so one entry remains and not four.
    s->reuseSession = VI_TRUE;
    EXPECT_EQ(KvCore_BuildChannelTable(session.handle(), testsupport::repCaps(), 1), VI_SUCCESS);
    EXPECT_EQ(s->repCaps.size(), 1u);
}

TEST(RepCapTable, CountZeroLeavesNoTable) {
    ViSession io = 0;
    // Opened by hand because the Session helper already comes with a capability table of three
    // entries, and a second build would be refused.
    ASSERT_EQ(KvCore_InitSession(&testsupport::descriptor(), "X", "Simulate=1", &io), VI_SUCCESS);
    ASSERT_EQ(KvCore_BuildChannelTable(io, testsupport::repCaps(), 0), VI_SUCCESS);
    KvSession *s = nullptr;
    EXPECT_EQ(KvCore_GetSession(io, &s), VI_SUCCESS);
    EXPECT_TRUE(s->repCaps.empty());
    EXPECT_FALSE(s->hasRepCapTable);
    // Starts at -1 so that the 0 below must have come from the call.
    ViInt32 channels = -1;
    EXPECT_EQ(KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_CHANNEL_COUNT, 0, &channels),
              VI_SUCCESS);
    EXPECT_EQ(channels, 0);
    (void)KvCore_CloseSession(io);
}

TEST(DataTypeName, KnownCodesAndEverythingElse) {
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_INT32), "KV_VAL_INT32");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_INT64), "KV_VAL_INT64");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_REAL64), "KV_VAL_REAL64");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_STRING), "KV_VAL_STRING");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_BOOLEAN), "KV_VAL_BOOLEAN");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_EVENT), "KV_VAL_EVENT");
    EXPECT_STREQ(KvCore_GetDataTypeName(KV_VAL_RAWSTRING), "KV_VAL_RAWSTRING");
    // Codes outside the known set, negative ones included, give a fixed text and not a null
    // pointer, so the result can go straight into a message.
    EXPECT_STREQ(KvCore_GetDataTypeName(14), "KV_VAL_UNKNOWN_TYPE");
    EXPECT_STREQ(KvCore_GetDataTypeName(3), "KV_VAL_UNKNOWN_TYPE");
    EXPECT_STREQ(KvCore_GetDataTypeName(-1), "KV_VAL_UNKNOWN_TYPE");
}

} // namespace
