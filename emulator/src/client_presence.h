// What every transport's client shares, wherever it comes in (raw socket connection,
// VXI-11 link, HiSLIP session): it counts as a client of the instrument while it exists,
// so that the emulator settings return to the command line's when the last one leaves, and
// its input is framed with the text, block and whole-message bounds of the options.
#pragma once

#include "input_framer.h"
#include "instrument.h"

namespace zarnemu {

class ClientPresence {
public:
    // Takes the instrument lock: never construct or destroy one while holding it.
    explicit ClientPresence(Instrument &instrument);
    ~ClientPresence();
    ClientPresence(const ClientPresence &) = delete;
    ClientPresence &operator=(const ClientPresence &) = delete;

private:
    Instrument &instrument_;
};

// A framer for one client's input with the bounds of `options`.
InputFramer clientInputFramer(const Options &options);

} // namespace zarnemu
