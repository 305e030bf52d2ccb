#include "host/plugins/ble_central/ble_central_plugin.h"

extern "C" void NuvraBleCentralPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
