#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kUrlLauncherPluginName = "nuvra.url_launcher";

}  // namespace nuvra::plugins

// Attaches the plugin for opening URLs and files with the system's default handler to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraUrlLauncherPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
