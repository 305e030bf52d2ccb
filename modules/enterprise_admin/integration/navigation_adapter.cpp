/*
 * Keeps the module's pages in the shared registry under a common prefix, so that ids with and
 * without it lead to the same page. Registration, lookup and navigation each apply the prefix
 * themselves.
 */
#include "modules/enterprise_admin/integration/navigation_adapter.h"

#include "core/workspace/screen_runtime_registry.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

const QString NavigationAdapter::kPagePrefix = QStringLiteral("enterprise.");

QString NavigationAdapter::moduleKey(const QString& pageId) {
    const QString bare = pageId.startsWith(kPagePrefix) ? pageId.mid(kPagePrefix.size()) : pageId;
    return kPagePrefix + bare;
}

void NavigationAdapter::registerPage(const QString& pageId, ViewBuilder builder) {
    registry_.registerPage(moduleKey(pageId), std::move(builder));
}

void NavigationAdapter::navigateTo(const QString& pageId, std::optional<QVariant> args) {
    // Stored before the handler runs, so a page built during the call can already read them. They
    // are stored even when no handler is set.
    lastArguments = args;
    const QString prefixed = pageId.startsWith(kPagePrefix) ? pageId : kPagePrefix + pageId;
    if (navigationHandler) navigationHandler(prefixed, args);
}

std::optional<ViewBuilder> NavigationAdapter::resolvePage(const QString& pageId) const {
    if (auto builder = registry_.resolve(pageId)) return builder;
    if (auto builder = registry_.resolve(moduleKey(pageId))) return builder;
    if (ScreenRuntimeRegistry::isScreenRegistered(pageId)) {
        // The id is captured by value because the builder can outlive this call.
        return ViewBuilder([pageId](QWidget* parent) { return ScreenRuntimeRegistry::buildScreenWidget(parent, pageId); });
    }
    return std::nullopt;
}

}  // namespace nuvra
