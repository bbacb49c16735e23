// Querying a block into a host file: the data go from the instrument to the file in
// segments, never held whole in memory.
#include <sys/stat.h>

#include <cstdio>
#include <memory>

#include "blocks/internal.h"
#include "blocks/replacement_file.h"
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

bool cannotOpen(ViSession io, ViConstString path) {
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_CANNOT_OPEN_FILE, 0, KV_ELABORATION_SIZE,
                          "%s: File '%s' cannot be opened for writing", kName, path);
    return false;
}

// Devices, pipes and the like are written as they are: only a regular file (or a name not
// yet taken) can be replaced by renaming another file over it.
bool replaceable(ViConstString path) {
    struct stat info {};
    return ::stat(path, &info) != 0 || S_ISREG(info.st_mode);
}

// Where the block's data go: the destination itself, or a replacement file beside it.
class BlockDestination {
public:
    bool open(ViSession io, ViConstString path, ViInt32 fileMode) {
        if (fileMode == KV_FILE_REPLACE_ON_SUCCESS && replaceable(path)) {
            if (!replacement_.create(path)) return cannotOpen(io, path);
            file_ = replacement_.file();
        } else {
            direct_.reset(std::fopen(path, fileMode == KV_FILE_APPEND ? "ab" : "wb"));
            if (!direct_) return cannotOpen(io, path);
            file_ = direct_.get();
        }
        // Unbuffered: the data go out in whole segments anyway, and a write the file
        // refuses shows at once instead of being lost at close.
        std::setvbuf(file_, nullptr, _IONBF, 0);
        return true;
    }
    FILE *file() const { return file_; }
    // After a successful transfer: a replacement file takes the destination's place.
    ViStatus finish(ViSession io, ViConstString path) {
        if (direct_ || replacement_.commit()) return VI_SUCCESS;
        return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_CANNOT_OPEN_FILE,
                              "%s: File '%s' cannot be replaced", kName, path);
    }

private:
    std::unique_ptr<FILE, FileCloser> direct_;
    KvReplacementFile replacement_;
    FILE *file_ = nullptr;
};

} // namespace

ViStatus Kv_QueryBinaryDataBlockToFile(ViSession io, ViConstString command, ViConstString path,
                                       ViInt32 fileMode) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    if (path == nullptr) return KV_ERROR_NULL_POINTER;
    BlockDestination destination;
    if (!destination.open(io, path, fileMode)) return KV_ERROR_CANNOT_OPEN_FILE;
    if (!KvCore_Simulating(io)) {
        status = KvCore_Write(io, command);
        if (status >= VI_SUCCESS) status = readBlockToFile(io, session, destination.file());
        status = KvCore_ElaborateIoError(io, status, kName, command);
    }
    if (status < VI_SUCCESS) return status;
    return kverrors::firstFailure(status, destination.finish(io, path));
}
