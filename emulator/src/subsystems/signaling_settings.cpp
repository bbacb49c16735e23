// The stored settings of the signaling instances: one set command and one query per row of
// the signaling settings table, over the generic per-instance store; and the read-only
// values that follow from them or from the instrument: channel frequencies (loopback too), the A2DP
// bit rate of the SBC settings, the dirty transmitter's stable-index frequency drift, the interface
// catalogs and the instrument's generated LE address.
#include <cmath>
#include <cstdio>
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

constexpr double kClassicSpacing = 1e6;
constexpr double kLeSpacing = 2e6;

// The centre frequency of a channel: BR/EDR channels are 1 MHz apart, LE channels 2 MHz.
double channelFrequency(int64_t channel, double spacing) {
    return 2402e6 + spacing * static_cast<double>(channel);
}

void addFrequency(CommandTree &tree, const char *node, const char *channel, double spacing) {
    std::string header = signalingNode("CONFigure") + ":RFSettings:FREQuency:" + node + "?";
    tree.add(header, {}, [channel, spacing](CommandContext &c) {
        c.respond(formatReal(channelFrequency(instanceState(c).setting(channel).integer, spacing)));
    });
}

// The loopback frequencies: the tester receives on the EUT's TX channel and sends on the
// EUT's RX channel, answered in that order.
void addLoopbackFrequencies(CommandTree &tree) {
    std::string header = signalingNode("CONFigure") + ":RFSettings:FREQuency:LOOP?";
    tree.add(header, {}, [](CommandContext &c) {
        const Instance &instance = instanceState(c);
        const std::vector<Value> channels =
            instance.settings.get(settingIndex("RFSettings:CHANnel:LOOP"));
        c.respond(formatReal(channelFrequency(channels.at(0).integer, kClassicSpacing)) + "," +
                  formatReal(channelFrequency(channels.at(1).integer, kClassicSpacing)));
    });
}
// The SBC bit rate of the A2DP settings: frame length in bytes (header, scale factors,
// audio samples) times eight times the frame rate.
double a2dpBitRate(const Instance &instance) {
    static const double kSampling[] = {16000, 32000, 44100, 48000};
    static const int kBlocks[] = {4, 8, 12, 16};
    const std::string a = "CONNection:AUDio:A2DP:";
    const double sampling = kSampling[instance.setting(a + "SMPFrequency").integer];
    const int blocks = kBlocks[instance.setting(a + "BLKLength").integer];
    const int subbands = instance.setting(a + "SUBBands").integer == 0 ? 4 : 8;
    const int bitpool = static_cast<int>(instance.setting(a + "MAXBitpool").integer);
    const int64_t mode = instance.setting(a + "CHMode").integer; // MONO, DUAL, STER, JST
    const int channels = mode == 0 ? 1 : 2;
    double samples = mode == 1 ? blocks * channels * bitpool : blocks * bitpool;
    if (mode == 3) samples += subbands; // the joint-stereo flags
    const double frame = 4 + 4.0 * subbands * channels / 8 + std::ceil(samples / 8);
    return std::round(8 * frame * sampling / (subbands * blocks));
}

// A static random address (its two top bits set) of the instrument's own, one per instance.
std::string generatedAddress(CommandContext &c) {
    const uint64_t bits = (c.instrument().options().seed * 0x9E3779B97F4A7C15ULL) >> 16;
    const uint64_t address =
        ((bits ^ static_cast<uint64_t>(instanceOf(c))) & 0x3FFFFFFFFFFFULL) | 0xC00000000000ULL;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "#H%012llX", static_cast<unsigned long long>(address));
    return buffer;
}

void addReadOnlyValues(CommandTree &tree) {
    const std::string conf = signalingNode("CONFigure");
    // Frequency drift with the stable modulation index: off for BR/EDR, on for every LE PHY.
    const std::string drift = conf + ":RFSettings:DTX:STABle:FDRift:";
    for (const char *classic : {"BRATe", "EDR"})
        tree.add(drift + classic + "?", {},
                 [](CommandContext &c) { c.respond(formatBoolean(false)); });
    for (const char *le :
         {"LENergy", "LENergy:LRANge", "LENergy:LE2M", "NMODe:LENergy:LE1M", "NMODe:LENergy:LRANge",
          "NMODe:LENergy:LE2M", "TMODe:LENergy:LE1M", "TMODe:LENergy:LRANge", "TMODe:LENergy:LE2M"})
        tree.add(drift + le + "?", {}, [](CommandContext &c) { c.respond(formatBoolean(true)); });
    tree.add(conf + ":CONNection:AUDio:A2DP:BITRate?", {},
             [](CommandContext &c) { c.respond(formatReal(a2dpBitRate(instanceState(c)))); });
    tree.add(conf + ":COMSettings:PORTs:CATalog?", {},
             [](CommandContext &c) { c.respond("\"COM1\",\"COM2\""); });
    tree.add(conf + ":USBSettings:DEVice:CATalog?", {},
             [](CommandContext &c) { c.respond("\"\""); }); // no USB EUT attached
    tree.add(conf + ":CONNection:RADDress:ZARN:LESignaling?", {},
             [](CommandContext &c) { c.respond(generatedAddress(c)); });
}
} // namespace

void registerSettingCommands(CommandTree &tree) {
    measurement::addSettingCommands(tree, settingsTable(), store, answer);
    addFrequency(tree, "TXT", "RFSettings:CHANnel:TXT", kClassicSpacing);
    addFrequency(tree, "DTM", "RFSettings:CHANnel:DTM", kLeSpacing);
    addFrequency(tree, "TMODe", "RFSettings:CHANnel:TMODe", kLeSpacing);
    addLoopbackFrequencies(tree);
    addReadOnlyValues(tree);
}

} // namespace zarnemu::signaling
