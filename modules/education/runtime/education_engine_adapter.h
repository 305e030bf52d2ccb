#pragma once

#include "core/workspace/engine_runtime_registry.h"

namespace nuvra::attendance {

// The education module's entry in the engine registry; it has no state.
class EducationEngineAdapter final : public EngineLauncherAdapter {
public:
    static constexpr char16_t kEngineCode[] = u"education";

    QString engineCode() const override;
};

}  // namespace nuvra::attendance
