// The scripted instrument: an in-process VISA for tests.
//
// A test constructs one scripted::Script, programs it with the traffic it expects (writes,
// replies, status bytes, device clears, event waits) and with the results of the calls that
// need no step (open, attributes, buffers, events), runs the code under test, and inspects
// what was called. The vi* functions of <visa/visa.h> are implemented here as C functions;
// linking ondri_scripted instead of the real VISA library puts them behind the core.
//
// Usage, one table row per case:
//
//   struct Case { const char *name; const char *reply; ViUInt32 count; ViStatus status; };
//   class ReadRules : public testing::TestWithParam<Case> {};
//   TEST_P(ReadRules, DeliversReply) {
//     scripted::Script script;
//     script.write("*IDN?\n").read(GetParam().reply);
//     ViSession rm = 0, vi = 0;
//     ASSERT_EQ(viOpenDefaultRM(&rm), VI_SUCCESS);
//     ASSERT_EQ(viOpen(rm, "TCPIP::127.0.0.1::INSTR", VI_NULL, 0, &vi), VI_SUCCESS);
//     ViUInt32 n = 0;
//     viWrite(vi, reinterpret_cast<ViConstBuf>("*IDN?\n"), 6, &n);
//     ViByte buf[64];
//     EXPECT_EQ(viRead(vi, buf, GetParam().count, &n), GetParam().status);
//     EXPECT_THAT(script.calls("viWrite"), testing::ElementsAre("viWrite \"*IDN?\\n\" END"));
//   }   // the destructor reports every step that was not consumed
//
// Ordered steps. Each programmed step must be met by the next matching call, in order; a call
// that does not fit the next step (another function, other bytes, other END) fails the
// running test with ADD_FAILURE and returns VI_ERROR_SYSTEM_ERROR. A step whose bytes were
// wrong is still consumed, so one fault gives one failure.
//   write(bytes, end, status)  one viWrite (or viBufWrite) of exactly these bytes; END is the
//                              session's VI_ATTR_SEND_END_EN at the time of the write.
//   writeAny(status)           one write of any bytes.
//   writeBulk(length, end, checksum, status)
//                              one write of exactly `length` bytes, compared by checksum()
//                              when a checksum is given; the bytes are not kept.
//   read(reply)                a reply read by the following viRead calls: each returns at
//                              most the requested count; VI_SUCCESS_MAX_CNT when the count
//                              ends the read before the reply ends; VI_SUCCESS_TERM_CHAR when
//                              VI_ATTR_TERMCHAR_EN is on and the termination character ends
//                              it (also on the last byte); VI_SUCCESS (END) at the reply's end.
//   readPieces({...})          a reply in pieces: a read returns at most the rest of one
//                              piece; a read that ends a piece other than the last returns
//                              VI_SUCCESS_MAX_CNT (no END yet), END comes with the last byte.
//   readStatus(status, bytes)  the next viRead returns these bytes with that status, e.g.
//                              VI_ERROR_TMO, VI_ERROR_CONN_LOST; bytes beyond the requested
//                              count are cut off and fail the test (a script mistake).
//   query(command, reply)      write(command) then read(reply), e.g.
//                              query("*IDN?\n", "Vexholm,ZARN,123456/789,1.23\n").
//   stb(value, status)         the next viReadSTB.
//   clear(status)              the next viClear.
//   waitEvent(status)          the next viWaitOnEvent.
//   trigger(status)            the next viAssertTrigger.
//
// Free calls (no step, always recorded): viOpenDefaultRM, viOpen, viClose, viGetAttribute,
// viSetAttribute, viSetBuf, viFlush, viEnableEvent, viDisableEvent, viDiscardEvents,
// viStatusDesc, viParseRsrc, viParseRsrcEx. Their results are programmable: each
// *Status(status) call queues the status of one later call of that function (a failing
// viClose still forgets the session, a failing viSetAttribute sets nothing);
// attributeStatus() holds for every later get and set.
// Events follow VISA: viWaitOnEvent on an event whose queue is not enabled returns
// VI_ERROR_NENABLED without consuming a step, enabling twice VI_SUCCESS_EVENT_EN, disabling
// what is not enabled VI_SUCCESS_EVENT_DIS, and viDiscardEvents VI_SUCCESS_QUEUE_EMPTY.
//
// Sessions are numbered from kFirstSession in opening order (resource managers and instrument
// sessions share the counter). viClose forgets a session (closing a resource manager closes
// its instrument sessions); a call on a closed or unknown session returns VI_ERROR_INV_OBJECT
// without consuming a step. The interface type and resource class of an opened session come
// from its resource name ("TCPIP::h::INSTR" -> VI_INTF_TCPIP, "INSTR"; "...::SOCKET" ->
// "SOCKET"; GPIB, ASRL, USB, VXI, GPIB-VXI, PXI likewise) unless interfaceType() or
// resourceClass() say otherwise. Attribute defaults are VISA's (VI_ATTR_TMO_VALUE 2000,
// VI_ATTR_TERMCHAR 0x0A, VI_ATTR_TERMCHAR_EN off, VI_ATTR_SEND_END_EN on, ...). A value set
// with viSetAttribute is remembered per session and read back; attribute() programs the value
// every session reads until the session sets its own. A numeric attribute that has no value
// reads as VI_ERROR_NSUP_ATTR.
//
// Call lines (calls()), one per vi* call, in call order:
//   viOpenDefaultRM
//   viOpen <resource name>
//   viClose <resource name> | viClose RM | viClose <number>       (unknown session)
//   viGetAttribute <ATTR>                 e.g. viGetAttribute VI_ATTR_TMO_VALUE
//   viSetAttribute <ATTR> <value>         decimal; VI_ATTR_USER_DATA_* values are not shown
//   viSetBuf <mask> <size>                viFlush <mask>
//   viWrite "<escaped bytes>" END|NOEND   writes above 256 bytes: viWrite <N bytes> END|NOEND
//   viBufWrite ...                        as viWrite
//   viRead <count>                        viBufRead <count>
//   viReadSTB   viClear   viAssertTrigger <protocol>
//   viEnableEvent <EVENT> <mechanism>     viDisableEvent <EVENT> <mechanism>
//   viDiscardEvents <EVENT> <mechanism>   viWaitOnEvent <EVENT> <timeout>
//   viStatusDesc <0xXXXXXXXX>             viParseRsrc <name>   viParseRsrcEx <name>
//   any other vi* function: its name and an unexpected-call failure (VI_ERROR_NSUP_OPER)
// <ATTR> and <EVENT> are the names of visa.h, or 0xXXXXXXXX for ids it does not name.
// Escaping (escape()): \n \r \t \\ \" and \xHH for other bytes outside printable ASCII.
//
// Without an active Script every vi* call fails the running test and returns
// VI_ERROR_SYSTEM_ERROR. All operations are serialised by one mutex.
#ifndef ONDRI_TESTS_SCRIPTED_H
#define ONDRI_TESTS_SCRIPTED_H

#include <visa/visa.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scripted {

// The number of the first session handed out by viOpenDefaultRM or viOpen.
inline constexpr ViSession kFirstSession = 1000;

// The byte text used in call lines and failure messages.
std::string escape(std::string_view bytes);

// 64-bit FNV-1a of the bytes, the checksum of writeBulk().
std::uint64_t checksum(std::string_view bytes);

// Name of a visa.h attribute or event id, or "0xXXXXXXXX".
std::string attributeName(ViAttr id);
std::string eventName(ViEventType id);

class Script {
public:
    Script();
    ~Script();
    Script(const Script &) = delete;
    Script &operator=(const Script &) = delete;

    // Ordered steps.
    Script &write(std::string_view bytes, bool end = true, ViStatus status = VI_SUCCESS);
    Script &writeAny(ViStatus status = VI_SUCCESS);
    Script &writeBulk(std::size_t length, bool end = true,
                      std::optional<std::uint64_t> checksum = std::nullopt,
                      ViStatus status = VI_SUCCESS);
    Script &read(std::string reply);
    Script &readPieces(std::vector<std::string> pieces);
    Script &readStatus(ViStatus status, std::string bytes = "");
    Script &query(std::string_view command, std::string reply);
    Script &stb(ViUInt16 value, ViStatus status = VI_SUCCESS);
    Script &clear(ViStatus status = VI_SUCCESS);
    Script &waitEvent(ViStatus status);
    Script &trigger(ViStatus status = VI_SUCCESS);

    // Results of free calls, each queued for one later call of that function.
    Script &openDefaultRMStatus(ViStatus status);
    Script &openStatus(ViStatus status);
    Script &closeStatus(ViStatus status);
    Script &setBufStatus(ViStatus status);
    Script &flushStatus(ViStatus status);
    Script &eventStatus(ViStatus status); // next viEnableEvent, viDisableEvent or viDiscardEvents
    Script &setAttributeStatus(ViStatus status); // next viSetAttribute, whatever its attribute

    // Session properties for sessions opened from now on.
    Script &interfaceType(ViUInt16 type);
    Script &resourceClass(std::string className);

    // Attribute values every session reads (until it sets its own) and failing attributes.
    Script &attribute(ViAttr id, ViUInt64 value);
    Script &attribute(ViAttr id, std::string text);
    Script &attributeStatus(ViAttr id, ViStatus status); // get and set of `id` return status

    // Inspection.
    std::vector<std::string> calls() const;
    std::vector<std::string> calls(std::string_view function) const; // lines of one function
    std::vector<std::string> writes() const;  // bytes of each write, bulk writes excepted
    std::vector<ViUInt32> writeSizes() const; // byte count of every write
    std::vector<ViUInt32> readSizes() const;  // count requested by every read
    std::optional<ViUInt64> attributeSet(ViAttr id) const; // last value set, any session
    std::vector<std::string> pending() const;              // descriptions of the unconsumed steps
    ViSession lastSession() const;    // last instrument session opened, or VI_NULL
    std::size_t openSessions() const; // resource managers and instrument sessions
    void resetLog();                  // forget calls, writes and sizes so far
    void discardPending();            // drop the unconsumed steps without a failure

    struct State;

private:
    std::unique_ptr<State> state_;
    bool installed_ = false;
};

} // namespace scripted

#endif
