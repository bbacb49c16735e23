// Querying a block into a host file: the data go from the instrument to the file in
// segments, never held whole in memory.
#include <cstdio>
#include <memory>

#include "blocks/internal.h"
#include "kvcore/kvcore.h"

namespace {

struct FileCloser {
    void operator()(FILE *f) const { std::fclose(f); }
};

constexpr char kName[] = "Kv_QueryBinaryDataBlockToFile";

ViStatus readBlockToFile(ViSession io, const KvSession *session, FILE *file) {
    ViInt32 kind = 0;
    ViInt64 count = 0;
    ViStatus status = KvCoreInt_ReadBlockHeader(io, 1, VI_TRUE, &kind, &count, nullptr, 0, nullptr);
    if (status < VI_SUCCESS) return status;
    if (count > KV_BLOCK_MAX_LENGTH) {
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_DATA_TOO_LONG, 0, KV_ELABORATION_SIZE,
                              "%s: parsed length %lld is bigger than maximum supported length "
                              "of Int32 Max 2147483646 bytes",
                              kName, static_cast<long long>(count));
        return KV_ERROR_DATA_TOO_LONG;
    }
    return KvCoreInt_WithTermCharSuspended(io, *session, [&] {
        if (kind == KV_BLOCK_DEFINITE)
            return KvCoreInt_ReadDataKnownLengthToFile(io, count, file, nullptr);
        if (session->vxiCapable) return KvCoreInt_ReadDataToMessageEndToFile(io, file, nullptr);
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_SESSION_TYPE_NOT_SUPPORTED,
                              "%s: Binary data block with unknown length is not supported on "
                              "non-VXI11 interfaces",
                              kName);
    });
}

} // namespace

ViStatus Kv_QueryBinaryDataBlockToFile(ViSession io, ViConstString command, ViConstString path,
                                       ViInt32 fileMode) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (path == nullptr) return KV_ERROR_NULL_POINTER;
    std::unique_ptr<FILE, FileCloser> file(
        std::fopen(path, fileMode == KV_FILE_APPEND ? "ab" : "wb"));
    if (!file) {
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_CANNOT_OPEN_FILE, 0, KV_ELABORATION_SIZE,
                              "%s: File '%s' cannot be opened for writing", kName, path);
        return KV_ERROR_CANNOT_OPEN_FILE;
    }
    // Unbuffered: the data go out in whole segments anyway, and a write the file refuses
    // shows at once instead of being lost at close.
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    status = KvCore_Write(io, command);
    if (status >= VI_SUCCESS) status = readBlockToFile(io, session, file.get());
    return KvCore_ElaborateIoError(io, status, kName, command);
}
