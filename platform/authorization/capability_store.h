#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// Whether the signed-in person holds a permission, per the published context.
class CapabilityStore {
public:
    // Nothing without a published context; "*" grants every code.
    static std::optional<bool> has(const QString& permissionCode);
};

}  // namespace nuvra
