// The stored settings of the signaling instances: one set command and one query per row of
// the signaling settings table, over the generic per-instance store; the frequencies the
// channel settings give.
#include <string>
#include <vector>

#include "measurement/commands.h"
#include "signaling/commands.h"
#include "signaling/settings_table.h"

namespace zarnemu::signaling {

namespace {
void store(CommandContext &c, std::size_t index) {
    measurement::storeParameters(c, settingsTable()[index], index, instanceState(c).settings);
}

void answer(CommandContext &c, std::size_t index) {
    const Setting &setting = settingsTable()[index];
    c.respond(settingReply(
        setting, instanceState(c).settings.get(index, measurement::settingSuffixes(c, setting))));
}

// The centre frequency of a channel: BR/EDR channels are 1 MHz apart, LE channels 2 MHz.
void addFrequency(CommandTree &tree, const char *node, const char *channel, double spacing) {
    std::string header = signalingNode("CONFigure") + ":RFSettings:FREQuency:" + node + "?";
    tree.add(header, {}, [channel, spacing](CommandContext &c) {
        double number = static_cast<double>(instanceState(c).setting(channel).integer);
        c.respond(formatReal(2402e6 + spacing * number));
    });
}
} // namespace

void registerSettingCommands(CommandTree &tree) {
    measurement::addSettingCommands(tree, settingsTable(), store, answer);
    addFrequency(tree, "TXT", "RFSettings:CHANnel:TXT", 1e6);
    addFrequency(tree, "DTM", "RFSettings:CHANnel:DTM", 2e6);
    addFrequency(tree, "TMODe", "RFSettings:CHANnel:TMODe", 2e6);
}

} // namespace zarnemu::signaling
