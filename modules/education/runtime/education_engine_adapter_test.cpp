/*
 * Checks that registering the education adapter twice leaves its engine code in the registry once.
 */
#include "modules/education/runtime/education_engine_adapter.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

TEST(EducationEngineAdapter, RegistersUnderTheEducationCodeOnce) {
    EngineRuntimeRegistry::resetForTesting();
    EngineRuntimeRegistry::registerAdapter(std::make_shared<EducationEngineAdapter>());
    // A separate instance, so the duplicate must be recognised by engine code, not by pointer.
    EngineRuntimeRegistry::registerAdapter(std::make_shared<EducationEngineAdapter>());
    EXPECT_EQ(EngineRuntimeRegistry::registeredEngineCodes(), QStringList{QStringLiteral("education")});
    EngineRuntimeRegistry::resetForTesting();
}

}  // namespace
}  // namespace nuvra::attendance
