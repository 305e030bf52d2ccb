#include "host/plugins/geolocation/geolocation_plugin.h"

extern "C" void NuvraGeolocationPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
