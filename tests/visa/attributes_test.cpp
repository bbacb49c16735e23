// Attribute defaults, accepted and refused values, and attributes of the wrong interface.
#include "visa_fixture.h"

#include <cstring>

namespace ondri::visa::test {
namespace {

class AttributesTest : public OpenSessionTest {
protected:
    // Reads any numeric attribute through a zeroed 8-byte value, as a caller of any width.
    ViUInt64 number(ViAttr attribute) {
        // A 2-byte attribute fills only the first two bytes; the zeroed rest makes the whole read
        // as the same number on a little-endian machine.
        ViUInt64 value = 0;
        EXPECT_EQ(viGetAttribute(vi_, attribute, &value), VI_SUCCESS) << std::hex << attribute;
        return value;
    }
    std::string text(ViAttr attribute) {
        // viGetAttribute is given no length, so the buffer has to be large enough for any string
        // read here. If the call fails, the zeroed buffer gives an empty text.
        ViChar value[256] = {};
        EXPECT_EQ(viGetAttribute(vi_, attribute, value), VI_SUCCESS) << std::hex << attribute;
        return value;
    }
};

TEST_F(AttributesTest, SocketSessionStartsWithVisaDefaults) {
    struct Case {
        ViAttr attribute;
        ViUInt64 expected;
    };
    // The port and the resource manager session differ from run to run, so they are taken from the
    // fixture; the other expected values are constants.
    const Case cases[] = {
        {VI_ATTR_TERMCHAR, '\n'},
        {VI_ATTR_TERMCHAR_EN, VI_FALSE},
        {VI_ATTR_SEND_END_EN, VI_TRUE},
        {VI_ATTR_SUPPRESS_END_EN, VI_FALSE},
        {VI_ATTR_INTF_TYPE, VI_INTF_TCPIP},
        {VI_ATTR_INTF_NUM, 0},
        {VI_ATTR_IO_PROT, VI_PROT_NORMAL},
        {VI_ATTR_TCPIP_NODELAY, VI_TRUE},
        {VI_ATTR_TCPIP_KEEPALIVE, VI_FALSE},
        {VI_ATTR_TCPIP_PORT, static_cast<ViUInt64>(server_->port())},
        {VI_ATTR_RM_SESSION, rm_},
        {VI_ATTR_RSRC_LOCK_STATE, VI_NO_LOCK},
        {VI_ATTR_RSRC_SPEC_VERSION, VI_SPEC_VERSION},
        {VI_ATTR_RSRC_IMPL_VERSION, 0x004000C8},
        {VI_ATTR_MAX_QUEUE_LENGTH, 50},
    };
    for (const Case &c : cases)
        EXPECT_EQ(number(c.attribute), c.expected) << std::hex << c.attribute;
    EXPECT_EQ(text(VI_ATTR_RSRC_CLASS), "SOCKET");
    EXPECT_EQ(text(VI_ATTR_RSRC_NAME), server_->resource());
    EXPECT_EQ(text(VI_ATTR_TCPIP_ADDR), "127.0.0.1");
    EXPECT_EQ(text(VI_ATTR_TCPIP_HOSTNAME), "127.0.0.1");
    // Only checked for being present, so the text itself may change.
    EXPECT_FALSE(text(VI_ATTR_RSRC_MANF_NAME).empty());
}

TEST_F(AttributesTest, DefaultTimeoutIsTwoSeconds) {
    // A new session on its own server shows the untouched default, whatever has been set on the
    // fixture's vi_.
    ViSession fresh = VI_NULL;
    LoopbackServer other([](Peer &peer) { peer.awaitClose(); });
    ASSERT_EQ(viOpen(rm_, other.resource().c_str(), VI_NULL, 0, &fresh), VI_SUCCESS);
    ViUInt32 timeout = 0;
    ASSERT_EQ(viGetAttribute(fresh, VI_ATTR_TMO_VALUE, &timeout), VI_SUCCESS);
    EXPECT_EQ(timeout, 2000u);
    // Closes the connection before the server object goes out of scope, as its handler waits for
    // that close.
    viClose(fresh);
}

TEST_F(AttributesTest, ValuesAreWrittenAtTheWidthOfTheirType) {
    // A 16-bit attribute must not spill into the bytes after it.
    unsigned char bytes[8];
    // The 0xAA fill marks untouched bytes. The 2-byte interface type may change bytes 0 and 1 and
    // has to leave byte 2, and the 1-byte termination character has to leave byte 1.
    std::memset(bytes, 0xAA, sizeof bytes);
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_INTF_TYPE, bytes), VI_SUCCESS);
    ViUInt16 type = 0;
    std::memcpy(&type, bytes, sizeof type);
    EXPECT_EQ(type, VI_INTF_TCPIP);
    EXPECT_EQ(bytes[2], 0xAA);
    std::memset(bytes, 0xAA, sizeof bytes);
    ASSERT_EQ(viGetAttribute(vi_, VI_ATTR_TERMCHAR, bytes), VI_SUCCESS);
    EXPECT_EQ(bytes[0], '\n');
    EXPECT_EQ(bytes[1], 0xAA);
}

TEST_F(AttributesTest, SettableValuesRoundTrip) {
    struct Case {
        ViAttr attribute;
        ViUInt64 value;
    };
    // The cases run in order on one session, so the timeout ends up infinite. The 64-bit user
    // value differs in each byte: cut to 32 bits it would come back as 0x55667788. 0xDEADBEEF has
    // its top bit set, so a sign extension on the way would show.
    const Case cases[] = {
        {VI_ATTR_TMO_VALUE, 12345},
        {VI_ATTR_TMO_VALUE, VI_TMO_INFINITE},
        {VI_ATTR_TERMCHAR, '\r'},
        {VI_ATTR_TERMCHAR_EN, VI_TRUE},
        {VI_ATTR_SEND_END_EN, VI_FALSE},
        {VI_ATTR_USER_DATA_64, 0x1122334455667788ULL},
        {VI_ATTR_USER_DATA_32, 0xDEADBEEF},
        {VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS},
        {VI_ATTR_RD_BUF_OPER_MODE, VI_FLUSH_ON_ACCESS},
        {VI_ATTR_IO_PROT, VI_PROT_4882_STRS},
    };
    for (const Case &c : cases) {
        // Stops the test if the value is refused, as the read below would then compare against an
        // older one.
        ASSERT_EQ(viSetAttribute(vi_, c.attribute, c.value), VI_SUCCESS) << std::hex << c.attribute;
        EXPECT_EQ(number(c.attribute), c.value) << std::hex << c.attribute;
    }
}

TEST_F(AttributesTest, RefusesWhatTheSessionCannotDo) {
    struct Case {
        ViAttr attribute;
        ViAttrState value;
        ViStatus expected;
    };
    // Three kinds of refusal are told apart: a value that the attribute does not take, an
    // attribute that can only be read, and one that this session does not have, be it of another
    // interface or unknown. 0x100 and 0x100000000 are each one above the largest value of 8 and 32
    // bits, so a plain cast would turn them into 0 and hide the error.
    const Case cases[] = {
        {VI_ATTR_TERMCHAR, 0x100, VI_ERROR_NSUP_ATTR_STATE},
        {VI_ATTR_TERMCHAR_EN, 2, VI_ERROR_NSUP_ATTR_STATE},
        {VI_ATTR_IO_PROT, VI_PROT_HS488, VI_ERROR_NSUP_ATTR_STATE},
        {VI_ATTR_WR_BUF_OPER_MODE, VI_FLUSH_DISABLE, VI_ERROR_NSUP_ATTR_STATE},
        {VI_ATTR_TMO_VALUE, 0x100000000ULL, VI_ERROR_NSUP_ATTR_STATE},
        {VI_ATTR_INTF_TYPE, VI_INTF_GPIB, VI_ERROR_ATTR_READONLY},
        {VI_ATTR_RSRC_CLASS, 0, VI_ERROR_ATTR_READONLY},
        {VI_ATTR_TCPIP_PORT, 1, VI_ERROR_ATTR_READONLY},
        {VI_ATTR_ASRL_BAUD, 9600, VI_ERROR_NSUP_ATTR},
        {VI_ATTR_GPIB_PRIMARY_ADDR, 1, VI_ERROR_NSUP_ATTR},
        {0x3FFF7777, 0, VI_ERROR_NSUP_ATTR},
    };
    for (const Case &c : cases)
        EXPECT_EQ(viSetAttribute(vi_, c.attribute, c.value), c.expected) << std::hex << c.attribute;
    // An attribute of another interface is refused for reading with the same status as for
    // writing.
    ViUInt32 value = 0;
    EXPECT_EQ(viGetAttribute(vi_, VI_ATTR_ASRL_BAUD, &value), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(number(VI_ATTR_TERMCHAR), '\n'); // a refused value leaves the old one
}

TEST_F(AttributesTest, ResourceManagerHasOnlyGenericAttributes) {
    ViUInt32 version = 0;
    EXPECT_EQ(viGetAttribute(rm_, VI_ATTR_RSRC_SPEC_VERSION, &version), VI_SUCCESS);
    EXPECT_EQ(version, VI_SPEC_VERSION);
    ViUInt16 type = 0;
    // The interface type belongs to an opened instrument session, so the resource manager refuses
    // it, while the version and the user data work on both.
    EXPECT_EQ(viGetAttribute(rm_, VI_ATTR_INTF_TYPE, &type), VI_ERROR_NSUP_ATTR);
    EXPECT_EQ(viSetAttribute(rm_, VI_ATTR_USER_DATA_64, 7), VI_SUCCESS);
}

} // namespace
} // namespace ondri::visa::test
