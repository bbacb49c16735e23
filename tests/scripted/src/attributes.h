// What the scripted instrument knows of each VISA attribute: its name, the width of its
// value, whether it is signed or read-only, and the defaults of a new session.
#ifndef ONDRI_TESTS_SCRIPTED_ATTRIBUTES_H
#define ONDRI_TESTS_SCRIPTED_ATTRIBUTES_H

#include <visa/visa.h>

#include "resource_name.h"
#include "state.h"

namespace scripted {

struct AttributeInfo {
    ViAttr id;
    const char *name;
    unsigned width; // bytes of a numeric value; 0 for a text (ViChar[256])
    bool isSigned;
    bool readOnly;
};

// The record of a visa.h attribute, or nullptr.
const AttributeInfo *findAttribute(ViAttr id);

// Whether value is representable in the attribute's width.
bool fitsAttribute(const AttributeInfo &info, ViUInt64 value);

// The value as its attribute would hold it, in decimal ("-1" for a signed 16-bit 0xFFFF).
std::string attributeValueText(const AttributeInfo &info, ViUInt64 value);

// The value a session reads: its own setting, else the value the script programmed, else its
// default; nullptr when it has none.
const ViUInt64 *sessionNumber(const Script::State &state, const Object &object, ViAttr id);
const std::string *sessionText(const Script::State &state, const Object &object, ViAttr id);

// Fill the defaults of a new resource-manager or instrument session.
void setResourceManagerDefaults(Object &object);
void setInstrumentDefaults(Object &object, const ResourceName &name, ViUInt16 interfaceType,
                           const std::string &resourceClass);

} // namespace scripted

#endif
