// identify, query and write: raw SCPI through a VISA session.
#include "commands.h"
#include "instrument.h"
#include "tool_error.h"

#include <cstdio>
#include <vector>

namespace ondri::tool {
namespace {

SessionOptions sessionOptions(const CommandLine &line) { return {line.trace, line.timeoutMs}; }

// The minimum counts the resource itself, so 2 means a name and at least one command. It must be
// at least 1 for front() to be valid, and the returned reference lives only as long as the command
// line.
const std::string &resourceArgument(const CommandLine &line, std::size_t minimumWords) {
    if (line.words.size() < minimumWords)
        throw ToolError(
            "'" + line.command + "' wants " +
                (minimumWords == 1 ? "a resource name" : "a resource name and commands"),
            kExitUsage);
    return line.words.front();
}

// Empty fields are kept: "A,,1" gives "A", "" and "1", and an empty text gives one empty field. At
// the last field comma is npos, and substr cuts the oversized length to what is left.
std::vector<std::string> splitFields(const std::string &text) {
    std::vector<std::string> fields;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t comma = text.find(',', begin);
        fields.push_back(text.substr(begin, comma - begin));
        if (comma == std::string::npos) return fields;
        begin = comma + 1;
    }
}

} // namespace

int runIdentify(const CommandLine &line) {
    const std::string &resource = resourceArgument(line, 1);
    // The arguments are checked before a session is opened, so a usage error never touches the
    // instrument.
    if (line.words.size() > 1) throw ToolError("'identify' takes one resource name", kExitUsage);
    // Declared before the instrument because locals are destroyed in reverse order: the instrument
    // session closes first, then its manager.
    ResourceManager rm;
    Instrument instrument(rm, resource, sessionOptions(line));
    const std::string reply = instrument.query("*IDN?");
    const std::vector<std::string> fields = splitFields(reply);
    // IEEE 488.2: manufacturer, model, serial number, firmware level.
    if (fields.size() != 4)
        throw ToolError(resource + ": the *IDN? reply is no identification: '" + reply + "'");
    std::printf("Resource:      %s\nManufacturer:  %s\nModel:         %s\nSerial number: %s\n"
                "Firmware:      %s\n",
                resource.c_str(), fields[0].c_str(), fields[1].c_str(), fields[2].c_str(),
                fields[3].c_str());
    return kExitOk;
}

int runQuery(const CommandLine &line) {
    const std::string &resource = resourceArgument(line, 2);
    ResourceManager rm;
    Instrument instrument(rm, resource, sessionOptions(line));
    for (std::size_t i = 1; i < line.words.size(); ++i) {
        // Each argument is treated as a query even without a "?", so read waits for an answer to
        // it. A failure throws and the remaining commands are not sent.
        const std::string reply = instrument.query(line.words[i]);
        std::printf("%s\n", reply.c_str());
        // Flushed per reply so that output through a pipe appears before the next, possibly slow,
        // query.
        std::fflush(stdout);
    }
    return kExitOk;
}

int runWrite(const CommandLine &line) {
    const std::string &resource = resourceArgument(line, 2);
    ResourceManager rm;
    Instrument instrument(rm, resource, sessionOptions(line));
    // No reply is read here; the first command that cannot be sent ends the run, with the earlier
    // ones already sent.
    for (std::size_t i = 1; i < line.words.size(); ++i) instrument.write(line.words[i]);
    return kExitOk;
}

} // namespace ondri::tool
