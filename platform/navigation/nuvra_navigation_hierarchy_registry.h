#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace nuvra {

// The static parent of each page, used when a shell's back stack is empty.
class NuvraNavigationHierarchyRegistry {
public:
    // Made and seeded with the platform's pages on first use.
    static NuvraNavigationHierarchyRegistry& instance();
    // Tests only: the next instance() starts from the seeded table again.
    static void resetForTesting();

    // Replaces existing parents of the same pages.
    void registerParents(const QHash<QString, QString>& parents);
    std::optional<QString> parentOf(const QString& pageId) const;

private:
    NuvraNavigationHierarchyRegistry();
    void seedPlatformDefaults();

    QHash<QString, QString> parents_;
};

}  // namespace nuvra
