#include "host/plugins/audio_recording/audio_recording_plugin.h"

extern "C" void NuvraAudioRecordingPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
