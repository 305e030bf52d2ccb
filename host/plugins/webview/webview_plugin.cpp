#include "host/plugins/webview/webview_plugin.h"

extern "C" void NuvraWebviewPluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar) {
    if (registrar) {
        registrar->attach();
    }
}
