#include "signaling/application.h"

namespace zarnemu::signaling {

std::vector<int> allChannels() {
    constexpr int kChannels = 79;
    std::vector<int> channels(kChannels);
    for (int k = 0; k < kChannels; ++k) channels[static_cast<std::size_t>(k)] = k;
    return channels;
}

Value Instance::setting(std::string_view header, const std::vector<int> &suffixes) const {
    return settings.get(settingIndex(header), suffixes).at(0);
}

void Application::reset() {
    // Pending transitions and runs were completed by the instrument before this reset, so
    // no completion can refer to the generations cleared here.
    for (Instance &instance : instances_) instance = Instance{};
}

void logEvent(Instrument &instrument, int instance, std::string category, std::string message) {
    instrument.state<measurement::Application>().log(instance, std::move(category),
                                                     std::move(message));
}

} // namespace zarnemu::signaling
