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
std::vector<int> suffixesOf(CommandContext &c, std::size_t index) {
    return measurement::innerSuffixes(c, measurement::suffixCount(settingsTable()[index].header));
}

void store(CommandContext &c, std::size_t index) {
    const Setting &setting = settingsTable()[index];
    Instance &instance = instanceState(c);
    std::vector<int> suffixes = suffixesOf(c, index);
    std::vector<Value> values;
    for (std::size_t i = 0; i < setting.rules.size(); ++i) values.push_back(c.param(i));
    if (setting.limitOrOff)
        values[0] = measurement::mergedLimit(instance.settings.get(index, suffixes)[0], values[0]);
    instance.settings.set(index, suffixes, std::move(values));
}

void answer(CommandContext &c, std::size_t index) {
    c.respond(settingReply(settingsTable()[index],
                           instanceState(c).settings.get(index, suffixesOf(c, index))));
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
    const std::vector<Setting> &table = settingsTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        tree.add(table[i].header, table[i].rules, [i](CommandContext &c) { store(c, i); });
        tree.add(table[i].header + "?", {}, [i](CommandContext &c) { answer(c, i); });
    }
    addFrequency(tree, "TXT", "RFSettings:CHANnel:TXT", 1e6);
    addFrequency(tree, "DTM", "RFSettings:CHANnel:DTM", 2e6);
    addFrequency(tree, "TMODe", "RFSettings:CHANnel:TMODe", 2e6);
}

} // namespace zarnemu::signaling
