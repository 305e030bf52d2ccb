#include "host/plugins/url_launcher/url_launcher_plugin.h"

extern "C" void NuvraUrlLauncherPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
