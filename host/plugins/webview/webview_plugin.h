#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kWebviewPluginName = "nuvra.webview";

}  // namespace nuvra::plugins

// Attaches the plugin for the embedded web view to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraWebviewPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
