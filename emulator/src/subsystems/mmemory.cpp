// MMEMory: files in the instrument's store, written and read as definite blocks.
#include "command_context.h"
#include "error_codes.h"
#include "subsystems/registry.h"

namespace zarnemu {

namespace {
// Store calls report 0 for success; another code becomes the command's error, with the file name
// as its text.
void checked(int code, const std::string &name) {
    if (code != 0) fail(code, name);
}

void writeFile(CommandContext &c) {
    checked(c.instrument().files().write(c.param(0).text, c.param(1).bytes), c.param(0).text);
}

void readFile(CommandContext &c) {
    std::string data;
    // The check comes before the reply, so a failed read raises its error and sends no block, not
    // even an empty one.
    checked(c.instrument().files().read(c.param(0).text, data), c.param(0).text);
    c.respondBlock(data);
}
} // namespace

void registerMassMemoryCommands(CommandTree &tree) {
    tree.add("MMEMory:DATA", {text(), block()}, writeFile);
    tree.add("MMEMory:DATA?", {text()}, readFile);
    tree.add("MMEMory:DELete", {text()}, [](CommandContext &c) {
        checked(c.instrument().files().remove(c.param(0).text), c.param(0).text);
    });
}

} // namespace zarnemu
