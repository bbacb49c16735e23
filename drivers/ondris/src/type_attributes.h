// Attributes chosen by a selector parameter (a burst type, a burst-and-measurement type):
// one table row per value that selects a setting. A value the table does not list selects
// nothing and is refused before anything is sent, whatever the range checking.
#pragma once

#include <array>
#include <span>

#include "ondri_common/frame.h"

namespace ondris {

// The attribute of one selector value.
struct TypeAttribute {
    ViInt32 type;
    ViAttr id;
};

// How a value outside its table is reported while range checking is on.
enum class Refusal {
    InvalidValue, // the tables of many values
    OutOfRange,   // the LE 1M / LE 2M functions (types 1 and 5)
};

// The types of the LE 1M / LE 2M functions.
inline constexpr ViInt32 kLeTypes[] = {1, 5};
inline constexpr ViInt32 kLe1M = kLeTypes[0];
inline constexpr ViInt32 kLe2M = kLeTypes[1];

// The types 1 (LE 1M) and 5 (LE 2M) and their attributes.
constexpr std::array<TypeAttribute, 2> le(ViAttr le1M, ViAttr le2M) {
    return {{{kLeTypes[0], le1M}, {kLeTypes[1], le2M}}};
}

// A selector value that selects nothing: refused also while range checking is off.
ViStatus selectsNothing(ViSession io, ViInt32 value);

// Stops the frame with the refusal of a value that selects nothing.
void refuseType(ondri::ExportFrame &frame, ViInt32 position, const char *name, ViInt32 type,
                Refusal refusal);

// The attribute `type` selects in `table`, or 0 after the frame has been stopped with the
// refusal of the parameter.
ViAttr selectedAttribute(ondri::ExportFrame &frame, ViInt32 position, const char *name,
                         ViInt32 type, std::span<const TypeAttribute> table,
                         Refusal refusal = Refusal::InvalidValue);

// One value written to the attribute its type selects: type at position 3, value at 4.
template <typename Value>
ViStatus setByType(ViSession io, ViInt32 instance, ViInt32 type,
                   std::span<const TypeAttribute> table, Refusal refusal, const char *typeName,
                   const char *name, Value value) {
    ondri::ExportFrame frame(io);
    frame.instance(instance);
    const ViAttr id = selectedAttribute(frame, 3, typeName, type, table, refusal);
    return frame.set(4, name, id, value).result();
}

// One value read from the attribute its type selects: type at position 3, output at 4.
template <typename Value>
ViStatus getByType(ViSession io, ViInt32 instance, ViInt32 type,
                   std::span<const TypeAttribute> table, const char *typeName, const char *name,
                   Value *value) {
    ondri::ExportFrame frame(io);
    frame.instance(instance);
    const ViAttr id = selectedAttribute(frame, 3, typeName, type, table, Refusal::InvalidValue);
    return frame.get(4, name, id, value).result();
}

} // namespace ondris
