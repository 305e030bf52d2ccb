#pragma once

// The laboratory shell against the in-process stand-in with the task and My
// Work families too, so the My Work inbox fills; its cache is dropped around
// each test.

#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "platform/design_system/support/design_services.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"

namespace nuvra::lab {

class LabMyWorkShellTest : public LabStandInShellTest {
protected:
    void SetUp() override {
        sandbox::registerTaskEndpoints(server);
        sandbox::registerMyWorkEndpoints(server, {});
        MyWorkController::invalidateCache();
        LabStandInShellTest::SetUp();
        // The table's own controls read their texts through the design services, as in the program.
        design::designServices().translate = [](const QString& key) { return PlatformLocalizationEngine::translate(key); };
    }
    void TearDown() override {
        LabStandInShellTest::TearDown();
        design::resetDesignServices();
        MyWorkController::invalidateCache();
    }
};

}  // namespace nuvra::lab
