#pragma once

#include "platform/navigation/view_builder.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace nuvra {

class PageRegistry;

// Registers and resolves the module's pages and hands in-frame navigation
// to the handler the mounted frame installs.
class NavigationAdapter {
public:
    static const QString kPagePrefix;  // "enterprise."
    using Handler = std::function<void(const QString& pageId, const std::optional<QVariant>& args)>;

    explicit NavigationAdapter(PageRegistry& registry) : registry_(registry) {}

    // "dashboard" and "enterprise.dashboard" both give "enterprise.dashboard".
    static QString moduleKey(const QString& pageId);

    void registerPage(const QString& pageId, ViewBuilder builder);
    // Always replaces lastArguments (with none when no arguments are given).
    void navigateTo(const QString& pageId, std::optional<QVariant> args = std::nullopt);
    // The raw id, then the module key, then a registered screen code.
    std::optional<ViewBuilder> resolvePage(const QString& pageId) const;

    // A text or a map, as the last navigateTo gave it; pages may set it too.
    std::optional<QVariant> lastArguments;
    Handler navigationHandler;

private:
    PageRegistry& registry_;
};

}  // namespace nuvra
