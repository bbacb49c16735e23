/*
 * Latches an event bit for each queued error and works out the status byte afresh on each query,
 * from the error queue, the registers and the caller's flags.
 */
#include "status_model.h"

#include "error_codes.h"

namespace zarnemu {

namespace {
uint8_t eventBitOf(int code) {
    if (isCommandError(code)) return esr::kCommandError;
    if (isExecutionError(code)) return esr::kExecutionError;
    if (isQueryError(code)) return esr::kQueryError;
    if (code != err::kNone) return esr::kDeviceError; // -3xx and device-specific numbers
    return 0;
}
} // namespace

StatusModel::StatusModel(std::size_t errorQueueLength) : errors_(errorQueueLength) {}

void StatusModel::pushError(int code, const std::string &info) {
    if (code == err::kNone) return;
    errors_.push(code, info);
    esr_ |= eventBitOf(code);
}

uint8_t StatusModel::readAndClearEvents() {
    uint8_t value = esr_;
    esr_ = 0;
    return value;
}

uint8_t StatusModel::statusByte(bool messageAvailable, uint8_t stuckBits) const {
    uint8_t value = 0;
    if (!errors_.empty()) value |= stb::kErrorQueue;
    if (messageAvailable) value |= stb::kMessageAvailable;
    if (esr_ & ese_) value |= stb::kEventSummary;
    value |= stuckBits & ~stb::kRequestService;
    // Has to follow the other bits, since it summarises them: with value and sre_ both 0x20 the
    // result is 0x60. The stuck request bit was held back above and joins last.
    if (value & sre_) value |= stb::kRequestService;
    return value | (stuckBits & stb::kRequestService);
}

void StatusModel::clear() {
    esr_ = 0;
    errors_.clear();
}

} // namespace zarnemu
