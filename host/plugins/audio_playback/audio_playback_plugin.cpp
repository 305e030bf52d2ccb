#include "host/plugins/audio_playback/audio_playback_plugin.h"

extern "C" void NuvraAudioPlaybackPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
