// The instrument's remote/local state as IEEE 488.1 keeps it: remote enable (REN), remote or
// local operation, and the local lockout. The controls are the remote/local control codes of
// the LAN protocols (0-6, in VISA's order of viGpibControlREN modes).
#pragma once

#include <cstdint>

namespace zarnemu {

namespace remote {
inline constexpr std::uint8_t kDisable = 0;             // REN off: local, lockout cleared
inline constexpr std::uint8_t kEnable = 1;              // REN on, state unchanged
inline constexpr std::uint8_t kDisableGoToLocal = 2;    // REN off: local, lockout cleared
inline constexpr std::uint8_t kEnableGoToRemote = 3;    // REN on, remote
inline constexpr std::uint8_t kEnableLockout = 4;       // REN on, local lockout
inline constexpr std::uint8_t kEnableRemoteLockout = 5; // REN on, remote with lockout
inline constexpr std::uint8_t kGoToLocal = 6;           // local, REN and lockout unchanged
} // namespace remote

class RemoteLocal {
public:
    // Applies one control code; false (and no change) for a code above 6.
    bool apply(std::uint8_t code);

    bool remoteEnabled() const { return remoteEnabled_; }
    bool remote() const { return remote_; }
    bool lockout() const { return lockout_; }
    // The state's IEEE 488.1 name: "LOCS", "REMS", "LWLS" or "RWLS".
    const char *stateName() const;

private:
    bool remoteEnabled_ = false;
    bool remote_ = false;
    bool lockout_ = false;
};

} // namespace zarnemu
