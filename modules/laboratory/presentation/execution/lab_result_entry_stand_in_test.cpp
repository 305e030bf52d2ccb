// The demo laboratory administrator opens result entry of a cube test in
// progress against the in-process stand-in; the screen's controller loads the
// schema and staged values, saves both drafts and submits; screenshots in
// Arabic and English.
#include "modules/laboratory/presentation/execution/lab_execution_navigation.h"
#include "modules/laboratory/presentation/execution/lab_result_entry_target.h"
#include "modules/laboratory/presentation/results/lab_result_detail_controller.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include "core/config/nuvra_app_config.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

const QString& kLabAdmin = nuvra::testing::demo_ids::users::labAdministrator;
// The seeded test that the result set opened below belongs to.
const QString kCubeInProgress = QStringLiteral("t-6f1c2a10-0000-4000-8000-00000000a005-CONC-CUBE");

// Each test gets a signed-in client and opens the screen through open(), which keeps its host
// widget in the fixture so the screen outlives the call.
class LabResultEntryStandInTest : public LabShellClientTest {
protected:
    void SetUp() override {
        registerLaboratoryFamilies();
        // Fresh identity and routing services on this stand-in's origin; the
        // platform context names the organization the tenant-wide calls need.
        pointClientAtServer();
        // Signing in comes after the client is pointed at the server, so the session belongs to
        // the services just set up.
        signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    }

    void TearDown() override {
        // The screen and its controller go first, while what the base fixture set up is still
        // there.
        host.reset();
        LabShellClientTest::TearDown();
    }

    // Opened the way the execution screens open it outside a shell.
    LabResultDetailScreen* open() {
        // A second call replaces the host, which destroys the earlier screen along with it.
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
        // Carries just the id, so the schema and values checked later must come from the
        // controller's load and not from the target.
        LabResultSetDTO set;
        set.id = QStringLiteral("rs-demo-1");
        const LabExecutionContext context =
            LabExecutionContext::of(sandbox::demo::tenantId, kLabAdmin, sandbox::demo::laboratoryFacilityId);
        labOpenResultEntry(host.get(), {set, kCubeInProgress, QStringLiteral("Concrete cube compressive strength"), std::nullopt},
                           context);
        // The screen is looked up among the host's children, which also proves that navigation put
        // it there.
        auto* screen = host->findChild<LabResultDetailScreen*>();
        // ASSERT macros need a function returning void, so a missing screen is reported here and
        // passed on as null for the caller's own ASSERT.
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        // Loading runs asynchronously after the screen opens. A load that ends in failure also has
        // to leave the loading state, so callers check failure() themselves.
        EXPECT_TRUE(waitUntil([screen] { return !screen->controller().isLoading(); }, std::chrono::seconds(10)));
        return screen;
    }

    std::unique_ptr<QWidget> host;
};

// Walks one result through its whole life in order: preliminary values, final values, submission,
// correction in review, verification. Each stage starts from the state the one before it left, so
// the steps cannot be reordered.
TEST_F(LabResultEntryStandInTest, TheScreensControllerEntersAndSubmitsACubeResult) {
    useLanguage(QStringLiteral("ar"));
    LabResultDetailScreen* screen = open();
    ASSERT_NE(screen, nullptr);
    LabResultDetailController& controller = screen->controller();
    // The streamed text is evaluated when the assertion fails, which is when failure() holds a
    // value to dereference.
    ASSERT_EQ(controller.failure(), std::nullopt) << controller.failure()->messageKey().toStdString() << " "
                                                  << controller.failure()->serverDetail().value_or("").toStdString();
    EXPECT_TRUE(controller.isEditable());
    ASSERT_TRUE(controller.runtimeSchema());
    EXPECT_EQ(controller.orderedFieldCodes(),
              (QStringList{"mass_g", "length_mm", "width_mm", "load_kn", "area_mm2", "strength_mpa", "failure_mode"}));
    EXPECT_EQ(labFieldValue(controller.fieldLabels(), "load_kn"), "حمل الكسر");
    EXPECT_EQ(controller.getReferenceRange("strength_mpa"), std::optional<QString>("25 - 60 MPa"));

    // Area and strength are not entered. They follow from the sides and the load: 150 x 150 =
    // 22500 mm2, and 742.5 kN over that area is 33.0 MPa, inside the 25 - 60 range and so a pass.
    controller.setPreliminaryValue("length_mm", "150");
    controller.setPreliminaryValue("width_mm", "150");
    controller.setPreliminaryValue("load_kn", "742.5");
    controller.setPreliminaryValue("failure_mode", "Satisfactory");
    EXPECT_EQ(labFieldValue(controller.preliminaryValues(), "area_mm2"), "22500.00");
    EXPECT_EQ(labFieldValue(controller.preliminaryValues(), "strength_mpa"), "33.0");
    EXPECT_EQ(controller.evaluationOf("strength_mpa", false), LabEvaluationStatus::pass);
    ASSERT_TRUE(waitUntil([&] { return controller.autoSaveState() == AutoSaveState::saved; }, std::chrono::seconds(5)));
    // Four edits in a row are expected to end in a single save generation.
    EXPECT_EQ(controller.autoSaveGeneration(), 1);

    // The seeded result set already holds a final draft: seeding sends nothing.
    EXPECT_TRUE(controller.hasFinalDraft());
    ASSERT_TRUE(runTask(controller.seedFinalDraftOnce()));
    for (const char* code : {"length_mm", "width_mm"}) controller.setFinalValue(code, "150");
    // The lower load on the same area gives 450000 N / 22500 mm2 = 20.0 MPa, under the lower limit
    // of 25. The preliminary and final values are evaluated apart, chosen by the second argument.
    controller.setFinalValue("load_kn", "450");
    EXPECT_EQ(labFieldValue(controller.finalValues(), "strength_mpa"), "20.0");
    EXPECT_EQ(controller.evaluationOf("strength_mpa", true), LabEvaluationStatus::low);
    // The failure mode gets its outcome set by hand, unlike strength, whose evaluation follows
    // from the number.
    controller.setFinalOutcome("failure_mode", LabEvaluationStatus::fail);
    EXPECT_EQ(controller.changedFieldsCount(), 3);
    ASSERT_TRUE(runTask(controller.submitForReview()));
    EXPECT_EQ(controller.status(), LabResultStatus::readyForReview);
    EXPECT_FALSE(controller.hasUnsavedFinalChanges());
    EXPECT_EQ(controller.failure(), std::nullopt);

    // In review the load is corrected; verifying saves it first, and the
    // record and the screen then agree.
    EXPECT_TRUE(controller.isEditable());
    // Back to 742.5 kN, so the strength returns to 33.0 MPa. The edit is left unsaved on purpose
    // for the next step to pick up.
    controller.setFinalValue("load_kn", "742.5");
    EXPECT_EQ(controller.evaluationOf("strength_mpa", true), LabEvaluationStatus::pass);
    // The failure is tested before it is read, as verifying can return false without one being
    // set.
    ASSERT_TRUE(runTask(controller.verifyResult()))
        << (controller.failure() ? controller.failure()->serverDetail().value_or("").toStdString() : std::string());
    EXPECT_EQ(controller.status(), LabResultStatus::verified);
    // Reads the server's own store instead of the controller, so a value that changed on screen
    // but was not sent would be caught.
    const auto set =
        server.resources().find(QStringLiteral("laboratory_result_sets"), QStringLiteral("rs-demo-1"), sandbox::ResourceScope{});
    ASSERT_TRUE(set);
    // Indexes the last revision's values by parameter code, so the checks don't depend on their
    // order.
    std::map<std::string, Json> stored;
    for (const Json& value : set->document["revisions"].back()["result_values"])
        stored[value.value("parameter_code", "")] = value;
    // The store holds numbers while the controller gives formatted text, hence 33.0 here and
    // "33.0" below.
    EXPECT_EQ(stored["load_kn"]["numeric_value"], 742.5);
    EXPECT_EQ(stored["strength_mpa"]["numeric_value"], 33.0);
    EXPECT_EQ(stored["strength_mpa"]["evaluation_status"], "PASS");
    EXPECT_EQ(labFieldValue(controller.finalValues(), "strength_mpa"), "33.0");
    EXPECT_EQ(controller.evaluationOf("strength_mpa", true), LabEvaluationStatus::pass);
}

// The cube's definition names its fields in both languages: each screen shows its own.
TEST_F(LabResultEntryStandInTest, ScreenshotsInArabicAndEnglish) {
    struct Row {
        const char* language;
        QString load, strength;
    };
    const Row rows[] = {{"en", QStringLiteral("Failure load"), QStringLiteral("Compressive strength")},
                        {"ar", QStringLiteral("حمل الكسر"), QStringLiteral("مقاومة الضغط")}};
    for (const Row& row : rows) {
        const char* language = row.language;
        SCOPED_TRACE(language);
        // Set before the screen opens, so the screen is built in the row's language.
        useLanguage(QString::fromLatin1(language));
        LabResultDetailScreen* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->controller().failure(), std::nullopt);
        // Lets queued events run before labels are read and the picture is taken.
        QCoreApplication::processEvents();
        // Returns an empty text when the row or its label is missing, so the comparison fails with
        // a readable message instead of dereferencing null.
        const auto shownName = [screen](const QString& code) {
            auto* fieldRow = screen->findChild<QWidget*>(QStringLiteral("result_row_") + code);
            auto* name = fieldRow ? fieldRow->findChild<QLabel*>(QStringLiteral("result_field_name")) : nullptr;
            return name ? name->text() : QString();
        };
        EXPECT_EQ(shownName(QStringLiteral("load_kn")), row.load);
        EXPECT_EQ(shownName(QStringLiteral("strength_mpa")), row.strength);
        // The language is part of the name, giving result_entry_en and result_entry_ar, so one
        // picture does not replace the other.
        EXPECT_FALSE(nuvra::testing::saveScreenshot(screen, QStringLiteral("laboratory"),
                                                    QStringLiteral("result_entry_") + QLatin1String(language))
                         .isNull());
    }
}

}  // namespace
}  // namespace nuvra::lab
