// The stable value sets of the dirty transmitter: the ten frequency offsets (Hz), symbol
// timing errors (ppm) and modulation indices the tester steps through for each burst
// type, as the Bluetooth RF test procedures give them for BR/EDR and for LE. They are the
// instrument's own and read-only.
#include <string>
#include <vector>

#include "signaling/commands.h"

namespace zarnemu::signaling {

namespace {
using ValueSet = std::vector<double>;

// clang-format off
const ValueSet kClassicOffsets = {75000, 14000, -2000, 1000, 52000, 0, -56000, 97000, -25000, 3000};
const ValueSet kLeOffsets      = {100000, 19000, -3000, 1000, 52000, 0, -56000, 97000, -25000, 3000};
const ValueSet kClassicTiming  = {-20, -20, 20, 20, 20, -20, -20, 20, -20, 20};
const ValueSet kLeTiming       = {-50, -50, 50, 50, 50, -50, -50, 50, -50, 50};
const ValueSet kClassicIndex   = {0.28, 0.30, 0.29, 0.32, 0.33, 0.34, 0.29, 0.31, 0.28, 0.35};
const ValueSet kLeIndex        = {0.45, 0.48, 0.46, 0.52, 0.53, 0.54, 0.47, 0.50, 0.45, 0.55};
const ValueSet kLeStableIndex  = {0.495, 0.499, 0.496, 0.501, 0.502, 0.503, 0.497, 0.5, 0.495, 0.505};

const std::vector<const char *> kLeBursts = {
    "LENergy", "LENergy:LRANge", "LENergy:LE2M",
    "NMODe:LENergy:LE1M", "NMODe:LENergy:LE2M", "NMODe:LENergy:LRANge",
    "TMODe:LENergy:LE1M", "TMODe:LENergy:LRANge", "TMODe:LENergy:LE2M"};
const std::vector<const char *> kStandardLeBursts = {
    "STANdard:LENergy", "STANdard:LENergy:LRANge", "STANdard:LENergy:LE2M",
    "NMODe:LENergy:LE1M", "NMODe:LENergy:LE2M", "NMODe:LENergy:LRANge",
    "STANdard:TMODe:LENergy:LE1M", "STANdard:TMODe:LENergy:LRANge", "STANdard:TMODe:LENergy:LE2M"};
const std::vector<const char *> kStableLeBursts = {
    "LENergy", "LENergy:LRANge", "LENergy:LE2M",
    "TMODe:LENergy:LE1M", "TMODe:LENergy:LRANge", "TMODe:LENergy:LE2M"};

// One family of queries: the header below RFSettings:DTX:STABle:, the BR/EDR burst types
// with the BR/EDR set, the LE burst types with the LE set.
struct Family {
    const char *node;
    std::vector<const char *> classic;
    const ValueSet *classicSet;
    std::vector<const char *> le;
    const ValueSet *leSet;
};
const Family kFamilies[] = {
    {"FOFFset",       {"BRATe", "EDR"}, &kClassicOffsets, kLeBursts,         &kLeOffsets},
    {"STERror",       {"BRATe", "EDR"}, &kClassicTiming,  kLeBursts,         &kLeTiming},
    {"MINDex",        {"BRATe"},        &kClassicIndex,   kStandardLeBursts, &kLeIndex},
    {"MINDex:STABle", {},               nullptr,          kStableLeBursts,   &kLeStableIndex},
};
// clang-format on

std::string valueList(const ValueSet &set) {
    std::string text;
    for (double value : set) text += (text.empty() ? "" : ",") + formatReal(value);
    return text;
}

void addQueries(CommandTree &tree, const std::string &node, const std::vector<const char *> &bursts,
                const ValueSet *set) {
    for (const char *burst : bursts)
        tree.add(node + burst + "?", {}, [set](CommandContext &c) { c.respond(valueList(*set)); });
}
} // namespace

void registerDirtyTransmitterValueSets(CommandTree &tree) {
    for (const Family &family : kFamilies) {
        const std::string node =
            signalingNode("CONFigure") + ":RFSettings:DTX:STABle:" + family.node + ":";
        addQueries(tree, node, family.classic, family.classicSet);
        addQueries(tree, node, family.le, family.leSet);
    }
}

} // namespace zarnemu::signaling
