// The connection state machines of a signaling instance. The generator puts both links
// into standby (SBY) or OFF; a signaling action is allowed only in the states its rule
// names and moves the link, through a transient state that lasts the application's step
// duration in simulated time, to its end state. Inquiry finds the simulated EUT; paging
// connects when the paged address is the EUT's and falls back to standby otherwise.
// Every transition is written to the instance's event log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "instrument.h"
#include "signaling/application.h"

namespace zarnemu::signaling {

// The action mnemonics of each link in their API order.
const std::vector<std::string> &actionMnemonics(Link link);

// Completes the transient states of `instance` that are due.
void advance(Instrument &instrument, Application &app, int instance);

// Switches the generator; switching it off drops every connection.
void switchGenerator(Instrument &instrument, Application &app, int instance, bool on);

// Carries out `action` (an index into `actionMnemonics(link)`). Returns false, changing
// nothing, when the link's state does not allow the action.
bool performAction(Instrument &instrument, Application &app, int instance, Link link,
                   std::size_t action);

// The BR/EDR state as the overall signaling state reports it (the audio profile states
// have names of their own there).
std::string scenarioState(const Connection &classic);
// True while `link` holds a connection to the EUT (normal, test or profile connection).
bool eutConnected(const Connection &connection, Link link);

// The LE test state of the EUT control interface.
std::string leTestState(const Instance &instance);

// Addresses as twelve upper-case hexadecimal digits.
std::string addressText(uint64_t address);

} // namespace zarnemu::signaling
