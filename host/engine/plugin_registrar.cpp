/*
 * Ties one plugin's name to the engine, so that attaching needs no further argument from the
 * plugin.
 */
#include "host/engine/plugin_registrar.h"

#include "host/engine/engine.h"

#include <utility>

namespace nuvra::engine {

PluginRegistrar::PluginRegistrar(Engine* engine, QString pluginName) : engine_(engine), pluginName_(std::move(pluginName)) {}

void PluginRegistrar::attach() { engine_->notePluginAttached(pluginName_); }

}  // namespace nuvra::engine
