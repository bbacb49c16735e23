// Expansion of an attribute's command template: each {name} placeholder becomes the
// command fragment that the selector picks from the repeated capability called name.
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "kvcore/kvcore.h"
#include "repcap/lists.h"

namespace {

constexpr size_t kMinimumCommandSize = 64;
// Growth beyond what a replacement needs, so that a few replacements share one realloc.
constexpr size_t kGrowthSlack = 10;
// Placeholder names are shorter than this.
constexpr size_t kMaxPlaceholderName = 4095;
constexpr ViInt32 kFragmentSize = 255;

// The malloc buffer that is handed to the caller, with its length and capacity.
struct CommandText {
    char *text;
    size_t length;
    size_t capacity;
};

// The first "{" of the text and the first "}" after it; false when either is missing.
// The text before `from` holds no "{" (it precedes the last replacement).
bool findPlaceholder(const CommandText &command, size_t from, size_t &open, size_t &close) {
    const char *brace = std::strchr(command.text + from, '{');
    if (!brace) return false;
    const char *end = std::strchr(brace + 1, '}');
    if (!end) return false;
    open = static_cast<size_t>(brace - command.text);
    close = static_cast<size_t>(end - command.text);
    return true;
}

// Replaces text[open..close] by the fragment; false when growing the buffer failed.
bool replace(CommandText &command, size_t open, size_t close, const char *fragment) {
    size_t removed = close - open + 1;
    size_t inserted = std::strlen(fragment);
    size_t newLength = command.length - removed + inserted;
    if (newLength + 1 > command.capacity) {
        size_t capacity = command.capacity + (inserted - removed) + kGrowthSlack;
        char *grown = static_cast<char *>(std::realloc(command.text, capacity));
        if (!grown) return false;
        command.text = grown;
        command.capacity = capacity;
    }
    std::memmove(command.text + open + inserted, command.text + close + 1,
                 command.length - close); // the tail with its terminator
    std::memcpy(command.text + open, fragment, inserted);
    command.length = newLength;
    return true;
}

ViStatus expandPlaceholders(ViSession io, CommandText &command, ViConstString selector,
                            ViChar **out) {
    KvSession *session = nullptr;
    size_t open = 0, close = 0;
    for (int round = 0; round < KV_MAX_TEMPLATE_PLACEHOLDERS; ++round) {
        if (!findPlaceholder(command, open, open, close)) break;
        if (!session) {
            ViStatus status = KvCore_GetSession(io, &session);
            if (status != VI_SUCCESS) return status;
        }
        std::string_view name(command.text + open + 1, close - open - 1);
        if (name.size() > kMaxPlaceholderName) name = name.substr(0, kMaxPlaceholderName);
        char fragment[kFragmentSize];
        ViStatus status =
            kvrepcap::resolve(io, *session, name, selector, sizeof fragment, fragment, nullptr);
        if (status != VI_SUCCESS) return status;
        if (!replace(command, open, close, fragment)) {
            std::free(command.text);
            *out = nullptr;
            KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_ALLOC, 0, KV_ELABORATION_SIZE,
                                  "Memory reallocation for attribute command");
            return KV_ERROR_ALLOC;
        }
        *out = command.text;
    }
    return VI_SUCCESS;
}

} // namespace

ViStatus Kv_BuildAttrCommandString(ViSession io, const KvAttrProperties *attr,
                                   ViConstString repCapName, ViConstString commandOverride,
                                   ViChar **command) {
    if (!command) return KV_ERROR_NULL_POINTER;
    *command = nullptr;
    if (!attr) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_NULL_POINTER, 0, KV_ELABORATION_SIZE,
                              "Kv_BuildAttrCommandString: attribute is NULL");
        return KV_ERROR_NULL_POINTER;
    }
    const char *source = commandOverride ? commandOverride : attr->command;
    if (!source) source = "";
    size_t length = std::strlen(source);
    size_t capacity = length + 1 > kMinimumCommandSize ? length + 1 : kMinimumCommandSize;
    char *text = static_cast<char *>(std::malloc(capacity));
    if (!text) {
        KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_ALLOC, 0, KV_ELABORATION_SIZE,
                              "Kv_BuildAttrCommandString command malloc");
        return KV_ERROR_ALLOC;
    }
    std::memcpy(text, source, length + 1);
    *command = text;
    if (attr->usercaps != 1) return VI_SUCCESS;
    CommandText expanding{text, length, capacity};
    return expandPlaceholders(io, expanding, repCapName, command);
}
