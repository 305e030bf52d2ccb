// The form's catalog load and save pipeline over the real repositories,
// against the scripted loopback back end.
#include "modules/laboratory/presentation/request_form/lab_request_form_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/request_form/catalog_test_lookup.h"
#include "modules/laboratory/presentation/request_form/lab_request_form_test_text.h"
#include "platform/common/preference_store.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::Route;
using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using test::envelope;

using test::labText;

const QString kUpload = QStringLiteral("/api/v1/files/attachments/");
const QString kCreate = QStringLiteral("/api/v1/laboratory/requests/create-hybrid/");
const QString kCatalog = QStringLiteral("/api/v1/laboratory/catalog/definitions/");

// Builds an active, published row, which the catalog load accepts. Tests that need a rejected row
// change version_status afterwards.
Json publishedDefinition(const char* id, const char* code, const char* nameEn) {
    return Json{{"uuid", id},        {"test_definition_id", code},
                {"name_en", nameEn}, {"name_ar", "اختبار"},
                {"is_active", true}, {"configuration", Json{{"version_status", "PUBLISHED"}, {"scope", "FACILITY"}}}};
}

Json createdRequest() { return envelope(Json{{"id", "req-1"}, {"request_number", "LR-1"}}); }

// Gives the tests English texts, preferences held in memory and a scripted back end. The expected
// messages and the controller's own messages then come from the same translations.
class LabRequestFormControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The custom definitions and the localization engine are static state that outlives a
        // test, so they are reset both before and after it.
        LabCustomDefinitionStore::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        // Installed before the language is set, so that the engine already works on the in-memory
        // store when setLanguage runs.
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        backend.start();
    }
    void TearDown() override {
        LabCustomDefinitionStore::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
    }

    LabRequestFormServices servicesOn(const QUrl& origin) {
        LabRequestFormServices services;
        services.requests = std::make_shared<ApiLabRequestRepository>(test::clientOn(origin));
        services.catalog = std::make_shared<ApiLabCatalogRepository>(test::clientOn(origin));
        // Answers that there is no context. Leaving the function empty would instead make the
        // controller ask the identity runtime; here tenant and facility come from the inputs in
        // form().
        services.context = [] { return std::optional<RuntimeContext>(); };
        // A fixed clock makes the client request id predictable.
        services.nowMicros = [] { return qint64(1700000000000000); };
        return services;
    }

    std::unique_ptr<LabRequestFormController> form(std::optional<LaboratoryRequestDTO> request = std::nullopt) {
        LabRequestCreateInputs inputs;
        inputs.tenantId = QStringLiteral("tenant-1");
        inputs.facilityId = QStringLiteral("lab-1");
        inputs.userId = QStringLiteral("user-1");
        inputs.request = std::move(request);
        return std::make_unique<LabRequestFormController>(inputs, servicesOn(backend.baseUrl()));
    }

    // A complete external request with one test and the given files.
    static void fill(LabRequestFormController& controller, std::vector<Json> attachments) {
        // Going through update() changes the state the way the form's inputs do, including the
        // changed signal.
        controller.update([&](LabRequestCreateScreenState& state) {
            state.requesterType = RequesterType::externalRequester;
            state.requesterName = QStringLiteral("Walk-in");
            // The three strings fill version uuid, test code and version number in declaration
            // order; priority and sample count keep their defaults, routine and 1.
            state.items.push_back(LabRequestDraftItem{QStringLiteral("v1"), QStringLiteral("C1"), QStringLiteral("1")});
            state.attachments = std::move(attachments);
        });
    }

    // Carries its content but no uuid, so a save has to upload it first.
    static Json smallPdf() { return Json{{"name", "letter.pdf"}, {"data_base64", "JVBERi0xLjQK"}}; }

    nuvra::testing::TestBackend backend;
};

TEST_F(LabRequestFormControllerTest, TheCatalogLoadKeepsSelectableVersionsAndAFailureKeepsWhatWasLoaded) {
    Json draft = publishedDefinition("v2", "C2", "Draft");
    draft["configuration"]["version_status"] = "DRAFT";
    // The replies are served in order: the first load gets one published and one draft row, the
    // second gets a 500.
    backend.on("GET", kCatalog)
        .replySequence({ScriptedResponse::json(200, envelope(Json::array({publishedDefinition("v1", "C1", "Density"), draft}))),
                        ScriptedResponse::json(500, Json{{"detail", "down"}})});
    auto controller = form();
    runTask(controller->loadCatalog());
    // Two rows arrived and one is kept, because v2 is still a draft.
    ASSERT_EQ(controller->state().catalog.size(), 1u);
    EXPECT_EQ(controller->state().catalog[0].id, "v1");
    EXPECT_FALSE(controller->state().catalogLoading);
    EXPECT_FALSE(controller->state().catalogError);

    // On failure the controller sets the error text without calling applyCatalog, so the list and
    // the uuid index from the first load both stay.
    runTask(controller->loadCatalog());
    EXPECT_EQ(controller->state().catalogError, labText("err_catalog_load_failed"));
    EXPECT_EQ(controller->state().catalog.size(), 1u);
    EXPECT_TRUE(controller->state().catalogByUuid.contains(QStringLiteral("v1")));
}

// Saves twice from one form, with the create refused the first time, to show that the retry
// continues from the state the first attempt left behind.
TEST_F(LabRequestFormControllerTest, ASubmitUploadsEachFileOnceAndARetryReusesTheIdsAndTheClientRequestId) {
    backend.on("POST", kUpload).reply(201, Json{{"uuid", "att-1"}, {"name", "letter.pdf"}});
    backend.on("POST", kCreate)
        .replySequence({ScriptedResponse::json(400, test::errorBody("PROJECT_CLOSED", "Project closed")),
                        ScriptedResponse::json(201, createdRequest())});
    auto controller = form();
    std::vector<QString> saved;
    QObject::connect(controller.get(), &LabRequestFormController::saved, [&](const QString& key) { saved.push_back(key); });
    // The two files differ on purpose: the first has content to upload, the second already has a
    // uuid and has to pass through untouched.
    fill(*controller, {smallPdf(), Json{{"uuid", "kept-1"}, {"name", "old.pdf"}}});

    // The upload succeeds and the create gets the 400, so the save fails at its last step. The
    // message is the general text followed by the server's own detail.
    runTask(controller->handleSave(false));
    EXPECT_TRUE(saved.empty());
    ASSERT_TRUE(controller->state().errorMessage);
    EXPECT_EQ(*controller->state().errorMessage, labText("err_save_request_failed") + ": Project closed")
        << controller->state().errorMessage->toStdString();
    EXPECT_FALSE(controller->state().saving);
    // What was entered stays, and the uploaded file now carries its id.
    EXPECT_EQ(controller->state().requesterName, "Walk-in");
    EXPECT_EQ(controller->state().items.size(), 1u);
    // The entry that went in with base64 content has been replaced by the one the upload returned.
    EXPECT_EQ(controller->state().attachments[0].value("uuid", ""), "att-1");

    runTask(controller->handleSave(false));
    EXPECT_EQ(saved, std::vector<QString>{QStringLiteral("msg_request_created_success")});
    // One upload across two saves: the first sent letter.pdf, and the retry found att-1 in its
    // place. The file with kept-1 was not sent at all.
    EXPECT_EQ(backend.requestsTo("POST", kUpload).size(), 1u);
    const auto creates = backend.requestsTo("POST", kCreate);
    ASSERT_EQ(creates.size(), 2u);
    const Json first = creates[0].json();
    const Json second = creates[1].json();
    // Equal ids let the two create calls be recognised as the same request. The value joins the
    // opening instant 1700000000000000, user-1 and lab-1, none of which change between attempts.
    EXPECT_EQ(first.at("dynamic_form_data").at("client_request_id"), second.at("dynamic_form_data").at("client_request_id"));
    EXPECT_EQ(second.at("dynamic_form_data").at("client_request_id"), "1700000000000000-user-1-lab-1");
    EXPECT_EQ(second.at("attachment_uuids"), (Json{"att-1", "kept-1"}));
    // The call passed draft as false and left approve at its default of false, which gives a
    // request waiting for approval.
    EXPECT_EQ(second.at("intake_status"), "PENDING_APPROVAL");
    EXPECT_EQ(creates[1].header("x-tenant-id"), "tenant-1");
}

TEST_F(LabRequestFormControllerTest, ValidationAndTheLargeFileStopSendNothing) {
    auto controller = form();
    // The fresh form has no requester, so the first check stops the save with its own message.
    runTask(controller->handleSave(false));
    EXPECT_EQ(controller->state().errorMessage, labText("err_requester_name_required"));

    // The form is now complete, so validation passes and the attachment check is reached. This
    // entry has a name and a size but neither a uuid nor content, so there is nothing to send, and
    // the message names the file.
    fill(*controller, {Json{{"name", "survey.pdf"}, {"size", "7 MB"}}});
    runTask(controller->handleSave(true));
    ASSERT_TRUE(controller->state().errorMessage);
    EXPECT_TRUE(controller->state().errorMessage->contains(QStringLiteral("survey.pdf")));
    // The attachment check returns before savingDraft is raised, so the form is not left looking
    // busy.
    EXPECT_FALSE(controller->state().savingDraft);
    EXPECT_EQ(backend.requestCount(), 0);
}

// A failed upload throws past the create call into the shared catch, so no request is stored
// without its files.
TEST_F(LabRequestFormControllerTest, AFailedUploadCreatesNothing) {
    backend.on("POST", kUpload).reply(500, Json{{"detail", "disk full"}});
    auto controller = form();
    fill(*controller, {smallPdf()});
    runTask(controller->handleSave(false));
    EXPECT_TRUE(controller->state().errorMessage.has_value());
    EXPECT_TRUE(backend.requestsTo("POST", kCreate).empty());
}

TEST_F(LabRequestFormControllerTest, ClosingTheFormWhileFilesUploadCreatesNothing) {
    // hold() keeps the reply back until release(), which leaves the save suspended at its first
    // wait.
    Route& upload = backend.on("POST", kUpload).reply(201, Json{{"uuid", "att-1"}}).hold();
    // The create would succeed if it were sent, so the empty list at the end shows that the closed
    // form held it back.
    backend.on("POST", kCreate).reply(201, createdRequest());
    auto controller = form();
    fill(*controller, {smallPdf()});
    // QCoro tasks start at once, so the save has already run up to the upload wait when this call
    // returns.
    QCoro::Task<> saving = controller->handleSave(false);
    // Waiting for the upload to arrive makes sure the form is destroyed in the middle of the save,
    // not before it began.
    ASSERT_TRUE(backend.waitForRequestsTo("POST", kUpload, 1));
    EXPECT_TRUE(controller->state().saving);
    // Destroying the controller clears the QPointer inside the suspended coroutine. After
    // release() it resumes, finds null and returns before the create.
    controller.reset();
    upload.release();
    runTask(std::move(saving));
    EXPECT_TRUE(backend.requestsTo("POST", kCreate).empty());
}

// Passing a request to form() switches the controller to edit mode, so the save goes out as a
// PATCH to that request's id rather than as a create.
TEST_F(LabRequestFormControllerTest, AnEditPatchesTheRequestAndReportsTheUpdate) {
    backend.onMatch("PATCH", QRegularExpression(QStringLiteral("/api/v1/laboratory/requests/req-7/")))
        .reply(200, createdRequest());
    LaboratoryRequestDTO request;
    request.id = QStringLiteral("req-7");
    request.customerOrganizationName = QStringLiteral("Acme");
    request.customerOrganizationUuid = QStringLiteral("org-1");
    auto controller = form(request);
    std::vector<QString> saved;
    QObject::connect(controller.get(), &LabRequestFormController::saved, [&](const QString& key) { saved.push_back(key); });
    // A draft is accepted although the request has no test lines.
    runTask(controller->handleSave(true));
    EXPECT_EQ(saved, std::vector<QString>{QStringLiteral("msg_request_updated_success")});
    // With no attachments to upload, the PATCH is the sole request.
    ASSERT_EQ(backend.requestCount(), 1);
    EXPECT_EQ(backend.lastRequest().json().at("intake_status"), "DRAFT");
}

TEST_F(LabRequestFormControllerTest, TheCatalogSearchFallsBackToTheLoadedCatalog) {
    LabTestVersionDTO density;
    density.id = QStringLiteral("v1");
    density.testDefinitionId = QStringLiteral("SOIL-01");
    density.nameEn = QStringLiteral("Soil Density");
    density.configuration = Json{{"version_status", "PUBLISHED"}};
    LabTestVersionDTO moisture = density;
    moisture.id = QStringLiteral("v2");
    moisture.testDefinitionId = QStringLiteral("SOIL-02");
    moisture.nameEn = QStringLiteral("Moisture");
    // Copied from density, so it matches the same search text and differs just in its id and in
    // being inactive.
    LabTestVersionDTO retired = density;
    retired.id = QStringLiteral("v3");
    retired.isActive = false;
    // Nothing listens on this port, so the server search fails and the provider has to answer from
    // the list given to it.
    const auto unreachable = std::make_shared<ApiLabCatalogRepository>(test::clientForClosedPort());
    CatalogTestLookupProvider provider(QStringLiteral("tenant-1"), unreachable, {density, moisture, retired});
    design::NuvraLookupQuery query;
    // The blanks and the lower case are deliberate: the local search still has to find "Soil
    // Density". The retired v3 has the same name but is left out.
    query.text = QStringLiteral("  density ");
    const auto found = runTask(provider.search(query));
    ASSERT_EQ(found.items.size(), 1u);
    EXPECT_EQ(found.items[0].id, "v1");
    EXPECT_FALSE(found.hasMore);
    // Empty text matches every selectable version: v1 and v2, but not the inactive v3.
    query.text.clear();
    EXPECT_EQ(runTask(provider.search(query)).items.size(), 2u);
    EXPECT_EQ(runTask(provider.resolveById(QStringLiteral("v3")))->id, "v3");  // no selectability check here
    // An unknown id gives an empty result rather than an error.
    EXPECT_FALSE(runTask(provider.resolveById(QStringLiteral("nope"))));

    backend.on("GET", kCatalog).reply(200, envelope(Json::array({publishedDefinition("v9", "X9", "Server test")})));
    // Here the server answers. The loaded list holds just density, so a result of v9 can only have
    // come from the server.
    CatalogTestLookupProvider online(QStringLiteral("tenant-1"),
                                     std::make_shared<ApiLabCatalogRepository>(test::clientFor(backend)), {density});
    query.text = QStringLiteral("server");
    const auto answered = runTask(online.search(query));
    ASSERT_EQ(answered.items.size(), 1u);
    EXPECT_EQ(answered.items[0].id, "v9");
    EXPECT_EQ(backend.lastRequest().queryValue(QStringLiteral("search")), QStringLiteral("server"));
}

TEST(CatalogTestLookupAdapter, TitlesAndSubtitlesFollowTheLanguageAndTheCategory) {
    QString language = QStringLiteral("en");
    // The adapter asks for the language through this function, so changing the captured string is
    // enough to change later titles.
    CatalogTestLookupAdapter adapter([&language] { return language; });
    LabTestVersionDTO version;
    version.testDefinitionId = QStringLiteral("SOIL-01");
    version.nameAr = QStringLiteral("كثافة");
    version.nameEn = QStringLiteral("Density");
    version.versionNumber = QStringLiteral("2.0");
    EXPECT_EQ(adapter.title(version), QStringLiteral("SOIL-01 — Density"));
    language = QStringLiteral("ar");
    EXPECT_EQ(adapter.title(version), QStringLiteral("SOIL-01 — كثافة"));
    language = QStringLiteral("en");
    // Without an English name the title falls back to the Arabic one, even though the language is
    // English.
    version.nameEn.clear();
    EXPECT_EQ(adapter.title(version), QStringLiteral("SOIL-01 — كثافة"));
    // With no code the dash is dropped too, leaving the bare name.
    version.testDefinitionId.clear();
    EXPECT_EQ(adapter.title(version), QStringLiteral("كثافة"));

    EXPECT_EQ(adapter.subtitle(version), QStringLiteral("v2.0"));
    // The category "Custom Tests" is not shown, so the subtitle stays as it was without a
    // category; "Soil" below is appended.
    version.configuration = Json{{"category", "Custom Tests"}};
    EXPECT_EQ(adapter.subtitle(version), QStringLiteral("v2.0"));
    version.configuration = Json{{"category", "Soil"}};
    EXPECT_EQ(adapter.subtitle(version), QStringLiteral("v2.0 • Soil"));
    EXPECT_EQ(adapter.icon(version), QStringLiteral("biotech"));
    version.isActive = false;
    EXPECT_FALSE(adapter.isEnabled(version));
}

}  // namespace
}  // namespace nuvra::lab
