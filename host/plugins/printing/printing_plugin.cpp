#include "host/plugins/printing/printing_plugin.h"

extern "C" void NuvraPrintingPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
