// IEEE 488.2 binary data blocks and file transfer: block headers, block data of known
// length into memory or host files, whole block responses, host files sent as blocks.
#pragma once

#include <cstdio>

#include "kvcore/types.h"

// Header kinds of KvCoreInt_ReadBlockHeader.
#define KV_BLOCK_TEXT 1       // no block: text follows
#define KV_BLOCK_EMPTY 2      // empty response: only a line feed
#define KV_BLOCK_DEFINITE 3   // "#N<N digits>" or "#(<digits>)"
#define KV_BLOCK_INDEFINITE 4 // "#0": the data run to the end of the message

// Longest block the core accepts (Int32 maximum minus 1).
#define KV_BLOCK_MAX_LENGTH 2147483646LL

// File modes of Kv_QueryBinaryDataBlockToFile.
#define KV_FILE_APPEND 2
#define KV_FILE_OVERWRITE 1
// The data go to a new file beside the destination that replaces it (keeping its
// permissions) only once the whole block has arrived; a failure leaves it as it was.
#define KV_FILE_REPLACE_ON_SUCCESS 3

// Reads and parses a block header, reading no byte beyond it when firstReadSize is 1.
// `length` receives the block's byte count for a definite block, -1 for an indefinite
// one, and the number of bytes read for kinds 1 and 2, whose bytes (terminated) go to
// `buffer`; for a definite block `buffer` receives the bytes read beyond the header.
// `buffer` holds `bufferSize` bytes; copies into it are cut to fit. `buffer` and `count`
// may be null.
KV_NODISCARD ViStatus KvCoreInt_ReadBlockHeader(ViSession io, ViInt32 firstReadSize,
                                                ViBoolean strict, ViInt32 *kind, ViInt64 *length,
                                                ViChar buffer[], ViInt32 bufferSize,
                                                ViInt32 *count);
// Reads a whole block response (or the text the instrument sent instead) into a new
// zero-terminated buffer allocated with malloc; the caller releases it with free().
KV_NODISCARD ViStatus ReadBinaryDataBlock(ViSession io, ViBoolean strict, ViInt32 *kind,
                                          ViChar **buffer, ViInt32 *length);
// Reads exactly `count` data bytes into `buffer` and consumes the message end.
KV_NODISCARD ViStatus KvCoreInt_ReadDataKnownLength(ViSession io, ViInt64 count, ViChar buffer[]);
// The same into an open host file, in segments of the session's segment size.
KV_NODISCARD ViStatus KvCoreInt_ReadDataKnownLengthToFile(ViSession io, ViInt64 count, FILE *file,
                                                          ViInt64 *written);
// Writes `command`, reads the block it returns and stores the data in a host file,
// appended with KV_FILE_APPEND, replacing the file's content otherwise (as the transfer
// goes with KV_FILE_OVERWRITE, only on success with KV_FILE_REPLACE_ON_SUCCESS).
KV_NODISCARD ViStatus Kv_QueryBinaryDataBlockToFile(ViSession io, ViConstString command,
                                                    ViConstString path, ViInt32 fileMode);
// Writes the prefix and a definite-length header for `count` bytes, without END.
KV_NODISCARD ViStatus KvCoreInt_WriteBlockHeader(ViSession io, ViConstString prefix, ViInt64 count);
// Sends a host file as a definite-length block behind `prefix`.
KV_NODISCARD ViStatus KvCore_WriteBinaryDataFromFile(ViSession io, ViConstString prefix,
                                                     ViConstString path);
// Query with operation-complete synchronisation whose response is an optional text prefix
// (read up to `stopCharacter`, at most `prefixLimit` bytes, into `prefixBuffer`, which
// holds at least prefixLimit bytes) followed by a block; the block goes to a new buffer
// as with ReadBinaryDataBlock.
KV_NODISCARD ViStatus KvCoreInt_QueryBinaryDataBlockWithOpc(
    ViSession io, ViConstString command, ViBoolean strict, ViInt32 *kind, ViBoolean checkStatus,
    ViInt32 prefixLimit, ViChar stopCharacter, ViChar prefixBuffer[], ViInt32 opcTimeoutMs,
    ViChar **buffer, ViInt32 *length);
