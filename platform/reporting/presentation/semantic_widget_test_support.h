#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/ui_language.h"

#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::reporting::semantic_testing {

// A widget test of the query screens, run once per UI language (the
// parameter): a loopback back end and a shown host, on the lab's "ops" model
// for tenant-1 at fac-1. The language goes back to English afterwards.
class SemanticWidgetTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam()));
        backend.start();
    }
    void TearDown() override { nuvra::testing::useUiLanguage(QStringLiteral("en")); }

    void showHost(QSize size) {
        host.resize(size);
        host.show();
    }

    std::shared_ptr<StatisticalReportRepository> repository() const {
        return std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
    }
    SemanticQueryWorkspaceService workspaceService() const { return {repository(), "tenant-1", "fac-1"}; }
    // A controller over `binding`, its catalog asked for.
    std::unique_ptr<SemanticQueryWorkspaceController> openWorkspace(const SemanticQueryBindingV2& binding) const {
        auto made = std::make_unique<SemanticQueryWorkspaceController>("lab", binding, std::nullopt, "ops", workspaceService());
        nuvra::testing::runTask(made->initialize());
        return made;
    }

    nuvra::testing::TestBackend backend;
    QWidget host;
};

}  // namespace nuvra::reporting::semantic_testing
