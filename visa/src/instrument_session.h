// An open instrument session: its resource, transport, attribute values, buffers, events
// and the lock that serialises its I/O between threads.
#pragma once

#include "events.h"
#include "formatted_input.h"
#include "input_buffer.h"
#include "objects.h"
#include "resource_name.h"
#include "transport.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace ondri::visa {

class InstrumentSession final : public Resource {
public:
    InstrumentSession(ViSession resourceManager, ParsedResource resource);

    const ParsedResource &resource() const { return resource_; }
    // Takes the connected transport; an interface with service requests makes the session
    // raise VI_EVENT_SERVICE_REQ. Called before the session is shared with other threads.
    void attach(std::unique_ptr<Transport> transport);
    Transport &transport() { return *transport_; }
    SessionEvents &events() { return events_; }

    // Basic I/O (viRead, viWrite and their relatives).
    ViStatus read(ViByte *buf, ViUInt32 count, ViUInt32 &returned);
    ViStatus write(const ViByte *buf, ViUInt32 count, ViUInt32 &returned);
    ViStatus readToFile(const char *path, ViUInt32 count, ViUInt32 &returned);
    ViStatus writeFromFile(const char *path, ViUInt32 count, ViUInt32 &returned);
    ViStatus readStatusByte(ViUInt16 &status);
    ViStatus assertTrigger(ViUInt16 protocol);
    ViStatus controlRemoteLocal(ViUInt16 mode);
    ViStatus clear();

    // Formatted I/O buffers (viSetBuf, viFlush, viBufRead, viBufWrite).
    ViStatus setBuffers(ViUInt16 mask, ViUInt32 size);
    ViStatus flush(ViUInt16 mask);
    ViStatus bufferedRead(ViByte *buf, ViUInt32 count, ViUInt32 &returned);
    ViStatus bufferedWrite(const ViByte *buf, ViUInt32 count, ViUInt32 &returned);

    // Formatted input (viScanf): `scan` reads the formatted read buffer under the I/O lock;
    // afterwards the buffer is flushed when its mode is VI_FLUSH_ON_ACCESS.
    ViStatus scanBuffered(const std::function<ViStatus(format::InputSource &)> &scan);

    // Asynchronous forms: carried out at once, completion reported as an event.
    ViStatus readAsync(ViByte *buf, ViUInt32 count, ViJobId &job);
    ViStatus writeAsync(const ViByte *buf, ViUInt32 count, ViJobId &job);

    ViUInt32 readBufferSize() const;
    ViUInt32 writeBufferSize() const;
    ViUInt32 bytesBuffered();

    void onClose() override;

private:
    friend class ReadBufferSource;
    struct ReadBuffer {
        std::vector<ViByte> bytes;
        std::size_t begin = 0;
        bool messageEnded = true; // the last refill ended on END or the termination character
        ViStatus endStatus = VI_SUCCESS;
        std::atomic<ViUInt32> size{4096}; // read by viGetAttribute without the I/O lock
    };
    struct WriteBuffer {
        std::vector<ViByte> bytes;
        std::atomic<ViUInt32> size{4096};
    };

    ViStatus checkAccess() const;
    ViStatus readLocked(ViByte *buf, ViUInt32 count, ViUInt32 &returned);
    ViStatus writeLocked(const ViByte *buf, ViUInt32 count, bool end, ViUInt32 &returned);
    ViStatus flushWriteBuffer(bool end);
    ViStatus discardUntilMessageEnd();
    ViStatus discardRestOfMessage(const SessionSettings &snapshot, const Deadline &deadline);
    ViStatus refillReadBuffer();
    ViStatus queryStatusByteText(ViUInt16 &status);
    ViJobId completeJob(const char *operation, ViStatus status, ViByte *buf, ViUInt32 count);

    // An asynchronous request is carried out at once; its completion becomes an event.
    template <class Operation>
    ViStatus runAsJob(const char *name, ViByte *buf, ViJobId &job, Operation operation) {
        if (ViStatus locked = checkAccess(); locked != VI_SUCCESS) return locked;
        ViUInt32 returned = 0;
        const ViStatus status = operation(returned);
        job = completeJob(name, status, buf, returned);
        return VI_SUCCESS_SYNC;
    }

    const ParsedResource resource_;
    std::unique_ptr<Transport> transport_;
    SessionEvents events_;
    std::mutex ioMutex_; // one I/O operation at a time; guards everything below
    InputBuffer input_;
    ReadBuffer readBuffer_;
    WriteBuffer writeBuffer_;
    std::atomic<ViJobId> nextJob_{1};
};

} // namespace ondri::visa

namespace ondri::visa {

// The instrument session named by a handle: VI_ERROR_INV_OBJECT for an unknown handle,
// VI_ERROR_NSUP_OPER for an object of another kind.
ViStatus lookupInstrument(ViObject handle, std::shared_ptr<InstrumentSession> &out);

} // namespace ondri::visa
