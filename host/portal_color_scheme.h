#pragma once

#include <QVariant>

#include <optional>

class QDBusMessage;

namespace nuvra::host {

// The desktop portal's "color-scheme" value: 1 prefers dark, 0 (no
// preference) and 2 mean light. Anything else is no reading.
std::optional<bool> darkFromColorScheme(const QVariant& value);

// The same for the whole reply of Settings.Read; an error or a malformed
// reply is no reading.
std::optional<bool> darkFromPortalReply(const QDBusMessage& reply);

// The desktop's "enable-animations" value (a boolean): true when animations
// are turned off. Anything else is no reading.
std::optional<bool> reduceAnimationsFromEnableAnimations(const QVariant& value);
std::optional<bool> reduceAnimationsFromPortalReply(const QDBusMessage& reply);

}  // namespace nuvra::host
