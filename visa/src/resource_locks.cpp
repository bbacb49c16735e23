/*
 * Keeps, for each resource name, the sessions that hold locks with their nesting counts, and the
 * one key that sharers have in common. lock() waits on a condition variable until the other
 * holders allow the request; unlock, withdraw and releaseAll lower or drop counts and pass through
 * settle, which wakes the waiters. One mutex guards the whole map. Holders with both counts at
 * zero and resources without holders are removed, so an entry in the map means that a lock is
 * held.
 */
#include "resource_locks.h"

#include <cstdio>
#include <cstring>

namespace ondri::visa {
namespace {

// lock() refuses requested keys of 256 characters or more, so key and terminator fit the caller's
// buffer.
constexpr std::size_t kKeySize = 256;

void copyKey(const std::string &key, ViChar *out) {
    if (out) std::snprintf(out, kKeySize, "%s", key.c_str());
}

} // namespace

ResourceLocks &ResourceLocks::instance() {
    static ResourceLocks locks;
    return locks;
}

bool ResourceLocks::grantable(const State &state, ViSession session, ViAccessMode type,
                              const std::string &key) {
    // A session's own locks do not stand in its way, which permits nesting. Another's exclusive
    // lock blocks both types, another's shared lock only an exclusive request, so of two sharers
    // neither can go exclusive until the other has let go.
    for (const auto &[holder, held] : state.holders) {
        if (holder == session) continue;
        if (held.exclusive > 0) return false;
        if (type == VI_EXCLUSIVE_LOCK && held.shared > 0) return false;
    }
    // Sharing needs the key in force; an empty one means that nobody shares yet.
    if (type == VI_SHARED_LOCK && !state.sharedKey.empty() && key != state.sharedKey) return false;
    return true;
}

// The caller's key, the key this session already shares, or a new one.
std::string ResourceLocks::sharedKeyFor(const std::string &resource, ViSession session,
                                        ViConstKeyId requestedKey) {
    if (requestedKey && *requestedKey) return requestedKey;
    auto state = states_.find(resource);
    if (state != states_.end()) {
        auto own = state->second.holders.find(session);
        if (own != state->second.holders.end() && own->second.shared > 0)
            return state->second.sharedKey;
    }
    // Needs mutex_ held, as keyCounter_ is advanced. A session new to the resource gets a fresh
    // key, such as ondri-7-3 for session 7 and counter 3, so without a key it cannot join present
    // sharers and has to wait for them.
    char generated[64];
    std::snprintf(generated, sizeof generated, "ondri-%u-%u", session, ++keyCounter_);
    return generated;
}

ViStatus ResourceLocks::lock(const std::string &resource, ViSession session, ViAccessMode type,
                             ViUInt32 timeoutMs, ViConstKeyId requestedKey, ViChar *accessKey) {
    if (type != VI_EXCLUSIVE_LOCK && type != VI_SHARED_LOCK) return VI_ERROR_INV_LOCK_TYPE;
    if (type == VI_SHARED_LOCK && requestedKey && std::strlen(requestedKey) >= kKeySize)
        return VI_ERROR_INV_ACCESS_KEY;
    std::unique_lock guard(mutex_);
    std::string key;
    if (type == VI_SHARED_LOCK) key = sharedKeyFor(resource, session, requestedKey);
    // Waits never hold a reference into the map: a release may erase the entry meanwhile.
    auto ready = [&] {
        auto state = states_.find(resource);
        return state == states_.end() || grantable(state->second, session, type, key);
    };
    if (!ready()) {
        // An immediate request fails with VI_ERROR_RSRC_LOCKED, one that has waited in vain with
        // VI_ERROR_TMO.
        if (timeoutMs == VI_TMO_IMMEDIATE) return VI_ERROR_RSRC_LOCKED;
        const Deadline deadline = Deadline::afterMs(timeoutMs);
        if (deadline.infinite()) {
            changed_.wait(guard, ready);
        } else if (!changed_.wait_until(guard, deadline.at(), ready)) {
            return VI_ERROR_TMO;
        }
    }
    // Entries are made only once the lock is granted, so a timed-out wait leaves none behind.
    State &granted = states_[resource];
    Holder &held = granted.holders[session];
    if (type == VI_EXCLUSIVE_LOCK) {
        ++held.exclusive;
        return held.exclusive > 1 ? VI_SUCCESS_NESTED_EXCLUSIVE : VI_SUCCESS;
    }
    // grantable() has made sure that the key in force was empty or this same one.
    granted.sharedKey = key;
    copyKey(key, accessKey);
    ++held.shared;
    return held.shared > 1 ? VI_SUCCESS_NESTED_SHARED : VI_SUCCESS;
}

// After a release: forget the shared key once nobody shares it, and wake waiters.
void ResourceLocks::settle(std::map<std::string, State>::iterator state) {
    // The caller must hold mutex_ and may not use the iterator afterwards, as the entry may be
    // erased.
    bool anyShared = false;
    for (const auto &entry : state->second.holders)
        anyShared = anyShared || entry.second.shared > 0;
    if (!anyShared) state->second.sharedKey.clear();
    if (state->second.holders.empty()) states_.erase(state);
    // Waiters for different resources and lock types use one condition variable, so all must wake
    // and test again.
    changed_.notify_all();
}

ViStatus ResourceLocks::unlock(const std::string &resource, ViSession session) {
    std::lock_guard guard(mutex_);
    auto state = states_.find(resource);
    if (state == states_.end()) return VI_ERROR_SESN_NLOCKED;
    auto holder = state->second.holders.find(session);
    if (holder == state->second.holders.end()) return VI_ERROR_SESN_NLOCKED;
    Holder &held = holder->second;
    // The most recent lock goes first: exclusive locks are nested inside shared ones.
    if (held.exclusive > 0) {
        --held.exclusive;
    } else if (held.shared > 0) {
        --held.shared;
    } else {
        return VI_ERROR_SESN_NLOCKED;
    }
    ViStatus status = VI_SUCCESS;
    // The status tells what is still held. With one exclusive and one shared lock, the first
    // unlock returns VI_SUCCESS_NESTED_SHARED, the second VI_SUCCESS.
    if (held.exclusive > 0)
        status = VI_SUCCESS_NESTED_EXCLUSIVE;
    else if (held.shared > 0)
        status = VI_SUCCESS_NESTED_SHARED;
    if (held.exclusive == 0 && held.shared == 0) state->second.holders.erase(holder);
    settle(state);
    return status;
}

void ResourceLocks::withdraw(const std::string &resource, ViSession session, ViAccessMode type) {
    std::lock_guard guard(mutex_);
    auto state = states_.find(resource);
    if (state == states_.end()) return;
    auto holder = state->second.holders.find(session);
    if (holder == state->second.holders.end()) return;
    // Unlike in unlock, the type picks the counter: taking back a shared lock leaves an older
    // exclusive one in place.
    unsigned &count = type == VI_EXCLUSIVE_LOCK ? holder->second.exclusive : holder->second.shared;
    if (count > 0) --count;
    if (holder->second.exclusive == 0 && holder->second.shared == 0)
        state->second.holders.erase(holder);
    settle(state);
}

void ResourceLocks::releaseAll(const std::string &resource, ViSession session) {
    std::lock_guard guard(mutex_);
    auto state = states_.find(resource);
    if (state == states_.end()) return;
    state->second.holders.erase(session);
    settle(state);
}

ViStatus ResourceLocks::checkAccess(const std::string &resource, ViSession session) const {
    std::lock_guard guard(mutex_);
    auto state = states_.find(resource);
    if (state == states_.end()) return VI_SUCCESS;
    auto own = state->second.holders.find(session);
    // Another's shared lock is no obstacle to a session that holds a lock itself: exclusive
    // requests are refused while others share, so both must be sharing the same key.
    const bool holdsAny = own != state->second.holders.end();
    for (const auto &[holder, held] : state->second.holders) {
        if (holder == session) continue;
        if (held.exclusive > 0) return VI_ERROR_RSRC_LOCKED;
        if (held.shared > 0 && !holdsAny) return VI_ERROR_RSRC_LOCKED;
    }
    return VI_SUCCESS;
}

ViAccessMode ResourceLocks::lockState(const std::string &resource) const {
    std::lock_guard guard(mutex_);
    auto state = states_.find(resource);
    if (state == states_.end()) return VI_NO_LOCK;
    for (const auto &entry : state->second.holders) {
        if (entry.second.exclusive > 0) return VI_EXCLUSIVE_LOCK;
    }
    // An entry exists only while something is held, so without an exclusive lock someone shares.
    return VI_SHARED_LOCK;
}

ResourceLocks::Held ResourceLocks::held(const std::string &resource, ViSession session) const {
    std::lock_guard guard(mutex_);
    Held result;
    auto state = states_.find(resource);
    if (state == states_.end()) return result;
    auto holder = state->second.holders.find(session);
    if (holder == state->second.holders.end()) return result;
    result.exclusive = holder->second.exclusive;
    result.shared = holder->second.shared;
    if (result.shared > 0) result.sharedKey = state->second.sharedKey;
    return result;
}

} // namespace ondri::visa
