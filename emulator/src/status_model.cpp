#include "status_model.h"

namespace zarnemu {

namespace {
uint8_t eventBitOf(int code) {
  if (code <= -100 && code > -200) return esr::kCommandError;
  if (code <= -200 && code > -300) return esr::kExecutionError;
  if (code <= -400 && code > -500) return esr::kQueryError;
  if (code != 0) return esr::kDeviceError;  // -3xx and device-specific numbers
  return 0;
}
}  // namespace

StatusModel::StatusModel(std::size_t errorQueueLength) : errors_(errorQueueLength) {}

void StatusModel::pushError(int code, const std::string& info) {
  if (code == 0) return;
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
  if (value & sre_) value |= stb::kRequestService;
  return value | (stuckBits & stb::kRequestService);
}

void StatusModel::clear() {
  esr_ = 0;
  errors_.clear();
}

}  // namespace zarnemu
