/*
 * Finds the screen opener stored under a result's navigation key and runs it, with false telling
 * the caller that nothing was opened.
 */
#include "platform/identifications/services/identification_navigation_registry.h"

namespace nuvra::identifications {

IdentificationNavigationRegistry& IdentificationNavigationRegistry::instance() {
    static auto* registry = new IdentificationNavigationRegistry;  // never destroyed: used until exit
    return *registry;
}

void IdentificationNavigationRegistry::registerHandler(const QString& navigationKey, Handler handler) {
    handlers_.insert(navigationKey, std::move(handler));
}

bool IdentificationNavigationRegistry::navigate(QWidget* context, const UniversalResolveResultDTO& result) const {
    const auto found = handlers_.constFind(result.navigationKey);
    // An empty std::function can be registered too; calling it would throw std::bad_function_call,
    // so it counts as no handler.
    if (found == handlers_.constEnd() || !*found) return false;
    (*found)(context, result);
    return true;
}

void IdentificationNavigationRegistry::resetForTesting() { handlers_.clear(); }

}  // namespace nuvra::identifications
