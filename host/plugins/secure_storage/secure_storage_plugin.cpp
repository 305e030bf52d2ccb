#include "host/plugins/secure_storage/secure_storage_plugin.h"

extern "C" void NuvraSecureStoragePluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
