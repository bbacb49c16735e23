// PER measurement and PER search settings: attribute setters, one row each; the limits of the
// three LE PHYs are one switch and one number per PHY.
#include "ondri_common/frame.h"
#include "ondrim.h"

using ondri::ExportFrame;

namespace {

// The switch and limit attributes of one PHY; the limit is written only when its switch is
// exactly VI_TRUE, since both share one command and any other value leaves the limit off.
struct PhyLimit {
    // The names are the parameter names given to the frame next to each attribute. Rows carry no
    // PHY key, so a row belongs to a PHY only through its index in the table.
    const char *enabledName;
    ViAttr enabled;
    const char *limitName;
    ViAttr limit;
};

// clang-format off
constexpr PhyLimit kMeasurementLimits[] = {
    {"LE 1M PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY_ENABLED, "LE 1M PHY", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY},
    {"LE 2M PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY_ENABLED, "LE 2M PHY", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY},
    {"LE PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY_ENABLED, "LE PHY", ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY},
};
// Holds the same PHYs in the same order as the measurement table but points to the search
// attributes. The order must stay 1M, 2M, LE, because configureLimits pairs row i with setting i.
// A swapped row would still compile and would write one PHY's limit to another.
constexpr PhyLimit kSearchLimits[] = {
    {"LE 1M PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY_ENABLED, "LE 1M PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY},
    {"LE 2M PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY_ENABLED, "LE 2M PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY},
    {"LE PHY Enabled", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY_ENABLED, "LE PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY},
};
// clang-format on

struct PhySetting {
    // ViBoolean is an integer type in VISA, so a caller can pass values other than VI_TRUE and
    // VI_FALSE. The value is kept as it came in, and configureLimits compares it exactly.
    ViBoolean enabled;
    ViReal64 limit;
};

// Parameters 3 to 8: each PHY's switch, then its limit.
ViStatus configureLimits(ViSession io, ViInt32 instance, const PhyLimit (&phys)[3],
                         const PhySetting (&settings)[3]) {
    // Both arrays are taken by reference with a fixed length of 3, so a table with another number
    // of rows does not compile. One frame serves the whole call, and its result is read once at
    // the end.
    ExportFrame frame(io);
    frame.instance(instance);
    // The session is parameter 1 and the instance is parameter 2, so the first switch is number 3.
    // Each pass moves on by two: the switches are 3, 5 and 7, and their limits are 4, 6 and 8.
    ViInt32 position = 3;
    for (size_t i = 0; i < 3; ++i, position += 2) {
        frame.set(position, phys[i].enabledName, phys[i].enabled, settings[i].enabled);
        // The switch is written first and in each case, so a PHY can also be turned off here. With
        // the switch off, the limit argument is ignored: for {VI_FALSE, 30.0} in the second pair,
        // parameter 5 is set and parameter 6 is never handed to the frame.
        if (settings[i].enabled == VI_TRUE)
            frame.set(position + 1, phys[i].limitName, phys[i].limit, settings[i].limit);
    }
    // The position advances by two even when a limit was left out, so the numbers given to the
    // frame still match the exported signature.
    return frame.result();
}

} // namespace

// The number passed to set is the place of the argument in this signature, counted from 1 with the
// session. It has to change if a parameter is ever inserted before it.
ViStatus ondrim_ConfigurePERMeasTxLevel(ViSession instrumentHandle, ViInt32 instance,
                                        ViReal64 txLevel) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "TX Level", ONDRIM_ATTR_PER_MEASUREMENT_TX_LEVEL, txLevel)
        .result();
}

// The three values are neighbours of the same type, so the compiler cannot notice a swap. The
// order of the rows, their numbers and their attributes must be kept in step by hand.
ViStatus ondrim_ConfigurePERMeasLowEnergyIntegrity(ViSession instrumentHandle, ViInt32 instance,
                                                   ViBoolean le1MPHY, ViBoolean le2MPHY,
                                                   ViBoolean lePHY) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "LE 1M PHY", ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_1M_PHY, le1MPHY)
        .set(4, "LE 2M PHY", ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_2M_PHY, le2MPHY)
        .set(5, "LE PHY", ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_PHY, lePHY)
        .result();
}

// Uses the same parameter names and numbers as the measurement form and differs only in the
// attributes, which are those of the search. A change to one signature usually concerns both.
ViStatus ondrim_ConfigurePERMeasSearchLowEnergyIntegrity(ViSession instrumentHandle,
                                                         ViInt32 instance, ViBoolean le1MPHY,
                                                         ViBoolean le2MPHY, ViBoolean lePHY) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "LE 1M PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_1M_PHY, le1MPHY)
        .set(4, "LE 2M PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_2M_PHY, le2MPHY)
        .set(5, "LE PHY", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_PHY, lePHY)
        .result();
}

// Start and step are two separate attributes, written in parameter order. No relation between
// them, such as the sign of the step, is checked in this function.
ViStatus ondrim_ConfigurePERMeasSearchLevel(ViSession instrumentHandle, ViInt32 instance,
                                            ViReal64 start, ViReal64 step) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Start", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_START_LEVEL, start)
        .set(4, "Step", ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STEP_LEVEL, step)
        .result();
}

// Regroups the flat parameters into one {switch, limit} pair per PHY, in the row order of the
// table. An omitted pair would be filled with zeros and still compile, so all three must be
// listed.
ViStatus ondrim_ConfigurePERMeasLowEnergyLimits(ViSession instrumentHandle, ViInt32 instance,
                                                ViBoolean le1MPHYEnabled, ViReal64 le1MPHY,
                                                ViBoolean le2MPHYEnabled, ViReal64 le2MPHY,
                                                ViBoolean lePHYEnabled, ViReal64 lePHY) {
    return configureLimits(
        instrumentHandle, instance, kMeasurementLimits,
        {{le1MPHYEnabled, le1MPHY}, {le2MPHYEnabled, le2MPHY}, {lePHYEnabled, lePHY}});
}

// Differs from the measurement limits only in the table it passes, so both share the rule that a
// limit is sent only with its switch on.
ViStatus ondrim_ConfigurePERMeasSearchLowEnergyLimits(ViSession instrumentHandle, ViInt32 instance,
                                                      ViBoolean le1MPHYEnabled, ViReal64 le1MPHY,
                                                      ViBoolean le2MPHYEnabled, ViReal64 le2MPHY,
                                                      ViBoolean lePHYEnabled, ViReal64 lePHY) {
    return configureLimits(
        instrumentHandle, instance, kSearchLimits,
        {{le1MPHYEnabled, le1MPHY}, {le2MPHYEnabled, le2MPHY}, {lePHYEnabled, lePHY}});
}
