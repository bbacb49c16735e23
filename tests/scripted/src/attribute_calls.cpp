// viGetAttribute, viSetAttribute and the buffer calls viSetBuf and viFlush.
#include <cstdio>
#include <cstring>

#include "attributes.h"
#include "registry.h"
#include "text.h"

using scripted::AttributeInfo;
using scripted::Object;
using scripted::Script;

namespace {

// Writes exactly the attribute's width in bytes, since the caller passes a variable of that size.
// The casts keep the low bytes, so a sign-extended negative value arrives as the right two's
// complement pattern. Width 0 means text and is dealt with before this is called.
void storeNumber(void *out, unsigned width, ViUInt64 value) {
    switch (width) {
    case 1:
        *static_cast<ViUInt8 *>(out) = static_cast<ViUInt8>(value);
        break;
    case 2:
        *static_cast<ViUInt16 *>(out) = static_cast<ViUInt16>(value);
        break;
    case 4:
        *static_cast<ViUInt32 *>(out) = static_cast<ViUInt32>(value);
        break;
    default:
        *static_cast<ViUInt64 *>(out) = value;
        break;
    }
}

// VI_SUCCESS also stands for nothing programmed, so the callers simply go on with their normal
// checks.
ViStatus programmedAttributeStatus(const Script::State &state, ViAttr id) {
    const auto found = state.attributeStatus.find(id);
    return found == state.attributeStatus.end() ? VI_SUCCESS : found->second;
}

// Both containers must change together: ownValues is what makes sessionNumber prefer this number
// to one programmed in the script.
void setOwnNumber(Object &object, ViAttr id, ViUInt64 value) {
    object.numbers[id] = value;
    object.ownValues.insert(id);
}

bool isUserData(ViAttr id) { return id == VI_ATTR_USER_DATA_32 || id == VI_ATTR_USER_DATA_64; }

// User data is usually a pointer, so its value is left out to keep log lines the same between
// runs. An attribute outside the table has no known width or sign, and its value is printed as an
// unsigned number.
std::string setLine(const AttributeInfo *info, ViAttr id, ViAttrState value) {
    std::string line = "viSetAttribute " + scripted::attributeName(id);
    if (isUserData(id)) return line;
    return line + " " + (info ? scripted::attributeValueText(*info, value) : std::to_string(value));
}

constexpr ViUInt16 kBufferMask = VI_READ_BUF | VI_WRITE_BUF | VI_IO_IN_BUF | VI_IO_OUT_BUF;

} // namespace

extern "C" {

// The call is recorded before any check, so refused calls are in the log too. An invalid session
// is reported first, then a status programmed for the attribute, which therefore works even for an
// id outside the table.
ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void *attrValue) {
    return scripted::withActiveScript("viGetAttribute", [&](Script::State &state) -> ViStatus {
        state.record("viGetAttribute " + scripted::attributeName(attrName));
        const Object *object = state.find(vi);
        if (object == nullptr) return VI_ERROR_INV_OBJECT;
        const ViStatus programmed = programmedAttributeStatus(state, attrName);
        if (programmed != VI_SUCCESS) return programmed;
        const AttributeInfo *info = scripted::findAttribute(attrName);
        if (info == nullptr) return VI_ERROR_NSUP_ATTR;
        if (attrValue == nullptr) return VI_ERROR_INV_PARAMETER;
        if (info->width == 0) {
            const std::string *text = scripted::sessionText(state, *object, attrName);
            if (text == nullptr) return VI_ERROR_NSUP_ATTR;
            // The caller's buffer must hold 256 bytes. Longer text is cut to 255 characters and is
            // still terminated.
            std::snprintf(static_cast<ViChar *>(attrValue), 256, "%s", text->c_str());
            return VI_SUCCESS;
        }
        const ViUInt64 *value = scripted::sessionNumber(state, *object, attrName);
        // A known attribute may have no value in this session, such as a serial setting on a LAN
        // session.
        if (value == nullptr) return VI_ERROR_NSUP_ATTR;
        storeNumber(attrValue, info->width, *value);
        return VI_SUCCESS;
    });
}

ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue) {
    return scripted::withActiveScript("viSetAttribute", [&](Script::State &state) -> ViStatus {
        const AttributeInfo *info = scripted::findAttribute(attrName);
        state.record(setLine(info, attrName, attrValue));
        Object *object = state.find(vi);
        if (object == nullptr) return VI_ERROR_INV_OBJECT;
        // The queued result is taken before the attribute is looked at, so a call uses one up even
        // if the set would then be refused. A result other than VI_SUCCESS, warnings included,
        // ends the call with nothing stored.
        const ViStatus queued = state.takeFreeResult(scripted::FreeCall::SetAttribute);
        if (queued != VI_SUCCESS) return queued;
        const ViStatus programmed = programmedAttributeStatus(state, attrName);
        if (programmed != VI_SUCCESS) return programmed;
        if (info == nullptr) return VI_ERROR_NSUP_ATTR;
        if (info->readOnly) return VI_ERROR_ATTR_READONLY;
        if (!scripted::fitsAttribute(*info, attrValue)) return VI_ERROR_NSUP_ATTR_STATE;
        setOwnNumber(*object, attrName, attrValue);
        // Reached only by a successful set. The map is shared by all sessions of the script, so
        // the latest set wins, whichever session made it.
        state.lastSet[attrName] = attrValue;
        return VI_SUCCESS;
    });
}

ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size) {
    return scripted::withActiveScript("viSetBuf", [&](Script::State &state) -> ViStatus {
        state.record("viSetBuf " + std::to_string(mask) + " " + std::to_string(size));
        Object *object = state.findInstrument(vi);
        if (object == nullptr) return VI_ERROR_INV_OBJECT;
        // The mask is checked before a queued result is taken, so a call with a bad mask leaves
        // the queue as it was.
        if (mask == 0 || (mask & ~kBufferMask) != 0) return VI_ERROR_INV_MASK;
        const ViStatus status = state.takeFreeResult(scripted::FreeCall::SetBuf);
        // Only errors, which are negative, stop here. A programmed warning still changes the sizes
        // and is then returned.
        if (status < VI_SUCCESS) return status;
        // Stored directly, because viSetAttribute refuses the two size attributes as read-only.
        // One mask may change both.
        if (mask & (VI_READ_BUF | VI_IO_IN_BUF)) setOwnNumber(*object, VI_ATTR_RD_BUF_SIZE, size);
        if (mask & (VI_WRITE_BUF | VI_IO_OUT_BUF)) setOwnNumber(*object, VI_ATTR_WR_BUF_SIZE, size);
        return status;
    });
}

ViStatus viFlush(ViSession vi, ViUInt16 mask) {
    return scripted::withActiveScript("viFlush", [&](Script::State &state) -> ViStatus {
        state.record("viFlush " + std::to_string(mask));
        if (state.findInstrument(vi) == nullptr) return VI_ERROR_INV_OBJECT;
        // Any combination of the low eight bits is accepted, a wider range than viSetBuf allows,
        // because viFlush also has flags for discarding data.
        if (mask == 0 || (mask & ~0xFFu) != 0) return VI_ERROR_INV_MASK;
        return state.takeFreeResult(scripted::FreeCall::Flush);
    });
}

} // extern "C"
