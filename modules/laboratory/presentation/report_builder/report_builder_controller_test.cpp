/*
 * Tests the report builder controller through the real API repositories against a scripted
 * TestBackend. A test registers the reply for a method and path, runs the coroutine to its end
 * with runTask, and then reads the controller's state, the toasts the fixture collected and the
 * requests the backend received. Replies must be registered before the call that needs them, and a
 * route is registered again when the next call should get a different answer. DownloadTest adds a
 * scripted save dialog and a temporary folder.
 */
#include "modules/laboratory/presentation/report_builder/report_builder_controller.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_catalog_repository.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_report_template_repository.h"
#include "modules/laboratory/infrastructure/repositories/lab_custom_definition_store.h"
#include "modules/laboratory/infrastructure/repositories/lab_repository_test_support.h"
#include "modules/laboratory/presentation/report_builder/report_builder_files_test_support.h"
#include "modules/laboratory/presentation/report_builder/report_builder_text.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/clipboard.h"
#include "platform/external/platform_file_environment.h"
#include "platform/localization/localization_extension.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::lab::report_builder {
namespace {

using nuvra::testing::runTask;
using test::envelope;
using test::errorBody;

const QString kCatalog = QStringLiteral("/api/v1/laboratory/catalog/definitions/");
// The id "v/1" holds a slash on purpose. It has to be percent-encoded as %2F to stay one path
// segment, so a repository that pasted the id in raw would miss this route.
const QString kTemplate = QStringLiteral("/api/v1/laboratory/catalog/versions/v%2F1/report-template/");
const QString kOtherTemplate = QStringLiteral("/api/v1/laboratory/catalog/versions/v2/report-template/");

LabTestVersionDTO test(const char* id, const char* nameAr) {
    LabTestVersionDTO t;
    t.id = QString::fromUtf8(id);
    t.testDefinitionId = QStringLiteral("CUBE");
    t.nameAr = QString::fromUtf8(nameAr);
    return t;
}

// A null templateName gives "existing_template": null, the case of a test that has no template
// yet.
Json fieldCatalog(const char* templateName) {
    Json existing = nullptr;
    if (templateName) {
        existing = {{"template_name", templateName}, {"version_number", 2}, {"file_name", "cube.docx"}, {"file_size", 1536}};
    }
    return Json{{"placeholders", Json::array({Json{{"path", "report.date"}, {"token", "{{report.date}}"}}})},
                {"existing_template", existing}};
}

// A null base64 leaves the data_base64 key out, while "" keeps the key with an empty value.
// upload() must refuse both.
Json picked(const char* name, const char* base64) {
    Json entry{{"name", name}, {"size", 4}};
    if (base64) entry["data_base64"] = base64;
    return Json::array({entry});
}

class ReportBuilderControllerTest : public ::testing::Test {
protected:
    // Switches QStandardPaths to its test locations and resets the custom definition store before
    // the repositories are built, so that a test does not start from what an earlier one left
    // behind.
    ReportBuilderControllerTest() {
        QStandardPaths::setTestModeEnabled(true);
        LabCustomDefinitionStore::resetForTesting();
        backend.start();
        controller = std::make_unique<ReportBuilderController>(
            "ten-1", "fac-1", std::make_shared<ApiLabCatalogRepository>(test::clientFor(backend)),
            std::make_shared<ApiLabReportTemplateRepository>(test::clientFor(backend)));
        // The lambda captures the fixture and the connection has no context object, so it lasts as
        // long as the controller does.
        QObject::connect(controller.get(), &ReportBuilderController::toastRequested,
                         [this](design::NuvraSnackBarType type, const QString& text, std::chrono::milliseconds duration) {
                             toasts.push_back({type, text, duration});
                         });
    }
    ~ReportBuilderControllerTest() override {
        // The controller goes first, while the toasts and the backend still exist. Left to reverse
        // member order, toasts would be destroyed before it. The file environment and clipboard
        // are process-wide, so they are reset below to keep one test's fakes out of the next.
        controller.reset();
        backend.stop();
        QCoreApplication::processEvents();
        PlatformFileEnvironment::resetForTesting();
        Clipboard::setCurrent(nullptr);
    }

    const ReportBuilderState& state() const { return controller->state(); }

    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and
    // the calling test goes on.
    void selectReady(const char* templateName) {
        backend.on("GET", kTemplate).reply(200, envelope(fieldCatalog(templateName)));
        runTask(controller->selectTest(test("v/1", "مكعبات")));
        ASSERT_TRUE(state().fieldCatalog.has_value());
    }

    struct Toast {
        design::NuvraSnackBarType type;
        QString text;
        std::chrono::milliseconds duration;
    };
    testing::TestBackend backend;
    std::unique_ptr<ReportBuilderController> controller;
    std::vector<Toast> toasts;
};

TEST_F(ReportBuilderControllerTest, LoadsFilteredSortedTestsOrShowsTheFailure) {
    // A null scope leaves the key out, which the filter has to read as FACILITY.
    const auto definition = [](const char* id, const char* nameAr, const char* scope) {
        Json body{{"code", "CUBE"},
                  {"name_ar", nameAr},
                  {"versions", Json::array({Json{{"uuid", id}, {"version_status", "PUBLISHED"}}})}};
        if (scope) body["scope"] = scope;
        return body;
    };
    // Three definitions arrive in the order b, a, d. The scope "organization" is kept whatever its
    // case, the missing scope counts as FACILITY, and UNIT is dropped. Sorting by Arabic name then
    // puts a before b, so the result is a, b.
    backend.on("GET", kCatalog)
        .reply(200, envelope(Json::array(
                        {definition("b", "ب", "organization"), definition("a", "أ", nullptr), definition("d", "أ", "UNIT")})));
    // The state starts out as loading, before loadTests() is even called.
    EXPECT_TRUE(state().isLoading);
    runTask(controller->loadTests());
    EXPECT_FALSE(state().isLoading);
    ASSERT_EQ(state().tests.size(), 2u);
    EXPECT_EQ(state().tests[0].id, "a");
    EXPECT_EQ(state().tests[1].id, "b");
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");

    backend.on("GET", kCatalog).reply(403, errorBody("FORBIDDEN", "no catalog"));
    runTask(controller->loadTests());
    ASSERT_TRUE(state().error.has_value());
    // loadTests() stores the raw error text, so the backend's code can be found in it.
    EXPECT_TRUE(state().error->text.contains("FORBIDDEN"));
}

TEST_F(ReportBuilderControllerTest, SelectingFillsTheNameAndClearingKeepsTheError) {
    selectReady("Cube certificate");
    EXPECT_EQ(state().templateName, "Cube certificate");
    EXPECT_FALSE(state().isLoading);
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.header("x-tenant-id"), "ten-1");
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");

    // With no existing template the name is built from the Arabic test name, " - " and the
    // certificate label.
    backend.on("GET", kTemplate).reply(200, envelope(fieldCatalog(nullptr)));
    runTask(controller->selectTest(test("v/1", "مكعبات")));
    EXPECT_EQ(state().templateName, QStringLiteral("مكعبات - ") + lab("lbl_test_certificate"));

    // selectTest() stores the friendly text for a 503. The catalog from the earlier selection was
    // reset when this one began, so none is left after the failure, while the test itself stays
    // selected.
    backend.on("GET", kTemplate).reply(503, errorBody("REPORT_RENDERER_UNAVAILABLE", "renderer down"));
    runTask(controller->selectTest(test("v/1", "مكعبات")));
    ASSERT_TRUE(state().error.has_value());
    EXPECT_EQ(state().error->text, lab("err_report_renderer_unavailable"));
    EXPECT_FALSE(state().fieldCatalog.has_value());
    EXPECT_TRUE(state().selectedTest.has_value());

    // Clearing the selection takes the early return, so the error from the 503 is still there.
    runTask(controller->selectTest(std::nullopt));
    EXPECT_FALSE(state().selectedTest.has_value());
    EXPECT_TRUE(state().error.has_value());
}

TEST_F(ReportBuilderControllerTest, AStaleCatalogAnswerIsDropped) {
    // The answer for the first version is held back until the second selection has finished. It
    // then belongs to generation 1 while the controller is at 2, so neither the catalog nor the
    // name may change to "First".
    auto& first = backend.on("GET", kTemplate).reply(200, envelope(fieldCatalog("First"))).hold();
    backend.on("GET", kOtherTemplate).reply(200, envelope(fieldCatalog("Second")));
    auto stale = controller->selectTest(test("v/1", "أ"));
    // Makes sure the first request has reached the backend before the second selection starts;
    // otherwise the held answer might not be the late one.
    ASSERT_TRUE(backend.waitForRequests(1));
    runTask(controller->selectTest(test("v2", "ب")));
    ASSERT_EQ(first.heldCount(), 1);
    first.release();
    runTask(std::move(stale));
    EXPECT_EQ(first.hits(), 1);
    EXPECT_EQ(state().selectedTest->id, "v2");
    EXPECT_EQ(state().fieldCatalog->existingTemplate->templateName, "Second");
    EXPECT_EQ(state().templateName, "Second");
}

TEST_F(ReportBuilderControllerTest, TheTemplateCardActionsEditTheUploadInputs) {
    selectReady("Cube certificate");
    // Two files go in and only the first, a.docx, is kept.
    controller->setPickedFiles(Json::array({picked("a.docx", "UEsDBA==")[0], picked("b.docx", "UEsDBA==")[0]}));
    ASSERT_EQ(state().pickedFiles.size(), 1u);
    EXPECT_EQ(state().pickedFiles[0]["name"], "a.docx");
    // Switching replace mode drops the file that was picked before it.
    controller->toggleReplace();
    EXPECT_TRUE(state().isReplacing);
    EXPECT_TRUE(state().pickedFiles.empty());
    // Picked again because toggleReplace() emptied the list, which gives cancelReplace() something
    // to clear.
    controller->setPickedFiles(picked("a.docx", "UEsDBA=="));
    controller->cancelReplace();
    EXPECT_FALSE(state().isReplacing);
    EXPECT_TRUE(state().pickedFiles.empty());
    controller->setPickedFiles(Json::array());
    EXPECT_TRUE(state().pickedFiles.empty());
}

TEST_F(ReportBuilderControllerTest, UploadSendsTheMultipartFormAndReadsTheVerdict) {
    selectReady(nullptr);
    controller->setTemplateName("  Cube report  ");
    controller->setPickedFiles(picked("cube.docx", "UEsDBA=="));
    // This verdict comes without the envelope, and the one further down comes inside it; the
    // repository has to read both.
    backend.on("POST", kTemplate)
        .reply(200, Json{{"can_publish", false},
                         {"detected_placeholders", Json::array({"{{a}}", "{{b}}"})},
                         {"invalid_placeholders", Json::array({"{{b}}"})}});
    runTask(controller->upload());
    const auto& sent = backend.lastRequest();
    EXPECT_TRUE(sent.header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(sent.body.contains("name=\"template_file\"; filename=\"cube.docx\""));
    // The form carries the decoded bytes of the file, not its base64 text.
    EXPECT_TRUE(sent.body.contains("PK\x03\x04"));
    // The spaces typed around the name are trimmed in the request.
    EXPECT_TRUE(sent.body.contains("name=\"name\"\r\n\r\nCube report\r\n"));
    EXPECT_EQ(sent.header("x-tenant-id"), "ten-1");
    EXPECT_EQ(sent.header("x-facility-id"), "fac-1");
    ASSERT_TRUE(state().validation.has_value());
    EXPECT_FALSE(state().validation->canPublish);
    EXPECT_EQ(state().validation->invalidPlaceholders, QStringList({"{{b}}"}));
    // A template that cannot be published leaves its file picked.
    EXPECT_EQ(state().pickedFiles.size(), 1u);
    EXPECT_FALSE(state().isUploading);

    // Publishable, inside the envelope: the file list empties and the catalog reloads.
    controller->toggleReplace();
    // toggleReplace() has just emptied the list; without a new pick, upload() would return before
    // sending anything.
    controller->setPickedFiles(picked("cube.docx", "UEsDBA=="));
    controller->setTemplateName("   ");
    backend.on("POST", kTemplate).reply(200, envelope(Json{{"can_publish", true}}));
    backend.on("GET", kTemplate).reply(200, envelope(fieldCatalog("Reloaded")));
    runTask(controller->upload());
    // Looks up the last POST by route, because the most recent request is now the GET that reloads
    // the catalog. The name of three spaces was sent as an empty field.
    EXPECT_TRUE(backend.requestsTo("POST", kTemplate).back().body.contains("name=\"name\"\r\n\r\n\r\n"));
    EXPECT_TRUE(state().validation->canPublish);
    EXPECT_TRUE(state().pickedFiles.empty());
    EXPECT_FALSE(state().isReplacing);
    EXPECT_EQ(state().fieldCatalog->existingTemplate->templateName, "Reloaded");
    // The reload brings the name "Reloaded" into the catalog but leaves the typed name alone.
    EXPECT_EQ(state().templateName, "   ");
    EXPECT_FALSE(state().isLoading);
}

TEST_F(ReportBuilderControllerTest, UploadFailuresAndFilesWithoutContent) {
    selectReady(nullptr);
    // Taken after the selection's own request, so that the comparison below counts uploads only.
    const int before = backend.requestCount();
    controller->setPickedFiles(picked("big.docx", nullptr));
    runTask(controller->upload());
    controller->setPickedFiles(picked("empty.docx", ""));
    runTask(controller->upload());
    // Neither the missing nor the empty content sends a request, and neither sets an error.
    EXPECT_EQ(backend.requestCount(), before);
    EXPECT_FALSE(state().error.has_value());

    controller->setPickedFiles(picked("cube.docx", "UEsDBA=="));
    backend.on("POST", kTemplate).reply(400, errorBody("INVALID_DOCX", "not a document"));
    runTask(controller->upload());
    ASSERT_TRUE(state().error.has_value());
    EXPECT_TRUE(state().error->text.contains("INVALID_DOCX"));
    // A failed upload keeps the file, so the next upload() in this test sends it again without a
    // new pick.
    EXPECT_EQ(state().pickedFiles.size(), 1u);

    // The upload succeeds and the reload after it fails. The good verdict and the emptied file
    // list stay, the error comes from the reload, and the catalog is still the first one, without
    // a template.
    backend.on("POST", kTemplate).reply(200, envelope(Json{{"can_publish", true}}));
    backend.on("GET", kTemplate).reply(500, errorBody("SERVER_ERROR", "catalog down"));
    runTask(controller->upload());
    EXPECT_TRUE(state().validation->canPublish);
    EXPECT_TRUE(state().pickedFiles.empty());
    ASSERT_TRUE(state().error.has_value());
    // upload() keeps the raw error, so the friendly wording has to be asked for here. It follows
    // from the status 500.
    EXPECT_EQ(friendlyError(*state().error), lab("err_report_catalog_load"));
    EXPECT_FALSE(state().fieldCatalog->existingTemplate.has_value());
}

class DownloadTest : public ReportBuilderControllerTest {
protected:
    DownloadTest() {
        dialog = std::make_shared<ScriptedFileDialogService>();
        // The environment keeps a reference to folder, so folder must outlive each download made
        // through it.
        test::useScriptedFiles(dialog, folder);
    }
    QTemporaryDir folder;
    std::shared_ptr<ScriptedFileDialogService> dialog;
};

TEST_F(DownloadTest, SavesThroughTheDialogUnderTheTemplateFileName) {
    // This catalog names no existing template, so the download falls back to template.docx as its
    // file name.
    backend.on("GET", kTemplate).reply(200, envelope(Json{{"placeholders", Json::array()}}));
    runTask(controller->selectTest(test("v/1", "أ")));
    backend.on("GET", kTemplate + "download/").replyRaw(200, "PK\x03\x04 bytes");
    const QString target = folder.filePath("saved.docx");
    dialog->saveAnswers.push_back(target);
    runTask(controller->downloadExistingTemplate());
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    // The suggested name is a full path, so only its end is compared.
    EXPECT_TRUE(dialog->saveRequests[0].suggestedName.endsWith("/template.docx"));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("PK\x03\x04 bytes"));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].type, design::NuvraSnackBarType::success);
    EXPECT_EQ(toasts[0].text, lab("msg_template_download_success") + ": template.docx");
    EXPECT_FALSE(state().isDownloading);

    // A dialog closed without a choice is no failure: no toast is added and the count stays at 1.
    dialog->saveAnswers.push_back(std::nullopt);
    runTask(controller->downloadExistingTemplate());
    EXPECT_EQ(toasts.size(), 1u);

    // The download fails before the save step, so no dialog answer is queued for this call.
    backend.on("GET", kTemplate + "download/").reply(404, errorBody("NOT_FOUND", "no template"));
    runTask(controller->downloadExistingTemplate());
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[1].type, design::NuvraSnackBarType::error);
    EXPECT_TRUE(toasts[1].text.startsWith(lab("msg_template_download_error") + ": "));
    EXPECT_TRUE(toasts[1].text.contains("404")) << toasts[1].text.toStdString();
    EXPECT_FALSE(state().isDownloading);
}

TEST_F(ReportBuilderControllerTest, CopyPutsPlainTextOnTheClipboard) {
    auto clipboard = std::make_shared<FakeClipboard>();
    Clipboard::setCurrent(clipboard);
    // The opening and closing loop tokens are joined by a line break, which has to reach both the
    // clipboard and the toast unchanged.
    controller->copyToken("{{#samples}}\n{{/samples}}");
    EXPECT_EQ(clipboard->text(), "{{#samples}}\n{{/samples}}");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, lab("msg_placeholder_copied") + ": {{#samples}}\n{{/samples}}");
    EXPECT_EQ(toasts[0].duration, std::chrono::seconds(2));
}

}  // namespace
}  // namespace nuvra::lab::report_builder
