#pragma once

#include "host/engine/plugin_registrar.h"

#include <span>

namespace nuvra::engine {
class Engine;
}

namespace nuvra::host {

struct NativePlugin {
    const char* registrarName;
    NuvraPluginRegisterFunction registerWithRegistrar;
};

// Every native plugin, in the order in which they are registered.
std::span<const NativePlugin> nativePlugins();

// Attaches every native plugin to the engine, in order; once, before the
// window's content is set.
void registerNativePlugins(engine::Engine& engine);

}  // namespace nuvra::host
