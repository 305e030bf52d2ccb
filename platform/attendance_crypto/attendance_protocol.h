#pragma once

#include <QByteArrayView>

// Constants of the attendance proof protocol. The server computes the same
// MACs and checks the same proof text, so client and stand-in back end both
// take them from here and nowhere else.
namespace nuvra::attendance::protocol {

// Label mixed into the slot MAC that gives the 16-byte slot nonce.
inline constexpr QByteArrayView kNonceLabel{"NONCE"};
// Label mixed into the slot MAC that gives the six-digit code.
inline constexpr QByteArrayView kCodeLabel{"CODE"};
// Label mixed into the tag of the 24-byte BLE beacon.
inline constexpr QByteArrayView kBeaconLabel{"BLE"};
// The `purpose` member of a device registration proof.
inline constexpr QByteArrayView kRegistrationPurpose{"device-registration"};

// QR token body version.
inline constexpr int kQrTokenVersion = 1;

static_assert(kNonceLabel.size() == 5 && kCodeLabel.size() == 4 && kBeaconLabel.size() == 3);
static_assert(kRegistrationPurpose.size() == 19);

}  // namespace nuvra::attendance::protocol
