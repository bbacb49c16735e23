// Generic attribute access on the signaling table. There is no Int64 pair: the table's
// three Int64 attributes are reached only through the driver's own functions.
#include "ondris.h"
#include "ondris_driver.h"

// Passes typed attribute reads and writes straight to the driver-common layer and hands its status
// back unchanged. The C++ type of the value argument decides at compile time which form of
// ondri::setAttribute or ondri::getAttribute is called, so the exported signatures are what keep
// the value types apart. No state is kept here and no argument is checked here; session,
// capability name and attribute ID travel on as given. The last three exports ask for the names of
// repeated capabilities instead of values.
ViStatus ondris_SetAttributeViInt32(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt32 attributeValue) {
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_SetAttributeViReal64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViReal64 attributeValue) {
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_SetAttributeViString(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViString attributeValue) {
    // ViString points to writable characters; the cast adds const, so the call is resolved for the
    // read-only string type. The characters themselves are not copied by it.
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               static_cast<ViConstString>(attributeValue));
}

ViStatus ondris_SetAttributeViBoolean(ViSession instrumentHandle,
                                      ViString repeatedCapabilityName, ViAttr attributeID,
                                      ViBoolean attributeValue) {
    // ViBoolean is a 16-bit integer typedef, not C++ bool, so it stays a type distinct from
    // ViInt32. Widening the value before the call would select the wrong form.
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_GetAttributeViInt32(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt32 *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_GetAttributeViReal64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViReal64 *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_GetAttributeViString(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViInt32 bufferSize,
                                     ViChar attributeValue[]) {
    // Text needs two arguments, the size and then the buffer, where the scalar reads pass a single
    // pointer. The array parameter decays to a pointer without a length, so bufferSize has to
    // describe the caller's buffer.
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID, bufferSize,
                               attributeValue);
}

ViStatus ondris_GetAttributeViBoolean(ViSession instrumentHandle,
                                      ViString repeatedCapabilityName, ViAttr attributeID,
                                      ViBoolean *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondris_GetAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                       ViString repcapNameID, ViInt32 index, ViInt32 bufferSize,
                                       ViChar repcapname[]) {
    // The attribute ID comes directly after the session here and the capability name after it, the
    // reverse of the value functions above. All of these IDs and sizes are integers, so a swapped
    // pair may still compile.
    return ondri::getAttributeRepCapName(instrumentHandle, attributeID, repcapNameID, index,
                                         bufferSize, repcapname);
}

ViStatus ondris_GetAttributeRepeatedCapabilityIds(ViSession instrumentHandle,
                                                  ViAttr attributeID, ViInt32 bufferSize,
                                                  ViChar repeatedCapabilityId_s[]) {
    return ondri::getAttributeRepeatedCapabilityIds(instrumentHandle, attributeID, bufferSize,
                                                    repeatedCapabilityId_s);
}

ViStatus ondris_GetAttributeRepeatedCapabilityIdNames(ViSession instrumentHandle,
                                                      ViAttr attributeID,
                                                      ViString repeatedCapabilityId,
                                                      ViInt32 bufferSize,
                                                      ViChar repeatedCapabilityIdName_s[]) {
    return ondri::getAttributeRepeatedCapabilityIdNames(
        instrumentHandle, attributeID, repeatedCapabilityId, bufferSize,
        repeatedCapabilityIdName_s);
}
