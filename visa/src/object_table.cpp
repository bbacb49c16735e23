/*
 * Maps handles to shared objects and tracks which object was created from which. registerObject
 * reserves a handle, publishes the object under it and enters it in its parent; closeObject takes
 * the object out of the table, then closes its children. A reserved handle has a null entry, which
 * lookups treat as unknown. The table and each child list have their own mutex, and neither is
 * held while an object's onClose runs.
 */
#include "objects.h"
#include "trace.h"

#include <algorithm>
#include <utility>

namespace ondri::visa {
namespace {

// Handles stay below the range the driver core uses for simulated sessions (0xF0000000 and
// up) and are not reused until the counter wraps, so a stale handle rarely names a new object.
constexpr ViObject kLastHandle = 0x0FFFFFFF;

} // namespace

void Object::addChild(ViObject child) {
    std::lock_guard lock(childMutex_);
    children_.push_back(child);
}

void Object::removeChild(ViObject child) {
    std::lock_guard lock(childMutex_);
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

std::vector<ViObject> Object::takeChildren() {
    std::lock_guard lock(childMutex_);
    return std::exchange(children_, {});
}

ObjectTable &ObjectTable::instance() {
    static ObjectTable table;
    return table;
}

ViObject ObjectTable::reserveHandle() {
    std::lock_guard lock(mutex_);
    for (ViObject tries = 0; tries < kLastHandle; ++tries) {
        const ViObject candidate = nextHandle_;
        // The counter wraps to 1, since 0 is VI_NULL.
        nextHandle_ = nextHandle_ >= kLastHandle ? 1 : nextHandle_ + 1;
        if (objects_.find(candidate) == objects_.end()) {
            objects_.emplace(candidate, nullptr);
            return candidate;
        }
    }
    return VI_NULL;
}

void ObjectTable::publish(ViObject handle, std::shared_ptr<Object> object) {
    // Set before the table shows the object, so a thread that finds it sees its handle.
    object->setHandle(handle);
    std::lock_guard lock(mutex_);
    objects_[handle] = std::move(object);
}

void ObjectTable::release(ViObject handle) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(handle);
    if (it != objects_.end() && !it->second) objects_.erase(it);
}

std::shared_ptr<Object> ObjectTable::find(ViObject handle) const {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(handle);
    return it == objects_.end() ? nullptr : it->second;
}

std::shared_ptr<Object> ObjectTable::erase(ViObject handle) {
    std::lock_guard lock(mutex_);
    auto it = objects_.find(handle);
    if (it == objects_.end() || !it->second) return nullptr;
    std::shared_ptr<Object> object = std::move(it->second);
    objects_.erase(it);
    return object;
}

ViObject registerObject(std::shared_ptr<Object> object) {
    ObjectTable &table = ObjectTable::instance();
    const ViObject handle = table.reserveHandle();
    if (handle == VI_NULL) return VI_NULL;
    // Read before the pointer is moved into publish().
    const ViObject parent = object->parent();
    table.publish(handle, std::move(object));
    if (parent != VI_NULL) {
        if (std::shared_ptr<Object> owner = table.find(parent)) owner->addChild(handle);
    }
    return handle;
}

ViStatus closeObject(ViObject handle) {
    ObjectTable &table = ObjectTable::instance();
    // Removal comes first, so of two threads closing the same handle one gets the object and the
    // other VI_ERROR_INV_OBJECT. The local pointer keeps the object alive to the end.
    std::shared_ptr<Object> object = table.erase(handle);
    if (!object) return VI_ERROR_INV_OBJECT;
    trace::forget(handle);
    object->onClose();
    // This object has left the table, so a child's own lookup of its parent finds nothing and
    // skips removeChild.
    for (ViObject child : object->takeChildren()) closeObject(child);
    if (object->parent() != VI_NULL) {
        if (std::shared_ptr<Object> owner = table.find(object->parent()))
            owner->removeChild(handle);
    }
    return VI_SUCCESS;
}

} // namespace ondri::visa
