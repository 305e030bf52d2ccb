#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kBleCentralPluginName = "nuvra.ble_central";

}  // namespace nuvra::plugins

// Attaches the plugin for scanning for BLE devices to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraBleCentralPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
