#pragma once

// The laboratory shell against the in-process stand-in with the task and My
// Work families too, so the My Work inbox fills; its cache is dropped around
// each test.

#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "platform/design_system/support/design_services.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "sandbox/my_work/my_work_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"

namespace nuvra::lab {

class LabMyWorkShellTest : public LabStandInShellTest {
protected:
    // My Work's demo items name the laboratory's records: they come first.
    void registerFamilies() override {
        registerLaboratoryFamilies();
        sandbox::registerTaskEndpoints(server);
        sandbox::registerMyWorkEndpoints(server, {});
    }
    void SetUp() override {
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

    // My Work opened from the shell's navigation, once its first page has loaded.
    void openMyWork(LaboratoryShell& frame, MyWorkPage*& page) {
        ASSERT_NO_FATAL_FAILURE(openFromNavigation(frame, QStringLiteral("platform.my_work")));
        ASSERT_TRUE(nuvra::testing::waitUntil(
            [&] {
                page = qobject_cast<MyWorkPage*>(frame.currentPage());
                return page != nullptr && page->controller()->hasLoaded() && !page->controller()->isLoading();
            },
            std::chrono::seconds(15)));
    }
};

}  // namespace nuvra::lab
