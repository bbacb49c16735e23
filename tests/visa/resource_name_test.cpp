// Resource names: what parses, how it expands, and what is refused with which status.
#include "visa_fixture.h"

#include <visa/ondri_visa_ext.h>

namespace ondri::visa::test {
namespace {

// Feeds tables of resource names to the parser and to viOpen and compares status, parsed parts and
// expanded text. Parsing and opening are expected to refuse a bad name with the same status, while
// some names that parse still cannot be opened. Output variables are mostly filled with junk
// beforehand, so that a call which leaves them untouched is noticed. The last test reads the
// explanation of each failed open from the resource manager, which holds it for the latest viOpen.
class ResourceNameTest : public VisaTest {};

TEST_F(ResourceNameTest, ValidNamesExpandToTheirCanonicalForm) {
    struct Case {
        const char *name;
        ViUInt16 type;
        ViUInt16 board;
        const char *resourceClass;
        const char *expanded;
    };
    // The rows cover what expansion fills in and what it keeps. A missing board number becomes 0,
    // so TCPIP turns into TCPIP0, and a LAN name without a device gets inst0. Interface and class
    // are put in upper case, while host names and device paths stay as written. A serial name with
    // a device path instead of a number reports board 0.
    const Case cases[] = {
        {"TCPIP::127.0.0.1::5025::SOCKET", VI_INTF_TCPIP, 0, "SOCKET",
         "TCPIP0::127.0.0.1::5025::SOCKET"},
        {"tcpip3::localhost::5025::socket", VI_INTF_TCPIP, 3, "SOCKET",
         "TCPIP3::localhost::5025::SOCKET"},
        {"TCPIP0::[::1]::5025::SOCKET", VI_INTF_TCPIP, 0, "SOCKET", "TCPIP0::[::1]::5025::SOCKET"},
        {"TCPIP::[fe80::1%lo]::1::SOCKET", VI_INTF_TCPIP, 0, "SOCKET",
         "TCPIP0::[fe80::1%lo]::1::SOCKET"},
        {"TCPIP::tester-01.lab::65535::SOCKET", VI_INTF_TCPIP, 0, "SOCKET",
         "TCPIP0::tester-01.lab::65535::SOCKET"},
        {"TCPIP::192.168.0.7", VI_INTF_TCPIP, 0, "INSTR", "TCPIP0::192.168.0.7::inst0::INSTR"},
        {"TCPIP::192.168.0.7::hislip0::INSTR", VI_INTF_TCPIP, 0, "INSTR",
         "TCPIP0::192.168.0.7::hislip0::INSTR"},
        {"TCPIP1::host::INSTR", VI_INTF_TCPIP, 1, "INSTR", "TCPIP1::host::inst0::INSTR"},
        {"ASRL1::INSTR", VI_INTF_ASRL, 1, "INSTR", "ASRL1::INSTR"},
        {"asrl2", VI_INTF_ASRL, 2, "INSTR", "ASRL2::INSTR"},
        {"ASRL/dev/ttyUSB0::INSTR", VI_INTF_ASRL, 0, "INSTR", "ASRL/dev/ttyUSB0::INSTR"},
    };
    for (const Case &c : cases) {
        // Board 99 and alias 'x' are values no row expects. With board starting at 0, a parser
        // that never wrote it would still pass most rows.
        ViUInt16 type = 0, board = 99;
        ViChar resourceClass[256] = {}, expanded[256] = {}, alias[256] = {'x'};
        // A failed parse ends the test here, since the outputs compared below would mean nothing.
        ASSERT_EQ(viParseRsrcEx(rm_, c.name, &type, &board, resourceClass, expanded, alias),
                  VI_SUCCESS)
            << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(board, c.board) << c.name;
        EXPECT_STREQ(resourceClass, c.resourceClass) << c.name;
        EXPECT_STREQ(expanded, c.expanded) << c.name;
        EXPECT_STREQ(alias, "") << c.name;
    }
}

TEST_F(ResourceNameTest, MalformedAndUnknownNamesAreRefused) {
    struct Case {
        const char *name;
        ViStatus expected;
    };
    // The name is 7 + 300 + 14 = 321 characters long, more than the 256-character buffers these
    // tests pass for expanded names. The string must outlive the table, which keeps only its
    // c_str() pointer.
    const std::string tooLong = "TCPIP::" + std::string(300, 'a') + "::5025::SOCKET";
    // Ports 0 and 65536 lie just outside the valid range of 1 to 65535. The last two rows differ
    // in kind: GPIB and USB names are well formed, so they count as not found rather than invalid.
    const Case cases[] = {
        {"", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::127.0.0.1::0::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::127.0.0.1::65536::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::127.0.0.1::50x5::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::127.0.0.1::-1::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::::1::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::[::g]::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::[::1::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::host name::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {" TCPIP::127.0.0.1::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::127.0.0.1::5025::SOCKET::", VI_ERROR_INV_RSRC_NAME},
        {"TCPIPx::127.0.0.1::5025::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"TCPIP::a::b::c::INSTR", VI_ERROR_INV_RSRC_NAME},
        {"ASRL1::SOCKET", VI_ERROR_INV_RSRC_NAME},
        {"ASRL/dev/ttyS0", VI_ERROR_INV_RSRC_NAME},
        {"FOO::BAR", VI_ERROR_INV_RSRC_NAME},
        {tooLong.c_str(), VI_ERROR_INV_RSRC_NAME},
        {"GPIB0::20::INSTR", VI_ERROR_RSRC_NFOUND},
        {"USB0::0x1234::0x5678::SN1::INSTR", VI_ERROR_RSRC_NFOUND},
    };
    for (const Case &c : cases) {
        ViUInt16 type = 0, board = 0;
        EXPECT_EQ(viParseRsrc(rm_, c.name, &type, &board), c.expected) << c.name;
        // Starting from a nonzero handle proves that a failed viOpen sets it to VI_NULL.
        ViSession vi = 123;
        EXPECT_EQ(viOpen(rm_, c.name, VI_NULL, 0, &vi), c.expected) << c.name;
        EXPECT_EQ(vi, VI_NULL) << c.name;
    }
}

// The hislip0 form is accepted by the parser in the first test, so this status concerns opening
// and not the syntax.
TEST_F(ResourceNameTest, LanInstrumentProtocolsAreNotFoundYet) {
    ViSession vi = VI_NULL;
    EXPECT_EQ(viOpen(rm_, "TCPIP::127.0.0.1::INSTR", VI_NULL, 0, &vi), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(viOpen(rm_, "TCPIP::127.0.0.1::hislip0::INSTR", VI_NULL, 0, &vi),
              VI_ERROR_RSRC_NFOUND);
}

TEST_F(ResourceNameTest, SearchFindsNothingAndRefusesBadExpressions) {
    // The junk values show that a search without a match clears the list handle, the count and the
    // first name.
    ViFindList list = 77;
    ViUInt32 count = 77;
    ViChar first[256] = {'x'};
    EXPECT_EQ(viFindRsrc(rm_, "?*::INSTR", &list, &count, first), VI_ERROR_RSRC_NFOUND);
    EXPECT_EQ(list, VI_NULL);
    EXPECT_EQ(count, 0u);
    EXPECT_STREQ(first, "");
    EXPECT_EQ(viFindRsrc(rm_, "?*", &list, &count, first), VI_ERROR_RSRC_NFOUND);
    // An unclosed bracket and a null expression are errors in the expression, which callers can
    // tell apart from a valid search that matches nothing.
    EXPECT_EQ(viFindRsrc(rm_, "[", &list, &count, first), VI_ERROR_INV_EXPR);
    EXPECT_EQ(viFindRsrc(rm_, nullptr, &list, &count, first), VI_ERROR_INV_EXPR);
    // A resource manager handle is a valid session but no find list, hence the object error.
    EXPECT_EQ(viFindNext(rm_, first), VI_ERROR_INV_OBJECT);
}

} // namespace
} // namespace ondri::visa::test

namespace ondri::visa::test {
namespace {

// What viOpen says is wrong, through the resource manager's ONDRI_VISA_ATTR_OPEN_FAILURE.
TEST_F(VisaTest, OpenFailuresSayWhatIsWrong) {
    // The port is read before the lambda's server is destroyed, and the destructor closes the
    // listener. A later connection to that port is therefore refused at once instead of waiting
    // for an answer.
    const int closedPort = [] {
        LoopbackServer server([](Peer &) {});
        return server.port();
    }();
    const std::string refused = "TCPIP::127.0.0.1::" + std::to_string(closedPort) + "::SOCKET";
    // Names and reasons are std::string because the last row is built at run time from the port.
    // Positions and parts count from 1: in "TCPIP:: 1::5::SOCKET" seven characters precede the
    // blank, so it is at position 8, and the empty host is part 2 after the interface. A missing
    // port is reported as not found, whereas a surplus part makes the name invalid.
    const struct {
        std::string name;
        ViStatus status;
        std::string reason;
    } cases[] = {
        {"", VI_ERROR_INV_RSRC_NAME, "the resource name is empty"},
        {"TCIP::192.0.2.1::5025::SOCKET", VI_ERROR_INV_RSRC_NAME,
         "'TCIP' is no interface name (this library has TCPIP, ASRL; e.g. "
         "TCPIP::192.0.2.20::5025::SOCKET)"},
        {"TCPIP::192.0.2.1::50x::SOCKET", VI_ERROR_INV_RSRC_NAME,
         "'50x' is no port number (1 to 65535)"},
        {"TCPIP::192.0.2.1::70000::SOCKET", VI_ERROR_INV_RSRC_NAME,
         "'70000' is no port number (1 to 65535)"},
        {"TCPIP::192.0.2.1::SOCKET", VI_ERROR_RSRC_NFOUND,
         "a SOCKET resource name is TCPIP[board]::host::port::SOCKET: the port is missing"},
        {"TCPIP::192.0.2.1::5::6::SOCKET", VI_ERROR_INV_RSRC_NAME,
         "a SOCKET resource name is TCPIP[board]::host::port::SOCKET: it has too many parts"},
        {"TCPIP:: 1::5::SOCKET", VI_ERROR_INV_RSRC_NAME,
         "the resource name holds a blank or control character at position 8"},
        {"TCPIP::::5025::SOCKET", VI_ERROR_INV_RSRC_NAME, "part 2 of the resource name is empty"},
        {"GPIB0::5::INSTR", VI_ERROR_RSRC_NFOUND,
         "the GPIB interface is not built into this library (it has TCPIP, ASRL)"},
        {refused, VI_ERROR_RSRC_NFOUND,
         "nothing answers at 127.0.0.1 port " + std::to_string(closedPort) +
             " (Connection refused)"},
    };
    for (const auto &c : cases) {
        ViSession vi = VI_NULL;
        EXPECT_EQ(viOpen(rm_, c.name.c_str(), VI_NULL, 0, &vi), c.status) << c.name;
        ViChar reason[256] = {};
        // The reason must be read before the next viOpen on this resource manager, which replaces
        // it.
        ASSERT_EQ(viGetAttribute(rm_, ONDRI_VISA_ATTR_OPEN_FAILURE, reason), VI_SUCCESS);
        EXPECT_EQ(std::string(reason), c.reason) << c.name;
    }
    LoopbackServer server([](Peer &peer) { peer.awaitClose(); });
    ViSession vi = VI_NULL;
    ASSERT_EQ(viOpen(rm_, server.resource().c_str(), VI_NULL, 0, &vi), VI_SUCCESS);
    // The old text makes sure that the empty reason was really written by the call.
    ViChar reason[256] = "stale";
    ASSERT_EQ(viGetAttribute(rm_, ONDRI_VISA_ATTR_OPEN_FAILURE, reason), VI_SUCCESS);
    EXPECT_STREQ(reason, "") << "a successful open leaves no reason";
    // The attribute belongs to the resource manager, so the instrument session does not support
    // it.
    EXPECT_EQ(viGetAttribute(vi, ONDRI_VISA_ATTR_OPEN_FAILURE, reason), VI_ERROR_NSUP_ATTR);
    viClose(vi);
}

} // namespace
} // namespace ondri::visa::test
