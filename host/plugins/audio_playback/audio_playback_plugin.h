#pragma once

#include "host/engine/plugin_export.h"
#include "host/engine/plugin_registrar.h"

namespace nuvra::plugins {

// Fixed name by which the host asks the engine for this plugin's registrar.
inline constexpr const char* kAudioPlaybackPluginName = "nuvra.audio_playback";

}  // namespace nuvra::plugins

// Attaches the plugin for playback of voice notes to the engine.
extern "C" NUVRA_PLUGIN_EXPORT void NuvraAudioPlaybackPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
