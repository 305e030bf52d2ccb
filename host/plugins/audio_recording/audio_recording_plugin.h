#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kAudioRecordingPluginName = "nuvra.audio_recording";

}  // namespace nuvra::plugins

// Attaches the plugin for recording of voice notes to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraAudioRecordingPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
