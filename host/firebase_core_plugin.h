#pragma once

#include "host/engine/plugin_registrar.h"

#include <QtGlobal>

namespace nuvra::host {

// Fixed registrar name of the Firebase core plugin.
inline constexpr const char* kFirebaseCorePluginName = "nuvra.firebase_core";

}  // namespace nuvra::host

// Part of the program itself and exported from it. There is no desktop
// Firebase SDK here and the application never calls it: it only attaches.
extern "C" Q_DECL_EXPORT void NuvraFirebaseCorePluginRegisterWithRegistrar(nuvra::engine::PluginRegistrar* registrar);
