// Fuzzes the block reader with arbitrary instrument replies: header forms, lengths, text
// fallbacks and truncated data, on a session that delimits messages and on one that ends
// them with the termination character. The first input byte picks the session, the strict
// flag and the segment size; the rest is the reply.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "kvcore/kvcore.h"
#include "scripted/scripted.h"
#include "testsupport/test_driver.h"

namespace {

struct Bench {
    scripted::Script script;
    ViSession instr = 0;
    ViSession socket = 0;
    Bench() {
        testsupport::open("TCPIP::127.0.0.1::INSTR", "", &instr);
        testsupport::open("TCPIP::127.0.0.1::5025::SOCKET", "", &socket);
    }
    ~Bench() {
        (void)KvCore_CloseSession(instr);
        (void)KvCore_CloseSession(socket);
    }
};

Bench &bench() {
    static Bench b;
    return b;
}

// Drops what the block reader left of the reply, so that the next input starts clean and
// the run ends with no step left.
void drain(Bench &b) { b.script.discardPending(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    Bench &b = bench();
    const uint8_t flags = data[0];
    const ViSession io = (flags & 1) ? b.socket : b.instr;
    const ViBoolean strict = (flags & 2) ? VI_TRUE : VI_FALSE;
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) != VI_SUCCESS) return 0;
    session->ioSegmentSize = (flags & 4) ? 7 : 100000;

    b.script.read(std::string(reinterpret_cast<const char *>(data + 1), size - 1));
    if (flags & 8) {
        ViInt32 kind = 0, count = 0;
        ViInt64 length = 0;
        char bytes[64];
        (void)KvCoreInt_ReadBlockHeader(io, 1 + (flags >> 4), strict, &kind, &length, bytes,
                                        sizeof bytes, &count);
    } else {
        ViInt32 kind = 0, length = 0;
        ViChar *block = nullptr;
        if (ReadBinaryDataBlock(io, strict, &kind, &block, &length) >= VI_SUCCESS && block &&
            length > 0) {
            volatile char last = block[length - 1];
            (void)last;
        }
        std::free(block);
    }
    drain(b);
    b.script.resetLog();
    return 0;
}
