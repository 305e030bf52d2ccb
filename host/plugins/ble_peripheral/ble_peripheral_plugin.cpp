#include "host/plugins/ble_peripheral/ble_peripheral_plugin.h"

extern "C" void NuvraBlePeripheralPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
