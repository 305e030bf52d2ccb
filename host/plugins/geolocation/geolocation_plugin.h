#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kGeolocationPluginName = "nuvra.geolocation";

}  // namespace nuvra::plugins

// Attaches the plugin for the device position to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraGeolocationPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
