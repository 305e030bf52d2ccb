/*
 * Takes one in-memory store through the unset, stored and removed states of the results view mode,
 * checking the value read back and the key itself.
 */
#include "modules/laboratory/presentation/hubs/lab_workbench_preference_service.h"

#include "platform/common/preference_store.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;

TEST(LabWorkbenchPreferenceService, KeepsTheResultsViewModeUnderItsScopeAndAutomaticRemovesIt) {
    MemoryPreferenceStore store;
    const LabWorkbenchPreferenceService preferences(store);
    EXPECT_EQ(runTask(preferences.getResultsViewMode()), NuvraWorkbenchViewMode::automatic);

    runTask(preferences.setResultsViewMode(NuvraWorkbenchViewMode::cards));
    // The key is the prefix "workbench.view_mode." plus the scope, so a change to either string
    // would lose sight of values already stored.
    EXPECT_TRUE(store.contains(QStringLiteral("workbench.view_mode.lab.results")));
    EXPECT_EQ(runTask(preferences.getViewMode()), NuvraWorkbenchViewMode::cards);
    // Another hub's scope is left alone.
    EXPECT_EQ(WorkbenchPreferenceService(store).getViewMode(QStringLiteral("laboratory.requests")),
              NuvraWorkbenchViewMode::automatic);

    runTask(preferences.setViewMode(NuvraWorkbenchViewMode::automatic));
    // Reading automatic back could not tell a removed key from a stored automatic, so the key's
    // absence is checked as well.
    EXPECT_FALSE(store.contains(QStringLiteral("workbench.view_mode.lab.results")));
    EXPECT_EQ(runTask(preferences.getResultsViewMode()), NuvraWorkbenchViewMode::automatic);
}

}  // namespace
}  // namespace nuvra::lab
