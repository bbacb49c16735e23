/*
 * Keeps an on/off flag and a text buffer for each thread, so notes of concurrent operations stay
 * apart and a note given while collecting is off is dropped.
 */
#include "operation_notes.h"

namespace ondri::visa::trace {
namespace {

thread_local bool tCollecting = false;
thread_local std::string tNotes;

} // namespace

void collectOperationNotes() {
    tCollecting = true;
    tNotes.clear();
}

bool collectingOperationNotes() { return tCollecting; }

void noteOperation(std::string_view note) {
    if (!tCollecting) return;
    if (!tNotes.empty()) tNotes += ", ";
    tNotes += note;
}

std::string takeOperationNotes() {
    tCollecting = false;
    std::string notes;
    notes.swap(tNotes);
    return notes;
}

} // namespace ondri::visa::trace
