#pragma once

// A widget test whose pages save their files through a scripted dialog.

#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "platform/common/file_dialog_service.h"
#include "platform/external/platform_file_environment.h"

#include <memory>

namespace nuvra::attendance::testing {

// Every save the pages ask for goes to `files`, which answers as scripted.
class SavingPageTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        PlatformFileEnvironment environment;
        environment.saveDialog = files;
        PlatformFileEnvironment::setCurrent(environment);
    }
    void TearDown() override {
        PlatformFileEnvironment::resetForTesting();
        EducationWidgetTest::TearDown();
    }

    std::shared_ptr<ScriptedFileDialogService> files = std::make_shared<ScriptedFileDialogService>();
};

}  // namespace nuvra::attendance::testing
