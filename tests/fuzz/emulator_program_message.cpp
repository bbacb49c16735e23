// Feeds arbitrary bytes to zarnemu as a client's input stream: framing into program
// messages, then every unit parsed, looked up in the command tree and its parameters
// converted, with the header-path rules between units.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "command_tree.h"
#include "input_framer.h"
#include "program_parser.h"
#include "session.h"
#include "subsystems/registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const zarnemu::CommandTree tree = zarnemu::buildCommandTree();
    // Small limits so that the overflow paths are reached too.
    zarnemu::InputFramer framer(512, 512);
    std::vector<zarnemu::ProgramMessage> messages;
    std::string_view input(reinterpret_cast<const char *>(data), size);
    // Two pieces, to exercise a message split across reads.
    std::size_t half = size / 2;
    framer.feed(input.substr(0, half), messages);
    framer.feed(input.substr(half), messages);
    for (const auto &message : messages) {
        zarnemu::ProgramParser parser(message.text);
        std::vector<std::string> path;
        zarnemu::ProgramUnit unit;
        for (int units = 0;
             units < 1000 && parser.next(unit) == zarnemu::ProgramParser::Result::Unit; ++units) {
            zarnemu::Lookup lookup;
            std::vector<zarnemu::Value> values;
            zarnemu::resolveUnit(tree, path, unit, lookup, values);
        }
    }
    return 0;
}
