#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace nuvra::theme {

// Who was signed in, and in which tenant, when a request left; compared
// again when its answer arrives so a stale answer is dropped.
struct ThemeIdentitySnapshot {
    std::optional<QString> sessionId;
    std::optional<QString> tenantId;

    bool operator==(const ThemeIdentitySnapshot&) const = default;
};

using ThemeIdentitySource = std::function<ThemeIdentitySnapshot()>;

// From the identity runtime's current context; empty texts count as none.
ThemeIdentitySnapshot currentThemeIdentity();

}  // namespace nuvra::theme
