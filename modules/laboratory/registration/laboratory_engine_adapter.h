#pragma once

#include "core/workspace/engine_runtime_registry.h"

namespace nuvra::lab {

// The laboratory's entry among the module engines.
class LaboratoryEngineAdapter final : public EngineLauncherAdapter {
public:
    QString engineCode() const override { return QStringLiteral("laboratory"); }
};

}  // namespace nuvra::lab
