// Screenshots of the command center's panels and the dashboard's dialog and
// full-screen copy, in English and Arabic, against a scripted back end.

#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/presentation/command_center/lab_command_center_page.h"
#include "modules/laboratory/presentation/reporting/lab_dashboard_config_dialog.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// The parameter is a language code. It picks the language of the widgets and also ends each
// screenshot's name, so the runs never overwrite each other's pictures.
class LabCommandCenterScreens : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        resetLabShellTestState();
        backend.start();
        useLabTestLanguage(QString::fromLatin1(GetParam()));
    }
    // Layout direction belongs to the whole application, so a right-to-left run would otherwise
    // carry over into later tests in the same process.
    void TearDown() override {
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The 30 ms wait lets the event loop lay out and paint the widget before it is captured. With
    // "ar", the name "command_center_error" becomes "command_center_error_ar"; a null result fails
    // the test but does not stop it.
    void save(QWidget* widget, const char* name) {
        QTest::qWait(30);
        const QString file = QStringLiteral("%1_%2").arg(QString::fromLatin1(name), QString::fromLatin1(GetParam()));
        EXPECT_FALSE(testing::saveScreenshot(widget, QStringLiteral("laboratory"), file).isNull());
    }

    testing::ScreenshotLook look;
    testing::TestBackend backend;
};

TEST_P(LabCommandCenterScreens, AccessDeniedErrorDialog) {
    LabShellStateOptions options;
    options.capabilities = QStringList{"laboratory.dashboard.view"};
    LabShellState shell(options);
    backend.on("GET", "/api/v1/laboratory/reports/command-center/")
        .reply(503, Json{{"code", "SERVICE_UNAVAILABLE"}, {"detail", "The reporting service is down."}});
    // The page receives the shell as a raw pointer. The shell is declared before the page, so it
    // is destroyed after it.
    const auto open = [&](LabShellState* state) {
        LabCommandCenterInputs inputs;
        inputs.repository = std::make_shared<ApiLabReportingRepository>(testing::clientOn(backend.baseUrl()));
        inputs.tenantId = "ten-1";
        inputs.facilityId = "fac-1";
        inputs.shell = state;
        auto page = std::make_unique<LabCommandCenterPage>(std::move(inputs));
        page->resize(1100, 700);
        page->show();
        return page;
    };
    auto failing = open(&shell);
    ASSERT_TRUE(testing::waitUntil([&] { return !failing->isLoading(); }));
    EXPECT_TRUE(failing->findChild<QLabel*>("cc_error_text")->text().contains("The reporting service is down."));
    save(failing.get(), "command_center_error");
    // The shell grants only laboratory.dashboard.view, which is not enough for the second tab: it
    // must show the denied panel instead of figures.
    failing->tabBar()->setCurrentIndex(1);
    EXPECT_NE(failing->findChild<QWidget*>("cc_kpi_denied"), nullptr);
    save(failing.get(), "command_center_access_denied");

    LabDashboardConfigDialog dialog(std::make_shared<LabOrganizationDashboardConfigService>(testing::clientOn(backend.baseUrl())),
                                    LabDashboardConfig::defaultConfig(), std::nullopt);
    dialog.QDialog::show();
    // No reply is scripted for this save, and nothing waits afterwards, so the error has to be set
    // by the time the call returns.
    dialog.saveForOrganization();
    EXPECT_TRUE(dialog.errorText().has_value());
    save(&dialog, "dashboard_config_cards");
    dialog.tabs()->setCurrentIndex(1);
    dialog.selectPalette("marine");
    save(&dialog, "dashboard_config_palettes");
}

INSTANTIATE_TEST_SUITE_P(Languages, LabCommandCenterScreens, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra::lab
