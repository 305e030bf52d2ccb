#pragma once

#include "host/engine/engine_export.h"

#include <QString>

namespace nuvra::engine {

class Engine;

// The handle through which one native plugin sets itself up with the engine.
class NUVRA_ENGINE_EXPORT PluginRegistrar {
public:
    PluginRegistrar(Engine* engine, QString pluginName);

    const QString& pluginName() const { return pluginName_; }
    Engine* engine() const { return engine_; }

    // Records that the plugin is attached to the running engine.
    void attach();

private:
    Engine* engine_;
    QString pluginName_;
};

}  // namespace nuvra::engine

// Signature of every plugin's exported register function.
extern "C" {
typedef void (*NuvraPluginRegisterFunction)(nuvra::engine::PluginRegistrar* registrar);
}
