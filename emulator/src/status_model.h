// The IEEE 488.2 status model: event status register and its enable mask, service
// request enable, and the status byte summarised from them and from the error queue.
#pragma once

#include <cstdint>

#include "error_queue.h"

namespace zarnemu {

namespace esr {
constexpr uint8_t kOperationComplete = 0x01;
constexpr uint8_t kQueryError = 0x04;
constexpr uint8_t kDeviceError = 0x08;
constexpr uint8_t kExecutionError = 0x10;
constexpr uint8_t kCommandError = 0x20;
constexpr uint8_t kPowerOn = 0x80;
} // namespace esr

namespace stb {
constexpr uint8_t kErrorQueue = 0x04;
constexpr uint8_t kMessageAvailable = 0x10;
constexpr uint8_t kEventSummary = 0x20;
constexpr uint8_t kRequestService = 0x40;
} // namespace stb

class StatusModel {
public:
    explicit StatusModel(std::size_t errorQueueLength);

    // Queues the error and sets the event status bit of its class.
    void pushError(int code, const std::string &info = {});
    ErrorQueue &errors() { return errors_; }

    void setEvent(uint8_t bits) { esr_ |= bits; }
    // *ESR?: returns the register and clears it.
    uint8_t readAndClearEvents();
    uint8_t events() const { return esr_; }

    void setEventEnable(uint8_t mask) { ese_ = mask; }
    uint8_t eventEnable() const { return ese_; }
    // The request-service bit of the enable mask has no meaning and reads back as 0.
    void setServiceRequestEnable(uint8_t mask) { sre_ = mask & ~stb::kRequestService; }
    uint8_t serviceRequestEnable() const { return sre_; }

    // The status byte as *STB? reads it; `messageAvailable` is the asking client's output
    // queue state, `stuckBits` a fault mask that is always set.
    uint8_t statusByte(bool messageAvailable, uint8_t stuckBits = 0) const;

    // *CLS: event register and error queue.
    void clear();

private:
    ErrorQueue errors_;
    uint8_t esr_ = esr::kPowerOn;
    uint8_t ese_ = 0;
    uint8_t sre_ = 0;
};

} // namespace zarnemu
