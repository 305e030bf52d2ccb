/*
 * Marks the plugin attached through the given registrar; a null registrar is ignored.
 */
#include "host/firebase_core_plugin.h"

extern "C" void NuvraFirebaseCorePluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
