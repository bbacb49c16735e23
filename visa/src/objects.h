// The objects a VISA handle can name (resource manager, instrument session, find list, event
// context) and the process-wide table that maps handles to them.
#pragma once

#include "session_settings.h"

#include <visa/visa.h>

#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace ondri::visa {

enum class ObjectKind { ResourceManager, Instrument, FindList, Event };

class Object {
public:
    Object(ObjectKind kind, ViObject parent) : kind_(kind), parent_(parent) {}
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object() = default;

    ObjectKind kind() const { return kind_; }
    ViObject handle() const { return handle_; }
    void setHandle(ViObject handle) { handle_ = handle; }
    // The object this one was created from and is closed with (0 for a resource manager).
    ViObject parent() const { return parent_; }

    void addChild(ViObject child);
    void removeChild(ViObject child);
    std::vector<ViObject> takeChildren();

    // Called once when the handle is closed; wakes operations still running on the object.
    virtual void onClose() {}

private:
    const ObjectKind kind_;
    const ViObject parent_;
    ViObject handle_ = VI_NULL;
    std::mutex childMutex_;
    std::vector<ViObject> children_;
};

// A resource manager or instrument session: an object with settable attributes.
class Resource : public Object {
public:
    using Object::Object;
    SessionSettings settingsSnapshot() const {
        std::lock_guard lock(settingsMutex);
        return settings;
    }
    mutable std::mutex settingsMutex;
    SessionSettings settings; // guarded by settingsMutex
};

class ResourceManager final : public Resource {
public:
    ResourceManager() : Resource(ObjectKind::ResourceManager, VI_NULL) {}
};

class ObjectTable {
public:
    static ObjectTable &instance();

    // A fresh handle that names nothing yet; 0 when the table is full.
    ViObject reserveHandle();
    void publish(ViObject handle, std::shared_ptr<Object> object);
    void release(ViObject handle); // a reserved handle that was never published

    std::shared_ptr<Object> find(ViObject handle) const;
    std::shared_ptr<Object> erase(ViObject handle);

private:
    mutable std::mutex mutex_;
    std::unordered_map<ViObject, std::shared_ptr<Object>> objects_;
    ViObject nextHandle_ = 1;
};

template <class T> std::shared_ptr<T> findObject(ViObject handle, ObjectKind kind) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(handle);
    if (!object || object->kind() != kind) return nullptr;
    return std::static_pointer_cast<T>(object);
}

// The object of `kind` named by a handle: VI_ERROR_INV_OBJECT for an unknown handle,
// VI_ERROR_NSUP_OPER for an object of another kind.
template <class T>
ViStatus lookupObject(ViObject handle, ObjectKind kind, std::shared_ptr<T> &out) {
    std::shared_ptr<Object> object = ObjectTable::instance().find(handle);
    if (!object) return VI_ERROR_INV_OBJECT;
    if (object->kind() != kind) return VI_ERROR_NSUP_OPER;
    out = std::static_pointer_cast<T>(object);
    return VI_SUCCESS;
}

// Registers a new object under its parent; returns its handle or 0 when no handle is free.
ViObject registerObject(std::shared_ptr<Object> object);

// Closes the object and everything created from it. VI_ERROR_INV_OBJECT for an unknown handle.
ViStatus closeObject(ViObject handle);

} // namespace ondri::visa
