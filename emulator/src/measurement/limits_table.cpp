/*
 * Builds the table rows of the limit commands. Each call of add describes one command as an
 * ordered list of parameter groups and expands it into one rule and one default per parameter, so
 * both lists share an index. That order is also the order of the command's parameters, and the
 * limit checks address numbers and switches by it. Low energy PHYs share one routine that varies
 * only the header and two optional limits.
 */
#include "measurement/limits_table.h"

#include <initializer_list>
#include <string>

namespace zarnemu::measurement {

namespace {

// Every header here is appended to this prefix, while the setting's key uses only the appended
// part.
const std::string kLimit = "CONFigure:BLUetooth:MEASurement<1..16>:MEValuation:LIMit:";
// Range of the low energy FACCuracy limit, far beyond its default of 150e3.
constexpr double kWide = 1e9;

// One group of parameters of a limit command: `count` numbers, integers or switches.
struct Part {
    // All bounds and defaults are held as doubles and converted to int64_t for integer rules.
    ParamRule::Type type;
    double min, max, def;
    int count;
};
Part numbers(double min, double max, double def, int count = 1) {
    return {ParamRule::Type::Number, min, max, def, count};
}
Part wholes(double min, double max, double def, int count = 1) {
    return {ParamRule::Type::Integer, min, max, def, count};
}
// The range 0 to 1 is not used for a boolean rule; only the default matters, 1 for on.
Part switches(int count, bool on = true) {
    return {ParamRule::Type::Boolean, 0, 1, on ? 1.0 : 0.0, count};
}

void add(std::vector<Setting> &table, const std::string &header,
         std::initializer_list<Part> parts) {
    // The key must match the one the limit checks build from their table, letter for letter, or
    // their lookup does not find this row.
    Setting s{kLimit + header, {}, {}, "limit:" + header, false, false};
    for (const Part &p : parts) {
        for (int i = 0; i < p.count; ++i) {
            if (p.type == ParamRule::Type::Number) s.rules.push_back(number(p.min, p.max, p.def));
            if (p.type == ParamRule::Type::Integer)
                s.rules.push_back(integer(static_cast<int64_t>(p.min), static_cast<int64_t>(p.max),
                                          static_cast<int64_t>(p.def)));
            if (p.type == ParamRule::Type::Boolean) s.rules.push_back(boolean());
            // Runs once per parameter, not per group: numbers(0, 250e3, 50e3, 3) adds three rules
            // and three defaults.
            s.defaults.push_back(p.def);
        }
    }
    table.push_back(std::move(s));
}

// The limits every low-energy PHY has, below `phy` ("LENergy:", "LENergy:LE2M:", ...).
void addLowEnergy(std::vector<Setting> &t, const std::string &phy, bool twoSymbolDeviation,
                  bool modulationRatio) {
    // `phy` has to end with a colon, as the command name is appended directly: "LENergy:LE2M:"
    // gives "LENergy:LE2M:DELTa".
    add(t, phy + "DELTa", {numbers(150e3, 250e3, 150e3), switches(1)});
    add(t, phy + "FOFFset", {numbers(0, 250e3, 150e3), switches(3)});
    add(t, phy + "FDRift", {numbers(0, 250e3, 50e3, 3), switches(9)});
    for (const char *type : {"DAVerage", "DMAXimum", "DMINimum"}) {
        add(t, phy + type, {numbers(0, 500e3, 400e3, 2), switches(4)});
        if (twoSymbolDeviation)
            add(t, phy + type + ":DF2S", {numbers(0, 500e3, 400e3, 2), switches(4)});
    }
    if (modulationRatio) add(t, phy + "MRATio", {numbers(0, 2, 0.8), switches(1)});
    // Numbers 0 to 2 precede switches 3 to 10; the limit checks use 0 and 1 as a band with
    // switches 3 to 6.
    add(t, phy + "PVT",
        {numbers(-99.99, 99.99, -20), numbers(-99.99, 99.99, 10), numbers(-99.99, 99.99, 3),
         switches(8)});
    // Positions are 0 and 1 for the levels, 2 for the whole number and 3 and 4 for the switches;
    // the limit checks read 2 and 4.
    add(t, phy + "SACP", {numbers(-80, -10, -20, 2), wholes(0, 16, 3), switches(2)});
    add(t, phy + "FACCuracy", {numbers(-kWide, kWide, 150e3), switches(3)});
}

} // namespace

void addLimitSettings(std::vector<Setting> &t) {
    // Basic rate: 99 % bandwidth, frequency accuracy, deviations, drifts, modulation ratio,
    // power versus time (nominal power lower, upper, peak power, 4 + 4 switches by result type).
    add(t, "BRATe:DELTa", {numbers(100e3, 150e3, 100e3), switches(1)});
    add(t, "BRATe:FACCuracy", {numbers(0, 250e3, 75e3), switches(3)});
    for (const char *type : {"DAVerage", "DMAXimum", "DMINimum"})
        add(t, std::string("BRATe:") + type, {numbers(0, 500e3, 175e3, 4), switches(8)});
    add(t, "BRATe:FDRift", {numbers(0, 250e3, 25e3, 2), switches(6)});
    add(t, "BRATe:FDRift:APACket", {numbers(0, 250e3, 25e3, 4), switches(12)});
    add(t, "BRATe:MRATio", {numbers(0, 2, 0.8), switches(1)});
    // Expands to numbers 0 to 2 and switches 3 to 10. A parameter inserted in front would shift
    // every position the limit checks use.
    add(t, "BRATe:PVT",
        {numbers(-10, 30, -10), numbers(-10, 30, 20), numbers(-10, 30, 23), switches(8)});
    // EDR: DEVM per modulation, phase encoding, frequency stability, power versus time.
    for (const char *modulation : {"DQPSk", "DPSK"})
        add(t, std::string("EDR:") + modulation + ":DEVM", {numbers(0, 1, 0.2, 3), switches(7)});
    // Two whole numbers, each with default 1, followed by two switches.
    add(t, "EDR:PENCoding:SSEQuence", {wholes(0, 1000, 1, 2), switches(2)});
    add(t, "EDR:PENCoding", {numbers(0, 1, 0.01), switches(1)});
    add(t, "EDR:FSTability", {numbers(0, 250e3, 75e3, 3), switches(9)});
    add(t, "EDR:PVT", {numbers(-99.99, 99.99, -4, 2), numbers(-9.99, 9.99, 1, 2), switches(8)});
    // Spectrum.
    add(t, "SOBW",
        {numbers(-80, 40, -20), numbers(1000, 2e6, 1.5e6), numbers(0.001, 4e6, 1e6), switches(2)});
    add(t, "SACP", {numbers(-80, -10, -20, 2), wholes(0, 16, 3), switches(2)});
    // Nine parameters in all: two numbers, a whole number, two more numbers and four switches.
    add(t, "SGACp",
        {numbers(-80, -10, -20, 2), wholes(0, 16, 3), numbers(-80, 0, -26, 2), switches(4)});
    add(t, "FRANge", {numbers(-5e6, 0, -1e6), numbers(0, 5e6, 1e6), switches(2)});
    // Low energy 1M, 2M and long range.
    addLowEnergy(t, "LENergy:", true, true);
    addLowEnergy(t, "LENergy:LE2M:", true, true);
    // Without the two optional parts a PHY gets 9 settings instead of 13: three DF2S rows and
    // MRATio are left out.
    addLowEnergy(t, "LENergy:LRANge:", false, false);
    // Constant tone extension.
    for (const char *phy : {"LE1M", "LE2M"}) {
        // The loop yields three settings per PHY, with keys such as
        // "limit:CTE:LENergy:LE1M:FOFFset".
        const std::string cte = std::string("CTE:LENergy:") + phy + ":";
        add(t, cte + "FOFFset", {numbers(0, 500e3, 150e3), switches(3)});
        add(t, cte + "FDRift", {numbers(0, 500e3, 50e3, 3), switches(9)});
        add(t, cte + "PDEViation", {numbers(0.01, 1, 0.5, 2), switches(2)});
    }
}

} // namespace zarnemu::measurement
