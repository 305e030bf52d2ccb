#include "apps/common/startup/startup_steps.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_controller.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(ProductionStartupSteps, TableLayoutsWriteThroughTheSharedPreferenceStore) {
    auto preferences = std::make_shared<MemoryPreferenceStore>();
    const StartupSteps steps = productionStartupSteps(preferences, {});
    design::NuvraTableLayoutController controller(QStringLiteral("startup.check"));
    controller.setColumns({{"a", "A", true}, {"b", "B", true}});
    controller.moveBefore("b", "a");
    EXPECT_TRUE(preferences->contains(design::SharedPrefsTableLayoutStore::keyFor("startup.check")));
    design::SharedPrefsTableLayoutStore::setPreferenceStore({});
}

}  // namespace
}  // namespace nuvra
