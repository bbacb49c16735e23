// Notes that the transports add to the trace line of the operation the calling thread
// carries out, for what they did beyond the operation itself (a read-ahead posted, taken or
// dropped). They are collected only while the trace writes a line for the operation.
#pragma once

#include <string>
#include <string_view>

namespace ondri::visa::trace {

// Starts collecting for a traced operation, dropping what an earlier one left.
void collectOperationNotes();
bool collectingOperationNotes();
void noteOperation(std::string_view note);
// The notes, joined by ", "; stops collecting.
std::string takeOperationNotes();

} // namespace ondri::visa::trace
