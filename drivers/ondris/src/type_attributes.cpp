/*
 * Finds the attribute a selector value stands for by a linear search of its table, and stops the
 * frame with a recorded error when no row matches.
 */
#include "type_attributes.h"

namespace ondris {

ViStatus selectsNothing(ViSession io, ViInt32 value) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE,
                          "Value %ld selects no setting", static_cast<long>(value));
    return KV_ERROR_INVALID_PARAMETER;
}

void refuseType(ondri::ExportFrame &frame, ViInt32 position, const char *name, ViInt32 type,
                Refusal refusal) {
    frame.param(position, name, [&] {
        const ViStatus status = refusal == Refusal::OutOfRange
                                    ? InvalidViInt32Range(frame.io(), type, kLe1M, kLe2M)
                                    : InvalidViInt32Value(frame.io(), type);
        // If the chosen check lets the value pass, selectsNothing still supplies an error, so this
        // step cannot succeed.
        return status != VI_SUCCESS ? status : selectsNothing(frame.io(), type);
    });
}

ViAttr selectedAttribute(ondri::ExportFrame &frame, ViInt32 position, const char *name,
                         ViInt32 type, std::span<const TypeAttribute> table, Refusal refusal) {
    for (const TypeAttribute &row : table)
        if (row.type == type) return row.id;
    refuseType(frame, position, name, type, refusal);
    // setByType and getByType still chain set or get with this 0 and rely on the frame being
    // stopped.
    return 0;
}

} // namespace ondris
