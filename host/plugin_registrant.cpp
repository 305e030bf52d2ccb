#include "host/plugin_registrant.h"

#include "host/engine/engine.h"
#include "host/firebase_core_plugin.h"
#include "host/plugins/audio_playback/audio_playback_plugin.h"
#include "host/plugins/audio_recording/audio_recording_plugin.h"
#include "host/plugins/ble_central/ble_central_plugin.h"
#include "host/plugins/ble_peripheral/ble_peripheral_plugin.h"
#include "host/plugins/geolocation/geolocation_plugin.h"
#include "host/plugins/printing/printing_plugin.h"
#include "host/plugins/secure_storage/secure_storage_plugin.h"
#include "host/plugins/url_launcher/url_launcher_plugin.h"
#include "host/plugins/webview/webview_plugin.h"

#include <array>

namespace nuvra::host {

namespace {

// Not constexpr: the addresses of imported functions are known only at load time.
const std::array<NativePlugin, 10> kPlugins{
    NativePlugin{plugins::kAudioPlaybackPluginName, NuvraAudioPlaybackPluginRegisterWithRegistrar},
    NativePlugin{kFirebaseCorePluginName, NuvraFirebaseCorePluginRegisterWithRegistrar},
    NativePlugin{plugins::kBlePeripheralPluginName, NuvraBlePeripheralPluginRegisterWithRegistrar},
    NativePlugin{plugins::kBleCentralPluginName, NuvraBleCentralPluginRegisterWithRegistrar},
    NativePlugin{plugins::kSecureStoragePluginName, NuvraSecureStoragePluginRegisterWithRegistrar},
    NativePlugin{plugins::kGeolocationPluginName, NuvraGeolocationPluginRegisterWithRegistrar},
    NativePlugin{plugins::kPrintingPluginName, NuvraPrintingPluginRegisterWithRegistrar},
    NativePlugin{plugins::kAudioRecordingPluginName, NuvraAudioRecordingPluginRegisterWithRegistrar},
    NativePlugin{plugins::kUrlLauncherPluginName, NuvraUrlLauncherPluginRegisterWithRegistrar},
    NativePlugin{plugins::kWebviewPluginName, NuvraWebviewPluginRegisterWithRegistrar},
};

}  // namespace

std::span<const NativePlugin> nativePlugins() { return kPlugins; }

void registerNativePlugins(engine::Engine& engine) {
    for (const NativePlugin& plugin : kPlugins) {
        plugin.registerWithRegistrar(engine.registrar(QString::fromLatin1(plugin.registrarName)));
    }
}

}  // namespace nuvra::host
