/*
 * Maps each control code to changes of three flags and names the state that remote and lockout
 * form together.
 */
#include "remote_local.h"

namespace zarnemu {

bool RemoteLocal::apply(std::uint8_t code) {
    switch (code) {
    case remote::kDisable:
    case remote::kDisableGoToLocal:
        // Without remote enable a device is local and its lockout is gone.
        remoteEnabled_ = remote_ = lockout_ = false;
        return true;
    case remote::kEnable:
        remoteEnabled_ = true;
        return true;
    case remote::kEnableGoToRemote:
        remoteEnabled_ = remote_ = true;
        return true;
    // Leaves `remote_` as it is, so LOCS becomes LWLS and REMS becomes RWLS.
    case remote::kEnableLockout:
        remoteEnabled_ = lockout_ = true;
        return true;
    case remote::kEnableRemoteLockout:
        remoteEnabled_ = remote_ = lockout_ = true;
        return true;
    // Keeps the lockout: RWLS becomes LWLS, not LOCS.
    case remote::kGoToLocal:
        remote_ = false;
        return true;
    default:
        return false;
    }
}

const char *RemoteLocal::stateName() const {
    if (remote_) return lockout_ ? "RWLS" : "REMS";
    return lockout_ ? "LWLS" : "LOCS";
}

} // namespace zarnemu
