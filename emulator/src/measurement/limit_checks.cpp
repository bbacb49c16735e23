/*
 * Turns stored limit settings into checks on single result fields and judges values by them. A
 * fixed table binds a field of a result family to positions in a limit setting's parameter list;
 * limitChecksOf resolves the rows that match a family and result type, and verdictUnder applies
 * one resolved check to one value. The positions rely on the parameter order in which the limit
 * settings were added.
 */
#include "measurement/limit_checks.h"

#include <cmath>
#include <string>

#include "measurement/settings_table.h"

namespace zarnemu::measurement {

namespace {

// Band sets both sides, Upper and Lower one side, and Magnitude an upper side for the absolute
// value.
enum class Bound { Band, Upper, Lower, Magnitude };

// One field of a family compared with values of a limit setting. `low` and `high` index the
// setting's numbers; the switch is `firstSwitch`, or with `switchesByType` the one of the
// result type (CURR, AVER, MAX, MIN in order), none for a type beyond `switchCount`.
struct Binding {
    const char *family;
    std::size_t field;
    const char *limit; // the limit's key after "limit:"
    Bound bound;
    std::size_t low, high;
    std::size_t firstSwitch;
    int switchCount = 1;
    bool switchesByType = false;
};

// clang-format off
const Binding kBindings[] = {
    {"PVT:BRATe", 0, "BRATe:PVT", Bound::Band, 0, 1, 3, 4, true},
    {"PVT:BRATe", 1, "BRATe:PVT", Bound::Upper, 0, 2, 7, 4, true},
    {"PVT:LENergy", 0, "LENergy:PVT", Bound::Band, 0, 1, 3, 4, true},
    {"PVT:LENergy:LE2M", 0, "LENergy:LE2M:PVT", Bound::Band, 0, 1, 3, 4, true},
    {"PVT:LENergy:LRANge", 0, "LENergy:LRANge:PVT", Bound::Band, 0, 1, 3, 4, true},
    {"MODulation:BRATe", 8, "BRATe:MRATio", Bound::Lower, 0, 0, 1},
    {"MODulation:BRATe", 9, "BRATe:FACCuracy", Bound::Magnitude, 0, 0, 1, 3, true},
    {"MODulation:LENergy", 8, "LENergy:MRATio", Bound::Lower, 0, 0, 1},
    {"MODulation:LENergy", 9, "LENergy:FOFFset", Bound::Magnitude, 0, 0, 1, 3, true},
    {"MODulation:LENergy:LE2M", 8, "LENergy:LE2M:MRATio", Bound::Lower, 0, 0, 1},
    {"MODulation:LENergy:LE2M", 9, "LENergy:LE2M:FOFFset", Bound::Magnitude, 0, 0, 1, 3, true},
    {"MODulation:LENergy:LRANge", 9, "LENergy:LRANge:FOFFset", Bound::Magnitude, 0, 0, 1, 3, true},
    {"SACP:BRATe", 2, "SACP", Bound::Upper, 0, 2, 4},
    {"SACP:LENergy", 1, "LENergy:SACP", Bound::Upper, 0, 2, 4},
    {"SACP:LENergy:LE2M", 1, "LENergy:LE2M:SACP", Bound::Upper, 0, 2, 4},
    {"SACP:LENergy:LRANge", 1, "LENergy:LRANge:SACP", Bound::Upper, 0, 2, 4},
};
// clang-format on

} // namespace

std::vector<LimitCheck> limitChecksOf(const Family &family, const SettingsStore &settings,
                                      int type) {
    std::vector<LimitCheck> checks;
    // A standard deviation is not comparable with limits meant for the values themselves.
    if (type == kDeviation) return checks;
    for (const Binding &b : kBindings) {
        if (family.path != b.family) continue;
        // FACCuracy has three switches, so type 3 (minimum) gets no check and its field falls back
        // to the spread verdict.
        if (b.switchesByType && type >= b.switchCount) continue;
        const std::string key = std::string("limit:") + b.limit;
        const std::size_t index = settingIndex(key);
        const std::vector<Value> values = settings.get(index);
        const std::vector<ParamRule> &rules = settingsTable()[index].rules;
        // Rules and values share their index. A limit may be an integer: the SACP rows use number
        // 2, which is a whole number.
        auto at = [&](std::size_t i) {
            return rules[i].type == ParamRule::Type::Number
                       ? values[i].number
                       : static_cast<double>(values[i].integer);
        };
        LimitCheck check;
        check.field = b.field;
        // For field 1 of PVT:BRATe and type 2 (maximum) this reads values[7 + 2], the third of the
        // second group of four switches.
        check.enabled = values[b.firstSwitch + (b.switchesByType ? type : 0)].flag();
        if (b.bound == Bound::Band || b.bound == Bound::Lower) check.lower = at(b.low);
        if (b.bound == Bound::Band || b.bound == Bound::Upper || b.bound == Bound::Magnitude)
            check.upper = at(b.high);
        check.magnitude = b.bound == Bound::Magnitude;
        checks.push_back(check);
    }
    return checks;
}

const char *verdictUnder(const LimitCheck &check, double value) {
    // A switched-off limit passes the value; the field does not go back to its spread verdict.
    if (!check.enabled) return "OK";
    // With a limit of 75e3, a value of -80e3 is compared as 80e3 and gives ULEU. A value equal to
    // a limit passes.
    const double compared = check.magnitude ? std::fabs(value) : value;
    if (compared > check.upper) return "ULEU";
    if (compared < check.lower) return "ULEL";
    return "OK";
}

} // namespace zarnemu::measurement
