// Event operations: enabling, queueing and waiting, handlers, and their error statuses.
#include "visa_fixture.h"

#include <cstring>

namespace ondri::visa::test {
namespace {

// Uses asynchronous writes as the source of I/O completion events and follows these through the
// queue or to an installed handler. The writes finish before viWriteAsync returns, so the tests
// can check a queue or a handler's log straight away, without waiting for another thread. An event
// type has to be enabled for a mechanism before its occurrences are delivered there.
class EventsTest : public OpenSessionTest {
protected:
    ViStatus writeAsync(const char *text, ViJobId &job) {
        return viWriteAsync(vi_, reinterpret_cast<ViConstBuf>(text),
                            static_cast<ViUInt32>(std::strlen(text)), &job);
    }
};

TEST_F(EventsTest, EnableAndDisableReportTheirPreviousState) {
    EXPECT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE, VI_NULL), VI_SUCCESS);
    // Repeating an enable or a disable is a success, with a status of its own that says the state
    // was already so.
    EXPECT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE, VI_NULL), VI_SUCCESS_EVENT_EN);
    EXPECT_EQ(viDisableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE), VI_SUCCESS);
    EXPECT_EQ(viDisableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE), VI_SUCCESS_EVENT_DIS);
    EXPECT_EQ(viDisableEvent(vi_, VI_ALL_ENABLED_EVENTS, VI_ALL_MECH), VI_SUCCESS_EVENT_DIS);
}

TEST_F(EventsTest, InvalidRequestsGetTheirStatus) {
    struct Case {
        ViEventType type;
        ViUInt16 mechanism;
        ViEventFilter context;
        ViStatus expected;
    };
    // Each row spoils one part of a request: the event type, the mechanism or the context. Handler
    // and suspended handler exclude each other, and the handler mechanism needs an installed
    // handler first.
    const Case cases[] = {
        {VI_EVENT_SERVICE_REQ, VI_QUEUE, VI_NULL, VI_ERROR_INV_EVENT},
        {VI_EVENT_TRIG, VI_QUEUE, VI_NULL, VI_ERROR_INV_EVENT},
        {VI_ALL_ENABLED_EVENTS, VI_QUEUE, VI_NULL, VI_ERROR_INV_EVENT},
        {VI_EVENT_IO_COMPLETION, 0, VI_NULL, VI_ERROR_INV_MECH},
        {VI_EVENT_IO_COMPLETION, VI_HNDLR | VI_SUSPEND_HNDLR, VI_NULL, VI_ERROR_INV_MECH},
        {VI_EVENT_IO_COMPLETION, 0x80, VI_NULL, VI_ERROR_INV_MECH},
        {VI_EVENT_IO_COMPLETION, VI_QUEUE, 1, VI_ERROR_INV_CONTEXT},
        {VI_EVENT_IO_COMPLETION, VI_HNDLR, VI_NULL, VI_ERROR_HNDLR_NINSTALLED},
        {VI_EVENT_EXCEPTION, VI_QUEUE, VI_NULL, VI_ERROR_NSUP_MECH},
    };
    for (const Case &c : cases)
        EXPECT_EQ(viEnableEvent(vi_, c.type, c.mechanism, c.context), c.expected)
            << std::hex << c.type;
    EXPECT_EQ(viWaitOnEvent(vi_, VI_EVENT_IO_COMPLETION, 0, nullptr, nullptr), VI_ERROR_NENABLED);
    EXPECT_EQ(viWaitOnEvent(vi_, VI_EVENT_SERVICE_REQ, 0, nullptr, nullptr), VI_ERROR_INV_EVENT);
    EXPECT_EQ(viDiscardEvents(vi_, VI_EVENT_SERVICE_REQ, VI_QUEUE), VI_ERROR_INV_EVENT);
    EXPECT_EQ(viInstallHandler(vi_, VI_EVENT_IO_COMPLETION, nullptr, nullptr),
              VI_ERROR_INV_HNDLR_REF);
    // The same request that works on an instrument session is refused on the resource manager's
    // session, which has no I/O to complete.
    EXPECT_EQ(viEnableEvent(rm_, VI_EVENT_IO_COMPLETION, VI_QUEUE, VI_NULL), VI_ERROR_INV_EVENT);
}

TEST_F(EventsTest, AsynchronousWriteQueuesItsCompletion) {
    ASSERT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE, VI_NULL), VI_SUCCESS);
    ViJobId first = 0, second = 0;
    // VI_SUCCESS_SYNC says that the write was carried out within the call, so two completions are
    // queued before the first wait.
    EXPECT_EQ(writeAsync("*CLS\n", first), VI_SUCCESS_SYNC);
    EXPECT_EQ(writeAsync("*RST\n", second), VI_SUCCESS_SYNC);
    EXPECT_NE(first, second);

    ViEventType type = 0;
    ViEvent event = VI_NULL;
    // Events come out oldest first. The status tells that another one, the second write's, is
    // still queued.
    ASSERT_EQ(viWaitOnEvent(vi_, VI_ALL_ENABLED_EVENTS, 1000, &type, &event),
              VI_SUCCESS_QUEUE_NEMPTY);
    EXPECT_EQ(type, VI_EVENT_IO_COMPLETION);
    ViJobId job = 0;
    // Starts as an error value, so that the VI_SUCCESS checked below must have come from the
    // event.
    ViStatus status = -1;
    ViUInt32 count = 0;
    ViChar operation[256] = {};
    EXPECT_EQ(viGetAttribute(event, VI_ATTR_JOB_ID, &job), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(event, VI_ATTR_STATUS, &status), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(event, VI_ATTR_RET_COUNT, &count), VI_SUCCESS);
    EXPECT_EQ(viGetAttribute(event, VI_ATTR_OPER_NAME, operation), VI_SUCCESS);
    EXPECT_EQ(job, first);
    EXPECT_EQ(status, VI_SUCCESS);
    EXPECT_EQ(count, 5u);
    EXPECT_STREQ(operation, "viWriteAsync");
    // An event returned by a wait belongs to the caller, who has to close it.
    EXPECT_EQ(viClose(event), VI_SUCCESS);

    // With a null event pointer the event is still taken off the queue, but no handle is given
    // out. The queue is then empty, hence plain VI_SUCCESS.
    EXPECT_EQ(viWaitOnEvent(vi_, VI_EVENT_IO_COMPLETION, 1000, &type, nullptr), VI_SUCCESS);
    EXPECT_EQ(viWaitOnEvent(vi_, VI_EVENT_IO_COMPLETION, 50, &type, &event), VI_ERROR_TMO);
    // The variable still held the handle closed above, so a wait that times out must have
    // overwritten it.
    EXPECT_EQ(event, VI_NULL);
    // The second job has finished, so its id no longer names anything to terminate.
    EXPECT_EQ(viTerminate(vi_, VI_NULL, second), VI_ERROR_INV_JOB_ID);
}

TEST_F(EventsTest, DiscardEmptiesTheQueue) {
    ASSERT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE, VI_NULL), VI_SUCCESS);
    ViJobId job = 0;
    ASSERT_EQ(writeAsync("x\n", job), VI_SUCCESS_SYNC);
    EXPECT_EQ(viDiscardEvents(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE), VI_SUCCESS);
    EXPECT_EQ(viDiscardEvents(vi_, VI_EVENT_IO_COMPLETION, VI_QUEUE), VI_SUCCESS_QUEUE_EMPTY);
    // The event type is still enabled after a discard, so an empty queue gives a timeout and not
    // VI_ERROR_NENABLED.
    EXPECT_EQ(viWaitOnEvent(vi_, VI_EVENT_IO_COMPLETION, 0, nullptr, nullptr), VI_ERROR_TMO);
}

// Passed to the handler by address, so it must outlive the handler's installation.
struct HandlerLog {
    int calls = 0;
    ViEventType type = 0;
    ViJobId job = 0;
};

ViStatus recordEvent(ViSession, ViEventType type, ViEvent event, ViAddr user) {
    auto *log = static_cast<HandlerLog *>(user);
    ++log->calls;
    log->type = type;
    // The job id is copied out while the handler still has the event; the handler does not keep or
    // close the event.
    viGetAttribute(event, VI_ATTR_JOB_ID, &log->job);
    return VI_SUCCESS;
}

TEST_F(EventsTest, HandlersRunAndSuspendedOccurrencesFollowLater) {
    HandlerLog log;
    // Installing comes before enabling, since enabling with no handler gives
    // VI_ERROR_HNDLR_NINSTALLED.
    ASSERT_EQ(viInstallHandler(vi_, VI_EVENT_IO_COMPLETION, recordEvent, &log), VI_SUCCESS);
    ASSERT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_HNDLR, VI_NULL), VI_SUCCESS);
    ViJobId job = 0;
    ASSERT_EQ(writeAsync("a\n", job), VI_SUCCESS_SYNC);
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.type, VI_EVENT_IO_COMPLETION);
    EXPECT_EQ(log.job, job);

    ASSERT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_SUSPEND_HNDLR, VI_NULL), VI_SUCCESS);
    ASSERT_EQ(writeAsync("b\n", job), VI_SUCCESS_SYNC);
    // The second completion is held back while the handler is suspended, so the count does not
    // move.
    EXPECT_EQ(log.calls, 1);
    // Enabling the handler again delivers the held occurrence before the call returns, with the
    // job id of the "b" write.
    ASSERT_EQ(viEnableEvent(vi_, VI_EVENT_IO_COMPLETION, VI_HNDLR, VI_NULL), VI_SUCCESS);
    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(log.job, job);

    EXPECT_EQ(viUninstallHandler(vi_, VI_EVENT_IO_COMPLETION, recordEvent, &log), VI_SUCCESS);
    // The first call removed this pair of handler and user address, so the second finds no match.
    EXPECT_EQ(viUninstallHandler(vi_, VI_EVENT_IO_COMPLETION, recordEvent, &log),
              VI_ERROR_INV_HNDLR_REF);
}

} // namespace
} // namespace ondri::visa::test
