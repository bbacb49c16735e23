// FORMat: the data format of numeric results, ASCii (with an optional length that
// ASCII data ignores) or REAL with 32 or 64 bits.
#include "command_context.h"
#include "data_format.h"
#include "error_codes.h"
#include "subsystems/registry.h"

namespace zarnemu {

namespace {
void setFormat(CommandContext &c) {
    DataFormat next;
    next.real = c.param(0).integer == 1;
    next.length = c.param(1).present ? c.param(1).integer : (next.real ? 32 : 0);
    if (next.real && next.length != 32 && next.length != 64)
        fail(err::kIllegalParameterValue, "REAL takes 32 or 64");
    c.state<DataFormat>() = next;
}

void queryFormat(CommandContext &c) {
    const DataFormat &format = c.state<DataFormat>();
    c.respond((format.real ? "REAL," : "ASC,") + formatInteger(format.length));
}
} // namespace

void registerFormatCommands(CommandTree &tree) {
    for (const char *header : {"FORMat:BASE", "FORMat[:DATA]"}) {
        tree.add(header, {choice({"ASCii", "REAL"}), integer(0, 64, 0).orOmitted()}, setFormat);
        tree.add(std::string(header) + "?", {}, queryFormat);
    }
}

} // namespace zarnemu
