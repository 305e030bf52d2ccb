#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kBlePeripheralPluginName = "nuvra.ble_peripheral";

}  // namespace nuvra::plugins

// Attaches the plugin for advertising of the attendance beacon to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraBlePeripheralPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
