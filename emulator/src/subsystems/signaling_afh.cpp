// Adaptive frequency hopping of a signaling instance: the user channel set (a list of
// distinct BR/EDR channels, at most all 79) and the channel map in use, which is that set
// while AFH runs in USER mode and every channel otherwise (the simulated air is free of
// interference, so the EUT's and the tester's own assessment keep all of them).
#include <algorithm>
#include <string>
#include <vector>

#include "error_codes.h"
#include "signaling/commands.h"

namespace zarnemu::signaling {

namespace {
constexpr std::size_t kChannelCount = 79;

std::vector<ParamRule> channelRules() {
    std::vector<ParamRule> rules(kChannelCount, integer(0, 78, 0).orOmitted());
    rules.front().optional = false;
    return rules;
}

std::string channelList(const std::vector<int> &channels) {
    std::string text;
    for (int channel : channels) text += (text.empty() ? "" : ",") + formatInteger(channel);
    return text;
}

void storeUserChannels(CommandContext &c) {
    std::vector<int> channels;
    for (std::size_t i = 0; i < kChannelCount && c.param(i).present; ++i) {
        const int channel = static_cast<int>(c.param(i).integer);
        if (std::find(channels.begin(), channels.end(), channel) != channels.end())
            fail(err::kIllegalParameterValue, "channel " + std::to_string(channel) + " twice");
        channels.push_back(channel);
    }
    instanceState(c).afhUserChannels = std::move(channels);
}

std::vector<int> channelMap(const Instance &instance) {
    constexpr int64_t kUserMode = 2; // of EUT, NORM, USER
    const std::vector<Value> afh = instance.settings.get(settingIndex("RFSettings:AFH"));
    const bool user = afh.at(0).flag() && afh.at(1).integer == kUserMode;
    return user ? instance.afhUserChannels : allChannels();
}
} // namespace

void registerAfhCommands(CommandTree &tree) {
    const std::string channels = signalingNode("CONFigure") + ":RFSettings:AFH:UCHannels";
    tree.add(channels, channelRules(), storeUserChannels);
    tree.add(channels + "?", {},
             [](CommandContext &c) { c.respond(channelList(instanceState(c).afhUserChannels)); });
    tree.add(signalingNode("SENSe") + ":CMAP?", {},
             [](CommandContext &c) { c.respond(channelList(channelMap(instanceState(c)))); });
}

} // namespace zarnemu::signaling
