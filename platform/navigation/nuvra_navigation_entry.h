#pragma once

#include <QString>
#include <QVariantMap>

#include <cstddef>
#include <optional>

namespace nuvra {

// One visited page of a module shell.
struct NuvraNavigationEntry {
    QString pageId;
    std::optional<QVariantMap> args;
    std::optional<QString> entityId;
    // The context the entry belongs to (the administration frame uses the
    // active organization id).
    std::optional<QString> contextKey;

    // Value equality; two absent argument maps are equal.
    bool operator==(const NuvraNavigationEntry&) const = default;

    // "NuvraNavigationEntry(pageId: ..., entityId: ..., contextKey: ..., args: ...)"
    QString toString() const;
};

std::size_t qHash(const NuvraNavigationEntry& entry, std::size_t seed = 0);

}  // namespace nuvra
