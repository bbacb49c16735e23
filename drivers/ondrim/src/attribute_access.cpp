// Generic attribute access and the hexadecimal write callback of the measurement driver.
#include "ondrim.h"
#include "ondrim_driver.h"

// The typed setters share one shape: each hands its arguments unchanged to ondri::setAttribute and
// returns that call's status as it is. The C entry points need a separate name per type, while the
// common layer uses one name and tells the types apart by the value argument.
ViStatus ondrim_SetAttributeViInt32(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt32 attributeValue) {
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

// A separate 64-bit entry point is needed for attributes such as 1150104, whose limit of
// 0xFFFFFFFFFFFF does not fit in a ViInt32.
ViStatus ondrim_SetAttributeViInt64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt64 attributeValue) {
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

// Takes the attributes built with real64, for example the centre frequency 1150005 with its range
// of 100000000 to 6000000000.
ViStatus ondrim_SetAttributeViReal64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViReal64 attributeValue) {
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondrim_SetAttributeViString(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViString attributeValue) {
    // ViString points to writable characters. The cast adds const, so the text is passed on under
    // the read-only string type.
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               static_cast<ViConstString>(attributeValue));
}

ViStatus ondrim_SetAttributeViBoolean(ViSession instrumentHandle,
                                      ViString repeatedCapabilityName, ViAttr attributeID,
                                      ViBoolean attributeValue) {
    // ViBoolean is an unsigned 16-bit type in the VISA headers, so it stays distinct from ViInt32
    // when the common call is resolved by argument type.
    return ondri::setAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

// The getters mirror the setters, but the value comes back through the pointer and the return
// value carries only the status. The pointer's type selects the matching ondri::getAttribute, so
// it must fit the type of the attribute's record.
ViStatus ondrim_GetAttributeViInt32(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt32 *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondrim_GetAttributeViInt64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                    ViAttr attributeID, ViInt64 *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

ViStatus ondrim_GetAttributeViReal64(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViReal64 *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

// Text needs the buffer size as an extra argument, because the array parameter is just a pointer
// and carries no length. The size goes before the buffer in the forwarded call too.
ViStatus ondrim_GetAttributeViString(ViSession instrumentHandle, ViString repeatedCapabilityName,
                                     ViAttr attributeID, ViInt32 bufferSize,
                                     ViChar attributeValue[]) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               bufferSize, attributeValue);
}

ViStatus ondrim_GetAttributeViBoolean(ViSession instrumentHandle,
                                      ViString repeatedCapabilityName, ViAttr attributeID,
                                      ViBoolean *attributeValue) {
    return ondri::getAttribute(instrumentHandle, repeatedCapabilityName, attributeID,
                               attributeValue);
}

// Here the attribute comes before the repeated capability, the reverse of the getters and setters.
// The index picks one name, which is written to the caller's buffer.
ViStatus ondrim_GetAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                       ViString repcapNameID, ViInt32 index, ViInt32 bufferSize,
                                       ViChar repcapname[]) {
    return ondri::getAttributeRepCapName(instrumentHandle, attributeID, repcapNameID, index,
                                         bufferSize, repcapname);
}

// The result goes to a caller's buffer of bufferSize characters, and the status is passed through.
ViStatus ondrim_GetAttributeRepeatedCapabilityIds(ViSession instrumentHandle, ViAttr attributeID,
                                                  ViInt32 bufferSize,
                                                  ViChar repeatedCapabilityId_s[]) {
    return ondri::getAttributeRepeatedCapabilityIds(instrumentHandle, attributeID, bufferSize,
                                                    repeatedCapabilityId_s);
}

// Unlike the query above, this one also takes a repeated capability identifier and asks for the
// names that belong to it.
ViStatus ondrim_GetAttributeRepeatedCapabilityIdNames(ViSession instrumentHandle,
                                                      ViAttr attributeID,
                                                      ViString repeatedCapabilityId,
                                                      ViInt32 bufferSize,
                                                      ViChar repeatedCapabilityIdName_s[]) {
    return ondri::getAttributeRepeatedCapabilityIdNames(instrumentHandle, attributeID,
                                                        repeatedCapabilityId, bufferSize,
                                                        repeatedCapabilityIdName_s);
}

// Not called by the wrappers here: the attribute records refer to it by address, through hex in
// the attribute table. Records of both int32 and int64 type use it, so value is an untyped pointer
// and attr goes along with it to ondri::hexWrite.
ViStatus ondrim_hex_WriteCallback(ViSession instrumentHandle, ViConstString repCapName,
                                  KvAttrProperties *attr, void *value) {
    // The callback's own name is passed as a string literal, so a rename of the function has to be
    // repeated here by hand.
    return ondri::hexWrite(instrumentHandle, repCapName, attr, value,
                           "ondrim_hex_WriteCallback");
}
