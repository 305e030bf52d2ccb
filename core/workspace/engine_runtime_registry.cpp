/*
 * Keeps one shared adapter per engine code in a process-wide ordered map.
 */
#include "core/workspace/engine_runtime_registry.h"

#include "platform/common/ordered_map.h"

namespace nuvra {

namespace {
OrderedMap<std::shared_ptr<EngineLauncherAdapter>>& adapters() {
    static OrderedMap<std::shared_ptr<EngineLauncherAdapter>> map;
    return map;
}
}  // namespace

void EngineRuntimeRegistry::registerAdapter(std::shared_ptr<EngineLauncherAdapter> adapter) {
    // A null adapter is ignored, since engineCode() is called on it next.
    if (!adapter) return;
    // Read the code before the move below, after which `adapter` must not be used.
    const QString code = adapter->engineCode();
    adapters().set(code, std::move(adapter));
}

QStringList EngineRuntimeRegistry::registeredEngineCodes() {
    QStringList codes;
    for (const auto& [code, adapter] : adapters().entries()) codes.append(code);
    return codes;
}

void EngineRuntimeRegistry::resetForTesting() { adapters().clear(); }

}  // namespace nuvra
