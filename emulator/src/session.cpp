/*
 * Runs one program message by pulling units from the parser one at a time, resolving each against
 * the command tree and calling its handler with the shared reply. The header path lives in
 * execute(), so it carries over between the units of one message and is gone for the next. Errors
 * are pushed to the instrument's status, and a command error ends the message.
 */
#include "session.h"

#include <new>
#include <stdexcept>

#include "command_context.h"
#include "error_codes.h"

namespace zarnemu {

int resolveUnit(const CommandTree &tree, std::vector<std::string> &path, const ProgramUnit &unit,
                Lookup &lookup, std::vector<Value> &values) {
    std::vector<std::string> header;
    if (unit.common) {
        header.push_back("*" + unit.mnemonics.front());
    } else {
        // A header without a leading colon continues from the path the previous command
        // of this message left.
        if (!unit.absolute) header = path;
        header.insert(header.end(), unit.mnemonics.begin(), unit.mnemonics.end());
    }
    lookup = tree.find(header, unit.query);
    if (lookup.error != 0) return lookup.error;
    if (!unit.common) {
        // The last mnemonic names the command itself, so the rest becomes the path: after A:B:C a
        // relative D is looked up as A:B:D. This precedes the parameter conversion, so a parameter
        // error still moves the path.
        header.pop_back();
        path = std::move(header);
    }
    return convertParameters(unit.params, lookup.command->params, values);
}

Reply Session::execute(const ProgramMessage &message, std::unique_lock<std::mutex> &lock) {
    Reply reply;
    instrument_.settle();
    if (message.overflowError != 0) {
        instrument_.status().pushError(message.overflowError);
        return reply;
    }
    ProgramParser parser(message.text);
    std::vector<std::string> path; // each message starts at the root
    ProgramUnit unit;
    while (true) {
        auto result = parser.next(unit);
        if (result == ProgramParser::Result::End) break;
        if (result == ProgramParser::Result::Error) {
            instrument_.status().pushError(parser.errorCode());
            break;
        }
        if (!executeUnit(unit, path, reply, lock)) break;
    }
    // A parser or command error also leads here, so what earlier units replied is still returned.
    reply.terminate();
    return reply;
}

bool Session::executeUnit(const ProgramUnit &unit, std::vector<std::string> &path, Reply &reply,
                          std::unique_lock<std::mutex> &lock) {
    Lookup lookup;
    std::vector<Value> values;
    int code = resolveUnit(tree_, path, unit, lookup, values);
    if (code == 0) {
        CommandContext context(instrument_, lock, stop_, values, lookup.suffixes, reply,
                               unreadOutput_);
        try {
            lookup.command->handler(context);
        } catch (const ScpiError &error) {
            instrument_.status().pushError(error.code, error.info);
            // False drops the remaining units of the message; other errors let it go on.
            return !isCommandError(error.code);
        } catch (const std::bad_alloc &) {
            code = err::kTooMuchData;
        } catch (const std::exception &) {
            code = err::kSystemError;
        }
    }
    if (code == 0) return true;
    instrument_.status().pushError(code, unit.headerText);
    return !isCommandError(code);
}

} // namespace zarnemu
