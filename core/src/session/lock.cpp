// The recursive session lock.
#include "kvcore/types.h"

// A nested call by the owning thread only raises depth_. Other threads wait until depth_ falls to
// 0 or close() wakes them, and they get false once closed_ is set.
bool KvRecursiveLock::lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    const std::thread::id self = std::this_thread::get_id();
    if (depth_ > 0 && owner_ == self) {
        ++depth_;
        return true;
    }
    released_.wait(guard, [this] { return depth_ == 0 || closed_; });
    if (closed_) return false;
    owner_ = self;
    depth_ = 1;
    return true;
}

bool KvRecursiveLock::unlockIfOwner() {
    std::lock_guard<std::mutex> guard(mutex_);
    // After close() has reset the owner, a late unlock by the former holder ends here, so depth_
    // cannot drop below 0.
    if (depth_ == 0 || owner_ != std::this_thread::get_id()) return false;
    if (--depth_ == 0) {
        owner_ = std::thread::id();
        released_.notify_all();
    }
    return true;
}

void KvRecursiveLock::close() {
    std::lock_guard<std::mutex> guard(mutex_);
    closed_ = true;
    depth_ = 0;
    owner_ = std::thread::id();
    released_.notify_all();
}
