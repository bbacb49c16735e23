// Exclusive and shared locks on resources, held by sessions of this process. A session
// may use a resource unless another session holds an exclusive lock on it, or a shared lock
// that this session does not share.
#pragma once

#include "deadline.h"

#include <visa/visa.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace ondri::visa {

class ResourceLocks {
public:
    static ResourceLocks &instance();

    // viLock: waits until the deadline for a compatible state. accessKey (256 bytes) receives
    // the shared key; it may be null.
    ViStatus lock(const std::string &resource, ViSession session, ViAccessMode type,
                  ViUInt32 timeoutMs, ViConstKeyId requestedKey, ViChar *accessKey);
    ViStatus unlock(const std::string &resource, ViSession session);
    // Takes back a lock of `type` just granted (the device refused it), whatever else the
    // session holds.
    void withdraw(const std::string &resource, ViSession session, ViAccessMode type);
    void releaseAll(const std::string &resource, ViSession session);

    // VI_SUCCESS or VI_ERROR_RSRC_LOCKED for an operation of `session` on the resource.
    ViStatus checkAccess(const std::string &resource, ViSession session) const;
    ViAccessMode lockState(const std::string &resource) const;
    // The locks `session` holds on the resource, and the key it shares.
    struct Held {
        unsigned exclusive = 0;
        unsigned shared = 0;
        std::string sharedKey;
    };
    Held held(const std::string &resource, ViSession session) const;

private:
    struct Holder {
        unsigned exclusive = 0;
        unsigned shared = 0;
    };
    struct State {
        std::map<ViSession, Holder> holders;
        std::string sharedKey;
    };

    static bool grantable(const State &state, ViSession session, ViAccessMode type,
                          const std::string &key);
    std::string sharedKeyFor(const std::string &resource, ViSession session,
                             ViConstKeyId requestedKey);
    void settle(std::map<std::string, State>::iterator state);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, State> states_;
    unsigned keyCounter_ = 0;
};

} // namespace ondri::visa
