// Sessions and attributes: numbering, close, resource names, defaults, read-back, failures.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <cstring>

#include "session_fixture.h"

namespace {

using scripted_test::OpenedSession;
using scripted_test::writeText;

// A handle is refused by every kind of call once it is closed, including a second viClose. VI_NULL
// is different: closing it gives a warning, not an error.
TEST(Sessions, ClosedOrUnknownSessionIsInvalidObject) {
    scripted::Script script;
    OpenedSession a;
    ViSession b = 0;
    ASSERT_EQ(viOpen(a.rm, "GPIB0::20::INSTR", VI_NULL, 0, &b), VI_SUCCESS);
    // The manager counts as a session too: one manager and two instruments make three.
    EXPECT_EQ(script.openSessions(), 3u);
    EXPECT_EQ(viClose(a.vi), VI_SUCCESS);
    EXPECT_EQ(writeText(a.vi, "X"), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viClear(a.vi), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viClose(a.vi), VI_ERROR_INV_OBJECT);
    EXPECT_EQ(viClose(VI_NULL), VI_WARN_NULL_OBJECT);
    // lastSession names the session opened last. Closing the other instrument does not change it.
    EXPECT_EQ(script.lastSession(), b);
    EXPECT_EQ(viClose(a.rm), VI_SUCCESS); // takes the GPIB session with it
    EXPECT_EQ(script.openSessions(), 0u);
    ViUInt32 timeout = 0;
    EXPECT_EQ(viGetAttribute(b, VI_ATTR_TMO_VALUE, &timeout), VI_ERROR_INV_OBJECT);
}

// Each programmed status is used up by one call, so repeating the same call succeeds. The handles
// start at 77 to show that a failed open overwrites them with VI_NULL.
TEST(Sessions, ProgrammedOpenResultsApplyOncePerCall) {
    scripted::Script script;
    script.openDefaultRMStatus(VI_ERROR_SYSTEM_ERROR).openStatus(VI_ERROR_RSRC_NFOUND);
    ViSession rm = 77, vi = 77;
    EXPECT_EQ(viOpenDefaultRM(&rm), VI_ERROR_SYSTEM_ERROR);
    EXPECT_EQ(rm, VI_NULL);
    ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
    EXPECT_EQ(viOpen(rm, "TCPIP::192.0.2.1::INSTR", VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(vi, VI_NULL);
    EXPECT_EQ(viOpen(rm, "TCPIP::192.0.2.1::INSTR", VI_NULL, 0, &vi), VI_SUCCESS);
    EXPECT_EQ(viOpen(rm, "nonsense", VI_NULL, 0, &vi), VI_ERROR_INV_RSRC_NAME);
    EXPECT_EQ(viOpen(vi, "GPIB::1", VI_NULL, 0, &vi), VI_ERROR_INV_OBJECT); // not a manager
    // The failed opens add no session: what remains is one manager and one instrument.
    EXPECT_EQ(script.openSessions(), 2u);
}

// One resource name with the results expected from it. The expanded form has the board number and
// the resource class filled in where the name leaves them out.
struct NameCase {
    const char *resource;
    ViUInt16 type;
    ViUInt16 board;
    const char *resourceClass;
    const char *expanded;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NameCase. Without it a failing case would be shown as raw bytes of the struct.
void PrintTo(const NameCase &c, std::ostream *out) { *out << c.resource; }

class ResourceNames : public testing::TestWithParam<NameCase> {};

// The interface type and class are obtained in two ways, from the attributes of an open session
// and from parsing the name, and both must agree with the table.
TEST_P(ResourceNames, GiveInterfaceAndClass) {
    const NameCase &c = GetParam();
    scripted::Script script;
    OpenedSession s(c.resource);
    // The board starts at 99 and the alias below at "x", so a parse that leaves either one
    // untouched is noticed; several cases expect board 0, and each expects an empty alias.
    ViUInt16 type = 0, board = 99;
    ViChar rsrcClass[256] = "", expanded[256] = "", alias[256] = "x";
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_INTF_TYPE, &type), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_RSRC_CLASS, rsrcClass), VI_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_STREQ(rsrcClass, c.resourceClass);
    ASSERT_EQ(viParseRsrcEx(s.rm, c.resource, &type, &board, rsrcClass, expanded, alias),
              VI_SUCCESS);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(board, c.board);
    EXPECT_STREQ(expanded, c.expanded);
    EXPECT_STREQ(alias, "");
}

// The cases cover defaults as well as interfaces. "tcpip1::host::hislip0" is lower case and has no
// class, yet gives board 1, class INSTR and an upper-case interface in the expanded name. In
// "ASRL1::INSTR" the number is the board, and there is no address field at all.
INSTANTIATE_TEST_SUITE_P(
    Names, ResourceNames,
    testing::Values(
        NameCase{"TCPIP::192.0.2.1::INSTR", VI_INTF_TCPIP, 0, "INSTR", "TCPIP0::192.0.2.1::INSTR"},
        NameCase{"tcpip1::host::hislip0", VI_INTF_TCPIP, 1, "INSTR",
                 "TCPIP1::host::hislip0::INSTR"},
        NameCase{"TCPIP0::192.0.2.1::5025::SOCKET", VI_INTF_TCPIP, 0, "SOCKET",
                 "TCPIP0::192.0.2.1::5025::SOCKET"},
        NameCase{"GPIB0::20::INSTR", VI_INTF_GPIB, 0, "INSTR", "GPIB0::20::INSTR"},
        NameCase{"GPIB-VXI0::1::INSTR", VI_INTF_GPIB_VXI, 0, "INSTR", "GPIB-VXI0::1::INSTR"},
        NameCase{"ASRL1::INSTR", VI_INTF_ASRL, 1, "INSTR", "ASRL1::INSTR"},
        NameCase{"USB0::1::2::3::INSTR", VI_INTF_USB, 0, "INSTR", "USB0::1::2::3::INSTR"},
        NameCase{"PXI0::1::INSTR", VI_INTF_PXI, 0, "INSTR", "PXI0::1::INSTR"}));

TEST(ResourceNamesInvalid, AreRefused) {
    scripted::Script script;
    OpenedSession s;
    // In order: an empty name, an unknown interface, no host, a letter where the board number
    // belongs, a socket without a port, and an empty address field.
    for (const char *name : {"", "FOO::1::INSTR", "TCPIP::INSTR", "TCPIPx::h::INSTR",
                             "TCPIP::h::SOCKET", "GPIB0::::INSTR"}) {
        ViUInt16 type = 0, board = 0;
        EXPECT_EQ(viParseRsrc(s.rm, name, &type, &board), VI_ERROR_INV_RSRC_NAME) << name;
    }
}

TEST(Attributes, DefaultsAreVisas) {
    scripted::Script script;
    OpenedSession s;
    ViUInt32 timeout = 0;
    ViUInt8 term = 0;
    // 7 is neither VI_TRUE nor VI_FALSE, so a default that was never written cannot pass for
    // either.
    ViBoolean termEnabled = 7, sendEnd = 7;
    ViSession rm = 0;
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_TMO_VALUE, &timeout), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_TERMCHAR, &term), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_TERMCHAR_EN, &termEnabled), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_SEND_END_EN, &sendEnd), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_RM_SESSION, &rm), VI_SUCCESS);
    EXPECT_EQ(timeout, 2000u);
    EXPECT_EQ(term, 0x0A);
    EXPECT_EQ(termEnabled, VI_FALSE);
    EXPECT_EQ(sendEnd, VI_TRUE);
    EXPECT_EQ(rm, s.rm);
}

// The caller's variable has the width of the attribute, so a wider store would overwrite its
// neighbours. The 0xAB fill makes such a store visible: one byte may change for the termination
// character and two for the interface type.
TEST(Attributes, ValueIsStoredInItsOwnWidth) {
    scripted::Script script;
    OpenedSession s;
    ASSERT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR, '#'), VI_SUCCESS);
    unsigned char bytes[8];
    std::memset(bytes, 0xAB, sizeof bytes);
    ASSERT_EQ(viGetAttribute(s.vi, VI_ATTR_TERMCHAR, bytes), VI_SUCCESS);
    EXPECT_EQ(bytes[0], '#');
    EXPECT_EQ(bytes[1], 0xAB); // nothing written past a ViUInt8
    std::memset(bytes, 0xAB, sizeof bytes);
    ASSERT_EQ(viGetAttribute(s.vi, VI_ATTR_INTF_TYPE, bytes), VI_SUCCESS);
    EXPECT_EQ(bytes[2], 0xAB); // nor past a ViUInt16
}

// A value set in a session beats the one programmed in the script, which in turn beats the
// built-in default. Here session a reads 15000 while b reads 5000, and neither sees the default of
// 2000.
TEST(Attributes, SetValuesAreReadBackPerSession) {
    scripted::Script script;
    script.attribute(VI_ATTR_TMO_VALUE, 5000);
    OpenedSession a, b;
    ASSERT_EQ(viSetAttribute(a.vi, VI_ATTR_TMO_VALUE, 15000), VI_SUCCESS);
    ViUInt32 timeoutA = 0, timeoutB = 0;
    viGetAttribute(a.vi, VI_ATTR_TMO_VALUE, &timeoutA);
    viGetAttribute(b.vi, VI_ATTR_TMO_VALUE, &timeoutB);
    EXPECT_EQ(timeoutA, 15000u);
    EXPECT_EQ(timeoutB, 5000u); // the programmed value until the session sets its own
    // attributeSet belongs to the script, not to a session: it gives the last value successfully
    // set in any of them, and nothing for an attribute that was never set.
    EXPECT_EQ(script.attributeSet(VI_ATTR_TMO_VALUE), 15000u);
    EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), std::nullopt);
}

TEST(Attributes, ProgrammedTextsAndNumbers) {
    scripted::Script script;
    script.attribute(VI_ATTR_RSRC_MANF_NAME, std::string(300, 'M'))
        .attribute(VI_ATTR_RSRC_IMPL_VERSION, 0x00500700);
    OpenedSession s;
    // A text attribute is written into 256 bytes, terminator included, so 255 of the 300 letters
    // remain.
    ViChar text[256];
    ViVersion version = 0;
    ASSERT_EQ(viGetAttribute(s.vi, VI_ATTR_RSRC_MANF_NAME, text), VI_SUCCESS);
    EXPECT_EQ(std::string(text), std::string(255, 'M')); // cut to the VISA text size
    ASSERT_EQ(viGetAttribute(s.vi, VI_ATTR_RSRC_IMPL_VERSION, &version), VI_SUCCESS);
    EXPECT_EQ(version, 0x00500700u);
    // Programming a text for a numeric attribute fails the test at that statement, before any VISA
    // call asks for it.
    EXPECT_NONFATAL_FAILURE(script.attribute(VI_ATTR_TMO_VALUE, std::string("x")),
                            "VI_ATTR_TMO_VALUE is not a text VISA attribute");
}

TEST(Attributes, FailuresOfSetAndGet) {
    scripted::Script script;
    // Unlike a queued result, this status stays attached to the attribute: it answers the set and
    // then the get as well.
    script.attributeStatus(VI_ATTR_TMO_VALUE, VI_ERROR_NSUP_ATTR_STATE);
    OpenedSession s;
    ViUInt32 value = 0;
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_TMO_VALUE, 100), VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_TMO_VALUE, &value), VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(script.attributeSet(VI_ATTR_TMO_VALUE), std::nullopt);
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_INTF_TYPE, VI_INTF_GPIB), VI_ERROR_ATTR_READONLY);
    // The termination character is one byte wide, and 0x100 needs nine bits.
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR, 0x100), VI_ERROR_NSUP_ATTR_STATE);
    EXPECT_EQ(viSetAttribute(s.vi, 0x3FFF7777, 1), VI_ERROR_NSUP_ATTR);
    // The baud rate is a known attribute, but a TCPIP session holds no value for it.
    EXPECT_EQ(viGetAttribute(s.vi, VI_ATTR_ASRL_BAUD, &value), VI_ERROR_NSUP_ATTR); // LAN
}

// The queue belongs to viSetAttribute calls in general, not to one attribute. The first two calls
// take one result each; the third finds the queue empty and is handled normally.
TEST(Attributes, QueuedSetResultsApplyOncePerCallInOrder) {
    scripted::Script script;
    OpenedSession s;
    script.setAttributeStatus(VI_SUCCESS).setAttributeStatus(VI_ERROR_CONN_LOST);
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR_EN, VI_FALSE), VI_SUCCESS);
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_ERROR_CONN_LOST);
    EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), 0u); // the failed set set nothing
    EXPECT_EQ(viSetAttribute(s.vi, VI_ATTR_TERMCHAR_EN, VI_TRUE), VI_SUCCESS);
    EXPECT_EQ(script.attributeSet(VI_ATTR_TERMCHAR_EN), 1u);
}

// The first call takes the queued error, the second finds none left and sets both sizes. The third
// has a bit outside the accepted mask and is refused without changing the sizes. Both size
// attributes are read-only to viSetAttribute, so viSetBuf is the way to change them.
TEST(Attributes, SetBufChangesBufferSizes) {
    scripted::Script script;
    script.setBufStatus(VI_ERROR_ALLOC);
    OpenedSession s;
    EXPECT_EQ(viSetBuf(s.vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_ERROR_ALLOC);
    EXPECT_EQ(viSetBuf(s.vi, VI_READ_BUF | VI_WRITE_BUF, 4000), VI_SUCCESS);
    EXPECT_EQ(viSetBuf(s.vi, 0x100, 4000), VI_ERROR_INV_MASK);
    ViUInt32 read = 0, write = 0;
    viGetAttribute(s.vi, VI_ATTR_RD_BUF_SIZE, &read);
    viGetAttribute(s.vi, VI_ATTR_WR_BUF_SIZE, &write);
    EXPECT_EQ(read, 4000u);
    EXPECT_EQ(write, 4000u);
}

} // namespace
