/*
 * Stores screens in one process-wide ordered map, where the first registration of a code wins.
 * Lookups return copies, so a caller can keep or change one without touching the registry.
 */
#include "core/workspace/screen_runtime_registry.h"

#include "core/workspace/argument_error.h"
#include "platform/common/ordered_map.h"

namespace nuvra {

namespace {
OrderedMap<ScreenContract>& registeredScreens() {
    static OrderedMap<ScreenContract> screens;
    return screens;
}
}  // namespace

void ScreenRuntimeRegistry::registerScreen(const ScreenContract& contract) {
    auto& screens = registeredScreens();
    const ScreenContract* existing = screens.find(contract.code);
    if (existing == nullptr) {
        screens.set(contract.code, contract);
        return;
    }
    // Title key alone decides between repeat and conflict: a repeat with a different route or
    // builder is dropped silently, and the stored screen stays as it was.
    if (existing->titleKey == contract.titleKey) return;
    throw ArgumentError(QStringLiteral("Conflicting ScreenContract registration for screen code \"") + contract.code +
                        QStringLiteral("\". Existing: ") + existing->titleKey + QStringLiteral(", Attempted: ") +
                        contract.titleKey);
}

bool ScreenRuntimeRegistry::isScreenRegistered(const QString& code) { return registeredScreens().contains(code); }

std::optional<ScreenContract> ScreenRuntimeRegistry::screen(const QString& code) {
    const ScreenContract* found = registeredScreens().find(code);
    // An unknown code gives an empty optional, so callers must test the result before using it.
    if (found == nullptr) return std::nullopt;
    return *found;
}

QStringList ScreenRuntimeRegistry::codes() {
    QStringList out;
    for (const auto& entry : registeredScreens().entries()) out << entry.first;
    return out;
}

void ScreenRuntimeRegistry::resetForTesting() { registeredScreens().clear(); }

}  // namespace nuvra
